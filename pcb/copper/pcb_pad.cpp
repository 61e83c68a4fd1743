/*
 * Keeps a pad's size in thou, turns it into document bounds about a fixed centre, and creates,
 * stores, turns, snaps and draws the pad. Creation and SetPadAttributes both go through
 * BoundsFromSize, which reads the stored size and orientation, so those fields must be set first.
 * File and copy records share one pair of field routines and so hold the same pad fields in the
 * same order. Draw handles one layer per call, setting pen and brush before it passes the hole
 * layer to DrawHole and the pad's layer to DrawShape. The show-pads query and dialog handler are
 * program-wide slots that may be empty.
 */
#include "pcb/copper/pcb_pad.h"

#include "framework/document/document.h"
#include "framework/document/drawing_state.h"
#include "framework/stream/stream_primitives.h"
#include "framework/view/document_view.h"
#include "framework/view/grid_snap.h"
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

// A local static is built on first use, so a handler can be installed during start-up whatever the
// order in which files initialise.
TShowPadsQuery& ShowPadsQuery()
{
  static TShowPadsQuery query;
  return query;
}
TPadDialogHandler& PadDialogHandler()
{
  static TPadDialogHandler handler;
  return handler;
}

// On screen a hole is drawn at 90 % of its size; printed where holes cannot show in their own
// colour, at 60 %.
constexpr int ScreenHolePercent = 90;
constexpr int PrintedHiddenHolePercent = 60;
// A shape at least this many pixels across and of odd size loses its first pixel row or column,
// so that it centres on the hole.
constexpr int EvenShapeMinimum = 8;

// Orientation after a quarter turn, a half turn and the flips.
constexpr uint8_t TurnedLeft[4] = {3, 2, 0, 1};
// Each table is indexed by the present orientation. A rounded end at the top (0) goes to the left
// (3) on a left turn, and TurnedRight[3] brings it back to 0.
constexpr uint8_t TurnedRight[4] = {2, 3, 1, 0};
constexpr uint8_t TurnedHalf[4] = {1, 0, 3, 2};
constexpr uint8_t FlippedX[4] = {0, 1, 3, 2};
constexpr uint8_t FlippedY[4] = {1, 0, 2, 3};

bool LaysWidthAlongX(uint8_t orientation)
{
  return orientation < 2;
}

} // namespace

const char* PadStyleName(uint8_t style)
{
  // The style is the index, so the order must follow TPadStyle.
  static const char* const names[PadStyleCount] = {"Round", "Square", "Squashed", "Edge Connector",
                                                   "Surface Mount"};
  return style < PadStyleCount ? names[style] : "";
}

TShowPadsQuery SetShowPadsQuery(TShowPadsQuery query)
{
  return std::exchange(ShowPadsQuery(), std::move(query));
}
TPadDialogHandler SetPadDialogHandler(TPadDialogHandler handler)
{
  return std::exchange(PadDialogHandler(), std::move(handler));
}

TPoint TPCBPadObj::Centre() const
{
  return {Bounds.Width() / 2 + Bounds.left, Bounds.Height() / 2 + Bounds.top};
}

TRect TPCBPadObj::BoundsFromSize(const TRect& r) const
{
  const bool alongX = LaysWidthAlongX(Orientation);
  const int w = ThouToDocUnits(alongX ? Width : Height);
  const int h = ThouToDocUnits(alongX ? Height : Width);
  // For 1250 by 625 thou at orientation 0, w is 1142 and h is 571. The box runs from c.y - 285 to
  // c.y + 286, and halving 571 again gives 285, so Centre still returns c. Unless ClampRect moves
  // an edge, repeated resizing does not make the pad creep.
  const TPoint c{r.Width() / 2 + r.left, r.Height() / 2 + r.top};
  const int left = c.x - w / 2, top = c.y - h / 2;
  return ClampRect({left, top, left + w, top + h});
}

void TPCBPadObj::CreatePadAt(TPoint p)
{
  // The empty rectangle only marks the centre; SetPadAttributes grows it about p.
  CreateRect({p.x, p.y, p.x, p.y});
  const auto& d = PcbDefaults();
  Layer = d.PlacementView
              ? DefaultLayerForClass(TPCBPadObj::StaticClass(), d.PlacementView->CurrentLayer)
              : ThroughLayer;
  // Must precede SetPadAttributes, whose bounds depend on which way the width lies.
  Orientation = 0;
  SetPadAttributes(true, d.DefaultPadStyle, d.DefaultPadWidth, d.DefaultPadHeight, d.DefaultPadHole,
                   d.DefaultPadHasHole);
}

void TPCBPadObj::SetPadAttributes(bool initial, uint8_t style, int16_t width, int16_t height,
                                  int16_t hole, bool hasHole)
{
  if (!initial) Invalidate();
  // Compared before the fields are overwritten. Setting the same values again leaves the
  // document's modified state alone.
  const bool changed =
      style != Style || width != Width || height != Height || hole != Hole || hasHole != HasHole;
  if (changed && Document) Document->SetModified();
  Style = style;
  Width = width;
  Height = height;
  Hole = hole;
  HasHole = hasHole;
  // The new size must already be stored, because BoundsFromSize reads the members; Bounds supplies
  // only the centre.
  const TRect r = BoundsFromSize(Bounds);
  if (initial) {
    Bounds = r;
    return;
  }
  SetBounds(r, ActiveDocumentView());
  Invalidate();
}

void TPCBPadObj::ReadPadFields(TStream& s)
{
  // The order must match WritePadFields. Sizes pass through unsigned words, so a stored -1 comes
  // back as -1 and is refused below, while 0 is accepted. The members are already overwritten when
  // the check throws.
  Style = ReadStreamByte(s);
  Width = int16_t(ReadStreamWord(s));
  Height = int16_t(ReadStreamWord(s));
  Hole = int16_t(ReadStreamWord(s));
  HasHole = ReadStreamByte(s) != 0;
  Orientation = ReadStreamByte(s);
  // Styles and orientations pick the shape to draw; negative or huge sizes make no pad.
  const auto size = [](int16_t v) { return v >= 0 && v <= MaxPadSizeThou; };
  if (Style >= PadStyleCount || Orientation >= PadOrientationCount || !size(Width) ||
      !size(Height) || !size(Hole))
    throw EAfxFileLoadFailed();
}

void TPCBPadObj::WritePadFields(TStream& s) const
{
  WriteStreamByte(s, Style);
  WriteStreamWord(s, uint16_t(Width));
  WriteStreamWord(s, uint16_t(Height));
  WriteStreamWord(s, uint16_t(Hole));
  WriteStreamByte(s, HasHole);
  WriteStreamByte(s, Orientation);
}

void TPCBPadObj::Load(TStream& s)
{
  TAfxDocumentObj::Load(s);
  ReadPadFields(s);
}

void TPCBPadObj::Store(TStream& s)
{
  TAfxDocumentObj::Store(s);
  WritePadFields(s);
}

void TPCBPadObj::StoreCopy(TStream& s)
{
  TAfxDocumentObj::StoreCopy(s);
  WritePadFields(s);
}

void TPCBPadObj::LoadCopy(TStream& s)
{
  TAfxDocumentObj::LoadCopy(s);
  ReadPadFields(s);
}

bool TPCBPadObj::IsOnLayer(TAfxDocumentView* view, int layer)
{
  // Answers true even for a pad without a hole; Draw then draws nothing on that layer.
  return TAfxDocumentObj::IsOnLayer(view, layer) || layer == HoleLayer;
}

THandleSet TPCBPadObj::GetHandles()
{
  return {hcTopLeft, hcTopRight, hcBottomLeft, hcBottomRight};
}

TPoint TPCBPadObj::GetHandleDirection(THandleCode code)
{
  // Just outside the pad's corners.
  const int g = DocState().HandleSize - 1;
  switch (code) {
  case hcTopLeft:
    return {-g, -g};
  case hcTopRight:
    return {g, -g};
  case hcBottomLeft:
    return {-g, g};
  case hcBottomRight:
    return {g, g};
  default:
    return TAfxDocumentObj::GetHandleDirection(code);
  }
}

void TPCBPadObj::EditItem()
{
  if (PadDialogHandler()) PadDialogHandler()();
}

bool TPCBPadObj::SnapToNearPoint(TAfxDocumentView* view, TPoint& p, int, std::string&, int)
{
  if (!view) return false;
  // The snapped centre is both the test point and the result, so p lands on the fine grid even
  // when the true centre lies off it.
  const TPoint c = SnapPointToFineGrid(Centre(), *view);
  // The catch area is a square: 40 away on both axes still snaps, 41 on either does not. A miss
  // leaves p untouched.
  if (std::abs(c.x - p.x) > PadSnapDistance || std::abs(c.y - p.y) > PadSnapDistance) return false;
  p = c;
  return true;
}

void TPCBPadObj::RotateLeft()
{
  TAfxDocumentObj::RotateLeft();
  // The mask keeps the index inside the four-entry table.
  Orientation = TurnedLeft[Orientation & 3];
}

void TPCBPadObj::RotateRight()
{
  TAfxDocumentObj::RotateRight();
  Orientation = TurnedRight[Orientation & 3];
}

void TPCBPadObj::Rotate180()
{
  TAfxDocumentObj::Rotate180();
  Orientation = TurnedHalf[Orientation & 3];
}

void TPCBPadObj::Flip(bool flipX, bool flipY)
{
  TAfxDocumentObj::Flip(flipX, flipY);
  // Flipping both ways applies both tables and equals a half turn: 0 stays 0 and then becomes 1,
  // as in TurnedHalf.
  if (flipX) Orientation = FlippedX[Orientation & 3];
  if (flipY) Orientation = FlippedY[Orientation & 3];
}

void TPCBPadObj::NotifyMoved(const TRect& oldRect, const TRect& newRect, TAfxDocumentView* view)
{
  // Both centres are halved as in Centre(), so they match the point on which tracks and net ends
  // were placed.
  const TPoint oldCentre{oldRect.Width() / 2 + oldRect.left, oldRect.Height() / 2 + oldRect.top};
  const TPoint newCentre{newRect.Width() / 2 + newRect.left, newRect.Height() / 2 + newRect.top};
  FollowMovedPad(*this, oldCentre, newCentre, view);
}

void TPCBPadObj::Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                      int layer)
{
  if (!view) return;
  SetPenColor(0, canvas, view, mode);
  SetPenWidth(0, canvas, view, mode);
  // Without a pen the shapes are filled areas only, and their size comes from the rectangles
  // alone.
  SetPenStyle(psClear, canvas, view, mode);
  SetBrushStyle(bsSolid, canvas, view, mode);
  SetBrushColor(0, canvas, view, mode);
  // Holes are handled before the show-pads query, so hiding the pads does not hide them. Modes
  // other than dmNormal draw no hole.
  if (layer == HoleLayer) {
    if (mode == dmNormal && HasHole && Hole > 0) DrawHole(canvas, *view, r);
    return;
  }
  const bool showPads = !ShowPadsQuery() || ShowPadsQuery()(*view);
  if (showPads && (layer == Layer || layer == AllLayers)) DrawShape(canvas, *view, mode, r);
}

void TPCBPadObj::DrawHole(TCanvas& canvas, TAfxDocumentView& view, const TRect& r)
{
  const auto& ds = DrawingState();
  // Rounding the extent up to even matches the row or column that DrawShape drops. A pad 41 pixels
  // wide gives 42 / 2 = 21; DrawShape starts one pixel in and spans 40, so its middle is also at
  // 21.
  const TPoint c{((r.right - r.left + 1) & ~1) / 2 + r.left,
                 ((r.bottom - r.top + 1) & ~1) / 2 + r.top};
  const int units = ThouToWidthUnits(Hole);
  int dx, dy;
  if (ds.Printing) {
    const int d0 = HasVisibleHoleColour(view) ? MulDiv(units, 100, 100)
                                              : MulDiv(units, PrintedHiddenHolePercent, 100);
    // Printed as pen widths are: through the resolution ratios and the print scale.
    const auto printed = [&](const TRatio& ratio) {
      // The factor 10 turns width units back into document units. The two axes are scaled
      // separately because their resolution ratios may differ.
      return MulDiv(MulDiv(d0, ratio.numerator * 10, ratio.denominator), ds.PrintScale.numerator,
                    ds.PrintScale.denominator);
    };
    dx = printed(ds.ResolutionRatioX);
    dy = printed(ds.ResolutionRatioY);
  } else {
    // A hole of 20 width units is 18 pixels at zoom 100 and 36 at zoom 200.
    dx = dy = MulDiv(MulDiv(units, ScreenHolePercent, 100), view.Zoom, 100);
  }
  // Even diameters leave equal halves on both sides of the centre.
  dx &= ~1;
  dy &= ~1;
  // On screen a hole that shrinks to 2 pixels or less is left out; in print it is still drawn.
  if (std::min(dx, dy) <= 2 && !ds.Printing) return;
  const int left = c.x - dx / 2, top = c.y - dy / 2;
  canvas.Ellipse(left, top, left + dx + 1, top + dy + 1);
}

void TPCBPadObj::DrawShape(TCanvas& canvas, TAfxDocumentView&, uint8_t, const TRect& rect)
{
  const bool metafile = dynamic_cast<TMetafileCanvas*>(&canvas) != nullptr;
  int L = rect.left, T = rect.top;
  const int R = rect.right, B = rect.bottom;
  int w = R - L, h = B - T;
  // In a metafile the rectangle may run backwards, so the extents are made positive here and x0
  // and y0 take the smaller edges.
  if (metafile) {
    w = std::abs(w);
    h = std::abs(h);
  }
  if (w >= EvenShapeMinimum && (w & 1)) {
    ++L;
    --w;
  }
  if (h >= EvenShapeMinimum && (h & 1)) {
    ++T;
    --h;
  }
  const int x0 = std::min(L, R), y0 = std::min(T, B);
  // Metafiles get square corners in place of rounded ones.
  const auto roundRect = [&](int right, int bottom, int radius) {
    if (metafile)
      canvas.Rectangle(x0, y0, right, bottom);
    else
      canvas.RoundRect(x0, y0, right, bottom, radius, radius);
  };
  switch (Style) {
  case psRoundPad:
    canvas.Ellipse(x0, y0, x0 + w + 1, y0 + h + 1);
    break;
  case psSquarePad:
    roundRect(x0 + w + 1, y0 + h + 1, std::min(R - L, B - T) / 4);
    break;
  case psSquashedPad:
    // The corner size is half the side along which Width lies, whichever axis that is.
    roundRect(x0 + w + 1, y0 + h + 1, LaysWidthAlongX(Orientation) ? (R - L) / 2 : (B - T) / 2);
    break;
  case psEdgeConnectorPad:
    // d is the side that carries Width. A circle of that diameter forms the rounded end, and a
    // rectangle from its middle covers the rest: for orientation 0 in a box 20 by 60, the circle
    // fills the top 20 and the rectangle starts at 10.
    switch (Orientation & 3) {
    case 0: {
      const int d = R - L;
      canvas.Ellipse(L, T, R + 1, T + d + 1);
      canvas.Rectangle(L, T + d / 2, R + 1, B + 1);
      break;
    }
    case 1: {
      const int d = R - L;
      canvas.Ellipse(L, B - d, R + 1, B);
      canvas.Rectangle(L, T, R + 1, B - d / 2);
      break;
    }
    case 2: {
      const int d = B - T;
      canvas.Ellipse(R - d, T, R + 1, B);
      canvas.Rectangle(L, T, R - d / 2, B);
      break;
    }
    default: {
      const int d = B - T;
      canvas.Ellipse(L, T, L + d + 1, B);
      canvas.Rectangle(L + d / 2, T, R + 1, B);
      break;
    }
    }
    break;
  default:
    roundRect(x0 + w, y0 + h, std::min(R - L, B - T) / 4);
    break;
  }
}

} // namespace tsx
