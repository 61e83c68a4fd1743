/*
 * Adapts the shared node-path tool to wires. A constrained point passes the angle mode, then the
 * fine grid, and with object snap on may then move to a pin end. A new line starts as two nodes on
 * one point, and an accepted press brings the junction dots up to date.
 */
#include "pcb/circuit/wire_tool.h"

#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "framework/view/grid_snap.h"
#include "pcb/circuit/junction_upkeep.h"
#include "pcb/circuit/pin_reach.h"
#include "pcb/circuit/wire_obj.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_layers.h"

#include <optional>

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
  if (!view) return q;
  const TPoint fine = SnapPointToFineGrid(q, *view);
  if (!view->ObjectSnap) return fine;
  // While the first node is placed the anchor is not yet a segment's start.
  const std::optional<TPoint> start = NoTrack ? std::nullopt : std::optional<TPoint>(Anchor);
  // A point that rounds back to the start stays there; searching on could make a tiny move jump to
  // a neighbouring pin.
  if (start && fine == *start) return fine;
  return NearestPinEnd(*view, fine, PinSnapDistance, start).value_or(fine);
}

TPoint TWireTool::SnapPress(TAfxDocumentView& view, TPoint p) const
{
  const TPoint snapped = TNodePathTool::SnapPress(view, p);
  if (!view.ObjectSnap) return snapped;
  const std::optional<TPoint> end = NearestPinEnd(view, p);
  // Both distances are measured from the raw pointer, and a tie goes to the pin: at 3 units it
  // beats a connection point 3 or 5 units away.
  return end && DistanceSquared(*end, p) <= DistanceSquared(snapped, p) ? *end : snapped;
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
