#pragma once
// The retrace of a found path: walks the search's direction planes from the goal back to the start,
// marks every cell of the path into the grid (shapes, pad exits, vias, owner) so later connections
// avoid or join it, and feeds the track builder.
#include "router/grid/route_grid.h"
#include "router/search/maze_search.h"
#include "router/search/route_track_builder.h"

namespace tsx {

// Throws ERouteRetraceError (with its diagnostic) when the planes do not lead back to the start;
// the grid may then hold part of the path, the builder's pieces are the caller's to drop.
void RetraceRoute(TRouteGrid& grid, const TSearchOutcome& path, int16_t net,
                  TRouteTrackBuilder& builder);

} // namespace tsx
