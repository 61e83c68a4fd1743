// The bill-of-materials grid: lettered columns, a bill of more rows than a new grid has taken
// whole, and a shorter bill after a longer one leaving nothing behind.
#include "bom/list/ui/bom_grid.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

// Fills the table widget from generated bills and reads single cells back, both when a bill
// outgrows the grid and when a second fill follows a larger one. Every item costs 100 hundredths
// and has quantity 1, so a bill's total in whole units equals its number of items.
std::vector<TBillListItem> Items(int count)
{
  std::vector<TBillListItem> items;
  for (int i = 0; i < count; ++i)
    items.push_back({"Part " + std::to_string(i), "Own", "S" + std::to_string(i), "", 100, 1});
  return items;
}

QString Cell(const QTableWidget& grid, int row, int column)
{
  const QTableWidgetItem* item = grid.item(row, column);
  // QTableWidget returns null for a cell that was never given an item, so missing and blank cells
  // both read as empty.
  return item ? item->text() : QString();
}

TEST(BoMGrid, ColumnsAreLetteredAsASpreadsheetsAre)
{
  const struct
  {
    int column;
    const char* letters;
  } cases[] = {{1, "A"}, {7, "G"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}};
  TBoMGrid grid;
  ASSERT_EQ(grid.columnCount(), 52);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letters);
    EXPECT_EQ(BoMColumnLetters(c.column), c.letters);
    // Column numbers count from 1 but header items from 0. After Z (26) comes AA (27).
    EXPECT_EQ(grid.horizontalHeaderItem(c.column - 1)->text(), QString(c.letters));
  }
}

TEST(BoMGrid, ABillLongerThanTheGridIsShownWholeWithItsTotal)
{
  TBoMGrid grid;
  const int count = 1500;
  FillBillOfMaterialsGrid(grid, BillGridRows(Items(count)));
  // The two extra rows are the titles and the total.
  ASSERT_GE(grid.rowCount(), count + 2);
  EXPECT_EQ(Cell(grid, 0, 0), "Name");
  EXPECT_EQ(Cell(grid, count, 0), "Part 1499");
  EXPECT_EQ(Cell(grid, count + 1, 4), QString::fromUtf8("Total (£)"));
  EXPECT_EQ(Cell(grid, count + 1, 5), "1500.00");
}

TEST(BoMGrid, AShorterBillLeavesNoStaleRowsBelowItsTotal)
{
  TBoMGrid grid;
  FillBillOfMaterialsGrid(grid, BillGridRows(Items(5)));
  FillBillOfMaterialsGrid(grid, BillGridRows(Items(2)));
  EXPECT_EQ(Cell(grid, 2, 0), "Part 1");
  // Row 3 held "Part 2" after the first fill.
  EXPECT_EQ(Cell(grid, 3, 4), QString::fromUtf8("Total (£)"));
  EXPECT_EQ(Cell(grid, 3, 5), "2.00");
  EXPECT_EQ(Cell(grid, 3, 0), "") << "the old row 3 is gone from the total row";
  // The first bill reached down to row 6, its total, so rows 4 to 7 cover all it could leave
  // behind.
  for (int row = 4; row < 8; ++row)
    for (int column = 0; column < BillColumnCount; ++column)
      EXPECT_EQ(Cell(grid, row, column), "") << row << ", " << column;
}

} // namespace
} // namespace tsx
