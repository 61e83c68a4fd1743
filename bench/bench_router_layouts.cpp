// Auto Route on seeded layouts: 20, 200 and 1,000 connections on a Letter page and on the largest
// page, at both pitches, single pass and adaptive, both sides with vias.
#include "bench_main.h"
#include "framework/app/message_box.h"
#include "framework/document/document.h"
#include "pcb/copper/pad_classes.h"
#include "pcb/copper/track_classes.h"
#include "router/document/route_session.h"
#include "router_layouts.h"

#include <benchmark/benchmark.h>

namespace tsx {
namespace {

int CountNets(TAfxDocument& doc)
{
  int n = 0;
  for (const auto& o : doc.FirstPage()->Objects)
    n += dynamic_cast<TNetObj*>(o.get()) != nullptr;
  return n;
}

void BM_AutoRoute(benchmark::State& state)
{
  static const bool once = (InitDocumentModule(), RegisterTrackClasses(), RegisterPadClasses(),
                            SetMessageBoxHandler([](auto&&...) { return int16_t(mrOk); }), true);
  (void)once;
  const int connections = int(state.range(0));
  const bool largest = state.range(1) != 0;
  RoutingOptions() = {};
  RoutingOptions().Grid = state.range(2) == 50 ? 1 : 0;
  RoutingOptions().Layer = 2;
  RoutingOptions().UseVias = true;
  RoutingOptions().AdaptiveStrategy = state.range(3) != 0;
  RoutingOptions().NetTime = 0;
  int left = 0, before = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TAfxDocument* doc = TAfxDocument::CreateNew();
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    doc->PageSize = largest ? LargestPage : LetterPage;
    FillRouteLayout(*doc, connections, 11);
    before = CountNets(*doc);
    state.ResumeTiming();
    AutoRouteDocument(*doc, true);
    state.PauseTiming();
    left = CountNets(*doc);
    delete doc;
    FreeDeferredReleases();
    state.ResumeTiming();
  }
  // Connections still waiting afterwards (adaptive routing optimises the nets first).
  state.counters["connections"] = before;
  state.counters["unrouted"] = left;
}

// connections, largest page, pitch, adaptive
BENCHMARK(BM_AutoRoute)
    ->Args({20, 0, 100, 0})
    ->Args({200, 0, 100, 0})
    ->Args({200, 0, 50, 0})
    ->Args({20, 0, 100, 1})
    ->Args({200, 0, 100, 1})
    ->Args({1000, 1, 100, 0})
    ->Args({1000, 1, 50, 0})
    ->Args({200, 1, 50, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  return tsx::RunBenchmarks(argc, argv);
}
