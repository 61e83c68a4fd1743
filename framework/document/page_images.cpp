/*
 * Renders a document's first page away from the screen. The bitmap functions unite the objects'
 * rectangles, derive zoom, origin and size from them, build a temporary view and let the page draw
 * through it onto a painted background. CreateMetafile instead records object by object through
 * the active view and borrows its zoom while it does so. The image origin, the printing flag and
 * the drawing layer are shared state, so the layout must be known before the picture view is made,
 * and one picture must be finished before the next begins.
 */
#include "framework/document/page_images.h"

#include "framework/app/afx_hook.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/progress.h"
#include "framework/app/shell_look.h"
#include "framework/document/document.h"
#include "framework/document/drawing_state.h"
#include "framework/view/document_view.h"
#include "platform/canvas_metafile.h"
#include "platform/canvas_raster.h"
#include "platform/muldiv.h"
#include "platform/qt_colour.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace tsx {

TPageImageState& PageImageState()
{
  static TPageImageState state;
  return state;
}

namespace {

constexpr int MaxPictureZoom = 400;
constexpr int ScreenPixelsPerInch = 96; // logical pixels are fixed at 96 per inch

// The desktop's button face, which page images are painted on. Model code has no widget palette;
// without an application the classic grey stands in.
TColor ButtonFaceColour()
{
  if (!qGuiApp) return RGB(192, 192, 192);
  return FromQColor(QGuiApplication::palette().color(QPalette::Button));
}

TRect PictureRect(TAfxDocumentObj& o)
{
  TRect r = o.Bounds;
  const TAfxClass* text = PageImageState().TextClass;
  // A text rectangle 80 units high counts as 50. Until a text class is set, full rectangles count.
  if (text && o.IsA(*text)) r.bottom = r.top + MulDiv(r.Height(), 5, 8);
  return r;
}

// Unlike UnionRect, a line's empty rectangle counts too.
void Extend(TRect& bounds, bool& any, const TRect& r)
{
  // The first rectangle replaces the start value; uniting with it would stretch the bounds to the
  // start value's corners.
  if (!any) {
    bounds = r;
    any = true;
    return;
  }
  bounds = {std::min(bounds.left, r.left), std::min(bounds.top, r.top),
            std::max(bounds.right, r.right), std::max(bounds.bottom, r.bottom)};
}

// The zoom at which a span of document units fills limit pixels. A span under ten units puts no
// limit on the zoom (the quotient would divide by zero).
int FitZoom(int span, int limit)
{
  // A span of 2000 with a limit of 100 pixels has 200 tenths and gives zoom 50.
  const int tenths = span / 10;
  return tenths > 0 ? MulDiv(limit, 100, tenths) : MaxPictureZoom;
}

struct TImageLayout
{
  // These defaults are the whole layout of a page without objects.
  int zoom = 25;
  TPoint origin;
  TSize size{1, 1};
};

TImageLayout LayOut(bool any, const TRect& bounds, int heightLimit, int widthLimit, int minZoom)
{
  TImageLayout l;
  if (!any) return l;
  // The tighter direction decides, so both spans fit and the proportions stay.
  const int z =
      std::min(FitZoom(bounds.Width(), widthLimit), FitZoom(bounds.Height(), heightLimit));
  // The minimum is applied after fitting and can win over the limits: a span of 100000 with a
  // limit of 100 asks for zoom 1, and a minimum of 3 makes it 301 pixels.
  l.zoom = std::clamp(z, minZoom, MaxPictureZoom);
  l.origin = bounds.TopLeft();
  // The added pixel keeps a flat line's image at least one pixel high. A width of 2000 at zoom 50
  // gives 101.
  l.size = {MulDiv(bounds.Width(), l.zoom, 1000) + 1, MulDiv(bounds.Height(), l.zoom, 1000) + 1};
  return l;
}

// What a picture view takes over from the active view. The origin mark is left out: pictures
// show objects only, and always in normal drawing, whatever the active view's draw mode.
void CopyDisplaySettings(const TAfxDocumentView& from, TAfxDocumentView& to, bool colours)
{
  to.LayerVisible = from.LayerVisible;
  to.LayerColours = from.LayerColours;
  to.GridUnit = from.GridUnit;
  to.GridColour = from.GridColour;
  to.PrintAreaColour = from.PrintAreaColour;
  to.GridStyle = from.GridStyle;
  to.GridInFront = from.GridInFront;
  to.GridVisible = from.GridVisible;
  to.GridSnap = from.GridSnap;
  to.ObjectSnap = from.ObjectSnap;
  to.ShowPrintArea = from.ShowPrintArea;
  to.CurrentLayer = from.CurrentLayer;
  to.GridDivisionsX = from.GridDivisionsX;
  to.GridDivisionsY = from.GridDivisionsY;
  to.GridSpacingX = from.GridSpacingX;
  to.GridSpacingY = from.GridSpacingY;
  to.GridDivisionDots = from.GridDivisionDots;
  // DrawPageImage passes false because it sets both colours itself.
  if (colours) {
    to.PageColour = from.PageColour;
    to.DeskColour = from.DeskColour;
  }
  to.TakeDisplaySwitches(&from);
}

void DisplayStyleSettings(TAfxDocumentView& view)
{
  TAfxHook& hook = ApplicationHook();
  hook.GetDisplayStyleSettings(&view, hook.GetViewDisplayStyle(&view));
}

std::unique_ptr<TAfxDocumentView> MakePictureView(TAfxDocument& doc, const TImageLayout& l)
{
  std::unique_ptr<TAfxDocumentView> view = TAfxDocumentView::CreatePrintView();
  // The origin is shared and not part of the view, so making a second picture view redirects
  // drawing through the first.
  PageImageOrigin() = l.origin;
  // With the printing flag left on, SetPenWidth would scale lines for the printer instead of by
  // this view's zoom.
  DrawingState().Printing = false;
  view->Zoom = int16_t(l.zoom);
  view->Document = &doc;
  view->Page = doc.FirstPage();
  view->ShowOrigin = false;
  return view;
}

void DrawObjects(TAfxDocument& doc, TAfxDocumentView& view, TCanvas& canvas, TSize size)
{
  if (TAfxDocumentPage* page = doc.FirstPage())
    page->DrawViewObjects(canvas, &view, TRect(0, 0, size.cx, size.cy), TPoint{0, 0});
}

void PaintBackground(TCanvas& canvas, TColor colour, TSize size)
{
  canvas.SetPenWidth(0);
  canvas.SetPenColor(colour);
  canvas.SetBrushStyle(bsSolid);
  canvas.SetBrushColor(colour);
  canvas.FillRect({0, 0, size.cx, size.cy});
}

// Stores the active view even when the answer is false. CreateThumbnail relies on this to measure
// line widths, and the pointer may be null.
bool ViewToCopy(TAfxDocumentView*& active)
{
  active = ActiveDocumentView();
  return DocumentWindowCount() > 0 && active;
}

} // namespace

void DrawPageImage(TAfxDocument& doc, QImage& bitmap, int heightLimit, int widthLimit)
{
  // The destructor clears the flag on every way out, including an exception from an object's
  // drawing code.
  struct TDone
  {
    ~TDone() { PageImageState().DrawingPageImage = false; }
  } done;
  PageImageState().DrawingPageImage = !NewShellLook;
  TRect bounds;
  bool any = false;
  if (TAfxDocumentPage* page = doc.FirstPage())
    for (auto& o : page->Objects)
      Extend(bounds, any, PictureRect(*o));
  const TImageLayout l = LayOut(any, bounds, heightLimit, widthLimit, 3);

  bitmap = QImage(l.size.cx, l.size.cy, QImage::Format_RGB32);
  TRasterCanvas canvas(bitmap);
  const TColor face = ButtonFaceColour();
  // A new QImage holds undefined pixels, so the background must be painted before the objects.
  PaintBackground(canvas, face, l.size);

  std::unique_ptr<TAfxDocumentView> view = MakePictureView(doc, l);
  TAfxDocumentView* active = nullptr;
  if (ViewToCopy(active)) {
    CopyDisplaySettings(*active, *view, false);
  } else {
    view->LayerVisible.fill(true);
    view->LayerVisible[1] = view->LayerVisible[13] = false;
    view->TakeDisplaySwitches(nullptr);
    DisplayStyleSettings(*view);
  }
  // Set after both branches so that the colour already painted wins over whatever the display
  // style chose.
  view->PageColour = view->DeskColour = face;
  DrawObjects(doc, *view, canvas, l.size);
}

void CreateThumbnail(TAfxDocument& doc, QImage& bitmap, int heightLimit, int widthLimit)
{
  struct TDone
  {
    ~TDone() { ShowStatusText(""); }
  } done;
  ShowStatusText("Generating thumbnail...");
  TAfxDocumentView* active = nullptr;
  const bool copy = ViewToCopy(active);
  TRect bounds;
  bool any = false;
  if (TAfxDocumentPage* page = doc.FirstPage())
    for (auto& o : page->Objects) {
      // Half the width goes on each side: a line width of 10 grows the rectangle by 5 all round.
      const int half = o->GetLineWidth(active) / 2;
      Extend(bounds, any, InflateRect(PictureRect(*o), half, half));
    }
  const TImageLayout l = LayOut(any, bounds, heightLimit, widthLimit, 5);

  std::unique_ptr<TAfxDocumentView> view = MakePictureView(doc, l);
  if (copy)
    CopyDisplaySettings(*active, *view, true);
  else
    DisplayStyleSettings(*view);
  // Read once the settings are in place, since they decide the page colour.
  PageImageState().ThumbnailBackground = view->PageColour;

  bitmap = QImage(l.size.cx, l.size.cy, QImage::Format_RGB32);
  TRasterCanvas canvas(bitmap);
  PaintBackground(canvas, view->PageColour, l.size);
  DrawObjects(doc, *view, canvas, l.size);
}

bool DrawViewBitmap(TAfxDocument& doc, TAfxDocumentView& view, QImage& bitmap)
{
  TAfxDocumentPage* page = doc.FirstPage();
  TRect bounds;
  bool any = false;
  if (page)
    for (auto& o : page->Objects)
      for (int layer = 0; layer < LayerCount; ++layer) {
        if (!view.IsLayerVisible(layer) || !o->IsOnLayer(&view, layer)) continue;
        const int grow = o->GetLineWidth(&view);
        Extend(bounds, any, InflateRect(o->Bounds, grow, grow));
        // One shown layer is enough; the object's rectangle need not be added again for the
        // others.
        break;
      }
  if (!any) return false;
  TImageLayout l;
  // The view's zoom is taken as it is, without fitting or clamping: bounds 20000 wide at zoom 100
  // give 2001 pixels.
  l.zoom = view.Zoom;
  l.origin = bounds.TopLeft();
  l.size = {MulDiv(bounds.Width(), l.zoom, 1000) + 1, MulDiv(bounds.Height(), l.zoom, 1000) + 1};

  // Drawing goes into a local image that is moved out at the end, so an exception leaves the
  // caller's bitmap alone.
  QImage image(l.size.cx, l.size.cy, QImage::Format_RGB32);
  if (image.isNull()) throw ETsxError("Not enough memory for a bitmap of this size.");
  TRasterCanvas canvas(image);
  std::unique_ptr<TAfxDocumentView> picture = MakePictureView(doc, l);
  CopyDisplaySettings(view, *picture, true);
  PaintBackground(canvas, picture->PageColour, l.size);
  DrawObjects(doc, *picture, canvas, l.size);
  bitmap = std::move(image);
  return true;
}

std::unique_ptr<TAfxMetafile> CreateMetafile(TAfxDocument& doc, bool selectedOnly)
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return nullptr;
  int k = 1000;
  if (ScreenPixelsPerInch != 96) {
    const int q = (ScreenPixelsPerInch - 96) / 2 + 96;
    if (q != 0) k = MulDiv(1000, 96, q);
  }

  // Holds the zoom saved before it is changed below, and puts it back even when recording throws.
  struct TRestore
  {
    TAfxDocumentView* view;
    int16_t zoom;
    ~TRestore()
    {
      view->Zoom = zoom;
      PageImageState().MakingMetafile = false;
    }
  } restore{view, view->Zoom};
  PageImageState().MakingMetafile = true;
  view->Zoom = 400;

  TAfxDocumentPage* page = doc.FirstPage();
  // An object takes part if it draws on at least one shown layer and, when selectedOnly is set, is
  // selected.
  const auto takesPart = [&](TAfxDocumentObj& o) {
    for (int layer = 0; layer < LayerCount; ++layer)
      if (view->IsLayerVisible(layer) && o.IsOnLayer(view, layer))
        return !selectedOnly || view->IsSelected(&o);
    return false;
  };
  TRect bounds;
  bool any = false;
  if (page)
    for (auto& o : page->Objects)
      if (takesPart(*o)) {
        const int grow = MulDiv(o->GetLineWidth(view), 1, 4);
        Extend(bounds, any, InflateRect(o->Bounds, grow, grow));
      }
  // Must agree with the scale used for the objects below. With k at 1000, a span of 9140 gives
  // 1000 here; there it becomes 3656 and then 1000.
  const TSize extent{MulDiv(bounds.Width(), k, 9140), MulDiv(bounds.Height(), k, 9140)};

  // The player sets the viewport; the canvas's own viewport equals the window so that clip
  // rectangles keep their logical values.
  TMetafileCanvas canvas({std::max(1, extent.cx), std::max(1, extent.cy)}, false);
  // The mapping mode comes first because Windows ignores extents set in its fixed modes.
  canvas.SetMapMode(mmAnisotropic);
  canvas.SetWindowExt(extent.cx, extent.cy);
  canvas.SetViewportExt(extent.cx, extent.cy);
  // Layers form the outer loop, so stacking follows the layer order before the object order, and
  // an object on two shown layers is recorded once for each.
  for (int layer = 0; page && layer < LayerCount; ++layer) {
    if (!view->IsLayerVisible(layer)) continue;
    // SetPenColor and SetBrushColor read this to choose the layer's colour.
    DrawingState().DrawingLayer = layer;
    for (auto& o : page->Objects) {
      if (!o->IsOnLayer(view, layer) || !takesPart(*o)) continue;
      const auto scale = [k](int v) { return MulDiv(MulDiv(v, 400, 1000), k, 3656); };
      // Shifts the object so that the top left of the united bounds lands on 0, 0.
      const TRect b = OffsetRect(o->Bounds, -bounds.left, -bounds.top);
      const TRect r{scale(b.left), scale(b.top), scale(b.right), scale(b.bottom)};
      // The rectangle is already scaled, so the object draws at 100, where SetPenWidth passes
      // widths through unchanged. The 400 comes back before the next object is tested.
      view->Zoom = 100;
      o->DrawToPicture(canvas, view, dmNormal, r, layer);
      view->Zoom = 400;
    }
  }

  // When no object takes part the result is still a metafile, not null.
  auto metafile = std::make_unique<TAfxMetafile>();
  metafile->Body = canvas.Close();
  metafile->Inch = k;
  metafile->Width = extent.cx;
  metafile->Height = extent.cy;
  return metafile;
}

} // namespace tsx
