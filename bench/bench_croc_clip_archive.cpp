// Reading circuit archives of many objects: each object costs its tag and its record, and every
// back reference is found at once, so the time grows with the file, not with the table.
#include "bench_main.h"
#include "import/archive/croc_clip_archive.h"
#include "import/archive/croc_clip_frame_records.h"
#include "import/archive/croc_clip_load_table.h"
#include "platform/byte_stream.h"
#include "support/croc_clip/archive_bytes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace tsx {
namespace {

// A sectioned circuit whose components section lists `objects` part lists, each followed by a
// back reference to the one before it.
std::vector<uint8_t> ManyObjectsCircuit(int objects)
{
  constexpr size_t ListTrailer = 22; // a part list's fields at version 0x2000
  TArchiveBytes b;
  b.NewClass("CCircuit", TCrocClipCircuitObj::CircuitSchema); // entries 1, 2
  b.NewClass("CSerializeHack").Zeros(10).Word(ArchiveV2000);  // entries 3, 4
  b.Zeros(32).String("COMPONENTS");
  b.NewClass("CPart"); // entries 5, 6: the section
  for (int i = 0; i < objects; ++i) {
    b.ClassRef(5).Nil().Zeros(ListTrailer).Zeros(8); // entry 7 + i
    if (i > 0) b.ObjectRef(std::min(7 + i - 1, int(ArchiveMaxObjectTag))).Zeros(8);
  }
  b.Nil().Zeros(ListTrailer);
  b.String("").Nil(); // an unnamed, nil section ends the circuit
  return b.bytes;
}

void BM_ReadCircuitArchive(benchmark::State& state)
{
  const std::vector<uint8_t> bytes = ManyObjectsCircuit(int(state.range(0)));
  TCrocClipLoadTable table;
  for (auto _ : state) {
    TMemoryStream s(bytes);
    const TArchiveReadResult r = ReadCrocClipArchive(s, table, FramingCrocClipClass);
    if (r.Failure.ArchiveFailureKind != TArchiveFailureKind::None) state.SkipWithError("refused");
    benchmark::DoNotOptimize(table.Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadCircuitArchive)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
