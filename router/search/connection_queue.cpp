/*
 * Gives each connection a key when it is queued and arranges the entries once Sort is called.
 * Queue picks the key by its TQueueOrder and Sort compares keys by its own, so the two should
 * agree.
 */
#include "router/search/connection_queue.h"

#include <algorithm>

namespace tsx {

void TConnectionQueue::Queue(TConnectionEntry entry, bool routed, int32_t lastCost,
                             const TQueueOrder& order, const TStepCosts& costs)
{
  if (!order.orderConnections)
    entry.key = 0;
  else if (order.unroutedFirst && !routed)
    entry.key = 1;
  else if (order.orderByLastCost)
    entry.key = lastCost;
  else
    entry.key = costs.ApproxDistance(entry.first, entry.second);
  FEntries.push_back(entry);
}

void TConnectionQueue::Sort(const TQueueOrder& order)
{
  // Each entry goes after every entry of an equal key: a stable sort of each group.
  auto byKey = [&](const TConnectionEntry& a, const TConnectionEntry& b) {
    return order.shortestFirst ? a.key < b.key : a.key > b.key;
  };
  if (order.priorityFirst)
    std::stable_partition(FEntries.begin(), FEntries.end(),
                          [](const TConnectionEntry& e) { return e.priority; });
  // Without priorityFirst the split is at the front: the first sort gets an empty range and the
  // second orders all entries.
  const auto split =
      order.priorityFirst
          ? std::partition_point(FEntries.begin(), FEntries.end(),
                                 [](const TConnectionEntry& e) { return e.priority; })
          : FEntries.begin();
  std::stable_sort(FEntries.begin(), split, byKey);
  std::stable_sort(split, FEntries.end(), byKey);
}

} // namespace tsx
