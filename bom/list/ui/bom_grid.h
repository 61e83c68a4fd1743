#pragma once
// The bill-of-materials grid of a document window: a read-only spreadsheet whose columns are
// lettered and rows numbered, with the seven bill-of-materials columns first. It grows to take
// every row of a bill, however long.
#include "bom/list/bill_list.h"

#include <QTableWidget>

#include <array>
#include <string>
#include <vector>

namespace tsx {

// Lettered columns, the seven bill-of-materials columns among them, and the rows a new grid has.
constexpr int BoMGridColumns = 52, BoMGridRows = 999;
// Widths of the seven columns in 96-dpi pixels.
constexpr std::array<int, BillColumnCount> BoMColumnWidths{250, 180, 180, 80, 80, 80, 350};

class TBoMGrid : public QTableWidget
{
public:
  explicit TBoMGrid(QWidget* parent = nullptr);
};

// A column's letters, counting from 1: 1 is A, 26 is Z, 27 is AA, 52 is AZ.
std::string BoMColumnLetters(int column);

// Writes the rows from the grid's first row; rows a longer previous bill left are emptied, and
// the grid grows when the bill needs more rows than it has.
void FillBillOfMaterialsGrid(QTableWidget& grid, const std::vector<TBillGridRow>& rows);

} // namespace tsx
