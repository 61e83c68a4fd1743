// Net optimisation of one large net: numbering, completion with every pair of its pads, and the
// removal of repeats and of the longest connection of every loop of 3 to 6.
#include "bench_main.h"
#include "pcb/nets/net_lists.h"

#include <benchmark/benchmark.h>
#include <random>

namespace tsx {
namespace {

// `pins` pads on a 0.1 inch grid (91 units apart), joined as a random tree.
std::vector<TNetConnectionEnds> RandomNet(int pins, unsigned seed)
{
  std::mt19937 random(seed);
  std::vector<TPoint> pads;
  while (int(pads.size()) < pins) {
    const TPoint p{int(random() % 60) * 91 + 500, int(random() % 60) * 91 + 500};
    if (std::find(pads.begin(), pads.end(), p) == pads.end()) pads.push_back(p);
  }
  std::vector<TNetConnectionEnds> c;
  for (int i = 1; i < pins; ++i)
    c.push_back({pads[random() % i], pads[i], false});
  return c;
}

void OptimiseNet(benchmark::State& state, bool literal)
{
  const std::vector<TNetConnectionEnds> c = RandomNet(int(state.range(0)), 5);
  size_t kept = 0;
  for (auto _ : state) {
    TNetLists lists;
    lists.Build(c);
    lists.RemoveDuplicates();
    if (literal)
      lists.RemoveLoopsLiteral();
    else
      lists.RemoveLoops();
    kept = 0;
    for (const TNetListItem& i : lists.Items)
      kept += !i.removed;
  }
  state.counters["kept"] = double(kept);
}

void BM_OptimiseNet(benchmark::State& state)
{
  OptimiseNet(state, false);
}
BENCHMARK(BM_OptimiseNet)->Arg(20)->Arg(60)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// The literal rule tries every combination: shown on the small sizes only.
void BM_OptimiseNetLiteral(benchmark::State& state)
{
  OptimiseNet(state, true);
}
BENCHMARK(BM_OptimiseNetLiteral)->Arg(12)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
