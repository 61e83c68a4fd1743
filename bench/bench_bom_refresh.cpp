// The bill-of-materials refresh of a circuit of 500 components priced from the shipped supplier
// database: the rows collected from the page, their grid text and the grid filled, as a document
// window's Bill of Materials tab does after every change.
#include "bench_main.h"
#include "bom/database/supplier_database_file.h"
#include "bom/list/bill_list.h"
#include "bom/list/ui/bom_grid.h"
#include "drawing/text/text_obj.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/copper/board_outline.h"
#include "shell/app/program_start.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>
#include <string>

namespace tsx {
namespace {

constexpr int ComponentCount = 500;

// 500 symbols in 25 rows of 20, each a database-priced symbol of one of the database's first 40
// symbol IDs with one of seven values (about 280 distinct rows), every tenth priced by its own
// figures, and a board outline priced by area.
struct TBenchBill
{
  TAfxDocument* doc;
  std::unique_ptr<TBoMDatabase> db;
  TBenchBill()
  {
    static const bool registered = (InitProgramModules(), true);
    (void)registered;
    db = LoadSupplierDatabase(SupplierDatabasePath(), true);
    doc = TAfxDocument::CreateNew();
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    doc->PageSize = {16000, 13000};
    TAfxDocumentPage* page = doc->FirstPage();
    const size_t ids = std::min<size_t>(40, db->Entries.size());
    for (int i = 0; i < ComponentCount; ++i) {
      const TPoint at{400 + (i % 20) * 700, 400 + (i / 20) * 500};
      auto symbol = std::make_unique<TAfxSymbolObj>();
      symbol->CreateRect({at.x, at.y, at.x + 400, at.y + 200});
      symbol->Initialize();
      symbol->Name = "Part";
      symbol->SymbolId = db->Entries[size_t(i) % ids]->SymbolId;
      symbol->BomMode = i % 10 == 9 ? 2 : 3;
      symbol->Supplier = "Own";
      symbol->StockCode = {'S', char('0' + i % 5)};
      symbol->UnitCost = 100 + i % 5;
      std::string value = std::to_string(i % 7 + 1);
      value += 'K';
      auto label = std::make_unique<TAfxTextObj>();
      label->CreateText({at.x, at.y + 250, at.x + 1, at.y + 251}, value);
      label->UpdateBounds();
      symbol->Labels.push_back(
          static_cast<TAfxTextObj*>(doc->AddObjectToPage(page, std::move(label))));
      symbol->LabelSlots[size_t(ValueSlot)] = 0;
      doc->AddObjectToPage(page, std::move(symbol));
    }
    doc->AddObjectToPage(page, CreateVazarAdiro({200, 200, 14400, 12800}));
    doc->Modified = false;
  }
  ~TBenchBill()
  {
    doc->Modified = false;
    delete doc;
  }
};

void BM_BillRefreshOf500Components(benchmark::State& state)
{
  TBenchBill bill;
  TBoMGrid grid;
  size_t rows = 0;
  int64_t total = 0;
  for (auto _ : state) {
    const std::vector<TBillListItem> list = CollectBillList(*bill.doc, *bill.db);
    FillBillOfMaterialsGrid(grid, BillGridRows(list));
    rows = list.size();
    total = 0;
    for (const TBillListItem& item : list)
      total += item.LineTotal();
  }
  state.counters["rows"] = double(rows);
  state.counters["total"] = double(total) / 100;
}
BENCHMARK(BM_BillRefreshOf500Components)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks<QApplication>(argc, argv);
}
