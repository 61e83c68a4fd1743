#pragma once
// The bill of materials of a document: one row per distinct component to buy, with its supplier
// data, unit cost and quantity, sorted by name; and the grid text it shows as. Amounts are
// hundredths of the currency unit; line totals and the grand total are 64-bit, so a quantity
// times a unit cost never wraps.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tsx {

class TAfxDocument;
class TBoMDatabase;

constexpr size_t BillNameLength = 60, BillSupplierLength = 40, BillStockCodeLength = 20,
                 BillNotesLength = 80;
// The symbol ID whose database entry prices a board per whole square centimetre.
constexpr const char* BoardSymbolId = "VAZARADIRO";
// The seven bill-of-materials columns, in grid order.
constexpr int BillColumnCount = 7;

struct TBillListItem
{
  std::string Name;      // at most 60
  std::string Supplier;  // at most 40
  std::string StockCode; // at most 20
  std::string Notes;     // at most 80
  int32_t UnitCost = 0;
  int32_t Quantity = 0;
  int64_t LineTotal() const { return int64_t(UnitCost) * Quantity; }
};

// The rows of the document's first page: listed symbols (in groups at any depth) and board
// outlines, equal rows merged, sorted by name without regard to case.
std::vector<TBillListItem> CollectBillList(TAfxDocument& document, const TBoMDatabase& db);

// Whole units, ".", two digits: 5 is 0.05, 1000000 is 10000.00; a negative amount has a "-".
std::string MoneyText(int64_t hundredths);
// "Total" with the current currency's symbol in brackets: "Total (\xA3)" in the default format.
std::string TotalCaption();

using TBillGridRow = std::array<std::string, BillColumnCount>;
// The grid's text from its first bill-of-materials row: the column titles, one row per list row,
// then the total row (the caption under Quantity, the sum under Total). Every row is kept.
std::vector<TBillGridRow> BillGridRows(const std::vector<TBillListItem>& list);

} // namespace tsx
