#pragma once
// The import's grid of 45.70 units (a twentieth of an inch): coordinates round to its nearest
// line, halves away from zero.
#include "platform/types.h"

namespace tsx {

class TAfxDocumentObj;

// 23 gives 45, 22 gives 0, 914 stays 914.
int SnapToHalfGrid(int v);
TPoint SnapToHalfGrid(TPoint p);
TPoint SnapXToHalfGrid(TPoint p);
// Moves the object so that its rotated anchor, not its corner, lies on the grid; its size stays.
void SnapObjectToHalfGrid(TAfxDocumentObj& object);

} // namespace tsx
