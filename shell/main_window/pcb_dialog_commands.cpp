// The PCB properties dialogs: Edit > Properties > Track... and Pad..., View > Layers..., and
// their Options > Default Settings forms.
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/ui/layers_dialog.h"
#include "pcb/copper/ui/pad_properties_dialog.h"
#include "pcb/copper/ui/track_width_dialog.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

namespace tsx {

void AddPcbDialogCommands(QMainWindow& window)
{
  QMenu* edit = MainMenuNamed(window, "EditMenu", "&Edit");
  QMenu* properties = SubmenuNamed(*edit, "EditProperties", "P&roperties");
  AddMenuCommand(*properties, "EditPropertiesTrack", "&Track...", "", [] { ShowTrackDialog(); });
  AddMenuCommand(*properties, "EditPropertiesPad", "&Pad...", "", [] { ShowPadDialog(); });
  // A pad's own edit (a double click on it) opens the same dialog on the selection.
  SetPadDialogHandler([] { ShowPadDialog(); });

  QMenu* view = MainMenuNamed(window, "ViewMenu", "&View");
  AddMenuCommand(*view, "ViewLayers", "&Layers...", "", [] { ShowLayersDialog(); });

  QMenu* options = MainMenuNamed(window, "OptionsMenu", "&Options");
  QMenu* defaults = SubmenuNamed(*options, "OptionsDefaultSettings", "&Default Settings");
  for (QAction* item :
       {AddMenuCommand(*defaults, "OptionsDefaultTrack", "&Track...", "", EditDefaultTrackWidth),
        AddMenuCommand(*defaults, "OptionsDefaultPad", "&Pad...", "", EditDefaultPad)})
    PlaceMenuItemBefore(*defaults, item, "OptionsDefaultStyle");
  AddMenuCommand(*defaults, "OptionsDefaultLayers", "&Layers...", "", EditDefaultLayers);
}

} // namespace tsx
