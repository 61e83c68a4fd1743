#pragma once
// Reads what the grid mapping needs from a document's page: every obstacle, pad, track and board,
// children of groups placed where their group shows them, and the page's net connections.
#include "router/grid/route_layout.h"

#include <vector>

namespace tsx {

class TAfxDocument;
class TNetObj;

struct TLayoutConnection
{
  TNetObj* net = nullptr;
  TPoint start;
  TPoint end;
};

TRouteLayout ReadRouteLayout(const TAfxDocument& document);
// The net connections of the page in page order (not inside groups), with their end points.
std::vector<TLayoutConnection> PageConnections(const TAfxDocument& document);

} // namespace tsx
