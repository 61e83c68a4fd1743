#pragma once
// The nets of a layout as lists: connections grouped by shared end points and numbered, each net
// completed with a proposed connection between every pair of its points, then optimised (repeated
// connections and the longest connection of every loop of 3 to 6 removed). Works on end points
// alone; the document side is net_optimizer.h.
#include "platform/types.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tsx {

// One net connection of the page, in page order.
struct TNetConnectionEnds
{
  TPoint start;
  TPoint end;
  bool priority = false;
};

// A connection between two numbered ends of a net: ends with one number are one point.
struct TNumberedConnection
{
  int16_t net = 0; // 1 .. the net count
  int first = 0;
  int second = 0;
  TPoint firstPoint; // where the ends lie, for the items
  TPoint secondPoint;
};

struct TNetListItem
{
  int16_t id = 0;      // the net's id
  int connection = -1; // index into the page's connections; -1: proposed by the optimiser
  TPoint first;
  TPoint second;
  bool removed = false;
  int16_t length = 0; // 0: not yet measured
  bool priority = false;
};

struct TNetIDListItem
{
  int16_t id = 0;
  bool priority = false;
  std::vector<int> items; // indices into TNetLists::Items, in creation order
};

// Points within 1 unit in x and in y are one point.
constexpr bool PointsCoincide(TPoint a, TPoint b)
{
  return a.x - b.x <= 1 && b.x - a.x <= 1 && a.y - b.y <= 1 && b.y - a.y <= 1;
}

class TNetLists
{
public:
  // Numbers the nets (NetIds[i] is connection i's net) and, when `complete`, proposes the missing
  // connection between every pair of a net's points; false when the page has no connection.
  bool Build(const std::vector<TNetConnectionEnds>& connections, bool complete = true);

  // The lists exactly as given, item i for connection i, the nets numbered 1 .. netCount; no
  // completion. Ends coincide when their numbers are equal.
  void SetNumbered(int16_t netCount, const std::vector<TNumberedConnection>& connections);

  // Marks every later connection joining the same two points as an earlier one.
  void RemoveDuplicates();
  // For loops of 3, 4, 5 and 6 connections, in the literal order of combinations, marks the longest
  // of each; partial combinations with more points than the loop length are abandoned at once.
  void RemoveLoops();
  // The same by trying every combination: the reference that RemoveLoops must match.
  void RemoveLoopsLiteral();

  // The length of an item that has none yet; the straight length of its ends without one.
  std::function<int16_t(int item)> Measure;

  std::vector<int16_t> NetIds;
  std::vector<TNetIDListItem> Nets;
  std::vector<TNetListItem> Items;

private:
  // Point ids of the items' ends, valid when FClean: coincidence is then exactly equal ids.
  std::vector<int> FFirstId, FSecondId;
  bool FClean = false;
  std::vector<TPoint> FPointOfId;

  void AddItem(int16_t net, int connection, TPoint a, TPoint b, int ida, int idb, bool priority);
  bool NetJoins(const TNetIDListItem& net, TPoint p, TPoint q) const;
  int16_t Length(int item);
  void MarkLongest(const int* combination, int n);
  void LiteralLoops(TNetIDListItem& net, int n);
  void FastLoops(TNetIDListItem& net, int n);
  void AddImplied(TNetIDListItem& net);
};

} // namespace tsx
