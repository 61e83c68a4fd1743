// A circuit of 1,000 components: renumbering them all (each number and identifier label
// rewritten) and linking the gates of its multi-gate components.
#include "bench_main.h"
#include "drawing/drawing_module.h"
#include "drawing/shapes/rectangle_obj.h"
#include "framework/document/document.h"
#include "pcb/circuit/numbering.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/pcb_module.h"

#include <benchmark/benchmark.h>

namespace tsx {
namespace {

constexpr int ComponentCount = 1000;
constexpr int Pitch = 600; // document units between symbols

// 500 resistors, 300 capacitors and 100 two-gate packages (200 symbols), in rows of 40, each
// with its identifier and value labels.
struct TBenchCircuit
{
  TAfxDocument* doc;
  std::vector<TAfxSymbolObj*> symbols;
  TBenchCircuit()
  {
    InitDocumentModule();
    static const bool registered = (InitDrawingModule(), InitPcbModule(), true);
    (void)registered;
    InitComponentNumbering();
    doc = TAfxDocument::CreateNew();
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    doc->PageSize = {25000, 16000};
    for (int i = 0; i < ComponentCount; ++i) {
      const TPoint at{(i % 40) * Pitch, (i / 40) * Pitch};
      auto s = std::make_unique<TAfxSymbolObj>();
      s->CreateRect({at.x, at.y, at.x + 400, at.y + 200});
      auto body = std::make_unique<TAfxRectangleObj>();
      body->CreateRectangle({0, 0}, {400, 200});
      s->AppendChild(std::move(body));
      s->UpdateFromChildren();
      if (i < 500) {
        s->SymbolId = "::RES";
        s->Prefix = "R";
        s->Value = "4K7";
      } else if (i < 800) {
        s->SymbolId = "::CAP";
        s->Prefix = "C";
        s->Value = "100n";
      } else {
        s->SymbolId = "::4011";
        s->Prefix = "IC";
        s->Gate = int16_t(i % 2 + 1);
      }
      symbols.push_back(
          static_cast<TAfxSymbolObj*>(doc->AddObjectToPage(doc->FirstPage(), std::move(s))));
    }
    Scatter();
    for (TAfxSymbolObj* s : symbols)
      UpdateSymbolIdentifier(*s);
    LinkComponentParts(*doc);
  }
  ~TBenchCircuit()
  {
    delete doc;
    FreeDeferredReleases();
  }
  // Numbers far from the order renumbering gives, the gate pairs kept together.
  void Scatter()
  {
    for (int i = 0; i < ComponentCount; ++i)
      symbols[size_t(i)]->Number = int16_t(i < 800 ? ComponentCount - i : 2000 - i / 2);
  }
};

// The command as the menu runs it: with its undo step (an image of the whole page).
void BM_RenumberComponents(benchmark::State& state)
{
  TBenchCircuit circuit;
  for (auto _ : state) {
    state.PauseTiming();
    circuit.Scatter();
    state.ResumeTiming();
    RenumberComponents(*circuit.doc, false, true);
  }
}
BENCHMARK(BM_RenumberComponents)->Unit(benchmark::kMillisecond);

// The numbering alone, as the conversion runs it.
void BM_RenumberComponentsWithoutUndo(benchmark::State& state)
{
  TBenchCircuit circuit;
  for (auto _ : state) {
    state.PauseTiming();
    circuit.Scatter();
    state.ResumeTiming();
    RenumberComponents(*circuit.doc, false, false);
  }
}
BENCHMARK(BM_RenumberComponentsWithoutUndo)->Unit(benchmark::kMillisecond);

void BM_LinkComponentParts(benchmark::State& state)
{
  TBenchCircuit circuit;
  for (auto _ : state)
    LinkComponentParts(*circuit.doc);
}
BENCHMARK(BM_LinkComponentParts)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
