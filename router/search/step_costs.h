#pragma once
// The search's cost model: move costs with turn penalties scaled to the pitch, and the approximate
// distance that orders the open lists. Costs are 32-bit so that no grid can make them wrap.
#include "router/grid/grid_geometry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tsx {

class TStepCosts
{
public:
  TStepCosts(const TGridGeometry& geometry, bool diagonals);

  // The cost of a move `code` out of a cell entered by `previous` (0 = the start); when that was a
  // via (9), `otherSide` is the code by which the cell was entered on the other side.
  int32_t StepCost(int code, int previous, int otherSide) const
  {
    if (code < 1 || code > 8) return 0;
    const int y = Column(previous);
    int32_t cost = FCost[code][y];
    if (previous == 9) cost += FScaledTurn[code][Column(otherSide)];
    return cost;
  }
  // Straight steps along the longer axis, diagonal ones (or two straight ones, without diagonals)
  // for the shorter; a straight line is the case of no diagonal steps.
  int32_t ApproxDistance(TGridCell a, TGridCell b) const
  {
    const int32_t dr = std::abs(a.row - b.row), dc = std::abs(a.column - b.column);
    return std::max(dr, dc) * FS + std::min(dr, dc) * FShortExtra;
  }
  bool Diagonals() const { return FDiagonals; }

private:
  // Column of a previous code: 1..9 are columns 0..8, none (0) is column 9.
  static constexpr int Column(int previous)
  {
    return previous >= 1 && previous <= 9 ? previous - 1 : 9;
  }
  int32_t FScaledTurn[9][10] = {};
  int32_t FCost[9][10] = {}; // move cost plus scaled turn
  int32_t FS;
  int32_t FShortAxis;  // D with diagonals, else 2 x S
  int32_t FShortExtra; // FShortAxis - FS: what a step along the shorter axis adds
  bool FDiagonals;
};

} // namespace tsx
