/*
 * Rounds coordinates through SnapToGridHundredths with one shared spacing; points and objects
 * build on the single-coordinate version, so they all agree on the grid lines.
 */
#include "import/design_and_make/half_grid.h"

#include "framework/document/document_obj.h"
#include "import/make_pcb/component_placement.h"

namespace tsx {

namespace {
constexpr int HalfGridHundredths = 4570;
} // namespace

int SnapToHalfGrid(int v)
{
  return SnapToGridHundredths(v, HalfGridHundredths);
}

TPoint SnapToHalfGrid(TPoint p)
{
  return {SnapToHalfGrid(p.x), SnapToHalfGrid(p.y)};
}

TPoint SnapXToHalfGrid(TPoint p)
{
  return {SnapToHalfGrid(p.x), p.y};
}

void SnapObjectToHalfGrid(TAfxDocumentObj& object)
{
  const TRect r = object.Bounds;
  const TPoint a = object.GetRotatedAnchorOffset();
  const TPoint p = SnapToHalfGrid(TPoint{r.left + a.x, r.top + a.y});
  // Left 10 with anchor offset 20 snaps 30 to 45, so left becomes 25.
  const TRect moved{p.x - a.x, p.y - a.y, p.x - a.x + r.Width(), p.y - a.y + r.Height()};
  if (moved != r) object.SetBounds(moved, nullptr);
}

} // namespace tsx
