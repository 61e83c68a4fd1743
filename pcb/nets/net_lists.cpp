/*
 * Sorts connections into nets by the points they share, adds items for further point pairs within
 * each net, and thins the result by marking items removed. Build clusters the end points first;
 * when the clustering is exact (FClean), later steps compare point ids, otherwise they compare
 * coordinates. SetNumbered fills the same lists from nets and point ids already known, without
 * adding pairs. The removal passes flag items and never erase them, so the indexes held in Nets
 * stay valid. RemoveDuplicates belongs before RemoveLoops, since doubled items also count towards
 * a loop.
 */
#include "pcb/nets/net_lists.h"

#include "pcb/nets/connection_length.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace tsx {

namespace {

// Casting through uint32_t keeps a negative y from filling the upper half with ones: (1, -1) gives
// 0x00000001FFFFFFFF.
uint64_t CoordinateKey(int x, int y)
{
  return (uint64_t(uint32_t(x)) << 32) | uint32_t(y);
}

// The smaller id goes in the upper half, so both directions of a connection give one key: (7, 3)
// and (3, 7) both become 3 << 32 | 7.
uint64_t PairKey(int a, int b)
{
  return a < b ? (uint64_t(uint32_t(a)) << 32) | uint32_t(b)
               : (uint64_t(uint32_t(b)) << 32) | uint32_t(a);
}

// Groups the points into clusters of coinciding points. Clean when coincidence is exactly "same
// cluster": every cluster spans at most 1 unit each way (so all its points coincide) and points of
// different clusters never coincide. Otherwise ids is meaningless and the caller compares points.
bool ClusterPoints(const std::vector<TPoint>& points, std::vector<int>& ids,
                   std::vector<TPoint>& representative)
{
  std::unordered_map<uint64_t, int> at;
  at.reserve(points.size() * 2);
  std::vector<int> parent(points.size());
  std::iota(parent.begin(), parent.end(), 0);
  auto find = [&](int i) {
    while (parent[i] != i)
      i = parent[i] = parent[parent[i]];
    return i;
  };
  for (int i = 0; i < int(points.size()); ++i) {
    const TPoint p = points[i];
    // The nine cells within 1 unit are looked up among the earlier points; a later point finds
    // this one in turn, so no pair is missed. A cell stores only its first point, as others there
    // join it.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const auto it = at.find(CoordinateKey(p.x + dx, p.y + dy));
        if (it != at.end()) parent[find(i)] = find(it->second);
      }
    at.emplace(CoordinateKey(p.x, p.y), i);
  }
  std::unordered_map<int, int> idOfRoot;
  std::vector<TRect> box;
  ids.assign(points.size(), 0);
  representative.clear();
  for (int i = 0; i < int(points.size()); ++i) {
    const int root = find(i);
    auto [it, added] = idOfRoot.emplace(root, int(box.size()));
    const TPoint p = points[i];
    if (added) {
      box.push_back({p.x, p.y, p.x, p.y});
      representative.push_back(p);
    }
    TRect& b = box[it->second];
    b.left = std::min(b.left, p.x);
    b.top = std::min(b.top, p.y);
    b.right = std::max(b.right, p.x);
    b.bottom = std::max(b.bottom, p.y);
    ids[i] = it->second;
  }
  // Joining is transitive but coincidence is not: x = 0, 1 and 2 on one row form a cluster 2 wide,
  // although 0 and 2 do not coincide.
  for (const TRect& b : box)
    if (b.right - b.left > 1 || b.bottom - b.top > 1) return false;
  return true;
}

} // namespace

// Appends to Items and both id lists together, so that one index serves all three. net counts from
// 1 and must already have its entry in Nets; connection is -1 for an implied item. One priority
// item makes the whole net priority.
void TNetLists::AddItem(int16_t net, int connection, TPoint a, TPoint b, int ida, int idb,
                        bool priority)
{
  TNetListItem item;
  item.id = net;
  item.connection = connection;
  item.first = a;
  item.second = b;
  item.priority = priority;
  Items.push_back(item);
  FFirstId.push_back(ida);
  FSecondId.push_back(idb);
  TNetIDListItem& n = Nets[net - 1];
  n.items.push_back(int(Items.size()) - 1);
  if (priority) n.priority = true;
}

bool TNetLists::Build(const std::vector<TNetConnectionEnds>& connections, bool complete)
{
  NetIds.assign(connections.size(), 0);
  Nets.clear();
  Items.clear();
  FFirstId.clear();
  FSecondId.clear();
  const int count = int(connections.size());
  std::vector<TPoint> points;
  for (const TNetConnectionEnds& c : connections) {
    points.push_back(c.start);
    points.push_back(c.end);
  }
  std::vector<int> ids;
  FClean = ClusterPoints(points, ids, FPointOfId);
  // With clean ids, the connections at a point are found through their ends' ids, in page order.
  std::vector<std::vector<int>> atPoint;
  if (FClean) {
    atPoint.resize(FPointOfId.size());
    for (int i = 0; i < count; ++i) {
      atPoint[ids[2 * i]].push_back(i);
      if (ids[2 * i + 1] != ids[2 * i]) atPoint[ids[2 * i + 1]].push_back(i);
    }
  }
  std::vector<int> everyConnection(count);
  std::iota(everyConnection.begin(), everyConnection.end(), 0);

  struct TFrame
  {
    TPoint p;
    int pid;
    size_t next;
  };
  std::vector<TFrame> stack;
  for (int i = 0; i < count; ++i) {
    // 0 means not reached yet, which is why net numbers start at 1.
    if (NetIds[i] != 0) continue;
    const int16_t net = int16_t(Nets.size() + 1);
    Nets.push_back({net, false, {}});
    NetIds[i] = net;
    const TNetConnectionEnds& c = connections[i];
    AddItem(net, i, c.start, c.end, ids[2 * i], ids[2 * i + 1], c.priority);
    stack.push_back({c.end, ids[2 * i + 1], 0});
    stack.push_back({c.start, ids[2 * i], 0});
    // The collection from a point, recursive as written, walked with an explicit stack so that
    // long chains cannot exhaust the machine's stack.
    while (!stack.empty()) {
      // The push_back calls below may move the frames, so f is not used after them. f.next is
      // already advanced, and the frame resumes with its next candidate when it is on top again.
      TFrame& f = stack.back();
      const std::vector<int>& candidates = FClean ? atPoint[f.pid] : everyConnection;
      if (f.next >= candidates.size()) {
        stack.pop_back();
        continue;
      }
      const int j = candidates[f.next++];
      if (NetIds[j] != 0) continue;
      const TNetConnectionEnds& e = connections[j];
      const bool startHere = FClean ? ids[2 * j] == f.pid : PointsCoincide(e.start, f.p);
      const bool endHere = FClean ? ids[2 * j + 1] == f.pid : PointsCoincide(e.end, f.p);
      // A connection with both ends here is listed once (listing it twice let the optimiser
      // delete it twice).
      if (startHere) {
        NetIds[j] = net;
        AddItem(net, j, e.start, e.end, ids[2 * j], ids[2 * j + 1], e.priority);
        stack.push_back({e.end, ids[2 * j + 1], 0});
      } else if (endHere) {
        NetIds[j] = net;
        AddItem(net, j, e.start, e.end, ids[2 * j], ids[2 * j + 1], e.priority);
        stack.push_back({e.start, ids[2 * j], 0});
      }
    }
  }
  for (TNetIDListItem& net : Nets)
    AddImplied(net);
  return !Nets.empty();
}

// The numbers are taken as given: each c.net must lie in 1..netCount, and equal point ids must
// mean the same point, since FClean is set without a check.
void TNetLists::SetNumbered(int16_t netCount, const std::vector<TNumberedConnection>& connections)
{
  NetIds.clear();
  Nets.clear();
  Items.clear();
  FFirstId.clear();
  FSecondId.clear();
  FPointOfId.clear();
  FClean = true;
  for (int16_t n = 1; n <= netCount; ++n)
    Nets.push_back({n, false, {}});
  for (size_t i = 0; i < connections.size(); ++i) {
    const TNumberedConnection& c = connections[i];
    NetIds.push_back(c.net);
    AddItem(c.net, int(i), c.firstPoint, c.secondPoint, c.first, c.second, false);
  }
}

bool TNetLists::NetJoins(const TNetIDListItem& net, TPoint p, TPoint q) const
{
  if (PointsCoincide(p, q)) return true;
  for (const int i : net.items) {
    const TNetListItem& it = Items[i];
    if ((PointsCoincide(it.first, p) && PointsCoincide(it.second, q)) ||
        (PointsCoincide(it.first, q) && PointsCoincide(it.second, p)))
      return true;
  }
  return false;
}

// Takes the items two at a time and adds an item wherever an end of one is not yet joined to an
// end of the other. From A-B and B-C it adds A-C, and the three points are then fully joined.
void TNetLists::AddImplied(TNetIDListItem& net)
{
  std::unordered_set<uint64_t> pairs;
  std::unordered_set<int> points;
  if (FClean) {
    for (const int i : net.items) {
      pairs.insert(PairKey(FFirstId[i], FSecondId[i]));
      points.insert(FFirstId[i]);
      points.insert(FSecondId[i]);
    }
  }
  const size_t complete = points.size() * (points.size() - 1) / 2;
  auto joins = [&](int a, bool aFirst, int c, bool cFirst) {
    if (!FClean)
      return NetJoins(net, aFirst ? Items[a].first : Items[a].second,
                      cFirst ? Items[c].first : Items[c].second);
    const int pa = aFirst ? FFirstId[a] : FSecondId[a];
    const int pc = cFirst ? FFirstId[c] : FSecondId[c];
    return pa == pc || pairs.count(PairKey(pa, pc)) != 0;
  };
  auto propose = [&](int a, bool aFirst, int c, bool cFirst) {
    if (joins(a, aFirst, c, cFirst)) return;
    const TPoint p = aFirst ? Items[a].first : Items[a].second;
    const TPoint q = cFirst ? Items[c].first : Items[c].second;
    const int pa = aFirst ? FFirstId[a] : FSecondId[a];
    const int pc = cFirst ? FFirstId[c] : FSecondId[c];
    AddItem(net.id, -1, p, q, pa, pc, false);
    if (FClean) pairs.insert(PairKey(pa, pc));
  };
  // present stays fixed while net.items grows: added items serve as partners for later originals
  // but never lead a round of their own. Indexes are used because AddItem can move the vector's
  // storage.
  const size_t present = net.items.size();
  for (size_t ai = 0; ai < present; ++ai) {
    const size_t reached = net.items.size();
    for (size_t ci = 0; ci < reached; ++ci) {
      // Once every pair of points is joined nothing more can be proposed.
      if (FClean && pairs.size() >= complete) return;
      if (ci == ai) continue;
      const int a = net.items[ai], c = net.items[ci];
      propose(a, true, c, true);
      propose(a, true, c, false);
      propose(a, false, c, false);
    }
  }
}

void TNetLists::RemoveDuplicates()
{
  if (FClean) {
    std::unordered_set<uint64_t> seen;
    for (size_t i = 0; i < Items.size(); ++i) {
      if (Items[i].removed) continue;
      // Two nets never share a point, so the pair alone tells the connection.
      if (!seen.insert(PairKey(FFirstId[i], FSecondId[i])).second) Items[i].removed = true;
    }
    return;
  }
  for (size_t i = 0; i < Items.size(); ++i) {
    if (Items[i].removed) continue;
    for (size_t j = i + 1; j < Items.size(); ++j) {
      TNetListItem& b = Items[j];
      const TNetListItem& a = Items[i];
      if (b.removed || b.id != a.id) continue;
      if ((PointsCoincide(a.first, b.first) && PointsCoincide(a.second, b.second)) ||
          (PointsCoincide(a.first, b.second) && PointsCoincide(a.second, b.first)))
        b.removed = true;
    }
  }
}

// Measured on first use and kept; 0 stands for not measured, and ConnectionLength never returns 0.
// Measure, when set, takes its place.
int16_t TNetLists::Length(int item)
{
  TNetListItem& it = Items[item];
  if (it.length == 0) it.length = Measure ? Measure(item) : ConnectionLength(it.first, it.second);
  return it.length;
}

// On a tie the earlier item goes, because only a strictly greater length replaces it: lengths 5,
// 7, 7 mark the second.
void TNetLists::MarkLongest(const int* combination, int n)
{
  int longest = combination[0];
  for (int k = 1; k < n; ++k)
    if (Length(combination[k]) > Length(longest)) longest = combination[k];
  Items[longest].removed = true;
}

void TNetLists::LiteralLoops(TNetIDListItem& net, int n)
{
  const int m = int(net.items.size());
  int pos[6] = {};
  int combination[6] = {};
  // Odometer over i1 < i2 < ... < in; an item removed when it would be taken is skipped.
  int k = 0;
  pos[0] = -1;
  while (k >= 0) {
    ++pos[k];
    // Place k must leave n - k - 1 items for the places after it: with m = 5 and n = 3 the limits
    // are 2, 3 and 4.
    if (pos[k] > m - (n - k)) {
      --k;
      continue;
    }
    const int item = net.items[pos[k]];
    // The flag is tested only as a place moves on. An item already held in an earlier place stays
    // in use even if MarkLongest has just removed it; FastLoops keeps to the same rule.
    if (Items[item].removed) continue;
    combination[k] = item;
    if (k + 1 < n) {
      ++k;
      pos[k] = pos[k - 1];
      continue;
    }
    // Distinct points of the 2n ends, coinciding ones once.
    TPoint seen[12];
    int distinct = 0;
    for (int c = 0; c < n; ++c)
      for (const TPoint p : {Items[combination[c]].first, Items[combination[c]].second}) {
        bool known = false;
        for (int s = 0; s < distinct && !known; ++s)
          known = PointsCoincide(seen[s], p);
        if (!known) seen[distinct++] = p;
      }
    // n items on exactly n points must contain a loop: A-B, B-C, A-C have 3 points and lose the
    // longest, while the chain A-B, B-C, C-D has 4 and stays.
    if (distinct == n) MarkLongest(combination, n);
  }
}

void TNetLists::FastLoops(TNetIDListItem& net, int n)
{
  // Items removed before this pass can never be taken.
  std::vector<int> alive;
  for (const int i : net.items)
    if (!Items[i].removed) alive.push_back(i);
  const int m = int(alive.size());
  if (m < n) return;
  std::unordered_map<int, std::vector<int>> touching; // point id -> positions in alive
  std::vector<int> onePoint;                          // positions of items whose two ends coincide
  for (int p = 0; p < m; ++p) {
    if (FSecondId[alive[p]] == FFirstId[alive[p]]) onePoint.push_back(p);
    touching[FFirstId[alive[p]]].push_back(p);
    if (FSecondId[alive[p]] != FFirstId[alive[p]]) touching[FSecondId[alive[p]]].push_back(p);
  }
  int combination[6];
  int points[12];
  // One list per depth, since the caller is still stepping through its own list while deeper
  // levels fill theirs.
  std::vector<std::vector<int>> candidates(n);
  // Depth-first over the combinations in their literal order, abandoning a partial one as soon as
  // its ends make more than n points: adding items never lowers that count.
  auto descend = [&](auto& self, int depth, int last, int distinct) -> void {
    if (depth == n) {
      if (distinct == n) MarkLongest(combination, n);
      return;
    }
    std::vector<int>& next = candidates[depth];
    next.clear();
    // An item brings at most two new points, so with two to spare any later item fits. This holds
    // at depth 0, as n is at least 3.
    const bool any = n - distinct >= 2;
    if (!any) {
      // Only items touching a point already in the combination can keep within n points, and,
      // with one point to spare, an item whose ends coincide.
      if (n - distinct == 1)
        next.insert(next.end(), std::upper_bound(onePoint.begin(), onePoint.end(), last),
                    onePoint.end());
      for (int s = 0; s < distinct; ++s) {
        const std::vector<int>& t = touching[points[s]];
        for (auto it = std::upper_bound(t.begin(), t.end(), last); it != t.end(); ++it)
          next.push_back(*it);
      }
      // An item touching two held points is found twice. Sorting restores the literal order, which
      // matters because each removal affects the combinations after it.
      std::sort(next.begin(), next.end());
      next.erase(std::unique(next.begin(), next.end()), next.end());
    }
    const int count = any ? m - last - 1 : int(next.size());
    for (int c = 0; c < count; ++c) {
      const int p = any ? last + 1 + c : next[c];
      if (m - p < n - depth) break; // too few items left to complete the combination
      const int item = alive[p];
      if (Items[item].removed) continue;
      // Entries of points from index distinct on are scratch, overwritten by the next candidate,
      // so nothing has to be undone after the recursion.
      int d = distinct;
      for (const int id : {FFirstId[item], FSecondId[item]}) {
        bool known = false;
        for (int s = 0; s < d && !known; ++s)
          known = points[s] == id;
        if (!known) {
          if (d == n) {
            d = n + 1;
            break;
          }
          points[d++] = id;
        }
      }
      if (d > n) continue;
      combination[depth] = item;
      self(self, depth + 1, p, d);
    }
  };
  descend(descend, 0, -1, 0);
}

void TNetLists::RemoveLoops()
{
  if (!FClean) {
    RemoveLoopsLiteral();
    return;
  }
  // Each size is finished in all nets before the next, so larger loops see what smaller ones
  // removed. items.size() counts removed items too; FastLoops checks the live number again.
  for (int n = 3; n <= 6; ++n)
    for (TNetIDListItem& net : Nets)
      if (int(net.items.size()) >= n) FastLoops(net, n);
}

void TNetLists::RemoveLoopsLiteral()
{
  for (int n = 3; n <= 6; ++n)
    for (TNetIDListItem& net : Nets)
      if (int(net.items.size()) >= n) LiteralLoops(net, n);
}

} // namespace tsx
