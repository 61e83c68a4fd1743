/*
 * Scales points by the cells per inch, so cell 0 is centred on the document's origin.
 */
#include "router/grid/grid_geometry.h"

#include "platform/muldiv.h"

namespace tsx {

// Pitch 100 gives 10 cells an inch and weights 100 and 142; pitch 50 gives 20, 50 and 71.
TGridGeometry::TGridGeometry(int pitch)
    : FPitch(pitch == FinePitch ? FinePitch : StandardPitch), FK(1000 / FPitch), FS(FPitch),
      FD(MulDiv(71, FPitch, 50))
{
}

TPoint TGridGeometry::ToGridPoint(TPoint p) const
{
  return {MulDiv(p.x, FK, DocUnitsPerInch), MulDiv(p.y, FK, DocUnitsPerInch)};
}

TPoint TGridGeometry::FromGridPoint(TPoint g) const
{
  return {MulDiv(g.x, DocUnitsPerInch, FK), MulDiv(g.y, DocUnitsPerInch, FK)};
}

int TGridGeometry::CellFraction(int percent) const
{
  return MulDiv(MulDiv(DocUnitsPerInch, 1, FK), percent, 100);
}

} // namespace tsx
