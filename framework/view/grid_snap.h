#pragma once
// Pulling points onto the grid, the fine grid and the connection points of nearby objects.
// Rounding works in hundredths of a document unit, so a 0.1-inch subdivision is 91.4 units and
// the n-th position is n x 91.4 truncated, not n x 91.
#include "platform/types.h"

#include <string>

namespace tsx {

class TAfxDocumentView;

// While set, object snapping first searches a wide box for far connection points (a library
// item dragged over a view).
extern bool WideObjectSnap;

// A point this close to a grid point (document units, each way) counts as on it: positions a
// whole number of 0.1-inch steps apart differ by 91 or 92 units per step, so pins placed in
// whole tenths from a dropped symbol's origin lie up to a unit beside the truncated grid point.
constexpr int OnGridTolerance = 1;

// Nothing happens for a division count or a spacing of 0 or less.
void RoundPointToGrid(TPoint& p, int divisions, int spacing);
void SnapPointToGridIfEnabled(TPoint& p, const TAfxDocumentView& view);
TPoint SnapPointToFineGrid(TPoint p, const TAfxDocumentView& view);
TPoint SnapPointToFineGridFlagged(TPoint p, bool& xKept, bool& yKept, const TAfxDocumentView& view);
bool SnapToConnectionPoint(TPoint& p, std::string& hint, int maxLength, TAfxDocumentView& view);

} // namespace tsx
