/*
 * Fits the general node path tool to tracks. The base class gets the texts below through its
 * constructor and obtains the new line and its layer through the two overrides; both take the
 * layer from the active view, so they agree.
 */
#pragma once
// The track tool: draws copper tracks node by node on the current copper layer.
#include "pcb/copper/node_path_tool.h"

#include <cstdint>
#include <memory>

namespace tsx {

class TPCBTrackObj;

constexpr int16_t TrackToolId = 1;
constexpr int16_t TrackToolButton = 200;

inline constexpr const char* TrackStartHint = "Click where the track is to start.";
inline constexpr const char* TrackEndHint =
    "Now move to where the track is to end and release the mouse button";
inline constexpr const char* TrackLayerHiddenQuestion =
    "The track layer is currently hidden. Do you wish to show the layer now?";
inline constexpr const char* TrackFullMessage =
    "This track has reached the maximum number of nodes. It has been automatically completed.";

class TPCBTrackTool : public TNodePathTool
{
public:
  TPCBTrackTool();

protected:
  std::unique_ptr<TNodePathObj> CreateLine(TPoint p, TAfxDocumentView& active) override;
  int16_t LineLayer(TAfxDocumentView& active) const override;
};

// One instance serves the whole program; it is built on the first call.
TPCBTrackTool& TrackTool();

} // namespace tsx
