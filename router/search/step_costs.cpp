/*
 * Works out the search's step costs once. The constructor scales the turn penalties to the grid's
 * pitch and adds them to the fixed move costs, so StepCost only looks up and adds.
 */
#include "router/search/step_costs.h"

#include "platform/muldiv.h"

#include <cstdlib>

namespace tsx {

namespace {

// [new move 1..8][previous 1..9, none]; column 9 stands for "none" (index 0 maps there).
constexpr int16_t kMoveCost[8][10] = {
    {50, 60, 35, 60, 99, 60, 35, 60, 12, 12}, {60, 71, 60, 71, 60, 99, 60, 71, 23, 23},
    {35, 60, 50, 60, 35, 60, 99, 60, 12, 12}, {60, 71, 60, 71, 60, 71, 60, 99, 23, 23},
    {99, 60, 35, 60, 50, 60, 35, 60, 12, 12}, {60, 99, 60, 71, 60, 71, 60, 71, 23, 23},
    {35, 60, 99, 60, 35, 60, 50, 60, 12, 12}, {60, 71, 60, 99, 60, 71, 60, 71, 23, 23}};

constexpr int16_t kTurnPenalty[8][10] = {
    {0, 5, 10, 15, 20, 15, 10, 5, 50, 20}, {5, 0, 5, 10, 15, 20, 15, 10, 50, 20},
    {10, 5, 0, 5, 10, 15, 20, 15, 50, 20}, {15, 10, 5, 0, 5, 10, 15, 20, 50, 20},
    {20, 15, 10, 5, 0, 5, 10, 15, 50, 20}, {15, 20, 15, 10, 5, 0, 5, 10, 50, 20},
    {10, 15, 20, 15, 10, 5, 0, 5, 50, 20}, {5, 10, 15, 20, 15, 10, 5, 0, 50, 20}};

} // namespace

// FShortExtra is worked out from FS and FShortAxis, so both must stay declared before it.
TStepCosts::TStepCosts(const TGridGeometry& geometry, bool diagonals)
    : FS(geometry.StraightWeight()),
      FShortAxis(diagonals ? geometry.DiagonalWeight() : 2 * geometry.StraightWeight()),
      FShortExtra(FShortAxis - FS), FDiagonals(diagonals)
{
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 10; ++y) {
      // Without diagonals the penalty doubles: for code 1 after 3 at pitch 100, 10 * 100 / 50 = 20
      // becomes 40, and FCost is 35 + 40 = 75.
      FScaledTurn[x + 1][y] =
          MulDiv(MulDiv(kTurnPenalty[x][y], geometry.Pitch(), 50), diagonals ? 1 : 2, 1);
      FCost[x + 1][y] = kMoveCost[x][y] + FScaledTurn[x + 1][y];
    }
}

} // namespace tsx
