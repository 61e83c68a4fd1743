/*
 * Carries each queued connection through search, retrace and hand-over before the next begins, all
 * on one shared grid. A found path is written into that grid by the retrace, so later searches
 * have to reckon with it and the order of the queue affects the results. The direction planes link
 * search and retrace and are cleared between connections.
 */
#include "router/search/route_solver.h"

#include "router/search/bucket_open_list.h"
#include "router/search/literal_open_list.h"
#include "router/search/route_retrace.h"

namespace tsx {

namespace {

// Clears the direction planes however a connection's routing ends.
struct TDirectionsGuard
{
  TRouteGrid& grid;
  ~TDirectionsGuard() { grid.ClearDirections(); }
};

} // namespace

template <class TList>
TSolveCounts SolveRouteQueue(TRouteGrid& grid, const TGridGeometry& geometry,
                             const TStepCosts& costs, const TSearchSettings& settings,
                             const TConnectionQueue& queue, int timeLimitSeconds,
                             TSearchMonitor& monitor, const TRoutedHandler& handler,
                             std::vector<TSearchNode>* trace)
{
  TSolveCounts counts;
  TMazeSearch<TList> search(grid, costs, settings);
  search.SetTrace(trace);
  int number = 0;
  for (const TConnectionEntry& entry : queue.Entries()) {
    monitor.BeginConnection(entry.index);
    monitor.PaintConnection(RouteYellow);
    // Each connection gets its own full limit: 30 gives a deadline 30000 ms from now. Widening
    // before the multiplication keeps a large limit from overflowing int.
    const int64_t deadline =
        timeLimitSeconds > 0 ? monitor.NowMs() + int64_t(timeLimitSeconds) * 1000 : -1;
    ++number;
    // Declared before the search so that the planes are also cleared when the search, the retrace
    // or the handler throws; otherwise they are cleared once the handler has returned.
    TDirectionsGuard guard{grid};
    const TSearchOutcome outcome =
        search.Search(entry.first, entry.second, entry.net, deadline, monitor, number);
    TConnectionRouting routing;
    routing.result = outcome.result;
    if (outcome.result == TSearchResult::Found) {
      // Search 0's walk starts at the connection's end point, search 1's at its start point.
      TRouteTrackBuilder builder(geometry, outcome.search == 0 ? entry.endPoint : entry.startPoint,
                                 outcome.search == 0 ? entry.startPoint : entry.endPoint);
      RetraceRoute(grid, outcome, entry.net, builder);
      routing.cost = outcome.cost;
      routing.pieces = builder.TakeCreated();
    }
    // Unfinished raises neither count, so routed plus failed can be less than the number of
    // connections handled.
    if (outcome.result == TSearchResult::Found || outcome.result == TSearchResult::SameCell)
      ++counts.routed;
    else if (outcome.result == TSearchResult::Failed)
      ++counts.failed;
    handler(entry, routing);
  }
  return counts;
}

// The template's body is in this source file, so a further open list type needs its own
// instantiation here to link.
template TSolveCounts SolveRouteQueue<TBucketOpenList>(TRouteGrid&, const TGridGeometry&,
                                                       const TStepCosts&, const TSearchSettings&,
                                                       const TConnectionQueue&, int,
                                                       TSearchMonitor&, const TRoutedHandler&,
                                                       std::vector<TSearchNode>*);
template TSolveCounts SolveRouteQueue<TLiteralOpenList>(TRouteGrid&, const TGridGeometry&,
                                                        const TStepCosts&, const TSearchSettings&,
                                                        const TConnectionQueue&, int,
                                                        TSearchMonitor&, const TRoutedHandler&,
                                                        std::vector<TSearchNode>*);

} // namespace tsx
