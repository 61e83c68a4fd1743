#pragma once
// One open node of a maze search: a cell on one side with its cost so far, its estimate to the
// goal and the part of its cost run along the net's own copper. Wide and signed, so nothing wraps.
#include <cstdint>

namespace tsx {

struct TSearchNode
{
  int32_t row = 0;
  int32_t column = 0;
  int32_t side = 0;
  int32_t g = 0; // cost from the search's start
  int32_t h = 0; // approximate distance to the goal
  int32_t e = 0; // part of g spent along the net's own copper
  // Lower is taken first; negative where own copper has paid for more than the estimate.
  int32_t P() const { return g + h - 2 * e; }
  friend bool operator==(const TSearchNode&, const TSearchNode&) = default;
};

} // namespace tsx
