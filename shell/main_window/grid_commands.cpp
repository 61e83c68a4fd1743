// Design > Grid/Snap... for the active view and Options > Default Settings > Grid/Snap... for the
// grid that new views start with.
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/options/grid_dialog.h"

#include <QMainWindow>
#include <QMenu>

namespace tsx {

void AddGridCommands(QMainWindow& window)
{
  QMenu* design = MainMenuNamed(window, "DesignMenu", "&Design");
  design->addSeparator();
  AddMenuCommand(*design, "DesignGridSnap", "&Grid/Snap...", "", [] { ShowGridDialog(); });

  QMenu* options = MainMenuNamed(window, "OptionsMenu", "&Options");
  QMenu* defaults = SubmenuNamed(*options, "OptionsDefaultSettings", "&Default Settings");
  PlaceMenuItemBefore(
      *defaults,
      AddMenuCommand(*defaults, "OptionsDefaultGrid", "&Grid/Snap...", "", EditDefaultGrid),
      "OptionsDefaultStyle");
}

} // namespace tsx
