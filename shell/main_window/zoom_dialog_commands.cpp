// View > Zoom > Custom...: the zoom dialog for the active view.
#include "framework/app/afx_hook.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"

#include <QMainWindow>
#include <QMenu>

namespace tsx {

void AddZoomDialogCommands(QMainWindow&)
{
  SetCommandHandler("ViewZoom", [] { ApplicationHook().ZoomDialog(); });
}

} // namespace tsx
