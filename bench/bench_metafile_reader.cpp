// Reading metafiles of many object records: every creation finds its slot at once, so the time
// grows with the number of records, not with its square.
#include "bench_main.h"
#include "many_objects_metafile.h"
#include "platform/metafile_reader.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace tsx {
namespace {

void BM_ReadMetafileObjects(benchmark::State& state)
{
  const std::vector<uint8_t> bytes = ManyObjectsMetafile(int(state.range(0)));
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
