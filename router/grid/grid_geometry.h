#pragma once
// The routing grid's pitch and the conversions between document units (914 an inch) and cells.
#include "platform/types.h"

namespace tsx {

struct TGridCell
{
  int row = 0;
  int column = 0;
  friend constexpr bool operator==(const TGridCell&, const TGridCell&) = default;
};

constexpr int DocUnitsPerInch = 914;
constexpr int FinePitch = 50;      // thousandths of an inch
constexpr int StandardPitch = 100; // thousandths of an inch
constexpr int ViaStepCost = 200;   // the same at both pitches

class TGridGeometry
{
public:
  // Any pitch other than 50 is taken as 100.
  explicit TGridGeometry(int pitch = StandardPitch);

  int Pitch() const { return FPitch; }
  int CellsPerInch() const { return FK; }   // k
  int StraightWeight() const { return FS; } // S
  int DiagonalWeight() const { return FD; } // D

  // x is the column, y the row.
  TPoint ToGridPoint(TPoint p) const;
  TPoint FromGridPoint(TPoint g) const;
  TPoint CellCentre(TGridCell c) const { return FromGridPoint({c.column, c.row}); }
  TGridCell CellAt(TPoint p) const
  {
    const TPoint g = ToGridPoint(p);
    return {g.y, g.x};
  }
  // `percent` of one cell in document units.
  int CellFraction(int percent) const;

private:
  int FPitch;
  int FK;
  int FS;
  int FD;
};

} // namespace tsx
