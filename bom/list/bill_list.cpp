/*
 * Gathers the first page's symbols and boards into bill rows, counts equal rows as quantities and
 * lays the result out as a grid of text. The collector walks the objects, fills each row from the
 * symbol or the database, and merges it in Add; Take sorts the rows and hands them over, so it
 * comes last. BillGridRows works from the finished list. Amounts stay whole hundredths until
 * MoneyText formats them, so the totals gather no rounding errors.
 */
#include "bom/list/bill_list.h"

#include "bom/database/bom_database.h"
#include "bom/database/symbol_component_lookup.h"
#include "bom/output/bom_options.h"
#include "drawing/groups/custom_group_obj.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/copper/board_outline.h"
#include "platform/ascii_case.h"
#include "platform/muldiv.h"

#include <algorithm>
#include <limits>

namespace tsx {

namespace {

// Document units per centimetre (1/36 mm).
constexpr int32_t UnitsPerCentimetre = 360;

std::string Cut(const std::string& text, size_t length)
{
  return text.size() > length ? text.substr(0, length) : text;
}

class TBillCollector
{
public:
  explicit TBillCollector(const TBoMDatabase& db) : db_(db) {}

  void Walk(TAfxDocumentObj& object)
  {
    // A symbol is itself a group, so it is tested before the group branch; otherwise its members
    // would be walked in its place. Boards and symbols inside plain groups are found by the
    // recursion.
    if (auto* symbol = dynamic_cast<TAfxSymbolObj*>(&object)) {
      if (symbol->BomMode != 0 && symbol->BomMode != 4) AddSymbol(*symbol);
    } else if (auto* board = dynamic_cast<TBoardObj*>(&object)) {
      AddBoard(*board);
    } else if (auto* group = dynamic_cast<TAfxCustomGroupObj*>(&object)) {
      for (auto& child : group->Children)
        if (child) Walk(*child);
    }
  }

  std::vector<TBillListItem> Take()
  {
    // Rows whose names differ at most in case keep the order in which they were first met.
    std::stable_sort(rows_.begin(), rows_.end(), [](const auto& a, const auto& b) {
      return CompareIgnoringCase(a.Name, b.Name) < 0;
    });
    return std::move(rows_);
  }

private:
  void AddSymbol(TAfxSymbolObj& symbol)
  {
    // The low two bits choose the source: 2 takes the fields stored in the symbol, 3 looks the
    // component up in the database, and other values add no row. A mode of 6 therefore acts as 2.
    const int mode = symbol.BomMode & 3;
    if (mode != 2 && mode != 3) return;
    const std::string value = SymbolLabelText(ValueSlot, symbol);
    const std::string kind = symbol.GetKindName();
    TBillListItem row;
    row.Name = value.empty() ? kind : value + " " + kind;
    if (mode == 2) {
      row.Supplier = symbol.Supplier;
      row.StockCode = symbol.StockCode;
      row.Notes = symbol.Notes;
      row.UnitCost = symbol.UnitCost;
    } else {
      const TSymbolComponent c = LookupSymbolComponent(db_, &symbol, symbol.SymbolId);
      row.Supplier = c.Supplier;
      row.StockCode = c.StockCode;
      row.Notes = c.Notes;
      row.UnitCost = c.UnitCost;
    }
    Add(std::move(row));
  }

  void AddBoard(TBoardObj& board)
  {
    TBillListItem row;
    BoardSizeCaption(board, row.Name, BillNameLength);
    const TSymbolComponent c = LookupSymbolComponent(db_, &board, BoardSymbolId);
    row.Supplier = c.Supplier;
    row.StockCode = c.StockCode;
    row.Notes = c.Notes;
    const TRect& r = board.Bounds;
    // The looked-up cost counts per square centimetre. Each side is first turned into whole
    // centimetres: 3600 by 1800 units is 10 by 5, so a cost of 12 hundredths gives 600.
    const int64_t area = int64_t(MulDiv(r.right - r.left, 10, 10 * UnitsPerCentimetre)) *
                         MulDiv(r.bottom - r.top, 10, 10 * UnitsPerCentimetre);
    // The product is formed in 64 bits and then held within the 32-bit range, so an extreme size
    // cannot wrap to a wrong cost.
    row.UnitCost =
        int32_t(std::clamp<int64_t>(int64_t(c.UnitCost) * area, std::numeric_limits<int32_t>::min(),
                                    std::numeric_limits<int32_t>::max()));
    Add(std::move(row));
  }

  // Rows are compared as they are stored, each text cut to its field.
  void Add(TBillListItem row)
  {
    row.Name = Cut(row.Name, BillNameLength);
    row.Supplier = Cut(row.Supplier, BillSupplierLength);
    row.StockCode = Cut(row.StockCode, BillStockCodeLength);
    row.Notes = Cut(row.Notes, BillNotesLength);
    // The cost takes part in the comparison, so the same part at two costs stays as two rows and
    // each row has a single unit cost.
    for (TBillListItem& r : rows_)
      if (r.Name == row.Name && r.Supplier == row.Supplier && r.StockCode == row.StockCode &&
          r.Notes == row.Notes && r.UnitCost == row.UnitCost) {
        ++r.Quantity;
        return;
      }
    row.Quantity = 1;
    rows_.push_back(std::move(row));
  }

  const TBoMDatabase& db_;
  std::vector<TBillListItem> rows_;
};

} // namespace

std::vector<TBillListItem> CollectBillList(TAfxDocument& document, const TBoMDatabase& db)
{
  TBillCollector collector(db);
  // A document without a page gives an empty list.
  if (TAfxDocumentPage* page = document.FirstPage())
    for (auto& object : page->Objects)
      if (object) collector.Walk(*object);
  return collector.Take();
}

std::string MoneyText(int64_t hundredths)
{
  const bool negative = hundredths < 0;
  // The magnitude as unsigned, so that the smallest amount has one too.
  const uint64_t magnitude = negative ? 0 - uint64_t(hundredths) : uint64_t(hundredths);
  // The extra zero in front and the cut to the last two digits give two places: 5 becomes "05",
  // while 42 becomes "042" and then "42". The sign is written separately, because -5 has zero
  // whole units and would lose it: the result is "-0.05".
  const std::string cents = "0" + std::to_string(magnitude % 100);
  return (negative ? "-" : "") + std::to_string(magnitude / 100) + "." +
         cents.substr(cents.size() - 2);
}

std::string TotalCaption()
{
  const std::string prefix = CurrencyPrefix(), suffix = CurrencySuffix();
  // The prefix wins when both are set; with neither, the caption is plain "Total".
  const std::string& symbol = prefix.empty() ? suffix : prefix;
  return symbol.empty() ? "Total" : "Total (" + symbol + ")";
}

std::vector<TBillGridRow> BillGridRows(const std::vector<TBillListItem>& list)
{
  std::vector<TBillGridRow> rows;
  // The two extra rows are the headings and the total.
  rows.reserve(list.size() + 2);
  rows.push_back({"Name", "Supplier", "Stock Code", "Unit Cost", "Quantity", "Total", "Notes"});
  int64_t total = 0;
  for (const TBillListItem& item : list) {
    rows.push_back({item.Name, item.Supplier, item.StockCode, MoneyText(item.UnitCost),
                    std::to_string(item.Quantity), MoneyText(item.LineTotal()), item.Notes});
    total += item.LineTotal();
  }
  // The caption stands in the quantity column, so that the sum falls under the line totals.
  rows.push_back({"", "", "", "", TotalCaption(), MoneyText(total), ""});
  return rows;
}

} // namespace tsx
