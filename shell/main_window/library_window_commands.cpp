// The library window and its dialogs: Library > Browse... and Add to Library..., and the
// windows and dialogs the library manager opens.
#include "library/dialogs/ui/library_browse_dialog.h"
#include "library/manager/library_manager.h"
#include "library/window/ui/library_windows.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"

#include <QAction>
#include <QMainWindow>

namespace tsx {

void AddLibraryWindowCommands(QMainWindow& window)
{
  InstallLibraryWindowServices();
  SetLibraryWindowOwner(&window);
  SetCommandHandler("LibraryBrowse", [] { BrowseLibrariesCommand(); });
  SetCommandHandler("LibraryAddCircuit", [] { AddCircuitToLibraryCommand(nullptr); });
}

} // namespace tsx
