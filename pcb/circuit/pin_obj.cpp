/*
 * Gives a component pin its records, drawing, corner handles, snapping and reaction to being
 * moved. The kind steers nearly all of it: shape, name, whether a number is drawn, which snap pass
 * answers and whether wires follow. The display settings and the show-pins action come through two
 * replaceable handlers held in function-local statics. New pins copy a shared default kind and
 * number, which callers change through the returned references.
 */
#include "pcb/circuit/pin_obj.h"

#include "drawing/text/text_style.h"
#include "framework/document/document.h"
#include "framework/document/drawing_state.h"
#include "framework/stream/stream_primitives.h"
#include "framework/view/document_view.h"
#include "framework/view/grid_snap.h"
#include "pcb/circuit/pin_dialogs.h"
#include "pcb/circuit/pin_followers.h"
#include "pcb/copper/pcb_layers.h"
#include "platform/canvas.h"
#include "platform/muldiv.h"

#include <cstdlib>
#include <utility>

namespace tsx {

namespace {

// The pin number's font and point size at 100 %.
constexpr const char* PinNumberFontName = "Arial";
constexpr int PinNumberPointSize = 6;

TPinDisplayQuery& DisplayQuery()
{
  static TPinDisplayQuery query;
  return query;
}

TShowPinsHandler& ShowPinsHandler()
{
  static TShowPinsHandler handler;
  return handler;
}

TPoint CentreOf(const TRect& r)
{
  // Half the width is truncated before the left edge is added: edges 10 and 15 give 5 / 2 + 10 =
  // 12. Centre and NotifyMoved share this rounding, so a pin's centre comes out the same in both.
  return {r.Width() / 2 + r.left, r.Height() / 2 + r.top};
}

// Whether a pin in a symbol is shown, by the view's inside-symbol switches for its kind.
bool ShownInsideSymbol(const TPinDisplay& d, uint8_t kind)
{
  if (!d.ShowPinsInsideSymbols) return false;
  if (IsCircuitPinKind(kind)) return d.ShowCircuitPinsInside;
  if (kind == pkPcb) return d.ShowPcbPinsInside;
  if (kind == pkOrigin) return d.ShowOriginPinsInside;
  // A system-block pin ends here, so inside a symbol it stays hidden whatever the switches say.
  return false;
}

} // namespace

bool IsCircuitPinKind(uint8_t kind)
{
  // The kinds are named one by one because pkPower (5) comes after pkPcb (3) and pkOrigin (4); a
  // range test reaching it would take those in too.
  return kind == pkInput || kind == pkOutput || kind == pkInputOutput || kind == pkPower;
}

bool IsNumberedPinKind(uint8_t kind)
{
  return kind != pkOrigin && kind != pkSystemBlock;
}

uint8_t& DefaultPinKind()
{
  static uint8_t kind = pkPcb;
  return kind;
}

int16_t& DefaultPinNumber()
{
  static int16_t number = 1;
  return number;
}

TPinDisplayQuery SetPinDisplayQuery(TPinDisplayQuery query)
{
  return std::exchange(DisplayQuery(), std::move(query));
}

TPinDisplay PinDisplayOf(const TAfxDocumentView* view)
{
  // The view is tested first because the query takes a reference. A null view gets the default
  // settings even when a query is installed.
  if (!view || !DisplayQuery()) return {};
  return DisplayQuery()(*view);
}

TShowPinsHandler SetShowPinsHandler(TShowPinsHandler handler)
{
  return std::exchange(ShowPinsHandler(), std::move(handler));
}

void TurnOnShowPins(TAfxDocumentView& view)
{
  if (ShowPinsHandler()) ShowPinsHandler()(view);
}

std::unique_ptr<TPinObj> CreatePinAt(TPoint p)
{
  auto pin = std::make_unique<TPinObj>();
  // Placed at (100, 200), the bounds run from (70, 170) to (130, 230), so Centre gives back
  // exactly p.
  pin->CreateRect({p.x - PinHalfSize, p.y - PinHalfSize, p.x + PinHalfSize, p.y + PinHalfSize});
  pin->Layer = PinLayer;
  pin->PinNumber = DefaultPinNumber();
  pin->PinKind = DefaultPinKind();
  return pin;
}

void SetPinKindAndNumber(TPinObj& pin, uint8_t kind, int16_t number)
{
  pin.PinKind = kind;
  pin.PinNumber = number;
  if (pin.GroupMember) return;
  if (pin.Document) pin.Document->SetModified();
  pin.Invalidate();
}

TPoint TPinObj::Centre() const
{
  return CentreOf(Bounds);
}

// --- Records ---

void TPinObj::ReadPinFields(TStream& s)
{
  PinKind = ReadStreamByte(s);
  // The number travels as an unsigned word and the cast restores its sign: -1 is written as 65535
  // and read back as -1.
  PinNumber = int16_t(ReadStreamWord(s));
  // The kind picks the shape and the name; a kind no pin has makes no pin. Numbers are only
  // shown, so any number is kept as the file has it.
  if (PinKind >= PinKindCount) throw EAfxFileLoadFailed();
}

void TPinObj::WritePinFields(TStream& s) const
{
  // Kind, then number, after the base class's part: ReadPinFields reads in this same order, for
  // stored records and copies alike, so a change here must be made there too.
  WriteStreamByte(s, PinKind);
  WriteStreamWord(s, uint16_t(PinNumber));
}

void TPinObj::Load(TStream& s)
{
  TAfxDocumentObj::Load(s);
  ReadPinFields(s);
}

void TPinObj::Store(TStream& s)
{
  TAfxDocumentObj::Store(s);
  WritePinFields(s);
}

void TPinObj::StoreCopy(TStream& s)
{
  TAfxDocumentObj::StoreCopy(s);
  WritePinFields(s);
}

void TPinObj::LoadCopy(TStream& s)
{
  TAfxDocumentObj::LoadCopy(s);
  ReadPinFields(s);
}

// --- Drawing ---

void TPinObj::Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r, int)
{
  const bool special = PinKind == pkOrigin || PinKind == pkSystemBlock;
  // In a plain group an origin or system-block pin draws nothing; as a symbol's member it goes on
  // to the switches below.
  if (GroupMember && !SymbolMember && special) return;
  const TPinDisplay display = PinDisplayOf(view);
  SetPenColor(display.PinColour, canvas, view, mode);
  SetPenWidth(0, canvas, view, mode);
  SetPenStyle(psInsideFrame, canvas, view, mode);
  SetBrushStyle(bsClear, canvas, view, mode);
  SetBrushColor(clNone, canvas, view, mode);
  if (!display.ShowPins) return;
  if (SymbolMember && !ShownInsideSymbol(display, PinKind)) return;

  const int w = r.Width(), h = r.Height();
  // The cross and the circle are inset by a fifth on each side: a 60 wide rectangle leaves 12 free
  // left and right and 36 between. Below 5 wide the inset is 0.
  const TRect inner{r.left + w / 5, r.top + h / 5, r.right - w / 5, r.bottom - h / 5};
  switch (PinKind) {
  case pkPcb:
    canvas.MoveTo(inner.left, inner.top);
    canvas.LineTo(inner.right, inner.bottom);
    canvas.MoveTo(inner.right, inner.top);
    canvas.LineTo(inner.left, inner.bottom);
    break;
  case pkOrigin: {
    // Ordered first, so that the + 1 below extends the right and bottom edges, which the ellipse
    // call excludes, even if the rectangle arrives mirrored.
    const TRect e = NormalizeRect(inner);
    canvas.Ellipse(e.left, e.top, e.right + 1, e.bottom + 1);
    canvas.MoveTo(r.left, r.top + h / 2);
    canvas.LineTo(r.right, r.top + h / 2);
    canvas.MoveTo(r.left + w / 2, r.top);
    canvas.LineTo(r.left + w / 2, r.bottom);
    break;
  }
  case pkSystemBlock:
    canvas.Rectangle(r.left, r.top, r.right, r.bottom);
    break;
  default:
    canvas.Rectangle(r.left, r.top, r.right + 1, r.bottom + 1);
    break;
  }

  if (!display.ShowPinNumbers || mode != dmNormal || special) return;
  const auto& ds = DrawingState();
  // The text grows with the zoom: 6 points at 200 % become 12. When printing, the print scale
  // replaces the zoom altogether.
  int size = MulDiv(PinNumberPointSize, view ? view->Zoom : 100, 100);
  if (ds.Printing)
    size = MulDiv(PinNumberPointSize, ds.PrintScale.numerator, ds.PrintScale.denominator);
  TFont font = TextFont(PinNumberFontName, size, 0, ScreenPixelsPerInch);
  // Taken from the pen rather than from display.PinColour, so the number matches the shape as
  // SetPenColor set it for this view and mode.
  font.color = canvas.Pen().color;
  canvas.SetFont(font);
  canvas.SetBkMode(bkTransparent);
  // The alignment outlives this call on the canvas, so it is saved here and put back after the
  // text.
  const int oldAlign = canvas.State().textAlign;
  const std::string text = std::to_string(PinNumber);
  if (PinKind == pkPcb) {
    canvas.SetTextAlign(taCenter | taTop);
    // Centred two thirds across and one pin height above the top: for a 30 by 30 pin that is left
    // + 20, top - 30. The other numbered kinds start a quarter width beyond the right edge
    // instead.
    canvas.TextOut(r.left + MulDiv(w, 2, 3), r.top - h, text);
  } else {
    canvas.SetTextAlign(taLeft | taTop);
    canvas.TextOut(r.right + MulDiv(w, 1, 4), r.top - h, text);
  }
  canvas.SetTextAlign(oldAlign);
}

// --- Handles and snapping ---

THandleSet OutsideCornerHandles()
{
  return {hcBottomRight, hcBottomLeft, hcTopRight, hcTopLeft};
}

THandleSet TPinObj::GetHandles()
{
  return OutsideCornerHandles();
}

TPoint TPinObj::GetHandleDirection(THandleCode code)
{
  return OutsideCornerHandleDirection(code);
}

TPoint OutsideCornerHandleDirection(THandleCode code)
{
  // With a handle size of 7 the offset is 6, so the bottom right handle moves by (6, 6) and the
  // top left by (-6, -6).
  const int s = DocState().HandleSize - 1;
  switch (code) {
  case hcBottomRight:
    return {s, s};
  case hcBottomLeft:
    return {-s, s};
  case hcTopRight:
    return {s, -s};
  case hcTopLeft:
    return {-s, -s};
  default:
    return {0, 0};
  }
}

std::string TPinObj::GetKindName()
{
  const std::string n = "[" + std::to_string(PinNumber) + "]";
  switch (PinKind) {
  case pkInput:
    return "Input Pin " + n;
  case pkOutput:
    return "Output Pin " + n;
  case pkInputOutput:
    return "Input/Output Pin " + n;
  case pkPcb:
    return "Pin " + n;
  case pkOrigin:
    return "Pin [Symbol Origin]";
  case pkPower:
    return "Power/Ground Pin " + n;
  case pkSystemBlock:
    return "Pin [System Block Connection]";
  default:
    return "Pin";
  }
}

void TPinObj::EditItem()
{
  ShowPinDialog();
}

bool TPinObj::SnapToCentre(TAfxDocumentView* view, TPoint& p, int reach) const
{
  // With a view, the centre is first put on the fine grid, so both the distance test and the
  // resulting point use the grid position, which may differ from the true centre.
  const TPoint c = view ? SnapPointToFineGrid(Centre(), *view) : Centre();
  // The reach is a square and includes its edge: with reach 40 and a centre at x 1000, 1040 still
  // snaps and 1041 does not. On failure p stays unchanged.
  if (std::abs(p.x - c.x) > reach || std::abs(p.y - c.y) > reach) return false;
  p = c;
  return true;
}

bool TPinObj::SnapToNearPoint(TAfxDocumentView* view, TPoint& p, int, std::string&, int)
{
  return PinKind != pkSystemBlock && SnapToCentre(view, p, PinSnapDistance);
}

bool TPinObj::SnapToFarPoint(TAfxDocumentView* view, TPoint& p, int, std::string&, int)
{
  return PinKind == pkSystemBlock && SnapToCentre(view, p, PinFarSnapDistance);
}

void TPinObj::NotifyMoved(const TRect& oldRect, const TRect& newRect, TAfxDocumentView* view)
{
  // Only circuit pins pull wires along. A resize that keeps the centre moves none, since
  // FollowMovedPin returns when both centres are equal.
  if (!IsCircuitPin()) return;
  FollowMovedPin(*this, CentreOf(oldRect), CentreOf(newRect), view);
}

} // namespace tsx
