// Make PCB of a circuit of 100 components from the shipped libraries (resistors, capacitors and
// LEDs in ten rows, each wired to the next), without and with routing. Each run makes a new
// layout from the same circuit; the layout is closed outside the timing.
#include "bench_main.h"
#include "conversion_bench.h"

#include "drawing/drawing_module.h"
#include "framework/app/clipboard_objects.h"
#include "framework/app/message_box.h"
#include "framework/app/program_files.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "import/make_pcb/make_pcb.h"
#include "import/options/conversion_options.h"
#include "library/manager/library_manager.h"
#include "pcb/circuit/schematic_conversion.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/circuit/wire_obj.h"
#include "pcb/conversion/conversion_progress.h"
#include "pcb/pcb_module.h"
#include "router/router_module.h"
#include "shell/document/tdocument.h"

#include <QCoreApplication>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tsx {
namespace {

// Times the conversion of a generated schematic to a board layout, with automatic routing off and
// on. Both benchmarks go through RunMakePcb, which installs the libraries, resets the shared
// conversion options and has MakeCircuit build one diagram, placing its symbols through AddPart.
// That diagram is the input of every iteration and is freed after the loop. The libraries must be
// installed before the diagram is built, because the symbols are read from them.
constexpr int Rows = 10, Columns = 10;

// Pastes a copy of the library item called title at the given point and returns its first symbol,
// numbered and relabelled. Returns null when no item matches or the matching item's document can't
// be read; a match that pastes no symbol lets the search go on.
TAfxSymbolObj* AddPart(TAfxDocument& circuit, const std::string& title, TPoint at, int16_t number)
{
  for (TAfxLibrary* lib : LibrariesOfCategory(2))
    for (auto& item : lib->Items) {
      if (item->Name != title) continue;
      std::unique_ptr<TAfxDocument> doc = ReadLibraryItemDocument(*item, "symbol", true);
      if (!doc) return nullptr;
      std::vector<TAfxDocumentObj*> objects;
      for (auto& o : doc->FirstPage()->Objects)
        objects.push_back(o.get());
      TAfxClipboard store;
      CopyObjectsToClipboard(store, objects);
      // The offset is shared document state rather than an argument, so it has to be set before
      // the paste.
      DocState().PasteOffset = at;
      for (TAfxDocumentObj* o : store.PasteFromClipboard(circuit, nullptr))
        if (auto* s = dynamic_cast<TAfxSymbolObj*>(o)) {
          s->Number = number;
          UpdateSymbolIdentifier(*s);
          return s;
        }
    }
  return nullptr;
}

TAfxDocument* MakeCircuit()
{
  TAfxDocument* circuit = TAfxDocument::CreateNew();
  circuit->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  circuit->FileName = "/tmp/bench.zqz";
  const char* parts[] = {"Resistor", "Capacitor", "LED (Red)", "Resistor"};
  std::map<std::string, int16_t> numbers; // by title: each prefix numbered once
  for (int r = 0; r < Rows; ++r) {
    TAfxSymbolObj* previous = nullptr;
    for (int c = 0; c < Columns; ++c) {
      // The kind shifts by one each row: row 0 starts with parts[0], row 1 with parts[1]. Kinds 0
      // and 3 are both resistors and share one counter, so row 0 gets resistors 1, 2 and 3 in
      // columns 0, 3 and 4.
      const int kind = (r + c) % 4;
      TAfxSymbolObj* s = AddPart(*circuit, parts[kind], {c * 1400, r * 1100}, ++numbers[parts[kind]]);
      // A part that fails leaves previous alone, so the next one is wired to the last part placed.
      if (!s) continue;
      if (previous) {
        auto w = CreateWireBetween(SymbolPinPosition(*previous, 2, false),
                                   SymbolPinPosition(*s, 1, false));
        w->RecalcBounds(nullptr, true, 0);
        circuit->AddObjectToPage(circuit->FirstPage(), std::move(w));
      }
      previous = s;
    }
  }
  return circuit;
}

void RunMakePcb(benchmark::State& state, bool route)
{
  static const bool installed = InstallShippedLibraries("PCB layout successfully converted");
  if (!installed) {
    state.SkipWithError("no libraries beside the program");
    return;
  }
  TConversionOptions& o = CircuitDiagramOptions();
  // The options outlive a run, so they start from defaults and nothing carries over between the
  // benchmarks.
  o = TConversionOptions{};
  o.AutoRoute = route;
  o.UseStyle = false;
  TAfxDocument* circuit = MakeCircuit();
  for (auto _ : state) {
    MakePcbFromCircuit(circuit);
    state.PauseTiming();
    CloseDocumentsExcept(circuit);
    state.ResumeTiming();
  }
  delete circuit;
}

void BM_MakePcb(benchmark::State& state)
{
  RunMakePcb(state, false);
}
BENCHMARK(BM_MakePcb)->Unit(benchmark::kMillisecond);

void BM_MakePcbRouted(benchmark::State& state)
{
  RunMakePcb(state, true);
}
BENCHMARK(BM_MakePcbRouted)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
