/*
 * Paints, hit-tests, stores and captions the board rectangle, and keeps three replaceable
 * callbacks for choices made elsewhere. Draw and HitTest both ask whether the backdrop layer is
 * visible and, if it is hidden, turn to BoardMarkLayer, so a click is judged by the same layer
 * that carries the marks. The four border flags are stored in unturned order, and Draw reads them
 * through DrawnSides. SetReferenceRect and NotifyMoved share the BoardResized flag in the PCB
 * defaults: the first clears it, the second sets it.
 */
#include "pcb/copper/board_outline.h"

#include "framework/document/document.h"
#include "framework/document/drawing_state.h"
#include "framework/stream/stream_primitives.h"
#include "framework/view/document_view.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/pcb_units.h"
#include "platform/canvas.h"
#include "platform/canvas_metafile.h"
#include "platform/muldiv.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tsx {

namespace {

// A static inside a function is built on first use, so a setter called during another file's
// static initialisation still finds a constructed object. The two accessors below rely on the same
// rule.
TCoordMetricQuery& MetricQuery()
{
  static TCoordMetricQuery query;
  return query;
}
TPrintSoftenQuery& SoftenQuery()
{
  static TPrintSoftenQuery query;
  return query;
}
TBoardDialogHandler& DialogHandler()
{
  static TBoardDialogHandler handler;
  return handler;
}

// Each of red, green and blue lightened by this much, at most 255, when printing softened.
constexpr int SoftenStep = 160;
// The band along the edge, beyond the hit width, in which a pass other than the backdrop's hits.
constexpr int EdgeBand = 40;
// Border pens are this many width units wide.
constexpr int BorderPenWidth = 2;

// The passes the outline is drawn in: backdrop, back silk, both copper sides, through, front
// silk, and the every-layer pass of groups and drag outlines.
constexpr int BoardPasses[] = {BackdropLayer, BackSilkLayer,  SolderLayer, ComponentLayer,
                               ThroughLayer,  FrontSilkLayer, AllLayers};
// The tick marks go on the first visible of these when the backdrop is hidden.
constexpr int MarkLayers[] = {SolderLayer, ComponentLayer, ThroughLayer, FrontSilkLayer,
                              BackSilkLayer};

// Works on the three low bytes one by one, so a carry cannot spill into the next channel, and
// drops the top byte. For 0x00804020 the bytes 0x20, 0x40 and 0x80 become 192, 224 and 255 (288
// capped), which gives 0x00FFE0C0.
TColor Softened(TColor c)
{
  const auto lift = [](TColor v) { return TColor(std::min<int>(int(v & 0xFF) + SoftenStep, 255)); };
  return lift(c) | (lift(c >> 8) << 8) | (lift(c >> 16) << 16);
}

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2)
{
  const TPoint points[] = {{x1, y1}, {x2, y2}};
  TAfxDocumentObj::DrawPolyline(points, 2, canvas);
}

// "100.0" from 1000 tenths, "3.94" from 394 hundredths: the last digits after the point.
std::string DecimalText(int32_t value, int digits)
{
  const int32_t scale = digits == 1 ? 10 : 100;
  // The sign is split off first because -5 tenths divided by 10 is 0, which would lose the minus;
  // this way the text is "-0.5".
  const int32_t v = std::abs(value);
  std::string fraction = std::to_string(v % scale);
  // Puts back the leading zeros that to_string leaves out: 305 hundredths has the remainder 5,
  // which must read "3.05" and not "3.5".
  fraction.insert(0, size_t(digits) - fraction.size(), '0');
  return (value < 0 ? "-" : "") + std::to_string(v / scale) + "." + fraction;
}

} // namespace

TCoordMetricQuery SetCoordMetricQuery(TCoordMetricQuery query)
{
  return std::exchange(MetricQuery(), std::move(query));
}
TPrintSoftenQuery SetPrintSoftenQuery(TPrintSoftenQuery query)
{
  return std::exchange(SoftenQuery(), std::move(query));
}
TBoardDialogHandler SetBoardDialogHandler(TBoardDialogHandler handler)
{
  return std::exchange(DialogHandler(), std::move(handler));
}

std::unique_ptr<TBoardObj> CreateVazarAdiro(const TRect& r)
{
  // A fresh TBoardObj has all its edges off, so the flags are switched on here; otherwise the new
  // board would show its fill but no border.
  auto board = std::make_unique<TBoardObj>();
  board->CreateRect(r);
  board->Layer = AllLayers;
  board->LeftBorder = board->TopBorder = board->RightBorder = board->BottomBorder = true;
  return board;
}

// The four bytes follow the base record in the order left, top, right, bottom, and any non-zero
// byte counts as on. Store must keep the same order and count, since nothing in the record marks
// the fields.
void TBoardObj::Load(TStream& s)
{
  TAfxDocumentObj::Load(s);
  LeftBorder = ReadStreamByte(s) != 0;
  TopBorder = ReadStreamByte(s) != 0;
  RightBorder = ReadStreamByte(s) != 0;
  BottomBorder = ReadStreamByte(s) != 0;
}

void TBoardObj::Store(TStream& s)
{
  TAfxDocumentObj::Store(s);
  WriteStreamByte(s, LeftBorder);
  WriteStreamByte(s, TopBorder);
  WriteStreamByte(s, RightBorder);
  WriteStreamByte(s, BottomBorder);
}

// Adds the same four bytes as Store, but after the base class's copy record, so only LoadCopy is
// its counterpart.
void TBoardObj::StoreCopy(TStream& s)
{
  TAfxDocumentObj::StoreCopy(s);
  WriteStreamByte(s, LeftBorder);
  WriteStreamByte(s, TopBorder);
  WriteStreamByte(s, RightBorder);
  WriteStreamByte(s, BottomBorder);
}

void TBoardObj::LoadCopy(TStream& s)
{
  TAfxDocumentObj::LoadCopy(s);
  LeftBorder = ReadStreamByte(s) != 0;
  TopBorder = ReadStreamByte(s) != 0;
  RightBorder = ReadStreamByte(s) != 0;
  BottomBorder = ReadStreamByte(s) != 0;
}

TBoardObj::TDrawnSides TBoardObj::DrawnSides() const
{
  // Only the low two bits count, so five quarter turns are handled as one.
  switch (QuarterTurns & 3) {
  case 1:
    return {TopBorder, LeftBorder, BottomBorder, RightBorder};
  case 2:
    return {RightBorder, BottomBorder, LeftBorder, TopBorder};
  case 3:
    return {BottomBorder, RightBorder, TopBorder, LeftBorder};
  default:
    return {LeftBorder, TopBorder, RightBorder, BottomBorder};
  }
}

int BoardMarkLayer(const TAfxDocumentView& view)
{
  // The order of the list decides: with the solder layer hidden and both the component and through
  // layers visible, the component layer is chosen.
  for (int layer : MarkLayers)
    if (view.IsLayerVisible(layer)) return layer;
  return -1;
}

// Membership comes from the list of passes and not from the object's Layer field. Without a view
// the class filter is skipped and the list alone decides.
bool TBoardObj::IsOnLayer(TAfxDocumentView* view, int layer)
{
  if (view && !view->ShowsClass(ClassType())) return false;
  return std::find(std::begin(BoardPasses), std::end(BoardPasses), layer) != std::end(BoardPasses);
}

void TBoardObj::Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& rect,
                     int layer)
{
  // Colours and layer visibility both come from the view, so nothing can be drawn without one.
  if (!view) return;
  // A rectangle still being dragged may have its corners crossed; it is put in order for metafile
  // canvases only, and other canvases get the corners as passed.
  const TRect r = dynamic_cast<TMetafileCanvas*>(&canvas) ? NormalizeRect(rect) : rect;
  const int L = r.left, T = r.top, R = r.right, B = r.bottom;
  const TDrawnSides sides = DrawnSides();

  if (layer == BackdropLayer || (layer == AllLayers && mode == dmDragOutline)) {
    // A clear pen keeps the fill from getting an outline of its own; the edges are drawn
    // separately below, and only for the sides switched on.
    SetPenColor(0, canvas, view, mode);
    SetPenWidth(0, canvas, view, mode);
    SetPenStyle(psClear, canvas, view, mode);
    SetBrushStyle(bsSolid, canvas, view, mode);
    SetBrushColor(view->LayerColours[BackdropLayer], canvas, view, mode);
    const bool soften = !SoftenQuery() || SoftenQuery()();
    // The brush style is read back from the canvas, so the lighter colour is applied only if the
    // brush really ended up solid in this mode.
    if (DrawingState().Printing && soften && canvas.Brush().style == bsSolid)
      canvas.SetBrushColor(Softened(view->LayerColours[BackdropLayer]));
    canvas.Rectangle(L, T, R, B);
    // Drag outlines and other special modes stop at the filled rectangle; borders belong to normal
    // drawing.
    if (mode != dmNormal) return;
    SetPenColor(0, canvas, view, mode);
    SetPenWidth(BorderPenWidth, canvas, view, mode);
    SetPenStyle(psSolid, canvas, view, mode);
    // Right and bottom lie just outside the rectangle, so the far edges run at R - 1 and B - 1: a
    // board from 0 to 100 has its right edge at 99.
    if (sides.left) Line(canvas, L, T, L, B - 1);
    if (sides.top) Line(canvas, L, T, R - 1, T);
    if (sides.right) Line(canvas, R - 1, T, R - 1, B - 1);
    if (sides.bottom) Line(canvas, L, B - 1, R - 1, B - 1);
    return;
  }

  // The marks stand in for a hidden backdrop and are drawn in one layer's pass only, so they are
  // not painted again in the passes of the other visible layers.
  if (view->IsLayerVisible(BackdropLayer) || layer != BoardMarkLayer(*view)) return;
  SetPenColor(0, canvas, view, mode);
  SetPenWidth(0, canvas, view, mode);
  SetPenStyle(psSolid, canvas, view, mode);
  // Marks are an eighth of the shorter side. A board of 800 by 400 gives min(100, 50) = 50, so
  // with its top at 0 the left side gets marks at 0 to 50, 150 to 250 and 399 back to 349. The
  // absolute values allow for crossed corners, where a width or height is negative.
  const int m = std::min(std::abs(MulDiv(R - L, 1, 8)), std::abs(MulDiv(B - T, 1, 8)));
  const int cx = (R - L) / 2 + L, cy = (B - T) / 2 + T;
  if (sides.left) {
    Line(canvas, L, T, L, T + m);
    Line(canvas, L, cy - m, L, cy + m);
    Line(canvas, L, B - 1, L, B - m - 1);
  }
  if (sides.top) {
    Line(canvas, L, T, L + m, T);
    Line(canvas, cx - m, T, cx + m, T);
    Line(canvas, R - 1, T, R - m - 1, T);
  }
  if (sides.right) {
    Line(canvas, R - 1, T, R - 1, T + m);
    Line(canvas, R - 1, cy - m, R - 1, cy + m);
    Line(canvas, R - 1, B - 1, R - 1, B - m - 1);
  }
  if (sides.bottom) {
    Line(canvas, L, B - 1, L + m, B - 1);
    Line(canvas, cx - m, B - 1, cx + m, B - 1);
    Line(canvas, R - 1, B - 1, R - m - 1, B - 1);
  }
}

THandleCode TBoardObj::HitTest(TPoint p, const TRect& r, TAfxDocumentView* view, bool handles,
                               int layer)
{
  // Handle hits are left wholly to the base class; the layer rules below apply to the body only.
  if (handles) return TAfxDocumentObj::HitTest(p, r, view, handles, layer);
  const int w = GetHitWidth(view);
  if (!PtInRect(InflateRect(r, w, w), p)) return HitOutside;
  // Outside the backdrop pass only a band along the edge can be hit, so objects lying on the board
  // stay reachable. With a hit width of 5 the inner rectangle starts 45 units in, and points
  // inside it miss.
  if (layer != BackdropLayer && PtInRect(InflateRect(r, -(w + EdgeBand), -(w + EdgeBand)), p))
    return HitOutside;
  if (view) {
    // With the backdrop visible only its own pass may hit; with it hidden only the mark layer's
    // pass may. If there is no mark layer, or no view, the geometry above decides alone.
    if (view->IsLayerVisible(BackdropLayer)) {
      if (layer != BackdropLayer) return HitOutside;
    } else if (const int mark = BoardMarkLayer(*view); mark >= 0 && layer != mark) {
      return HitOutside;
    }
  }
  return HitInside;
}

void TBoardObj::EditItem()
{
  if (DialogHandler()) DialogHandler()();
}

void TBoardObj::SetReferenceRect(const TRect& r)
{
  // Clears the flag for a new move, after which NotifyMoved sets it only on a change of size.
  TAfxDocumentObj::SetReferenceRect(r);
  PcbDefaults().BoardResized = false;
}

void TBoardObj::NotifyMoved(const TRect& oldRect, const TRect& newRect, TAfxDocumentView* view)
{
  TAfxDocumentObj::NotifyMoved(oldRect, newRect, view);
  // Compares sizes and not positions: shifting a 100 by 80 board leaves the flag alone, stretching
  // it to 120 by 80 sets it. The flag is never cleared here, so a later plain move does not undo
  // it.
  if (newRect.Width() != oldRect.Width() || newRect.Height() != oldRect.Height())
    PcbDefaults().BoardResized = true;
}

bool BoardSizeCaption(const TBoardObj& board, std::string& text, size_t maxLength)
{
  const int w = board.Bounds.Width(), h = board.Bounds.Height();
  const bool metric = MetricQuery() && MetricQuery()();
  if (metric) {
    text = "Board (" + DecimalText(DocUnitsToTenthsMm(w), 1) + "mm by " +
           DecimalText(DocUnitsToTenthsMm(h), 1) + "mm)";
  } else {
    text = "Board (" + DecimalText(DocUnitsToHundredthsInch(w), 2) + "\" by " +
           DecimalText(DocUnitsToHundredthsInch(h), 2) + "\")";
  }
  // The cut is by character count alone and may fall inside a number: with a maxLength of 10,
  // "Board (100.0mm by" ends as "Board (100".
  if (text.size() > maxLength) text.resize(maxLength);
  return true;
}

} // namespace tsx
