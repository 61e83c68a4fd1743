// File > User Settings... (choose a stored interface) and Options > Customize > User Settings...
// (store, update and remove them).
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/options/user_settings_dialog.h"

#include <QMainWindow>

namespace tsx {

void AddUserSettingCommands(QMainWindow&)
{
  SetCommandHandler("FileUser", [] { UserSettingsCommand(); });
  SetCommandHandler("OptionsUserSettings", [] { OptionsUserSettingsCommand(); });
}

} // namespace tsx
