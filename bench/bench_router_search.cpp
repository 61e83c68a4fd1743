// The maze search on grids alone: the program's bucket open list against the literal sorted list
// (same pops, so the ratio is the whole gain), and an exhaustive failing search on the largest
// grid.
#include "bench_main.h"
#include "router/search/bucket_open_list.h"
#include "router/search/literal_open_list.h"
#include "router/search/route_solver.h"
#include "tests/router/search/random_boards.h"

#include <benchmark/benchmark.h>

namespace tsx {
namespace {

// The largest page (32767 units square) at the fine pitch.
constexpr int LargestGridSide = 718;

template <class TList> void BM_RouteRandomBoard(benchmark::State& state)
{
  const int rows = int(state.range(0)), columns = int(state.range(1));
  const int nets = int(state.range(2));
  const TGridGeometry geometry(50);
  const TRandomBoard board = MakeRandomBoard(17, rows, columns, 5, nets, geometry);
  const TSearchSettings settings{true, true, true, false};
  TStepCosts costs(geometry, settings.diagonals);
  TConnectionQueue queue;
  for (const TConnectionEntry& e : board.connections)
    queue.Queue(e, false, 0, {}, costs);
  queue.Sort({});
  TSearchMonitor monitor;
  int routed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TRouteGrid grid = board.grid;
    state.ResumeTiming();
    routed = SolveRouteQueue<TList>(grid, geometry, costs, settings, queue, 0, monitor,
                                    [](const TConnectionEntry&, TConnectionRouting&) {})
                 .routed;
  }
  state.counters["routed"] = routed;
  state.counters["connections"] = double(board.connections.size());
}

void BM_FastRandomBoard(benchmark::State& state)
{
  BM_RouteRandomBoard<TBucketOpenList>(state);
}
void BM_LiteralRandomBoard(benchmark::State& state)
{
  BM_RouteRandomBoard<TLiteralOpenList>(state);
}

// rows, columns, nets: a small board, Letter at the fine pitch, and the largest grid.
#define ROUTE_BOARDS                                                                               \
  Args({60, 60, 10})->Args({221, 171, 40})->Args({221, 171, 200})->Unit(benchmark::kMillisecond)
BENCHMARK(BM_FastRandomBoard)->ROUTE_BOARDS;
BENCHMARK(BM_LiteralRandomBoard)->ROUTE_BOARDS;

// One connection whose goal is walled in: the search floods the whole of both sides and fails.
template <class TList> void BM_ExhaustiveFailingSearch(benchmark::State& state)
{
  const TGridGeometry geometry(50);
  TRouteGrid board(LargestGridSide, LargestGridSide);
  const TGridCell a{10, 10}, b{LargestGridSide - 10, LargestGridSide - 10};
  for (const TGridCell cell : {a, b})
    for (int side = 0; side < 2; ++side) {
      board.SetCell(cell.row, cell.column, side, HoleBit);
      board.SetOwner(cell.row, cell.column, side, 1);
    }
  for (int dr = -2; dr <= 2; ++dr)
    for (int dc = -2; dc <= 2; ++dc)
      if (std::abs(dr) == 2 || std::abs(dc) == 2)
        for (int side = 0; side < 2; ++side)
          board.SetCell(b.row + dr, b.column + dc, side, HoleBit);
  const TSearchSettings settings{true, state.range(0) != 0, true, false};
  TStepCosts costs(geometry, true);
  TConnectionEntry e;
  e.first = a;
  e.second = b;
  e.net = 1;
  TConnectionQueue queue;
  queue.Queue(e, false, 0, {}, costs);
  TSearchMonitor monitor;
  for (auto _ : state) {
    state.PauseTiming();
    TRouteGrid grid = board;
    state.ResumeTiming();
    const TSolveCounts counts =
        SolveRouteQueue<TList>(grid, geometry, costs, settings, queue, 0, monitor,
                               [](const TConnectionEntry&, TConnectionRouting&) {});
    benchmark::DoNotOptimize(counts);
  }
}

void BM_FastExhaustiveFailingSearch(benchmark::State& state)
{
  BM_ExhaustiveFailingSearch<TBucketOpenList>(state);
}
// Both sides, without and with vias.
BENCHMARK(BM_FastExhaustiveFailingSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
