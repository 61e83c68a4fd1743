/*
 * Turns grid rows into spreadsheet text, one cell at a time. The clipboard and file functions
 * differ only in separator and title quoting; both go through Lines, which asks BoMCellText for
 * each shown cell. That function tells item rows from the total row by looking one row ahead, and
 * builds formulae from BoMCellReference. The references are right only while Lines writes exactly
 * two lines before the titles.
 */
#include "bom/output/bill_cells.h"

#include "bom/output/bom_options.h"

namespace tsx {

namespace {

constexpr const char* LineEnd = "\r\n";

// Answers an empty string for a position outside the grid, so callers may look one row past the
// end without a check. The static string keeps the returned reference valid.
const std::string& Cell(const std::vector<TBillGridRow>& rows, int c, int r)
{
  static const std::string none;
  if (r < 1 || size_t(r) > rows.size() || c < 1 || c > BillColumnCount) return none;
  return rows[size_t(r - 1)][size_t(c - 1)];
}

std::string Quoted(const std::string& text)
{
  std::string q = "\"";
  for (char ch : text) {
    q += ch;
    if (ch == '"') q += '"';
  }
  return q + "\"";
}

// The rows written: from the titles on, while the total cell holds text.
int WrittenRows(const std::vector<TBillGridRow>& rows)
{
  int r = 1;
  // Ends at the latest one past the last row, where Cell answers empty.
  while (!Cell(rows, TotalColumn, r).empty())
    ++r;
  return r - 1;
}

std::string Lines(const std::string& head, const std::vector<TBillGridRow>& rows,
                  const TShownColumns& shown, int format, char separator)
{
  // Title and empty line take spreadsheet rows 1 and 2, which is the r + 2 of BoMCellReference.
  std::string text = head + LineEnd + LineEnd;
  const int count = WrittenRows(rows);
  for (int r = 1; r <= count; ++r) {
    bool first = true;
    for (int c = 1; c <= BillColumnCount; ++c) {
      if (!shown[size_t(c - 1)]) continue;
      if (!first) text += separator;
      first = false;
      text += BoMCellText(rows, shown, c, r, format);
    }
    text += LineEnd;
  }
  return text;
}

} // namespace

std::string BoMCellReference(const TShownColumns& shown, int c, int r)
{
  char letter = 'A';
  // Hidden columns are not written, so those after them move left: unit cost is D with all columns
  // shown, but C when one of the first three is hidden.
  for (int k = 1; k < c && k <= BillColumnCount; ++k)
    if (shown[size_t(k - 1)]) ++letter;
  return std::string(1, letter) + std::to_string(r + 2);
}

std::string BoMCellText(const std::vector<TBillGridRow>& rows, const TShownColumns& shown, int c,
                        int r, int format)
{
  const std::string& t = Cell(rows, c, r);
  const bool nextEmpty = Cell(rows, TotalColumn, r + 1).empty();
  // With titles, two items and a total, rows 2 and 3 are items and row 4, with nothing below it,
  // is the total. A bill without items has its total in row 2, which stays plain text because
  // there is no range to sum.
  const bool itemRow = r >= 2 && !nextEmpty;
  const bool totalRow = r >= 3 && nextEmpty;
  auto ref = [&](int col, int row) { return BoMCellReference(shown, col, row); };
  switch (format) {
  case efExcel:
    if (c == TotalColumn && itemRow)
      return Quoted("=" + ref(UnitCostColumn, r) + "*" + ref(QuantityColumn, r));
    // For a total in row 4 with all columns shown this is =SUM(F4:F5), the spreadsheet cells of
    // grid rows 2 and 3.
    if (c == TotalColumn && totalRow)
      return Quoted("=SUM(" + ref(TotalColumn, 2) + ":" + ref(TotalColumn, r - 1) + ")");
    return Quoted(t);
  case efLotus:
    // Formulae stay unquoted in this format, unlike the Excel ones.
    if (c == TotalColumn && itemRow)
      return "=" + ref(UnitCostColumn, r) + "*" + ref(QuantityColumn, r);
    if (c == TotalColumn && totalRow)
      return "@SUM(" + ref(TotalColumn, r - 1) + ".." + ref(TotalColumn, 2) + ")";
    if (c == UnitCostColumn || c == QuantityColumn || c == TotalColumn) return Quoted(t);
    // The leading apostrophe is the Lotus mark for a text label; the three numeric columns go
    // without it.
    return Quoted("'" + t);
  default: // text only, and the works format, which has no formulae
    return Quoted(t);
  }
}

std::string NoColumnsText(const TShownColumns& shown, const std::string& command)
{
  for (bool s : shown)
    if (s) return {};
  return "No columns were selected to " + command;
}

bool FormulaeNeedTextOnly(const TShownColumns& shown, int format)
{
  return format != efTextOnly &&
         (!shown[UnitCostColumn - 1] || !shown[QuantityColumn - 1] || !shown[TotalColumn - 1]);
}

std::string TextOnlyQuestion(const std::string& command)
{
  return "Insufficient fields to " + command + " formulae. Do you wish to " + command +
         " as text only?";
}

std::string BillClipboardText(const std::string& title, const std::vector<TBillGridRow>& rows,
                              const TShownColumns& shown, int format)
{
  return Lines("Bill of Materials (" + title + ")", rows, shown, format, '\t');
}

std::string BillCsvText(const std::string& title, const std::vector<TBillGridRow>& rows,
                        const TShownColumns& shown, int format)
{
  return Lines(Quoted("Bill of Materials (" + title + ")"), rows, shown, format, ',');
}

} // namespace tsx
