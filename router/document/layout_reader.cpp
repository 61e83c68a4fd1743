#include "router/document/layout_reader.h"

#include "drawing/groups/custom_group_obj.h"
#include "drawing/shapes/drawing_obj.h"
#include "drawing/shapes/line_obj.h"
#include "drawing/text/text_obj.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_units.h"
#include "pcb/copper/track_obj.h"
#include "platform/muldiv.h"

namespace tsx {

namespace {

void ReadObject(TAfxDocumentObj& o, const TRect& placed, TRouteLayout& layout)
{
  if (auto* group = dynamic_cast<TAfxCustomGroupObj*>(&o)) {
    // As the group draws them: a flip of the group has already mirrored each child's stored
    // rectangle in the reference frame and flipped the child itself.
    for (const auto& child : group->Children)
      if (child) ReadObject(*child, group->PlaceChild(*child, placed), layout);
    return;
  }
  TRouteShape s;
  s.layer = o.Layer;
  // A rectangle placed through a group stored mirrored (right left of left) still covers its
  // cells; track and line ends below are taken from the rectangle as placed.
  s.rect = NormalizeRect(placed);
  if (dynamic_cast<TBoardObj*>(&o)) {
    s.kind = TRouteShapeKind::Board;
    layout.shapes.push_back(s);
    return;
  }
  if (auto* pad = dynamic_cast<TPCBPadObj*>(&o)) {
    s.kind = TRouteShapeKind::Pad;
    // The hole's radius in document units (the diameter in thou, halved).
    s.holeRadius = MulDiv(pad->Hole, 1142, 2500);
    layout.shapes.push_back(s);
    return;
  }
  if (auto* track = dynamic_cast<TPCBTrackObj*>(&o)) {
    s.kind = TRouteShapeKind::Track;
    // The real width: the drawing width is a tenth of it and would let routes come too close.
    s.width = ThouToDocUnits(track->Width);
    for (int i = 1; i < track->NodeCount(); ++i) {
      s.a = track->Path.NodeIn(placed, i - 1);
      s.b = track->Path.NodeIn(placed, i);
      layout.shapes.push_back(s);
    }
    return;
  }
  if (auto* line = dynamic_cast<TAfxLineObj*>(&o)) {
    s.kind = TRouteShapeKind::Line;
    s.a = LineStartPoint(*line, placed, false, false);
    s.b = LineEndPoint(*line, placed, false, false);
    SnapNearlyEqualPoint(s.a, s.b);
    s.width = line->PenWidth;
    layout.shapes.push_back(s);
    return;
  }
  if (dynamic_cast<TAfxDrawingObj*>(&o) || dynamic_cast<TAfxTextObj*>(&o)) {
    s.kind = TRouteShapeKind::Area;
    layout.shapes.push_back(s);
  }
  // Net connections, pins, wires and dimensions are no obstacle.
}

} // namespace

TRouteLayout ReadRouteLayout(const TAfxDocument& document)
{
  TRouteLayout layout;
  layout.pageSize = document.PageSize;
  if (TAfxDocumentPage* page = document.FirstPage())
    for (const auto& o : page->Objects)
      ReadObject(*o, o->Bounds, layout);
  return layout;
}

std::vector<TLayoutConnection> PageConnections(const TAfxDocument& document)
{
  std::vector<TLayoutConnection> out;
  if (TAfxDocumentPage* page = document.FirstPage())
    for (const auto& o : page->Objects)
      if (auto* net = dynamic_cast<TNetObj*>(o.get()))
        out.push_back({net, NetStartPoint(net->Bounds, false, false, *net),
                       NetEndPoint(net->Bounds, false, false, *net)});
  return out;
}

} // namespace tsx
