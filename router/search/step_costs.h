#pragma once
// The search's cost model: move costs with turn penalties scaled to the pitch, and the approximate
// distance that orders the open lists. Costs are 32-bit so that no grid can make them wrap.
#include "router/grid/grid_geometry.h"

#include <cstdint>

namespace tsx {

class TStepCosts
{
public:
  TStepCosts(const TGridGeometry& geometry, bool diagonals);

  // The cost of a move `code` out of a cell entered by `previous` (0 = the start); when that was a
  // via (9), `otherSide` is the code by which the cell was entered on the other side.
  int32_t StepCost(int code, int previous, int otherSide) const;
  int32_t ApproxDistance(TGridCell a, TGridCell b) const;
  bool Diagonals() const { return FDiagonals; }

private:
  int32_t FScaledTurn[9][10] = {};
  int32_t FS;
  int32_t FD;
  bool FDiagonals;
};

} // namespace tsx
