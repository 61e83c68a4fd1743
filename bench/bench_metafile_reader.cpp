// Reading metafiles of many object records: every creation finds its slot at once, so the time
// grows with the number of records, not with its square.
#include "bench_main.h"
#include "platform/metafile_reader.h"
#include "platform/metafile_records.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace tsx {
namespace {

// A metafile of n pen creations that are never deleted, with an object table for all of them.
std::vector<uint8_t> ManyObjects(int n)
{
  std::vector<uint16_t> words;
  const uint32_t penWords = 8, total = uint32_t(WmfHeaderWords) + penWords * uint32_t(n) + 3;
  words = {1,
           uint16_t(WmfHeaderWords),
           WmfVersion,
           uint16_t(total),
           uint16_t(total >> 16),
           uint16_t(n),
           uint16_t(penWords),
           0,
           0};
  for (int i = 0; i < n; ++i)
    words.insert(words.end(), {uint16_t(penWords), 0, wmfCreatePenIndirect, 0, 1, 0, 0, 0});
  words.insert(words.end(), {3, 0, wmfEOF});
  std::vector<uint8_t> bytes;
  for (uint16_t w : words) {
    bytes.push_back(uint8_t(w));
    bytes.push_back(uint8_t(w >> 8));
  }
  return bytes;
}

void BM_ReadMetafileObjects(benchmark::State& state)
{
  const std::vector<uint8_t> bytes = ManyObjects(int(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(ReadMetafile(bytes));
}
BENCHMARK(BM_ReadMetafileObjects)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
