#pragma once
// The wire tool: draws circuit-diagram wires node by node, as the track tool draws tracks, in
// right angles unless another mode is chosen, with every point on the fine grid; the junction
// dots follow each accepted click.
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
  TPoint Constrain(TPoint p) const override;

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
