#pragma once
// Arranging the document windows. Qt's tiling makes a grid; the program's tiles are rows of the
// full width (horizontally) or columns of the full height (vertically). Minimised windows keep
// their place.
class QMdiArea;

namespace tsx {

void TileMdiWindows(QMdiArea* area, bool horizontally);
void CascadeMdiWindows(QMdiArea* area);

} // namespace tsx
