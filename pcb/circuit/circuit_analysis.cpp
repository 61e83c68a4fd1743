/*
 * Works out where wire ends and junction dots of a circuit page meet and, in net analysis mode,
 * gives touching wires and their pins a common net number. Run makes itself the current analysis
 * and has the placed objects register in passes, which fill the node list and its lookup tables. A
 * point joins the first node it meets or else starts a new one, so the order of registration
 * decides where nodes lie. FloodNets works apart from the nodes, spreading numbers over the wires'
 * own geometry.
 */
#include "pcb/circuit/circuit_analysis.h"

#include "drawing/groups/custom_group_obj.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/document/object_kinds.h"
#include "framework/view/document_view.h"
#include "framework/view/grid_snap.h"
#include "pcb/circuit/junction_obj.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/wire_obj.h"

#include <algorithm>

namespace tsx {

namespace {

// Points that meet differ by at most 10 on either axis, so their cells differ by at most one: 10
// and 20 meet and fall in cells 0 and 1. A cell much smaller than the tolerance would break the
// three-by-three search.
constexpr int CellSize = MeetTolerance + 1;

TCircuitAnalysis*& CurrentAnalysis()
{
  static TCircuitAnalysis* current = nullptr;
  return current;
}

// Rounds down for negatives too, where plain division would round towards zero and make cell 0
// twice as wide. With cells of 11, -1 and -11 give -1 and -12 gives -2.
int CellOf(int v)
{
  return v >= 0 ? v / CellSize : -((-v + CellSize - 1) / CellSize);
}

// The casts to 32 bits stop a negative cy from spreading its sign into the half that holds cx. The
// same packing serves the 11-unit cells and the 512-unit cells of FloodNets, which live in
// separate maps.
uint64_t CellKey(int cx, int cy)
{
  return (uint64_t(uint32_t(cx)) << 32) | uint32_t(cy);
}

// Calls f with every entry of the cells around p's cell and its own: all that may meet p.
template <class TCells, class F> void ForNearbyEntries(const TCells& cells, TPoint p, F&& f)
{
  // Neighbouring cells can hold points up to 21 units apart, so f must still test whether an entry
  // really meets p.
  const int cx = CellOf(p.x), cy = CellOf(p.y);
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      const auto it = cells.find(CellKey(cx + dx, cy + dy));
      if (it == cells.end()) continue;
      for (const auto entry : it->second)
        f(entry);
    }
}

bool InOpen(int v, int low, int high)
{
  return low < v && v < high;
}

// Lists an object before its children and places each child in its group's already placed
// rectangle, so nested groups compound.
void Place(TAfxDocumentObj* object, const TRect& rect, std::vector<TPlacedObject>& out)
{
  out.push_back({object, rect});
  if (auto* group = dynamic_cast<TAfxCustomGroupObj*>(object))
    for (const auto& child : group->Children)
      Place(child.get(), group->PlaceChild(*child, rect), out);
}

} // namespace

// The end test comes first because it is the only one a slanted segment can pass, and it alone
// gives tolerance beyond the ends. On (0,0) to (100,0), the point (105,8) meets an end, (50,8)
// lies along the segment and (50,11) misses it.
bool PointOnSegment(TPoint p, TPoint a, TPoint b)
{
  if (PointsMeet(p, a) || PointsMeet(p, b)) return true;
  if (Near(a.y, b.y))
    return Near(p.y, a.y) && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x);
  if (Near(a.x, b.x))
    return Near(p.x, a.x) && std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
  return false;
}

// Two segments touch only where an end of one lies on the other. Wires that merely cross, such as
// (0,50) to (100,50) and (50,0) to (50,100), do not; moving an end of the second to (50,50) would
// join them.
bool SegmentsTouch(TPoint a1, TPoint a2, TPoint b1, TPoint b2)
{
  return PointOnSegment(a1, b1, b2) || PointOnSegment(a2, b1, b2) || PointOnSegment(b1, a1, a2) ||
         PointOnSegment(b2, a1, a2);
}

// Meeting does not carry over by itself: of x positions 0, 10 and 20 the outer two do not meet,
// yet a seed at 0 reaches 20 through 10. The seeds, one per point, are taken by value and double
// as the visited marks, set before a point is stacked so that it is stacked once.
std::vector<bool> ChainedPoints(const std::vector<TPoint>& points, std::vector<bool> seeds)
{
  std::unordered_map<uint64_t, std::vector<size_t>> cells;
  for (size_t i = 0; i < points.size(); ++i)
    cells[CellKey(CellOf(points[i].x), CellOf(points[i].y))].push_back(i);
  std::vector<size_t> stack;
  for (size_t i = 0; i < points.size(); ++i)
    if (seeds[i]) stack.push_back(i);
  while (!stack.empty()) {
    const TPoint p = points[stack.back()];
    stack.pop_back();
    ForNearbyEntries(cells, p, [&](size_t k) {
      if (!seeds[k] && PointsMeet(points[k], p)) {
        seeds[k] = true;
        stack.push_back(k);
      }
    });
  }
  return seeds;
}

// Covers the document's first page only, and gives an empty list when there is none.
std::vector<TPlacedObject> PlacedObjects(TAfxDocument& document)
{
  std::vector<TPlacedObject> out;
  if (TAfxDocumentPage* page = document.FirstPage())
    for (const auto& o : page->Objects)
      Place(o.get(), o->Bounds, out);
  return out;
}

TAfxDocumentObj* OwningSymbol(TAfxDocumentObj* object)
{
  for (TAfxDocumentObj* o = object; o; o = o->Parent)
    if (ObjectKindOf(*o) == TObjectKind::Symbol) return o;
  return nullptr;
}

TCircuitAnalysis::TCircuitAnalysis(TAfxDocumentView* view, bool netAnalysis,
                                   std::function<int16_t()> newNet)
    : view_(view), netAnalysis_(netAnalysis), newNet_(std::move(newNet))
{
}

TCircuitAnalysis::~TCircuitAnalysis() = default;

TCircuitAnalysis* TCircuitAnalysis::Current()
{
  return CurrentAnalysis();
}

TPoint TCircuitAnalysis::Snap(TPoint p) const
{
  return view_ ? SnapPointToFineGrid(p, *view_) : p;
}

int TCircuitAnalysis::FindNode(TPoint p) const
{
  if (!Indexed) {
    for (size_t i = 0; i < nodes_.size(); ++i)
      if (PointsMeet(nodes_[i].Point, p)) return int(i);
    return -1;
  }
  // A point can meet two nodes, as 10 meets nodes at 0 and 20. Cells come up by position, not by
  // age, so the lowest index is kept to match the plain scan.
  int first = -1;
  ForNearbyEntries(cells_, p, [&](int i) {
    if ((first < 0 || i < first) && PointsMeet(nodes_[size_t(i)].Point, p)) first = i;
  });
  return first;
}

// Callers append only after FindNode found nothing, so no two nodes meet. The cell index is
// updated at once while the sorted lines are just marked stale, and the growing vector may move,
// so no reference into it may be held across this call.
int TCircuitAnalysis::AppendNode(const TSchematicNodeItem& node)
{
  const int i = int(nodes_.size());
  nodes_.push_back(node);
  cells_[CellKey(CellOf(node.Point.x), CellOf(node.Point.y))].push_back(i);
  linesBuilt_ = false;
  return i;
}

// Once ends of different directions have been counted the node stays mixed: horizontal,
// horizontal, vertical gives a count of 3 and ndMixed. A node started by a dot is mixed from the
// outset.
void TCircuitAnalysis::CountEndAt(int node, uint8_t direction)
{
  TSchematicNodeItem& n = nodes_[size_t(node)];
  ++n.EndCount;
  if (n.Direction != direction) n.Direction = ndMixed;
}

void TCircuitAnalysis::RegisterWireEnd(uint8_t direction, TPoint p)
{
  p = Snap(p);
  points_.push_back(p);
  const int i = FindNode(p);
  // Joining a node leaves its Point where it was, so nodes do not drift as ends gather.
  if (i >= 0)
    CountEndAt(i, direction);
  else
    AppendNode({p, 1, nullptr, direction});
}

void TCircuitAnalysis::RegisterJunctionAt(TWireJunctionObj* junction, TPoint p)
{
  p = Snap(p);
  points_.push_back(p);
  const int i = FindNode(p);
  if (i < 0) {
    AppendNode({p, 0, junction, ndMixed});
    return;
  }
  TSchematicNodeItem& n = nodes_[size_t(i)];
  // The latest dot takes the node and the one before it becomes surplus; registering the same dot
  // again displaces nothing. A dot never adds to the end count.
  if (n.Junction && n.Junction != junction) {
    surplus_.push_back(n.Junction);
    surplusPoints_.push_back(n.Point);
  }
  n.Junction = junction;
}

// Stores only positions and node indices, so counting more ends leaves the lines valid and only a
// new node makes them stale.
void TCircuitAnalysis::BuildLines()
{
  rows_.clear();
  columns_.clear();
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const TPoint p = nodes_[i].Point;
    rows_[CellOf(p.y)].push_back({p.x, int(i)});
    columns_[CellOf(p.x)].push_back({p.y, int(i)});
  }
  for (auto* lines : {&rows_, &columns_})
    for (auto& [key, line] : *lines)
      std::sort(line.begin(), line.end());
  linesBuilt_ = true;
}

// Counts a passing segment at the nodes strictly inside it, while slanted segments count nowhere.
// A node whose direction matches the segment gains one end, any other gains two: one vertical end
// on the middle of a horizontal segment goes from 1 to 3, the three arms of a T.
void TCircuitAnalysis::RegisterSegment(TPoint a, TPoint b)
{
  a = Snap(a);
  b = Snap(b);
  const bool h = Near(a.y, b.y), v = Near(a.x, b.x);
  if (!h && !v) return;
  // Ordered by x when horizontal, then by y when vertical (a short segment may be both).
  if (h && b.x < a.x) std::swap(a, b);
  if (v && b.y < a.y) std::swap(a, b);
  // Each node's share depends only on the node and the segment, so the nodes may be visited in
  // any order; the plain rule visits them all.
  auto visit = [&](int i) {
    TSchematicNodeItem& n = nodes_[size_t(i)];
    if (h && Near(n.Point.y, a.y) && InOpen(n.Point.x, a.x, b.x)) {
      if (Indexed) {
        // The first count cannot change whether the direction equals ndHorizontal, so testing
        // afterwards gives the same answer as the scan's test beforehand.
        CountEndAt(i, ndHorizontal);
        if (n.Direction != ndHorizontal) CountEndAt(i, ndHorizontal);
      } else {
        const bool twice = n.Direction != ndHorizontal;
        RegisterWireEnd(ndHorizontal, n.Point);
        if (twice) RegisterWireEnd(ndHorizontal, nodes_[size_t(i)].Point);
      }
    } else if (v && Near(n.Point.x, a.x) && InOpen(n.Point.y, a.y, b.y)) {
      if (Indexed) {
        CountEndAt(i, ndVertical);
        if (n.Direction != ndVertical) CountEndAt(i, ndVertical);
      } else {
        const bool twice = n.Direction != ndVertical;
        RegisterWireEnd(ndVertical, n.Point);
        if (twice) RegisterWireEnd(ndVertical, nodes_[size_t(i)].Point);
      }
    }
  };
  if (!Indexed) {
    for (size_t i = 0; i < nodes_.size(); ++i)
      visit(int(i));
    return;
  }
  if (!linesBuilt_) BuildLines();
  std::vector<int> candidates;
  auto collect = [&](const std::unordered_map<int, std::vector<std::pair<int, int>>>& lines,
                     int across, int low, int high) {
    // The tolerance can span several lines of cells: for a segment at y = 5, nodes from -5 to 15
    // qualify, which are rows -1 to 1.
    for (int c = CellOf(across - MeetTolerance); c <= CellOf(across + MeetTolerance); ++c) {
      const auto it = lines.find(c);
      if (it == lines.end()) continue;
      const auto& line = it->second;
      // The largest index in the search key skips every node exactly at low, keeping the interval
      // open: with low 100, (100, 7) is passed over and (101, 2) is the first taken.
      auto from = std::upper_bound(line.begin(), line.end(), std::make_pair(low, INT32_MAX));
      for (; from != line.end() && from->first < high; ++from)
        candidates.push_back(from->second);
    }
  };
  if (h) collect(rows_, a.y, a.x, b.x);
  if (v) collect(columns_, a.x, a.y, b.y);
  // A short segment that counts as both horizontal and vertical may find a node through its row
  // and again through its column; without this step its ends would be counted twice over.
  if (h && v) {
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  }
  for (const int i : candidates)
    visit(i);
}

void TCircuitAnalysis::RegisterCircuitPin(TPinObj* pin, TPoint p)
{
  if (!pin || !pin->IsCircuitPin()) return;
  pins_.push_back({Snap(p), pin});
}

void TCircuitAnalysis::Run(TAfxDocument& document)
{
  Run(PlacedObjects(document));
}

void TCircuitAnalysis::Run(const std::vector<TPlacedObject>& objects)
{
  struct TCurrentScope
  {
    TCircuitAnalysis* self;
    explicit TCurrentScope(TCircuitAnalysis* s) : self(s)
    {
      // The previous analysis is put back when the scope ends, even by an exception, so a Run
      // started inside another analysis's Run returns the slot to it.
      s->previous_ = CurrentAnalysis();
      CurrentAnalysis() = s;
    }
    ~TCurrentScope() { CurrentAnalysis() = self->previous_; }
  } scope(this);

  nodes_.clear();
  cells_.clear();
  surplus_.clear();
  surplusPoints_.clear();
  points_.clear();
  linesBuilt_ = false;
  if (netAnalysis_) pins_.clear();
  if (netAnalysis_) {
    // Zero means not yet reached to FloodNets; a number left from an earlier run would make it
    // pass over that wire or pin.
    for (const TPlacedObject& o : objects) {
      if (auto* pin = dynamic_cast<TPinObj*>(o.Object))
        pin->NetId = 0;
      else if (auto* wire = dynamic_cast<TWireObj*>(o.Object))
        wire->NetId = 0;
      else if (auto* dot = dynamic_cast<TWireJunctionObj*>(o.Object))
        dot->NetId = 0;
    }
    for (const TPlacedObject& o : objects)
      if (auto* pin = dynamic_cast<TPinObj*>(o.Object)) RegisterCircuitPin(pin, RectCentre(o.Rect));
  }
  // Each round finishes for the whole list before the next begins. That matters because
  // RegisterSegment sees only the nodes that exist when it is called. The nets are flooded in
  // between, so the later rounds run with the numbers in place.
  for (const TPlacedObject& o : objects)
    o.Object->RegisterConnections(o.Rect, false);
  if (netAnalysis_) FloodNets(objects);
  for (const TPlacedObject& o : objects)
    o.Object->RegisterConnections(o.Rect, true);
  for (const TPlacedObject& o : objects)
    o.Object->RegisterJunctions(o.Rect);
}

// Takes every wire without a number, gives it a new one and spreads that to whatever touches it.
// Pins receive a number but do not pass it on, so two wires are joined by touching each other, not
// by sharing a pin.
void TCircuitAnalysis::FloodNets(const std::vector<TPlacedObject>& objects)
{
  struct TWireSegments
  {
    TWireObj* wire;
    std::vector<std::pair<TPoint, TPoint>> segments; // snapped
  };
  struct TNetPin
  {
    TPinObj* pin;
    TPoint centre; // snapped
  };
  std::vector<TWireSegments> wires;
  std::vector<TNetPin> pins;
  for (const TPlacedObject& o : objects) {
    if (auto* wire = dynamic_cast<TWireObj*>(o.Object)) {
      if (wire->SegmentCount() < 1) continue;
      TWireSegments w{wire, {}};
      for (int i = 0; i < wire->SegmentCount(); ++i) {
        const auto [a, b] = wire->SegmentEnds(o.Rect, i);
        w.segments.push_back({Snap(a), Snap(b)});
      }
      wires.push_back(std::move(w));
    } else if (auto* pin = dynamic_cast<TPinObj*>(o.Object)) {
      // A pin outside any component symbol is left out and keeps net 0.
      if (pin->IsCircuitPin() && OwningSymbol(pin)) pins.push_back({pin, Snap(RectCentre(o.Rect))});
    }
  }

  // Whatever touches a segment lies in its box grown by the tolerance, so wires are bucketed by
  // the cells their grown segment boxes cover and pins by the cell of their centre; a search
  // looks only in the cells of the segment's grown box.
  constexpr int Shift = 9; // cells of 512 units
  // A segment from (500,100) to (600,100) grows to x 490 to 610 and y 90 to 110, which covers
  // cells 0 and 1 across and cell 0 down.
  auto reach = [](TPoint a, TPoint b) {
    return TRect{std::min(a.x, b.x) - MeetTolerance, std::min(a.y, b.y) - MeetTolerance,
                 std::max(a.x, b.x) + MeetTolerance, std::max(a.y, b.y) + MeetTolerance};
  };
  auto forCells = [](const TRect& r, auto&& f) {
    for (int cx = r.left >> Shift; cx <= r.right >> Shift; ++cx)
      for (int cy = r.top >> Shift; cy <= r.bottom >> Shift; ++cy)
        f(CellKey(cx, cy));
  };
  std::unordered_map<uint64_t, std::vector<size_t>> wireCells, pinCells;
  for (size_t j = 0; j < wires.size(); ++j)
    for (const auto& [a, b] : wires[j].segments)
      forCells(reach(a, b), [&](uint64_t key) {
        std::vector<size_t>& cell = wireCells[key];
        // Wires are entered in rising order, so looking at the last entry is enough to list a wire
        // once per cell however many of its segments pass there.
        if (cell.empty() || cell.back() != j) cell.push_back(j);
      });
  for (size_t k = 0; k < pins.size(); ++k)
    pinCells[CellKey(pins[k].centre.x >> Shift, pins[k].centre.y >> Shift)].push_back(k);

  // The flood from each wire, walked with an explicit stack of wires still to spread from, so
  // that a long chain of wires needs no deeper machine stack than a short one. Which wires and
  // pins a flood reaches does not depend on the order it reaches them in.
  std::vector<size_t> stack;
  for (size_t start = 0; start < wires.size(); ++start) {
    if (wires[start].wire->NetId != 0) continue;
    // A supplied newNet must not return 0, since the wire would still look unreached. The built-in
    // counter is not reset by Run, so another Run on this object carries on from the last number.
    const int16_t net = newNet_ ? newNet_() : ++netCounter_;
    wires[start].wire->NetId = net;
    stack.push_back(start);
    while (!stack.empty()) {
      const size_t from = stack.back();
      stack.pop_back();
      for (const auto& [a, b] : wires[from].segments) {
        forCells(reach(a, b), [&](uint64_t key) {
          if (const auto it = pinCells.find(key); it != pinCells.end())
            for (const size_t k : it->second) {
              TNetPin& p = pins[k];
              // A pin that touches wires of two nets keeps the number of the first flood to reach
              // it.
              if (p.pin->NetId == 0 && PointOnSegment(p.centre, a, b)) p.pin->NetId = net;
            }
          const auto it = wireCells.find(key);
          // Leaves only this cell; the search goes on with the next one.
          if (it == wireCells.end()) return;
          for (const size_t j : it->second) {
            TWireSegments& other = wires[j];
            if (j == from || other.wire->NetId != 0) continue;
            for (const auto& [c, d] : other.segments)
              if (SegmentsTouch(c, d, a, b)) {
                // Numbering the wire before stacking it keeps it from being stacked again when it
                // turns up in another cell or beside another segment.
                other.wire->NetId = net;
                stack.push_back(j);
                break;
              }
          }
        });
      }
    }
  }
}

} // namespace tsx
