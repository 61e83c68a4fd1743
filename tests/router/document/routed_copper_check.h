#pragma once
// Checks a routed document's copper as it is drawn: pieces (pads, vias, track segments) that touch
// on a side form one conductor, vias and through pads joining the sides. A conductor holds the
// pads of at most one net, conductors of different nets keep the least copper gap between them,
// and a finished routing has each net's pads on one conductor. Pads inside groups count where their
// group places them.
#include "drawing/groups/custom_group_obj.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_units.h"
#include "pcb/copper/track_obj.h"
#include "router/document/layout_reader.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace tsx {

// One piece of copper: the points within `radius` of the rectangle [x0, x1] x [y0, y1] (a pad,
// a rounded rectangle about its core) or of the segment a-b (a track, round at its ends).
struct TCopperPiece
{
  bool segment = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // the core rectangle, or the segment's ends
  double radius = 0;
  int layerMask = 0; // 1 solder side, 2 component side
  int net = 0;       // for pads: the net their position belongs to, else 0
  std::string what;  // for messages: "pad at (x, y)", "track (x, y)-(x, y)"
};

inline double PointToRect(double px, double py, double x0, double y0, double x1, double y1)
{
  const double dx = std::max({x0 - px, 0.0, px - x1}), dy = std::max({y0 - py, 0.0, py - y1});
  return std::hypot(dx, dy);
}

inline double PointToSegment(double px, double py, double ax, double ay, double bx, double by)
{
  const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0;
  return std::hypot(ax + t * dx - px, ay + t * dy - py);
}

inline bool SegmentsCross(double ax, double ay, double bx, double by, double cx, double cy,
                          double dx, double dy)
{
  auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
    const double v = (qx - px) * (ry - py) - (qy - py) * (rx - px);
    return (v > 0) - (v < 0);
  };
  return side(ax, ay, bx, by, cx, cy) * side(ax, ay, bx, by, dx, dy) <= 0 &&
         side(cx, cy, dx, dy, ax, ay) * side(cx, cy, dx, dy, bx, by) <= 0 &&
         std::max(ax, bx) >= std::min(cx, dx) && std::max(cx, dx) >= std::min(ax, bx) &&
         std::max(ay, by) >= std::min(cy, dy) && std::max(cy, dy) >= std::min(ay, by);
}

// The distance between the cores of two pieces (0 where they meet).
inline double CoreDistance(const TCopperPiece& p, const TCopperPiece& q)
{
  if (!p.segment && !q.segment) {
    const double dx = std::max({p.x0 - q.x1, 0.0, q.x0 - p.x1});
    const double dy = std::max({p.y0 - q.y1, 0.0, q.y0 - p.y1});
    return std::hypot(dx, dy);
  }
  if (!p.segment) return CoreDistance(q, p);
  if (!q.segment) {
    // A segment and a rectangle: 0 when an end lies inside or the segment crosses an edge, else
    // the nearest of the ends to the rectangle and of the corners to the segment.
    const double corners[4][2] = {{q.x0, q.y0}, {q.x1, q.y0}, {q.x1, q.y1}, {q.x0, q.y1}};
    double d = std::min(PointToRect(p.x0, p.y0, q.x0, q.y0, q.x1, q.y1),
                        PointToRect(p.x1, p.y1, q.x0, q.y0, q.x1, q.y1));
    for (int k = 0; k < 4 && d > 0; ++k) {
      const double* c = corners[k];
      const double* n = corners[(k + 1) % 4];
      if (SegmentsCross(p.x0, p.y0, p.x1, p.y1, c[0], c[1], n[0], n[1])) return 0;
      d = std::min(d, PointToSegment(c[0], c[1], p.x0, p.y0, p.x1, p.y1));
    }
    return d;
  }
  if (SegmentsCross(p.x0, p.y0, p.x1, p.y1, q.x0, q.y0, q.x1, q.y1)) return 0;
  return std::min({PointToSegment(p.x0, p.y0, q.x0, q.y0, q.x1, q.y1),
                   PointToSegment(p.x1, p.y1, q.x0, q.y0, q.x1, q.y1),
                   PointToSegment(q.x0, q.y0, p.x0, p.y0, p.x1, p.y1),
                   PointToSegment(q.x1, q.y1, p.x0, p.y0, p.x1, p.y1)});
}

// The edge-to-edge distance of two pieces' copper; 0 or less where they touch.
inline double Gap(const TCopperPiece& p, const TCopperPiece& q)
{
  return CoreDistance(p, q) - p.radius - q.radius;
}

// A pad's copper as drawn in the rectangle r: round pads as the stadium about their ellipse, the
// rounded rectangles with their corners, an edge connector as its whole rectangle.
inline TCopperPiece PadPiece(const TPCBPadObj& pad, const TRect& placed)
{
  const TRect r = NormalizeRect(placed);
  const double w = r.Width(), h = r.Height(), least = std::min(w, h);
  double radius = 0;
  switch (pad.Style) {
  case psRoundPad:
    radius = least / 2;
    break;
  case psSquashedPad:
    // Orientations 0 and 1 lay the width along x.
    radius = std::min((pad.Orientation & 3) < 2 ? w / 4 : h / 4, least / 2);
    break;
  case psEdgeConnectorPad:
    break;
  default:
    radius = least / 8;
    break;
  }
  TCopperPiece p;
  p.x0 = r.left + radius;
  p.y0 = r.top + radius;
  p.x1 = r.right - radius;
  p.y1 = r.bottom - radius;
  p.radius = radius;
  p.layerMask = pad.Layer == 9 ? 3 : pad.Layer == 8 ? 2 : 1;
  return p;
}

inline std::string PointText(double x, double y)
{
  return "(" + std::to_string(int(std::lround(x))) + ", " + std::to_string(int(std::lround(y))) +
         ")";
}

// Sets joined by union: Find answers the representative of an element.
struct TJoinedSets
{
  std::vector<int> parent;
  explicit TJoinedSets(size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
  int Find(int i)
  {
    while (parent[size_t(i)] != i)
      i = parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
    return i;
  }
  void Join(int a, int b) { parent[size_t(Find(a))] = Find(b); }
};

// The document's copper pieces, each with the conductor it belongs to; the pads found, by centre,
// with the conductor of each.
struct TCopperConductors
{
  std::vector<TCopperPiece> pieces;
  std::vector<int> conductor;
  std::map<std::pair<int, int>, int> conductorOfPad;
};

// Calls `visit(i, j)` for every two pieces that share a side and whose copper comes within
// `reach` of each other's.
template <class TVisit>
void ForNearPieces(const std::vector<TCopperPiece>& pieces, double reach, TVisit visit)
{
  auto left = [](const TCopperPiece& p) { return std::min(p.x0, p.x1) - p.radius; };
  auto right = [](const TCopperPiece& p) { return std::max(p.x0, p.x1) + p.radius; };
  std::vector<size_t> order(pieces.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return left(pieces[a]) < left(pieces[b]); });
  for (size_t m = 0; m < order.size(); ++m) {
    const TCopperPiece& p = pieces[order[m]];
    for (size_t n = m + 1; n < order.size() && left(pieces[order[n]]) <= right(p) + reach; ++n) {
      const TCopperPiece& q = pieces[order[n]];
      if ((p.layerMask & q.layerMask) == 0) continue;
      const double top = std::min(p.y0, p.y1) - p.radius, bottom = std::max(p.y0, p.y1) + p.radius;
      if (std::min(q.y0, q.y1) - q.radius > bottom + reach ||
          std::max(q.y0, q.y1) + q.radius < top - reach)
        continue;
      visit(order[m], order[n]);
    }
  }
}

// `netOfPad` names the net of the pad at each position; pads elsewhere have no net.
inline TCopperConductors ReadCopperConductors(const TAfxDocument& doc,
                                              const std::map<std::pair<int, int>, int>& netOfPad)
{
  std::vector<TCopperPiece> pieces;
  std::vector<std::pair<std::pair<int, int>, size_t>> pads; // centre, piece
  // Group children (component symbols) count where their group places them.
  std::function<void(const TAfxDocumentObj&, const TRect&)> read = [&](const TAfxDocumentObj& o,
                                                                       const TRect& placed) {
    if (auto* group = dynamic_cast<const TAfxCustomGroupObj*>(&o)) {
      for (const auto& child : group->Children)
        read(*child, group->PlaceChild(*child, placed));
    } else if (auto* pad = dynamic_cast<const TPCBPadObj*>(&o)) {
      const TRect r = NormalizeRect(placed);
      const TPoint c{r.Width() / 2 + r.left, r.Height() / 2 + r.top};
      TCopperPiece piece = PadPiece(*pad, placed);
      const auto it = netOfPad.find({c.x, c.y});
      piece.net = it == netOfPad.end() ? 0 : it->second;
      piece.what = "pad at " + PointText(c.x, c.y);
      pads.push_back({{c.x, c.y}, pieces.size()});
      pieces.push_back(std::move(piece));
    } else if (auto* track = dynamic_cast<const TPCBTrackObj*>(&o)) {
      for (int i = 1; i < track->NodeCount(); ++i) {
        const TPoint a = track->Path.NodeIn(placed, i - 1), b = track->Path.NodeIn(placed, i);
        TCopperPiece piece;
        piece.segment = true;
        piece.x0 = a.x;
        piece.y0 = a.y;
        piece.x1 = b.x;
        piece.y1 = b.y;
        piece.radius = ThouToDocUnits(track->Width) / 2.0;
        piece.layerMask = track->Layer == 8 ? 2 : 1;
        piece.what = "track " + PointText(a.x, a.y) + "-" + PointText(b.x, b.y);
        pieces.push_back(std::move(piece));
      }
    }
  };
  for (const auto& o : doc.FirstPage()->Objects)
    read(*o, o->Bounds);
  TJoinedSets sets(pieces.size());
  ForNearPieces(pieces, 0, [&](size_t i, size_t j) {
    if (Gap(pieces[i], pieces[j]) <= 0) sets.Join(int(i), int(j));
  });
  TCopperConductors out;
  for (size_t i = 0; i < pieces.size(); ++i)
    out.conductor.push_back(sets.Find(int(i)));
  for (const auto& [centre, piece] : pads)
    out.conductorOfPad[centre] = out.conductor[piece];
  out.pieces = std::move(pieces);
  return out;
}

// The least edge-to-edge distance between copper of different nets, and where it is; `short`
// names two nets' pads that one conductor joins.
struct TNetGap
{
  double gap = std::numeric_limits<double>::infinity();
  std::string where;
  std::string shortCircuit;
};

// Copper that joins no pad of a net (a pad of no net, a stray track) counts as a net of its own.
inline TNetGap LeastNetGap(const TAfxDocument& doc,
                           const std::map<std::pair<int, int>, int>& netOfPad)
{
  const TCopperConductors copper = ReadCopperConductors(doc, netOfPad);
  const std::vector<TCopperPiece>& pieces = copper.pieces;
  TNetGap out;
  std::map<int, int> netOfConductor;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].net == 0) continue;
    auto [it, added] = netOfConductor.emplace(copper.conductor[i], pieces[i].net);
    if (!added && it->second != pieces[i].net && out.shortCircuit.empty())
      out.shortCircuit = "nets " + std::to_string(it->second) + " and " +
                         std::to_string(pieces[i].net) + " joined at " + pieces[i].what;
  }
  auto netOf = [&](size_t i) {
    const auto it = netOfConductor.find(copper.conductor[i]);
    return it != netOfConductor.end() ? it->second : -1 - copper.conductor[i];
  };
  // Only gaps below this matter to a routing; farther pieces are not compared.
  constexpr double Reach = 100;
  ForNearPieces(pieces, Reach, [&](size_t i, size_t j) {
    if (copper.conductor[i] == copper.conductor[j] || netOf(i) == netOf(j)) return;
    const double gap = Gap(pieces[i], pieces[j]);
    if (gap < out.gap) {
      out.gap = gap;
      out.where = pieces[i].what + " (net " + std::to_string(netOf(i)) + ") and " + pieces[j].what +
                  " (net " + std::to_string(netOf(j)) + ")";
    }
  });
  return out;
}

// Answers a description of the first short, or of the least gap when it is below `minGap`; empty
// when there is neither.
inline std::string CheckRoutedCopper(const TAfxDocument& doc,
                                     const std::map<std::pair<int, int>, int>& netOfPad,
                                     double minGap)
{
  const TNetGap least = LeastNetGap(doc, netOfPad);
  if (!least.shortCircuit.empty()) return "short: " + least.shortCircuit;
  if (least.gap < minGap) return "gap " + std::to_string(least.gap) + " between " + least.where;
  return {};
}

// Answers the first net whose pads are not all joined by copper, or a pad of `netOfPad` that is
// not there; empty when every net's pads lie on one conductor.
inline std::string CheckJoinedCopper(const TAfxDocument& doc,
                                     const std::map<std::pair<int, int>, int>& netOfPad)
{
  const TCopperConductors copper = ReadCopperConductors(doc, netOfPad);
  auto where = [](const std::pair<int, int>& p) { return PointText(p.first, p.second); };
  std::map<int, std::pair<int, int>> firstPadOfNet;
  for (const auto& [at, net] : netOfPad) {
    if (net == 0) continue;
    const auto pad = copper.conductorOfPad.find(at);
    if (pad == copper.conductorOfPad.end()) return "no pad at " + where(at);
    const auto [first, added] = firstPadOfNet.emplace(net, at);
    if (!added && copper.conductorOfPad.at(first->second) != pad->second)
      return "net " + std::to_string(net) + " is not joined: no copper from " +
             where(first->second) + " to " + where(at);
  }
  return {};
}

// The nets of a layout's pads before routing: pads joined by net connections, by the pads found
// at the connections' ends, numbered from 1 in page order.
inline std::map<std::pair<int, int>, int> PadNetsOfConnections(const TAfxDocument& doc)
{
  std::vector<std::pair<int, int>> centres;
  std::function<void(const TAfxDocumentObj&, const TRect&)> read = [&](const TAfxDocumentObj& o,
                                                                       const TRect& placed) {
    if (auto* group = dynamic_cast<const TAfxCustomGroupObj*>(&o)) {
      for (const auto& child : group->Children)
        read(*child, group->PlaceChild(*child, placed));
    } else if (dynamic_cast<const TPCBPadObj*>(&o)) {
      const TRect r = NormalizeRect(placed);
      centres.push_back({r.Width() / 2 + r.left, r.Height() / 2 + r.top});
    }
  };
  for (const auto& o : doc.FirstPage()->Objects)
    read(*o, o->Bounds);
  auto padAt = [&](TPoint p) {
    for (size_t i = 0; i < centres.size(); ++i)
      if (std::abs(centres[i].first - p.x) <= 10 && std::abs(centres[i].second - p.y) <= 10)
        return int(i);
    return -1;
  };
  TJoinedSets sets(centres.size());
  std::vector<bool> joined(centres.size());
  for (const TLayoutConnection& c : PageConnections(doc)) {
    const int a = padAt(c.start), b = padAt(c.end);
    if (a < 0 || b < 0) continue;
    joined[size_t(a)] = joined[size_t(b)] = true;
    sets.Join(a, b);
  }
  std::map<int, int> netOfRoot;
  std::map<std::pair<int, int>, int> out;
  for (size_t i = 0; i < centres.size(); ++i)
    if (joined[i])
      out[centres[i]] =
          netOfRoot.emplace(sets.Find(int(i)), int(netOfRoot.size()) + 1).first->second;
  return out;
}

} // namespace tsx
