// The PCB properties dialogs: Edit > Properties > Track... and Pad..., View > Layers..., and
// their Options > Default Settings forms.
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/ui/layers_dialog.h"
#include "pcb/copper/ui/pad_properties_dialog.h"
#include "pcb/copper/ui/track_width_dialog.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

namespace tsx {

void AddPcbDialogCommands(QMainWindow&)
{
  SetCommandHandler("ItemTrack", [] { ShowTrackDialog(); });
  SetCommandHandler("ItemPad", [] { ShowPadDialog(); });
  // A pad's own edit (a double click on it) opens the same dialog on the selection.
  SetPadDialogHandler([] { ShowPadDialog(); });
  SetCommandHandler("ViewLayers", [] { ShowLayersDialog(); });
  SetCommandHandler("OptionsDefaultTrack", EditDefaultTrackWidth);
  SetCommandHandler("OptionsDefaultPad", EditDefaultPad);
  SetCommandHandler("OptionsDefaultLayers", EditDefaultLayers);
}

} // namespace tsx
