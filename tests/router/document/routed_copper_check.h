#pragma once
// Checks a routed document's copper: pieces (pads, vias, track segments) that touch on a side
// form one conductor, vias and through pads joining the sides. A conductor holds the pads of at
// most one net, conductors of different nets keep the least copper gap between them, and a
// finished routing has each net's pads on one conductor. Pads inside groups count where their
// group places them.
#include "drawing/groups/custom_group_obj.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_units.h"
#include "pcb/copper/track_obj.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace tsx {

struct TCopperPiece
{
  TPoint a, b;      // a segment; a pad is the segment across its longer axis
  double halfWidth; // half the copper width about the segment
  int layerMask;    // 1 solder side, 2 component side
  int net = 0;      // for pads: the net their position belongs to, else 0
};

inline double PointSegment(TPoint p, TPoint a, TPoint b)
{
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

inline bool SegmentsCross(TPoint a, TPoint b, TPoint c, TPoint d)
{
  auto side = [](TPoint p, TPoint q, TPoint r) {
    const long long v = (long long)(q.x - p.x) * (r.y - p.y) - (long long)(q.y - p.y) * (r.x - p.x);
    return (v > 0) - (v < 0);
  };
  return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

inline double Gap(const TCopperPiece& p, const TCopperPiece& q)
{
  const double centre = SegmentsCross(p.a, p.b, q.a, q.b)
                            ? 0
                            : std::min({PointSegment(p.a, q.a, q.b), PointSegment(p.b, q.a, q.b),
                                        PointSegment(q.a, p.a, p.b), PointSegment(q.b, p.a, p.b)});
  return centre - p.halfWidth - q.halfWidth;
}

// The document's copper pieces, each with the conductor it belongs to; the pads found, by centre,
// with the conductor of each.
struct TCopperConductors
{
  std::vector<TCopperPiece> pieces;
  std::vector<int> conductor;
  std::map<std::pair<int, int>, int> conductorOfPad;
};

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
      const bool wide = r.Width() >= r.Height();
      const double half = (wide ? r.Height() : r.Width()) / 2.0;
      const TPoint a = wide ? TPoint(r.left + int(half), c.y) : TPoint(c.x, r.top + int(half));
      const TPoint b = wide ? TPoint(r.right - int(half), c.y) : TPoint(c.x, r.bottom - int(half));
      const int mask = pad->Layer == 9 ? 3 : pad->Layer == 8 ? 2 : 1;
      const auto it = netOfPad.find({c.x, c.y});
      pads.push_back({{c.x, c.y}, pieces.size()});
      pieces.push_back({a, b, half, mask, it == netOfPad.end() ? 0 : it->second});
    } else if (auto* track = dynamic_cast<const TPCBTrackObj*>(&o)) {
      const int mask = track->Layer == 8 ? 2 : 1;
      for (int i = 1; i < track->NodeCount(); ++i)
        pieces.push_back({track->Path.NodeIn(placed, i - 1), track->Path.NodeIn(placed, i),
                          ThouToDocUnits(track->Width) / 2.0, mask, 0});
    }
  };
  for (const auto& o : doc.FirstPage()->Objects)
    read(*o, o->Bounds);
  std::vector<int> parent(pieces.size());
  std::iota(parent.begin(), parent.end(), 0);
  auto find = [&](int i) {
    while (parent[i] != i)
      i = parent[i] = parent[parent[i]];
    return i;
  };
  for (size_t i = 0; i < pieces.size(); ++i)
    for (size_t j = i + 1; j < pieces.size(); ++j)
      if ((pieces[i].layerMask & pieces[j].layerMask) && Gap(pieces[i], pieces[j]) <= 0)
        parent[find(int(i))] = find(int(j));
  TCopperConductors out;
  for (size_t i = 0; i < pieces.size(); ++i)
    out.conductor.push_back(find(int(i)));
  for (const auto& [centre, piece] : pads)
    out.conductorOfPad[centre] = out.conductor[piece];
  out.pieces = std::move(pieces);
  return out;
}

// Answers a description of the first short or clearance fault, empty when there is none.
inline std::string CheckRoutedCopper(const TAfxDocument& doc,
                                     const std::map<std::pair<int, int>, int>& netOfPad,
                                     double minGap)
{
  const TCopperConductors copper = ReadCopperConductors(doc, netOfPad);
  const std::vector<TCopperPiece>& pieces = copper.pieces;
  auto find = [&](int i) { return copper.conductor[size_t(i)]; };
  std::map<int, int> netOfConductor;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].net == 0) continue;
    auto [it, added] = netOfConductor.emplace(find(int(i)), pieces[i].net);
    if (!added && it->second != pieces[i].net)
      return "short between nets " + std::to_string(it->second) + " and " +
             std::to_string(pieces[i].net);
  }
  for (size_t i = 0; i < pieces.size(); ++i)
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      if (!(pieces[i].layerMask & pieces[j].layerMask) || find(int(i)) == find(int(j))) continue;
      const auto ni = netOfConductor.find(find(int(i))), nj = netOfConductor.find(find(int(j)));
      if (ni == netOfConductor.end() || nj == netOfConductor.end()) continue;
      const double gap = Gap(pieces[i], pieces[j]);
      if (gap < minGap)
        return "gap " + std::to_string(gap) + " between nets " + std::to_string(ni->second) +
               " and " + std::to_string(nj->second);
    }
  return {};
}

// Answers the first net whose pads are not all joined by copper, or a pad of `netOfPad` that is
// not there; empty when every net's pads lie on one conductor.
inline std::string CheckJoinedCopper(const TAfxDocument& doc,
                                     const std::map<std::pair<int, int>, int>& netOfPad)
{
  const TCopperConductors copper = ReadCopperConductors(doc, netOfPad);
  auto where = [](const std::pair<int, int>& p) {
    return "(" + std::to_string(p.first) + ", " + std::to_string(p.second) + ")";
  };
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

} // namespace tsx
