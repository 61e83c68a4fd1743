// Options > Customize > Editing & Design...: handle size, selection highlights, the drawn
// cursor and the co-ordinate unit.
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/options/editing_options_dialog.h"

#include <QMainWindow>
#include <QMenu>

namespace tsx {

void AddEditingOptionsCommands(QMainWindow&)
{
  SetCommandHandler("OptionsEditing", OptionsEditingCommand);
}

} // namespace tsx
