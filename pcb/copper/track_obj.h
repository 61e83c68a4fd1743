#pragma once
// A copper track: a polyline of up to 200 nodes drawn with a pen of the track's width on one
// copper layer.
#include "pcb/copper/node_path_obj.h"

#include <cstdint>
#include <memory>

namespace tsx {

constexpr uint16_t TrackClassId = 1001;
constexpr int TrackNodeCursor = PathNodeCursor;

class TPCBTrackObj : public TNodePathObj
{
  TSX_PERSISTENT(TPCBTrackObj, TNodePathObj)

public:
  std::string GetHandleName(THandleCode) override { return "track"; }
  std::string GetKindName() override { return "Track"; }
  // On the broken track's layer, of the default width.
  std::unique_ptr<TNodePathObj> CreateBreakPart(TPoint a, TPoint b,
                                                TAfxDocumentView* view) override;
};

// A new two-node track from a to b, not yet in a document, with nodes as document points: on
// the placement view's track layer (4 without one), of the default width. The caller calls
// RecalcBounds before the track is drawn, stored or hit.
std::unique_ptr<TPCBTrackObj> CreateTrackBetween(TPoint a, TPoint b);

} // namespace tsx
