// Circuit diagrams: a click that adds a wire end on a diagram of 2,000 wires (the junction upkeep
// that follows it), and the net list of a diagram of 500 components.
#include "bench_main.h"
#include "drawing/drawing_module.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "pcb/circuit/junction_upkeep.h"
#include "pcb/circuit/net_list.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/schematic_conversion.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/circuit/wire_obj.h"
#include "pcb/pcb_module.h"

#include <benchmark/benchmark.h>

namespace tsx {
namespace {

struct TBenchCircuit
{
  TAfxDocument* doc;
  TAfxDocumentView* view; // owned by the document
  TBenchCircuit()
  {
    static const bool registered =
        (InitDocumentModule(), InitDrawingModule(), InitPcbModule(), true);
    (void)registered;
    doc = TAfxDocument::CreateNew();
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    doc->PageSize = {16000, 13000};
    view = new TAfxDocumentView;
    view->ViewPort->SetClientSize(1024, 768);
    view->LayerVisible.fill(true);
    doc->AttachView(view);
    view->SetPage(doc->FirstPage());
    view->Activate();
  }
  ~TBenchCircuit()
  {
    doc->Modified = false;
    delete doc;
  }
  TWireObj* AddWire(TPoint a, TPoint b)
  {
    auto w = CreateWireBetween(a, b);
    w->RecalcBounds(nullptr, true, 0);
    return static_cast<TWireObj*>(doc->AddObjectToPage(doc->FirstPage(), std::move(w)));
  }
};

// 20 rows of 50 horizontal wires end to end, and a vertical wire from the middle of each down
// towards the next row: 2,000 wires and 1,000 dots.
void BM_WireClickJunctionUpkeep(benchmark::State& state)
{
  TBenchCircuit c;
  for (int r = 0; r < 20; ++r)
    for (int i = 0; i < 50; ++i) {
      const int y = 500 + r * 600, x = 500 + i * 300;
      c.AddWire({x, y}, {x + 300, y});
      c.AddWire({x + 150, y}, {x + 150, y + 400});
    }
  UpdateJunctions(*c.doc, c.view);
  TWireObj* added = nullptr;
  for (auto _ : state) {
    // One click adds a wire whose end lies on a wire's middle, the next takes it away again.
    if (!added) {
      added = c.AddWire({5075, 3500}, {5075, 3800});
    } else {
      added->Delete();
      added = nullptr;
    }
    UpdateJunctions(*c.doc, c.view);
  }
  state.counters["dots"] = double(c.doc->FirstPage()->Objects.size() - 2000);
}
BENCHMARK(BM_WireClickJunctionUpkeep)->Unit(benchmark::kMillisecond);

// 500 two-pin components in 25 rows of 20; each row's components are wired in series, pairs of
// rows share a supply rail on their first pins, and the last pins of a row share a bus.
void BM_NetListOf500Components(benchmark::State& state)
{
  TBenchCircuit c;
  std::vector<std::unique_ptr<TSchematicComponentObj>> owned;
  std::vector<TSchematicComponentObj*> components;
  for (int r = 0; r < 25; ++r)
    for (int i = 0; i < 20; ++i) {
      const TPoint at{400 + i * 700, 400 + r * 500};
      auto symbol = std::make_unique<TAfxSymbolObj>();
      symbol->CreateRect({at.x, at.y, at.x + 400, at.y + 200});
      symbol->Initialize();
      for (int16_t n = 1; n <= 2; ++n) {
        auto pin = std::make_unique<TPinObj>();
        const int x = n == 1 ? 0 : 400;
        pin->CreateRect({x - 10, 90, x + 10, 110});
        pin->Layer = 17;
        pin->PinKind = n == 1 && r % 2 == 0 ? pkPower : pkInputOutput;
        pin->PinNumber = n;
        symbol->AppendChild(std::move(pin));
      }
      symbol->UpdateFromChildren();
      auto comp = std::make_unique<TSchematicComponentObj>();
      comp->Symbol = c.doc->AddObjectToPage(c.doc->FirstPage(), std::move(symbol));
      components.push_back(comp.get());
      owned.push_back(std::move(comp));
      const int y = at.y + 100;
      if (i > 0) c.AddWire({at.x - 300, y}, {at.x, y}); // series with the one before
      // A rail under every row, reached from every fourth component's second pin.
      if (i % 4 == 3) c.AddWire({at.x + 400, y}, {at.x + 400, y + 300});
    }
  for (int r = 0; r < 25; ++r) {
    const int y = 400 + r * 500 + 400;
    c.AddWire({400 + 3 * 700 + 400, y}, {400 + 19 * 700 + 400, y});
  }
  size_t connections = 0;
  for (auto _ : state) {
    TConversionRun run(components);
    TCircuitNetList list;
    list.GenerateNetlist(*c.doc, c.view);
    list.OptimizeNetlist();
    connections = list.Connections.size();
  }
  state.counters["connections"] = double(connections);
}
BENCHMARK(BM_NetListOf500Components)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
