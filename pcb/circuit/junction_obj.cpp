/*
 * Makes the dot that marks where wires meet, paints it and reports it to the connectivity
 * analysis. The meeting point itself is not kept: CreateAt spreads it into square bounds, and
 * RegisterJunctions takes the centre of the placed rectangle to get it back. The fill colour comes
 * from one query shared by all views, which SetJunctionColourQuery installs.
 */
#include "pcb/circuit/junction_obj.h"

#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "pcb/circuit/circuit_analysis.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/pcb_units.h"
#include "platform/canvas.h"

#include <utility>

namespace tsx {

namespace {
constexpr TColor Red = 0x000000FF;

TJunctionColourQuery& ColourQuery()
{
  static TJunctionColourQuery query;
  return query;
}
} // namespace

TJunctionColourQuery SetJunctionColourQuery(TJunctionColourQuery query)
{
  // After the swap the parameter holds the former query, so a caller can restore it later by
  // passing the result in again.
  std::swap(ColourQuery(), query);
  return query;
}

TColor JunctionColourOf(const TAfxDocumentView* view)
{
  return view && ColourQuery() ? ColourQuery()(*view) : Red;
}

std::unique_ptr<TWireJunctionObj> CreateJunctionAt(TPoint p)
{
  auto j = std::make_unique<TWireJunctionObj>();
  j->CreateAt(p);
  return j;
}

void TWireJunctionObj::CreateAt(TPoint p)
{
  // A dot at (100, 200) gets the bounds 80, 180, 120, 220, whose midpoint is that point again.
  CreateRect(
      {p.x - JunctionRadius, p.y - JunctionRadius, p.x + JunctionRadius, p.y + JunctionRadius});
  Layer = PinLayer;
}

void TWireJunctionObj::Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                            int)
{
  const TColor line = view ? view->LayerColours[size_t(CircuitLayer)] : 0;
  SetPenColor(line, canvas, view, mode);
  SetPenWidth(ThouToWidthUnits(JunctionPenThou), canvas, view, mode);
  SetPenStyle(psInsideFrame, canvas, view, mode);
  if (mode == dmNormal) {
    // The dot's own colour, not the layer's (the brush rule would give the layer's).
    canvas.SetBrushStyle(bsSolid);
    canvas.SetBrushColor(view ? JunctionColourOf(view) : 0);
  } else {
    SetBrushColor(clNone, canvas, view, mode);
  }
  canvas.Ellipse(r.left, r.top, r.right + 1, r.bottom + 1);
}

THandleSet TWireJunctionObj::GetHandles()
{
  return OutsideCornerHandles();
}

TPoint TWireJunctionObj::GetHandleDirection(THandleCode code)
{
  // Corner handles sit outside the corners, as a pin's do.
  return OutsideCornerHandleDirection(code);
}

void TWireJunctionObj::RegisterJunctions(const TRect& rect)
{
  // Outside an analysis there is no current one, and the dot registers nothing.
  if (TCircuitAnalysis* analysis = TCircuitAnalysis::Current())
    analysis->RegisterJunctionAt(this,
                                 {rect.left + rect.Width() / 2, rect.top + rect.Height() / 2});
}

} // namespace tsx
