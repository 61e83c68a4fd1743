/*
 * Builds two lookup tables at compile time from the list of 28 direction pairs, so that a cell's
 * track shape is found from its two ends in either order; ShapeBit and ShapesEnding only check the
 * range and read them.
 */
#include "router/grid/cell_bits.h"

namespace tsx {

namespace {

struct TShapePair
{
  int a;
  int b;
};

// Bit i + 1 joins kShapePairs[i].
constexpr TShapePair kShapePairs[28] = {
    {rdE, rdW},   {rdN, rdS},  {rdE, rdS},   {rdN, rdE},   {rdN, rdW},   {rdS, rdW},   {rdNW, rdSE},
    {rdNE, rdSW}, {rdS, rdNE}, {rdS, rdNW},  {rdE, rdNW},  {rdE, rdSW},  {rdN, rdSW},  {rdN, rdSE},
    {rdW, rdSE},  {rdW, rdNE}, {rdNE, rdSE}, {rdNE, rdNW}, {rdNW, rdSW}, {rdSE, rdSW}, {rdS, rdSE},
    {rdE, rdSE},  {rdE, rdNE}, {rdN, rdNE},  {rdN, rdNW},  {rdW, rdNW},  {rdW, rdSW},  {rdS, rdSW}};

struct TShapeTables
{
  TCellWord pair[9][9] = {};
  TCellWord ending[9] = {};
  constexpr TShapeTables()
  {
    for (int i = 0; i < 28; ++i) {
      // Entry 2, {rdE, rdS}, gets bit 3, value 8, which is ShapeES; bit 0 stays free for HoleBit.
      const TCellWord bit = TCellWord(1) << (i + 1);
      pair[kShapePairs[i].a][kShapePairs[i].b] = bit;
      pair[kShapePairs[i].b][kShapePairs[i].a] = bit;
      ending[kShapePairs[i].a] |= bit;
      ending[kShapePairs[i].b] |= bit;
    }
  }
};

constexpr TShapeTables kShapes;

} // namespace

TCellWord ShapeBit(int a, int b)
{
  if (a < 1 || a > 8 || b < 1 || b > 8) return 0;
  return kShapes.pair[a][b];
}

TCellWord ShapesEnding(int code)
{
  return code >= 1 && code <= 8 ? kShapes.ending[code] : 0;
}

} // namespace tsx
