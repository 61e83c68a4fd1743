// The pen and brush operations every object kind draws with: colours follow the view's layer
// colours (unless the layer keeps object colours), widths follow the zoom or the printer, and the
// drawing mode decides which of them may touch the canvas at all.
#include "framework/document/document_obj.h"
#include "framework/document/drawing_state.h"
#include "framework/view/document_view.h"
#include "platform/canvas.h"
#include "platform/muldiv.h"

namespace tsx {

namespace {
constexpr TColor White = 0x00FFFFFF;
constexpr TColor Red = 0x000000FF;

// Without a view, or for a layer outside the table, the answer is 0 (black) instead of a read past
// the array.
TColor LayerColour(const TAfxDocumentView* view, int layer)
{
  if (!view || layer < 0 || layer >= LayerCount) return 0;
  return view->LayerColours[size_t(layer)];
}

// A layer the table doesn't cover counts as following the view's colours.
bool KeepsColours(int layer)
{
  const auto& keep = DrawingState().LayerKeepsObjectColours;
  return layer >= 0 && layer < int(keep.size()) && keep[size_t(layer)];
}
} // namespace

void TAfxDocumentObj::SetPenColor(TColor colour, TCanvas& canvas, TAfxDocumentView* view,
                                  uint8_t mode)
{
  // Other modes keep the pen already on the canvas, such as the XOR pen that DrawDragOutline sets
  // up.
  if (mode != dmNormal && mode != dmQuick) return;
  const int layer = DrawingState().DrawingLayer;
  if (KeepsColours(layer) || !view) {
    canvas.SetPenColor(colour);
  } else if (layer == 5 || layer == 15) {
    // White becomes the page colour on these two layers. Other colours take layer 4's colour when
    // drawing layer 5, and layer 15's own when drawing layer 15.
    canvas.SetPenColor(colour == White ? view->PageColour : LayerColour(view, layer == 5 ? 4 : 15));
  } else {
    canvas.SetPenColor(LayerColour(view, layer));
  }
}

void TAfxDocumentObj::SetBrushColor(TColor colour, TCanvas& canvas, TAfxDocumentView* view,
                                    uint8_t mode)
{
  if (mode == dmQuick || mode == dmDragOutline) {
    canvas.SetBrushStyle(bsClear);
    return;
  }
  // Relies on the order of the mode constants: modes numbered after dmDragOutline leave the brush
  // untouched.
  if (mode > dmDragOutline) return;
  if (colour == clNone) {
    canvas.SetBrushStyle(bsClear);
    return;
  }
  const int layer = DrawingState().DrawingLayer;
  // Layer 15 splits brushes further than pens: red takes layer 15's colour, while other colours
  // except white take layer 14's.
  TColor c;
  if (KeepsColours(layer) || !view)
    c = colour;
  else if (layer == 5)
    c = colour == White ? view->PageColour : LayerColour(view, 4);
  else if (layer == 15)
    c = colour == White ? view->PageColour : LayerColour(view, colour == Red ? 15 : 14);
  else
    c = LayerColour(view, layer);
  canvas.SetBrushColor(c);
}

void TAfxDocumentObj::SetPenWidth(int width, TCanvas& canvas, TAfxDocumentView* view, uint8_t mode)
{
  if (mode != dmNormal) return;
  const auto& ds = DrawingState();
  int pixels;
  if (ds.Printing) {
    pixels =
        MulDiv(MulDiv(width, ds.ResolutionRatioX.numerator * 10, ds.ResolutionRatioX.denominator),
               ds.PrintScale.numerator, ds.PrintScale.denominator);
  } else {
    // The division truncates: width 3 at zoom 50 gives 1, and width 1 gives 0.
    pixels = width * (view ? view->Zoom : 100) / 100;
  }
  canvas.SetPenWidth(pixels);
}

void TAfxDocumentObj::SetPenStyle(int style, TCanvas& canvas, TAfxDocumentView*, uint8_t mode)
{
  // The range test comes before the cast, so an unknown style number leaves the pen as it is.
  if (mode == dmNormal && style >= psSolid && style <= psInsideFrame)
    canvas.SetPenStyle(TPenStyle(style));
}

void TAfxDocumentObj::SetBrushStyle(int style, TCanvas& canvas, TAfxDocumentView*, uint8_t mode)
{
  if ((mode == dmNormal || mode == dmView) && style >= bsSolid && style <= bsDiagCross)
    canvas.SetBrushStyle(TBrushStyle(style));
}

void TAfxDocumentObj::DrawDragOutline(TCanvas& canvas, TAfxDocumentView* view, const TRect& r)
{
  auto& ds = DrawingState();
  if (!ds.OutlinePensReady) {
    // The defaults go on first so that the outline settings below have the last word.
    if (view) view->SetDefaultPens(canvas);
    canvas.SetPenColor(White);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(ds.SolidDragOutline ? psSolid : psDot);
    // XOR with white inverts the pixels, so drawing the same outline a second time restores them.
    canvas.SetPenMode(pmXor);
    canvas.SetBrushColor(0);
    canvas.SetBrushStyle(bsSolid);
  }
  // The clip rectangle stays in document units, while Draw receives the rectangle converted to
  // screen units.
  ds.ClipRect = r;
  Draw(canvas, view, dmDragOutline, view ? view->DocToScreen(r) : r, Layer);
}

void TAfxDocumentObj::DrawRect(const TRect& r, TCanvas& canvas)
{
  const TRect n = NormalizeRect(r);
  // Corners (8, 2) and (3, 9), once put in order, are passed on as 3, 2, 9, 10.
  canvas.Rectangle(n.left, n.top, n.right + 1, n.bottom + 1);
}

void TAfxDocumentObj::DrawPolyline(const TPoint* points, int count, TCanvas& canvas)
{
  // Guards the read of points[0]. A single point only moves the pen and draws no line.
  if (count <= 0) return;
  canvas.MoveTo(points[0].x, points[0].y);
  for (int i = 1; i < count; ++i)
    canvas.LineTo(points[i].x, points[i].y);
}

} // namespace tsx
