#pragma once
// The bill of materials on the printer: the grid's rows in a fixed-pitch font, each page headed
// by the title, the column titles and a rule beside every column, the list rows running on to
// further pages as needed, then the total row.
#include "bom/list/bill_list.h"
#include "bom/output/bill_cells.h"

#include <array>
#include <string>
#include <vector>

namespace tsx {

class TPrinterDocument;

// widths are the columns' widths in screen pixels; columns too wide for the printable width are
// scaled down to it. Answers the number of pages printed.
int PrintBillRows(TPrinterDocument& printer, const std::string& title,
                  const std::vector<TBillGridRow>& rows, const TShownColumns& shown,
                  const std::array<int, BillColumnCount>& widths);

} // namespace tsx
