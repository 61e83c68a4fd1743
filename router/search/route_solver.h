#pragma once
// Routes the queued connections of one pass on the grid: for each, the two searches, the retrace
// of the cheaper path into the grid, the time limit and the Escape poll. Documents stay outside:
// each result goes to the caller's handler.
#include "router/search/connection_queue.h"
#include "router/search/maze_search.h"
#include "router/search/route_track_builder.h"

#include <functional>
#include <vector>

namespace tsx {

struct TConnectionRouting
{
  TSearchResult result = TSearchResult::Failed;
  int32_t cost = 0;
  std::vector<TRoutedPiece> pieces; // for Found, in the order made
};

using TRoutedHandler =
    std::function<void(const TConnectionEntry& entry, TConnectionRouting& routing)>;

struct TSolveCounts
{
  int routed = 0; // found, or both ends in one cell
  int failed = 0;
};

// `timeLimitSeconds` 0: none. The handler sees every connection once; EARAbort from the monitor
// passes on with everything handled so far kept.
template <class TList>
TSolveCounts SolveRouteQueue(TRouteGrid& grid, const TGridGeometry& geometry,
                             const TStepCosts& costs, const TSearchSettings& settings,
                             const TConnectionQueue& queue, int timeLimitSeconds,
                             TSearchMonitor& monitor, const TRoutedHandler& handler,
                             std::vector<TSearchNode>* trace = nullptr);

} // namespace tsx
