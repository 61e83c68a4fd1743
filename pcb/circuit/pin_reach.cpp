/*
 * Finds the circuit pin end nearest a point by walking the view's page objects and, recursively,
 * the children of groups whose placed rectangle comes within reach. Each pin's centre is snapped
 * to the fine grid before it is measured, so the distance is to the point a wire would end on.
 * NearestPinEnd makes one TPinSearch per call; it carries the best end so far through the
 * recursion and is gone when the call returns.
 */
#include "pcb/circuit/pin_reach.h"

#include "drawing/groups/custom_group_obj.h"
#include "framework/document/document_page.h"
#include "framework/view/document_view.h"
#include "framework/view/grid_snap.h"
#include "pcb/circuit/circuit_analysis.h"
#include "pcb/copper/pcb_layers.h"

#include <cstdlib>

namespace tsx {

namespace {

struct TPinSearch
{
  const TAfxDocumentView& view;
  TPoint p;
  int reach;
  std::optional<TPoint> skip;
  std::optional<TPoint> best;
  int64_t bestDistance = 0;

  bool InReach(const TRect& r) const
  {
    const TRect n = NormalizeRect(r);
    return n.left - reach <= p.x && p.x <= n.right + reach && n.top - reach <= p.y &&
           p.y <= n.bottom + reach;
  }
  // Only objects whose placed rectangle comes within reach are opened: a group's frame holds
  // its children.
  void Visit(TAfxDocumentObj& object, const TRect& rect)
  {
    if (!InReach(rect)) return;
    if (auto* pin = dynamic_cast<TPinObj*>(&object)) {
      if (pin->IsCircuitPin()) Consider(SnapPointToFineGrid(RectCentre(rect), view));
      return;
    }
    if (auto* group = dynamic_cast<TAfxCustomGroupObj*>(&object))
      for (const auto& child : group->Children)
        if (child) Visit(*child, group->PlaceChild(*child, rect));
  }
  void Consider(TPoint end)
  {
    const int dx = end.x - p.x, dy = end.y - p.y;
    // The reach is a square tested on the snapped end: with a reach of 10, an end 9 across and 9
    // down still counts.
    if (std::abs(dx) > reach || std::abs(dy) > reach) return;
    if (skip && std::abs(skip->x - end.x) <= OnGridTolerance &&
        std::abs(skip->y - end.y) <= OnGridTolerance)
      return;
    const int64_t d = DistanceSquared(end, p);
    // The strict comparison keeps the first pin visited when two are equally near.
    if (!best || d < bestDistance) {
      best = end;
      bestDistance = d;
    }
  }
};

} // namespace

std::optional<TPoint> NearestPinEnd(const TAfxDocumentView& view, TPoint p, int reach,
                                    std::optional<TPoint> skip)
{
  if (!view.Page || !view.IsLayerVisible(PinLayer)) return std::nullopt;
  TPinSearch search{view, p, reach, skip, std::nullopt};
  for (const auto& object : view.Page->Objects)
    if (object) search.Visit(*object, object->Bounds);
  return search.best;
}

} // namespace tsx
