#include "pcb/circuit/wire_obj.h"

#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "pcb/circuit/circuit_analysis.h"
#include "pcb/circuit/pin_reach.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/pcb_units.h"
#include "platform/canvas.h"
#include "platform/muldiv.h"

#include <algorithm>
#include <cstdlib>

namespace tsx {

std::unique_ptr<TWireObj> CreateWireBetween(TPoint a, TPoint b)
{
  auto w = std::make_unique<TWireObj>();
  w->CreateRect({a.x, a.y, b.x, b.y});
  w->Layer = CircuitLayer;
  w->Width = WireWidth;
  w->DrawingWidth = ThouToWidthUnits(WireWidth);
  w->Path = TNodePath{};
  w->Path.NodesAbsolute = true;
  w->AppendNode(a);
  w->AppendNode(b);
  return w;
}

void TWireObj::Delete()
{
  // Only where it was counted: it is gone before the upkeep looks.
  if (Document) tsx::MarkJunctionsOutOfDate(*Document, counted_ ? &countedBox_ : nullptr, nullptr);
  counted_ = false;
  TNodePathObj::Delete();
}

void TWireObj::MarkJunctionsOutOfDate()
{
  if (!Document) return;
  tsx::MarkJunctionsOutOfDate(*Document, counted_ ? &countedBox_ : nullptr, this);
  counted_ = false;
}

void TWireObj::NodesChanged()
{
  MarkJunctionsOutOfDate();
}

void TWireObj::BringToFront()
{
  MarkJunctionsOutOfDate();
  TNodePathObj::BringToFront();
}

void TWireObj::SendToBack()
{
  MarkJunctionsOutOfDate();
  TNodePathObj::SendToBack();
}

void TWireObj::StraightenSegment(TPoint& a, TPoint& b, bool coarse, TAfxDocumentView* view)
{
  const int t = coarse ? CoarseStraightening : FineStraightening;
  const int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
  // Pins are looked for only where a squaring would move an end, and only in the page the wire
  // lies on with its nodes as document points.
  const bool pinsCount = coarse && view && view->Page && view->Page == Page && !GroupMember;
  auto square = [&](int& u, int& v) {
    if (u == v) return;
    const bool keepU = pinsCount && NearestPinEnd(*view, a, MeetTolerance).has_value();
    const bool keepV = pinsCount && NearestPinEnd(*view, b, MeetTolerance).has_value();
    if (keepU && keepV) return;
    u = v = keepU ? u : keepV ? v : std::min(u, v);
  };
  // Squared across its run only: a segment short on both axes keeps its length, where squaring
  // both would leave a point of the short wire that joins two nearby pins.
  if (dx < t && (dy >= t || dx <= dy))
    square(a.x, b.x);
  else if (dy < t)
    square(a.y, b.y);
}

std::unique_ptr<TNodePathObj> TWireObj::CreateBreakPart(TPoint a, TPoint b, TAfxDocumentView*)
{
  return CreateWireBetween(a, b);
}

std::pair<TPoint, TPoint> TWireObj::SegmentEnds(const TRect& r, int i) const
{
  return {Path.NodeIn(r, i), Path.NodeIn(r, i + 1)};
}

void TWireObj::SetDrawingPen(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, int)
{
  SetPenColor(0, canvas, view, mode);
  SetPenWidth(DrawingWidth > 1 ? DrawingWidth - 1 : DrawingWidth, canvas, view, mode);
  SetPenStyle(psSolid, canvas, view, mode);
}

void TWireObj::RegisterConnections(const TRect& rect, bool segments)
{
  TCircuitAnalysis* analysis = TCircuitAnalysis::Current();
  if (!analysis) return;
  // A wire being drawn leaves out its rubber-band node.
  const int last = Path.NodesAbsolute ? Path.NodeCount - 2 : Path.NodeCount - 1;
  bool h = false, v = false, prevH = false, prevV = false;
  for (int i = 0; i <= last; ++i) {
    const TPoint p = Path.NodeIn(rect, i);
    if (i < last) {
      const TPoint q = Path.NodeIn(rect, i + 1);
      prevH = h;
      prevV = v;
      h = Near(p.y, q.y);
      v = Near(p.x, q.x);
      if (segments) analysis->RegisterSegment(p, q);
    }
    if (segments) continue;
    // A node inside the wire counts twice where the wire turns.
    const bool twice = i > 0 && i < last && !(h == prevH && v == prevV && (h || v));
    const uint8_t d = h ? 1 : v ? 2 : 0;
    countedBox_ = counted_
                      ? TRect{std::min(countedBox_.left, p.x), std::min(countedBox_.top, p.y),
                              std::max(countedBox_.right, p.x), std::max(countedBox_.bottom, p.y)}
                      : TRect{p.x, p.y, p.x, p.y};
    counted_ = true;
    analysis->RegisterWireEnd(d, p);
    if (twice) analysis->RegisterWireEnd(d, p);
  }
}

} // namespace tsx
