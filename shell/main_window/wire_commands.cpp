// The Circuit menu's and toolbar's wire tool with its angle modes, and the junction dots' colour
// from each view's display settings.
#include "framework/controls/toolbar_items.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "pcb/circuit/junction_obj.h"
#include "pcb/circuit/wire_tool.h"
#include "pcb/copper/pcb_defaults.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/angle_mode_menu.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/main_window/tools_toolbar.h"
#include "shell/options/general_options.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace tsx {

namespace {

void MakeWireToolCurrent()
{
  if (!ActiveDocumentView()) return;
  // The tool tells of a full wire only while information messages are on.
  PcbDefaults().InfoMessages = GeneralOptions.InfoMsgs;
  MakeToolCurrent(WireTool());
}

} // namespace

void AddWireCommands(QMainWindow&)
{
  SetJunctionColourQuery([](const TAfxDocumentView& view) {
    const auto* v = dynamic_cast<const TDocumentView*>(&view);
    return v ? v->JunctionColour : TColor(0x000000FF);
  });
  WireTool().MenuItem = SetCommandHandler("DesignCircuitWire", [] { MakeWireToolCurrent(); });
  ConnectAngleModeMenu("CircMode", {"CircAngleAny", "CircAngle45", "CircAngle90"}, WireTool(),
                       MakeWireToolCurrent);
}

} // namespace tsx
