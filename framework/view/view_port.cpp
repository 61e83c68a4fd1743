/*
 * Holds each scroll position between 0 and range minus client size, or at 0 when the range fits
 * the window.
 */
#include "framework/view/view_port.h"

#include <algorithm>

namespace tsx {

void TAfxViewPort::SetScrollPositions(int horz, int vert)
{
  HorzPosition = std::clamp(horz, 0, std::max(0, HorzRange - ClientWidth()));
  VertPosition = std::clamp(vert, 0, std::max(0, VertRange - ClientHeight()));
}

void TAfxViewPort::SetScrollRanges(int horz, int vert)
{
  HorzRange = std::max(0, horz);
  VertRange = std::max(0, vert);
  // Clamps the old positions again, since a smaller range may leave them out of reach.
  SetScrollPositions(HorzPosition, VertPosition);
}

} // namespace tsx
