#include "pcb/circuit/wire_tool.h"

#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "framework/view/grid_snap.h"
#include "pcb/circuit/junction_upkeep.h"
#include "pcb/circuit/wire_obj.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_layers.h"

namespace tsx {

TWireTool& WireTool()
{
  static TWireTool tool;
  return tool;
}

TWireTool::TWireTool()
    : TNodePathTool(WireToolId,
                    {WireStartHint, WireEndHint, WireLayerHiddenQuestion, WireFullMessage, "Wire"})
{
  ToolbarCommand = WireToolButton;
  AngleMode = Angle90;
}

TWireObj* TWireTool::Wire() const
{
  return static_cast<TWireObj*>(Track);
}

TPoint TWireTool::Constrain(TPoint p) const
{
  const TPoint q = TNodePathTool::Constrain(p);
  const TAfxDocumentView* view = ActiveDocumentView();
  return view ? SnapPointToFineGrid(q, *view) : q;
}

std::unique_ptr<TNodePathObj> TWireTool::CreateLine(TPoint p, TAfxDocumentView& active)
{
  PcbDefaults().PlacementView = &active;
  return CreateWireBetween(p, p);
}

int16_t TWireTool::LineLayer(TAfxDocumentView&) const
{
  return CircuitLayer;
}

void TWireTool::PressAccepted(TAfxDocument& document)
{
  UpdateJunctions(document, View);
}

} // namespace tsx
