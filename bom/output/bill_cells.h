#pragma once
// The bill of materials as text for a spreadsheet: each grid cell in the chosen export format
// (plain quoted text, or formulae for the line totals and the grand total), joined into the
// clipboard's tab-separated rows or the comma-separated file. Every cell that is not a formula
// is quoted with its quotes doubled, in every format, so a name holding a comma, a tab or a quote
// stays in its column. Lines end in CR LF and are kept whole.
#include "bom/list/bill_list.h"

#include <array>
#include <string>
#include <vector>

namespace tsx {

using TShownColumns = std::array<bool, BillColumnCount>;
constexpr TShownColumns AllColumnsShown{true, true, true, true, true, true, true};
// The grid columns (counting from 1) the formulae need.
constexpr int UnitCostColumn = 4, QuantityColumn = 5, TotalColumn = 6;

// The spreadsheet cell of grid column c, row r (both from 1): a letter counting the shown columns
// before c, and r + 2 for the two lines before the grid's first row.
std::string BoMCellReference(const TShownColumns& shown, int c, int r);
// The text written for grid column c of grid row r (rows[r - 1]).
std::string BoMCellText(const std::vector<TBillGridRow>& rows, const TShownColumns& shown, int c,
                        int r, int format);

// The check both commands make first: empty when they may go on, else the error to show.
// "copy" or "export" names the command in the message.
std::string NoColumnsText(const TShownColumns& shown, const std::string& command);
// Formulae need the unit cost, quantity and total columns.
bool FormulaeNeedTextOnly(const TShownColumns& shown, int format);
std::string TextOnlyQuestion(const std::string& command);

// "Bill of Materials (TITLE)", an empty line, then the rows with their cells joined by a tab.
std::string BillClipboardText(const std::string& title, const std::vector<TBillGridRow>& rows,
                              const TShownColumns& shown, int format);
// The same with the title quoted and the cells joined by commas.
std::string BillCsvText(const std::string& title, const std::vector<TBillGridRow>& rows,
                        const TShownColumns& shown, int format);

} // namespace tsx
