// The conversion of an analysed circuit of 200 components into a new layout through the shipped
// libraries, without routing: BCD decoders, seven-segment displays, resistor networks and MOSFETs
// of the program's own kinds with their built-in aliases, in rows, each wired to the next. Each
// run converts a fresh copy of the circuit (the conversion frees its tables); building it and
// closing the layout lie outside the timing.
#include "bench_main.h"
#include "shipped_libraries.h"

#include "import/archive/croc_clip_class_names.h"
#include "import/croc_clip/circuit_tables.h"
#include "import/croc_clip/croc_clip_conversion.h"
#include "import/kinds/croc_clip_component_obj.h"
#include "import/kinds/croc_clip_data_kinds.h"
#include "import/kinds/croc_clip_further_components.h"
#include "import/options/conversion_options.h"

#include <algorithm>
#include <memory>

namespace tsx {
namespace {

constexpr int Rows = 20, Columns = 10; // 20000 x 24000 units: all of it fits a layout
const char* const Kinds[] = {"C4511", "CSevenSegmentDisplay", "CResistors", "CMOSFETn"};

const TCrocClipClass* KindOf(int k)
{
  static const std::vector<const TCrocClipClass*> kinds = [] {
    std::vector<const TCrocClipClass*> out;
    for (const char* name : Kinds) {
      const TCrocClipClass* kind = FurtherComponentCrocClipClass(FindCrocClipClassId(name));
      if (kind) {
        kind->AliasData()->ClearAlias();
        kind->BuildDefaultAlias(*kind->AliasData());
      }
      out.push_back(kind);
    }
    return out;
  }();
  return kinds[size_t(k)];
}

// A component with its terminals along its bottom edge, 10 units apart.
TCrocClipBaseComponentObj* AddComponent(const TCrocClipClass& kind, TPoint at)
{
  TCrocClipLoadTable& table = ArchiveLoadTable();
  auto* c = dynamic_cast<TCrocClipBaseComponentObj*>(table.Append(kind.Create()));
  c->Bounds = {at.x, at.y, at.x + 160, at.y + 60};
  for (int i = 0; i < kind.TerminalCount(); ++i) {
    auto t = std::make_unique<TCrocClipTerminalObj>();
    t->Bounds = {at.x + 10 * i, at.y + 60, at.x + 10 * i, at.y + 65};
    c->Terminals.push_back(static_cast<TCrocClipTerminalObj*>(table.Append(std::move(t))));
  }
  return c;
}

void BuildCircuit()
{
  ResetCircuitTables();
  for (int r = 0; r < Rows; ++r) {
    TCrocClipBaseComponentObj* previous = nullptr;
    for (int c = 0; c < Columns; ++c) {
      const TCrocClipClass* kind = KindOf((r + c) % 4);
      if (!kind) continue;
      TCrocClipBaseComponentObj* part = AddComponent(*kind, {c * 200, r * 120});
      if (previous) {
        auto w = std::make_unique<TCrocClipWireObj>();
        const TPoint a = previous->Terminals.back()->EndPoint(1);
        const TPoint b = part->Terminals.front()->EndPoint(1);
        w->Bounds = {a.x, a.y, b.x, b.y};
        ArchiveLoadTable().Append(std::move(w));
      }
      previous = part;
    }
  }
  std::vector<TImportableComponent>& list = ImportableComponents();
  const TCrocClipLoadTable& table = ArchiveLoadTable();
  for (int i = 1; i < table.Count(); ++i)
    if (auto* c = dynamic_cast<TCrocClipBaseComponentObj*>(table.Get(i))) {
      if (TImportComponentAliasData* alias = c->Alias()) alias->ClearRuntime();
      list.push_back({c->GetDisplayName(), c});
    }
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a.DisplayName < b.DisplayName; });
  SetImportFileName("/tmp/bench.ckt");
}

void BM_CrocClipConversion(benchmark::State& state)
{
  static const bool installed =
      InstallShippedLibraries("Crocodile Clips circuit successfully imported");
  if (!installed || !KindOf(0)) {
    state.SkipWithError("no libraries beside the program, or no kinds");
    return;
  }
  TConversionOptions& o = CrocodileClipsWorkingOptions();
  o = TConversionOptions{};
  o.AutoRoute = false;
  o.UseStyle = false;
  for (auto _ : state) {
    state.PauseTiming();
    BuildCircuit();
    state.ResumeTiming();
    ImportCrocClipCircuit();
    state.PauseTiming();
    CloseDocumentsBut(nullptr);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CrocClipConversion)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
