// Reading circuit archives of many objects: each object costs its tag and its record, and every
// back reference is found at once, so the time grows with the file, not with the table.
#include "bench_main.h"
#include "import/archive/croc_clip_archive.h"
#include "import/archive/croc_clip_frame_records.h"
#include "import/archive/croc_clip_load_table.h"
#include "platform/byte_stream.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace tsx {
namespace {

void Word(std::vector<uint8_t>& b, uint16_t w)
{
  b.push_back(uint8_t(w & 0xFF));
  b.push_back(uint8_t(w >> 8));
}

void NewClass(std::vector<uint8_t>& b, const std::string& name, uint16_t schema)
{
  Word(b, ArchiveNewClassTag);
  Word(b, schema);
  Word(b, uint16_t(name.size()));
  b.insert(b.end(), name.begin(), name.end());
}

// A sectioned circuit whose components section lists `objects` part lists, each followed by a
// back reference to the one before it.
std::vector<uint8_t> ManyObjectsCircuit(int objects)
{
  constexpr size_t ListTrailer = 22; // a part list's fields at version 0x2000
  std::vector<uint8_t> b;
  NewClass(b, "CCircuit", TCrocClipCircuitObj::CircuitSchema); // entries 1, 2
  NewClass(b, "CSerializeHack", 1);                            // entries 3, 4
  b.insert(b.end(), 10, 0);
  Word(b, ArchiveV2000);
  b.insert(b.end(), 32, 0);
  b.push_back(10);
  const std::string section = "COMPONENTS";
  b.insert(b.end(), section.begin(), section.end());
  NewClass(b, "CPart", 1); // entries 5, 6: the section
  for (int i = 0; i < objects; ++i) {
    Word(b, uint16_t(ArchiveClassTag + 5)); // entry 7 + i
    Word(b, ArchiveNilTag);
    b.insert(b.end(), ListTrailer, 0);
    b.insert(b.end(), 8, 0);
    if (i > 0) {
      Word(b, uint16_t(std::min(7 + i - 1, int(ArchiveMaxObjectTag))));
      b.insert(b.end(), 8, 0);
    }
  }
  Word(b, ArchiveNilTag);
  b.insert(b.end(), ListTrailer, 0);
  b.push_back(0); // an unnamed, nil section ends the circuit
  Word(b, ArchiveNilTag);
  return b;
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
