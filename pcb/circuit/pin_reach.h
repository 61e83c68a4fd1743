#pragma once
// Where a wire drawn near a circuit-diagram pin ends: on the end of the nearest such pin in
// reach, so that a wire that looks attached joins the pin in the connectivity analysis.
#include "pcb/circuit/pin_obj.h"
#include "platform/types.h"

#include <cstdint>
#include <optional>

namespace tsx {

class TAfxDocumentView;

// The square of the distance between the points: which of two points lies nearer.
constexpr int64_t DistanceSquared(TPoint a, TPoint b)
{
  const int64_t dx = int64_t(a.x) - b.x, dy = int64_t(a.y) - b.y;
  return dx * dx + dy * dy;
}

// The end of the circuit-diagram pin on the view's page nearest p, no further than reach from it
// in x and in y, on the fine grid as the pins' own snapping gives it; nothing when the pins
// layer is hidden or no pin is that close. An end within OnGridTolerance of `skip` is passed
// over (the node a wire segment starts from, which must not end there too).
std::optional<TPoint> NearestPinEnd(const TAfxDocumentView& view, TPoint p,
                                    int reach = PinSnapDistance,
                                    std::optional<TPoint> skip = std::nullopt);

} // namespace tsx
