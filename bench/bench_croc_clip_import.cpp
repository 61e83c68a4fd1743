// Import of a Crocodile Clips circuit of 200 components end to end, as File > Import runs it
// once the user confirms its dialog, without routing: the analysis reads the file (written by
// the circuit writer), the conversion places every component from the shipped libraries under
// the built-in aliases and joins them. Each run imports the same file into a new layout, which
// is closed outside the timing.
#include "bench_main.h"
#include "shipped_libraries.h"

#include "framework/document/document_page.h"

#include "import/croc_clip/circuit_analysis.h"
#include "import/croc_clip/circuit_tables.h"
#include "import/croc_clip/croc_clip_conversion.h"
#include "import/kinds/croc_clip_kind_registration.h"
#include "import/options/conversion_options.h"
#include "pcb/circuit/symbol_obj.h"
#include "support/croc_clip/sample_circuit.h"

#include <QTemporaryDir>

#include <string>

namespace tsx {
namespace {

constexpr int Components = 200;

// The symbols on the pages of every open document: the imported layout's footprints.
int PlacedSymbols()
{
  int count = 0;
  for (const TAfxDocument* doc : DocState().DocumentList)
    for (const auto& page : doc->Pages)
      for (const auto& object : page->Objects)
        count += dynamic_cast<const TAfxSymbolObj*>(object.get()) != nullptr;
  return count;
}

void BM_ImportCrocClipCircuit(benchmark::State& state)
{
  static const bool installed =
      InstallShippedLibraries("Crocodile Clips circuit successfully imported");
  if (!installed) {
    state.SkipWithError("no libraries beside the program");
    return;
  }
  QTemporaryDir dir;
  if (!dir.isValid()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  // The kinds registered as the program registers them, each with its built-in alias.
  RegisterCrocClipKinds();
  ApplyBuiltInAliases();
  const std::string file = dir.filePath("sample.ckt").toStdString();
  WriteCircuitFile(file, SampleCircuit(Components).Write().Bytes);

  for (auto _ : state) {
    TConversionOptions& o = CrocodileClipsWorkingOptions();
    o = TConversionOptions{};
    o.AutoRoute = false;
    o.UseStyle = false;
    if (!AnalyseCircuit(file)) {
      state.SkipWithError("the circuit was refused");
      break;
    }
    ImportCrocClipCircuit();
    state.PauseTiming();
    const int placed = PlacedSymbols();
    state.counters["symbols"] = placed;
    if (placed == 0) {
      state.SkipWithError("no component was imported");
      break;
    }
    ResetCircuitTables();
    CloseDocumentsBut(nullptr);
    state.ResumeTiming();
  }
  ResetCircuitTables();
  state.SetItemsProcessed(state.iterations() * Components);
}
BENCHMARK(BM_ImportCrocClipCircuit)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
