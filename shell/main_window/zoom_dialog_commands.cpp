// View > Zoom > Custom...: the zoom dialog for the active view.
#include "framework/app/afx_hook.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"

#include <QMainWindow>
#include <QMenu>

namespace tsx {

void AddZoomDialogCommands(QMainWindow& window)
{
  QMenu* view = MainMenuNamed(window, "ViewMenu", "&View");
  QMenu* zoom = SubmenuNamed(*view, "ViewZoom", "&Zoom");
  zoom->addSeparator();
  AddMenuCommand(*zoom, "ZoomCustom", "&Custom...", "", [] { ApplicationHook().ZoomDialog(); });
}

} // namespace tsx
