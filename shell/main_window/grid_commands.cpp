// Design > Grid/Snap... for the active view and Options > Default Settings > Grid/Snap... for the
// grid that new views start with.
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/options/grid_dialog.h"

#include <QMainWindow>
#include <QMenu>

namespace tsx {

void AddGridCommands(QMainWindow&)
{
  SetCommandHandler("ViewGrid", [] { ShowGridDialog(); });
  SetCommandHandler("OptionsDefaultGrid", EditDefaultGrid);
}

} // namespace tsx
