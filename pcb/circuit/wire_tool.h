#pragma once
// The wire tool: draws circuit-diagram wires node by node, as the track tool draws tracks, in
// right angles unless another mode is chosen, with every point on the fine grid; while the view
// snaps to objects, every start, corner and end within reach of a circuit-diagram pin lies on
// the nearest pin's end, so that a wire that looks attached is; the junction dots follow each
// accepted click.
#include "pcb/copper/node_path_tool.h"

#include <cstdint>
#include <memory>

namespace tsx {

class TWireObj;

constexpr int16_t WireToolId = 8;
constexpr int16_t WireToolButton = 207;
constexpr int WireToolCursor = 1019;

inline constexpr const char* WireStartHint = "Click where the wire is to start.";
inline constexpr const char* WireEndHint =
    "Now move to where the wire is to end and release the mouse button";
inline constexpr const char* WireLayerHiddenQuestion =
    "The circuit diagram layer is currently hidden. Do you wish to show the layer now?";
inline constexpr const char* WireFullMessage =
    "This wire has reached the maximum number of nodes. It has been automatically completed.";

class TWireTool : public TNodePathTool
{
public:
  TWireTool();

  // The wire being drawn; nil when none.
  TWireObj* Wire() const;
  // Past the angle mode the point goes onto the end of a pin within reach, never onto the end
  // the segment starts from (which would leave it of no length).
  TPoint Constrain(TPoint p) const override;
  // The nearest pin end within reach of the pointer takes the place of a connection point
  // further away (the first one found in page order, which may be another pin).
  TPoint SnapPress(TAfxDocumentView& view, TPoint p) const override;

protected:
  std::unique_ptr<TNodePathObj> CreateLine(TPoint p, TAfxDocumentView& active) override;
  int16_t LineLayer(TAfxDocumentView&) const override;
  void PressAccepted(TAfxDocument& document) override;
  bool SelectsCompletedLine() const override { return false; }
  int ToolCursor() const override { return WireToolCursor; }
  bool HintsOnActivate() const override { return false; }
};

TWireTool& WireTool();

} // namespace tsx
