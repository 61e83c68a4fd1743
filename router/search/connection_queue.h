#pragma once
// The connections of one routing pass in the order they are routed: page order, then sorted by
// key (shortest or longest first, priority connections ahead) without disturbing equal keys.
#include "router/grid/grid_geometry.h"
#include "router/search/step_costs.h"

#include <cstdint>
#include <vector>

namespace tsx {

struct TQueueOrder
{
  bool orderConnections = true; // false: every key is 0 and page order stays
  bool unroutedFirst = false;   // a connection not routed last time gets key 1
  bool orderByLastCost = false; // key = the connection's cost word
  bool priorityFirst = true;
  bool shortestFirst = true; // ascending keys; false descending
};

struct TConnectionEntry
{
  int index = 0; // the caller's number for the connection
  TGridCell first;
  TGridCell second;
  TPoint startPoint; // the connection's exact end points in document units
  TPoint endPoint;
  int16_t net = 0;
  bool priority = false;
  int32_t key = 0;
};

class TConnectionQueue
{
public:
  // `routed` and `lastCost` are the connection's routed flag and current cost word.
  void Queue(TConnectionEntry entry, bool routed, int32_t lastCost, const TQueueOrder& order,
             const TStepCosts& costs);
  void Sort(const TQueueOrder& order);
  const std::vector<TConnectionEntry>& Entries() const { return FEntries; }
  void Clear() { FEntries.clear(); }

private:
  std::vector<TConnectionEntry> FEntries;
};

} // namespace tsx
