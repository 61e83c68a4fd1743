#pragma once
// Where a button's pictures lie in the toolbar glyph sheets: 39 cells to a column, each column
// three cells wide (the normal picture, the disabled picture and a spare cell), cells of 19 x 17
// pixels in the small sheet and 27 x 25 in the large one. Header only: the build tool that
// draws the sheets lays them out by the same numbers.
#include <QRect>
#include <QSize>

namespace tsx {

constexpr int GlyphCellsPerColumn = 39;
constexpr int GlyphSheetColumns = 3;
constexpr int GlyphSheetCells = GlyphCellsPerColumn * GlyphSheetColumns;

constexpr QSize GlyphCellSize(bool large)
{
  return large ? QSize(27, 25) : QSize(19, 17);
}

constexpr QSize GlyphSheetSize(bool large)
{
  return {GlyphCellSize(large).width() * 3 * GlyphSheetColumns,
          GlyphCellSize(large).height() * GlyphCellsPerColumn};
}

// The cell of glyph n's normal picture; its disabled picture lies just right of it.
constexpr QRect GlyphCell(int n, bool large)
{
  const QSize cell = GlyphCellSize(large);
  return {n / GlyphCellsPerColumn * cell.width() * 3, n % GlyphCellsPerColumn * cell.height(),
          cell.width(), cell.height()};
}

constexpr QRect DisabledGlyphCell(int n, bool large)
{
  return GlyphCell(n, large).translated(GlyphCellSize(large).width(), 0);
}

} // namespace tsx
