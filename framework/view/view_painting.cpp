// Painting of a view: the desk round the page, the page as a sheet with border and shadow, the
// printable area, the grid in its four styles, the objects, the handles and the origin marker.
#include "framework/app/progress.h"
#include "framework/document/document.h"
#include "framework/document/drawing_state.h"
#include "framework/view/afx_tool.h"
#include "framework/view/document_view.h"
#include "platform/canvas.h"
#include "platform/muldiv.h"

namespace tsx {

// Gives a known starting state: a thin solid black pen in copy mode and a hollow brush, so shapes
// are not filled. It overwrites earlier settings, so callers make their own changes after it.
void TAfxDocumentView::SetDefaultPens(TCanvas& canvas)
{
  canvas.SetPenStyle(psSolid);
  canvas.SetPenColor(0);
  canvas.SetPenWidth(1);
  canvas.SetPenMode(pmCopy);
  canvas.SetBrushColor(0x00FFFFFF);
  canvas.SetBrushStyle(bsClear);
  canvas.SetBrushColor(0);
  canvas.SetBkMode(bkTransparent);
}

// Paints from back to front, with the selection last so that objects cannot cover the handles. The
// grid goes either over the objects here or under them in PaintBackground, which draws it only
// when the page is shown as a sheet.
void TAfxDocumentView::Paint(TCanvas& canvas)
{
  const TRect clip = canvas.GetClipBox();
  if (IsRectEmpty(clip)) return;
  PaintBackground(canvas, clip, {0, 0});
  if (!SuppressDrawing && Page) Page->DrawViewObjects(canvas, this, clip, {0, 0});
  if (GridInFront) PaintGrid(canvas, clip, {0, 0});
  PaintSelection(canvas, clip, {0, 0});
}

// Fills the page first, then lays the grid and print area on it, then paints the desk and finally
// the border. The order matters: the desk strips cover what strays past the page, and the border
// and shadow lie partly on the desk. Without a document the page has no size.
void TAfxDocumentView::PaintBackground(TCanvas& canvas, const TRect& c, TPoint o)
{
  const TPoint size = Document ? Document->PageSize : TPoint();
  const TPoint tl = DocToScreen(TPoint{0, 0});
  const TPoint br = DocToScreen(TPoint{size.x + 1, size.y + 1});
  // Zoom 100 shows ten document units per pixel, so a width of 1000 units becomes 100 pixels.
  const int w = MulDiv(size.x, Zoom, 1000), h = MulDiv(size.y, Zoom, 1000);
  auto pageArea = [&] {
    return ShowPage ? TRect{tl.x - 1, tl.y - 1, tl.x + 2 + w, tl.y + 2 + h}
                    : TRect{0, 0, o.x + w + 1, o.y + h + 1};
  };
  TRect p = pageArea();
  canvas.SetPenMode(pmCopy);
  canvas.SetBrushStyle(bsSolid);
  canvas.SetBrushColor(PageColour);
  canvas.FillRect(p);
  if (ShowPage && !GridInFront) PaintGrid(canvas, c, o);
  if (ShowPrintArea && Document) {
    SetDefaultPens(canvas);
    canvas.SetPenWidth(0);
    canvas.SetPenColor(PrintAreaColour);
    canvas.SetPenMode(pmCopy);
    canvas.SetPenStyle(psDot);
    canvas.SetBrushColor(PageColour);
    canvas.SetBrushStyle(bsClear);
    // The printable area, in page co-ordinates.
    const TRect& m = Document->Margins;
    // Margins holds the edges of the area measured from the page corner, not the widths of the
    // blank borders: a right value of 2000 at zoom 100 lies 200 pixels from the left.
    const TRect a{MulDiv(m.left, Zoom, 1000), MulDiv(m.top, Zoom, 1000),
                  MulDiv(m.right, Zoom, 1000), MulDiv(m.bottom, Zoom, 1000)};
    canvas.Rectangle(p.left + a.left + o.x, p.top + a.top + o.y, p.left + a.right + o.x,
                     p.top + a.bottom + o.y);
  }
  // The desk round the page.
  canvas.SetPenWidth(0);
  canvas.SetPenColor(DeskColour);
  canvas.SetPenMode(pmCopy);
  canvas.SetBrushStyle(bsSolid);
  canvas.SetBrushColor(DeskColour);
  // Without a view port the clip rectangle stands in for the window's size.
  const int cw = ViewPort ? ViewPort->ClientWidth() : c.right;
  const int ch = ViewPort ? ViewPort->ClientHeight() : c.bottom;
  // The desk is four strips, each painted only if the clip reaches that side of the page.
  if (c.left <= tl.x) canvas.FillRect({0, c.top, tl.x, c.bottom});
  if (c.top <= tl.y) canvas.FillRect({c.left, 0, c.right, tl.y});
  if (c.right >= br.x) canvas.FillRect({br.x, c.top, cw, c.bottom});
  if (c.bottom >= br.y) canvas.FillRect({c.left, br.y, c.right, ch});
  // Border and shadow.
  canvas.SetPenColor(0);
  canvas.SetPenStyle(psSolid);
  canvas.SetBrushStyle(bsSolid);
  if (ShowPage) {
    p = pageArea();
    canvas.SetPenWidth(4);
    // The shadow lines start 3 pixels in from the top and left corners, which makes the sheet seem
    // raised.
    canvas.MoveTo(p.right + 1, p.top + 3);
    canvas.LineTo(p.right + 1, p.bottom + 1);
    canvas.MoveTo(p.left + 3, p.bottom + 1);
    canvas.LineTo(p.right + 1, p.bottom + 1);
    canvas.SetPenWidth(2);
    canvas.SetBrushStyle(bsClear);
    canvas.Rectangle(p.left, p.top, p.right, p.bottom);
  } else {
    p = {0, 0, o.x + w + 1, o.y + h + 1};
    canvas.SetPenWidth(1);
    canvas.MoveTo(p.right, p.top);
    canvas.LineTo(p.right, p.bottom);
    canvas.MoveTo(p.left, p.bottom);
    canvas.LineTo(p.right, p.bottom);
  }
}

namespace {
// The remainder with the sign of the dividend, as the grid's phase rule wants it.
int Mod(int a, int b)
{
  // The result is negative for a negative dividend: -5 and 8 give -5, so subtracting it from -5
  // gives 0, not -8.
  return a % b;
}
} // namespace

void TAfxDocumentView::PaintGrid(TCanvas& canvas, const TRect& clip, TPoint)
{
  if (!GridVisible || !Document) return;
  canvas.SetPenColor(GridColour);
  canvas.SetPenWidth(1);
  canvas.SetPenMode(pmCopy);
  const int sx = MulDiv(GridSpacingX, Zoom, 100);
  const int sy = MulDiv(GridSpacingY, Zoom, 100);
  // A spacing that rounds to nothing cannot be drawn.
  if (sx <= 0 || sy <= 0) return;
  const TPoint size = Document->PageSize;
  const TPoint tl = DocToScreen(TPoint{0, 0});
  const TPoint br = DocToScreen(size);
  // Limiting the clip to the page bounds the loops below, which derive their first and last
  // indexes from it.
  TRect c{std::clamp(clip.left, tl.x, br.x), std::clamp(clip.top, tl.y, br.y),
          std::clamp(clip.right, tl.x, br.x), std::clamp(clip.bottom, tl.y, br.y)};
  // Lines start at a multiple of 8 pixels before the page edge and crosses reach 3 pixels past
  // it; the grid's pixels are kept to the page itself (its far edges included), never the desk.
  const int level = canvas.SaveDC();
  canvas.IntersectClipRect({tl.x, tl.y, br.x + 1, br.y + 1});
  // Restores the canvas on every way out of the switch, so the page clip never stays in force for
  // later painting.
  struct TRestore
  {
    TCanvas& canvas;
    int level;
    ~TRestore() { canvas.RestoreDC(level); }
  } restore{canvas, level};
  auto cross = [&](int x, int y) {
    canvas.MoveTo(x - 3, y);
    canvas.LineTo(x + 4, y);
    canvas.MoveTo(x, y - 3);
    canvas.LineTo(x, y + 4);
  };
  switch (GridStyle) {
  case 0:
  case 1: {
    canvas.SetPenStyle(GridStyle == 0 ? psSolid : psDot);
    canvas.SetBrushColor(0x00FFFFFF);
    canvas.SetBrushStyle(bsClear);
    for (int i = MulDiv(c.left - tl.x, 10, sx), last = MulDiv(c.right - tl.x, 10, sx); i <= last;
         ++i) {
      // Index 0 is the page's own edge, where no grid line is wanted.
      if (i == 0) continue;
      const int x = MulDiv(i, sx, 10) + tl.x;
      // Starting at a multiple of 8 makes the dot pattern begin at the same phase whatever the
      // clip: a clip top of 13 starts the line at 8.
      canvas.MoveTo(x, c.top - Mod(c.top, 8));
      canvas.LineTo(x, c.bottom);
    }
    for (int j = MulDiv(c.top - tl.y, 10, sy), last = MulDiv(c.bottom - tl.y, 10, sy); j <= last;
         ++j) {
      if (j == 0) continue;
      const int y = MulDiv(j, sy, 10) + tl.y;
      canvas.MoveTo(c.left - Mod(c.left, 8), y);
      canvas.LineTo(c.right, y);
    }
    break;
  }
  case 2: {
    canvas.SetPenStyle(psSolid);
    canvas.SetBrushColor(0x00FFFFFF);
    canvas.SetBrushStyle(bsClear);
    const int16_t dx = int16_t(Zoom * GridDivisionsX), dy = int16_t(Zoom * GridDivisionsY);
    if (GridDivisionDots && GridDivisionsX > 1 && Zoom >= 100 && dx > 0 && dy > 0) {
      // This is the distance between dots in whole document units, as the zoom cancels out: with
      // sx 914, zoom 100 and 10 divisions it is 91.
      const int mx = MulDiv(sx, 100, dx), my = MulDiv(sy, 100, dy);
      if (mx > 0 && my > 0) {
        // These dots run along the horizontal grid lines; the second pair of loops puts them along
        // the vertical ones. The space inside each grid square stays empty.
        for (int j = std::max(0, MulDiv(c.top - tl.y, 10, sy)),
                 lj = MulDiv(c.bottom - tl.y, 10, sy);
             j <= lj; ++j) {
          const int y = DocToScreen(TPoint{0, j * GridSpacingY}).y;
          for (int i = std::max(0, MulDiv(c.left - tl.x, 10, mx)),
                   li = MulDiv(c.right - tl.x, 10, mx);
               i <= li; ++i)
            canvas.SetPixel(DocToScreen(TPoint{i * mx, 0}).x, y, GridColour);
        }
        for (int i = std::max(0, MulDiv(c.left - tl.x, 10, sx)),
                 li = MulDiv(c.right - tl.x, 10, sx);
             i <= li; ++i) {
          const int x = DocToScreen(TPoint{i * GridSpacingX, 0}).x;
          if (x > c.right + 1) continue;
          for (int k = std::max(0, MulDiv(c.top - tl.y, 10, my)),
                   lk = MulDiv(c.bottom - tl.y, 10, my);
               k <= lk; ++k)
            canvas.SetPixel(x, DocToScreen(TPoint{0, k * my}).y, GridColour);
        }
      }
    }
    // The crosses come after the dots, so they lie on top where both meet.
    for (int i = std::max(0, MulDiv(c.left - tl.x, 10, sx)), li = MulDiv(c.right - tl.x, 10, sx);
         i <= li; ++i) {
      const int x = DocToScreen(TPoint{i * GridSpacingX, 0}).x;
      if (x > c.right + 4) continue;
      for (int k = std::max(0, MulDiv(c.top - tl.y, 10, sy)), lk = MulDiv(c.bottom - tl.y, 10, sy);
           k <= lk; ++k)
        cross(x, DocToScreen(TPoint{0, k * GridSpacingY}).y);
    }
    break;
  }
  case 3: {
    canvas.SetPenStyle(psSolid);
    canvas.SetBrushColor(0x00FFFFFF);
    canvas.SetBrushStyle(bsClear);
    // Positions are worked out in fixed point with K as one whole. With sx 914, s is 4570000, or
    // 91.4 pixels, and u is the same distance at zoom 100. Column 100 already multiplies up to
    // 4570000000, beyond 32 bits, hence the 64-bit types.
    constexpr int64_t K = 50000;
    const int h = HorzScroll(), v = VertScroll();
    auto screenX = [&](int64_t x) { return MulDiv(int32_t(x), Zoom, 1000) + PageOffset.x - h; };
    auto screenY = [&](int64_t y) { return MulDiv(int32_t(y), Zoom, 1000) + PageOffset.y - v; };
    const int64_t s = int64_t(sx) * K / 10;
    // Zoom cannot be 0 here, since sx would then have been 0 and the method would have returned.
    const int64_t u = s * 100 / Zoom;
    if (s <= 0) break;
    // The range is widened by the 3 pixels of a cross's arm, so a cross centred just outside the
    // clip still has its visible part drawn. The lower limit of 0 leaves out positions before the
    // page corner.
    for (int64_t r = std::max<int64_t>(0, (c.top - tl.y - 3) * K / s),
                 lr = (c.bottom - tl.y + 3) * K / s;
         r <= lr; ++r)
      for (int64_t col = std::max<int64_t>(0, (c.left - tl.x - 3) * K / s),
                   lc = (c.right - tl.x + 3) * K / s;
           col <= lc; ++col)
        cross(screenX(col * 10 * u / K), screenY(r * 10 * u / K));
    if (GridDivisionsX <= 0) break;
    const int64_t s2 = int64_t(sx) * K / (int64_t(GridDivisionsX) * 10);
    const int64_t u2 = s2 * 100 / Zoom;
    const int64_t d = u2 * 10 / K;
    // Dots closer than 5 pixels are left out, as they would merge into a grey area. For 914 units
    // in 10 divisions d is 91: at zoom 100 that is 9 pixels and the dots appear, at zoom 40 it is
    // 4 and they do not.
    if (s2 <= 0 || screenX(d) - screenX(0) < 5) break;
    for (int64_t r = std::max<int64_t>(0, (c.top - tl.y - 3) * K / s2),
                 lr = (c.bottom - tl.y + 3) * K / s2;
         r <= lr; ++r)
      for (int64_t col = std::max<int64_t>(0, (c.left - tl.x - 3) * K / s2),
                   lc = (c.right - tl.x + 3) * K / s2;
           col <= lc; ++col)
        canvas.SetPixel(screenX(col * 10 * u2 / K), screenY(r * 10 * u2 / K), GridColour);
    break;
  }
  default:
    break;
  }
}

// Draws the objects straight onto the canvas, without background or grid. Layers go from 0 upwards
// and objects in list order, so later ones cover earlier ones, and an object on several visible
// layers is drawn once for each.
void TAfxDocumentView::RedrawAll()
{
  ShowStatusText("Redrawing...");
  auto& ds = DrawingState();
  ds.Printing = false;
  // The destructor clears the status text on the early return as well, and also if drawing throws.
  struct Done
  {
    ~Done() { ShowStatusText(""); }
  } done;
  if (!Page) return;
  TCanvas& canvas = GetCanvas();
  const TPoint tl = DocToScreen(TPoint{0, 0});
  for (int layer = 0; layer < LayerCount; ++layer) {
    if (!IsLayerVisible(layer)) continue;
    // The layer and clip rectangle are shared drawing state, so they must be set before the
    // object's Draw is called.
    ds.DrawingLayer = layer;
    for (auto& o : Page->Objects) {
      if (!o->IsOnLayer(this, layer)) continue;
      ds.ClipRect = o->Bounds;
      SetDefaultPens(canvas);
      // Tying the brush origin to the page corner, modulo the 8-pixel pattern size, keeps fill
      // patterns fixed to the page as it scrolls.
      if (DrawMode == 0) canvas.SetBrushOrigin({tl.x % 8, tl.y % 8});
      o->Draw(canvas, this, DrawMode, DocToScreen(o->Bounds), layer);
    }
  }
  if (ShowOrigin) DrawOriginMarker(canvas, DocToScreen(Page->Origin), DrawMode);
  SurfaceChanged();
}

// Brings the window up to date by kind: 0 marks an object's area for a later repaint, 1 draws the
// object at once, 2 marks the whole view and 3 repaints the handles. Kinds 0 and 1 ignore an
// object that is null or on another page.
void TAfxDocumentView::Refresh(int kind, TAfxDocumentObj* obj)
{
  switch (kind) {
  case 0: {
    if (!obj || obj->Page != Page || SuppressDrawing) return;
    const int layer = obj->GetLayer();
    if (layer != AllLayers && !IsLayerVisible(layer)) return;
    const int lw = obj->GetLineWidth(this);
    // Adds room for half a handle plus 3 pixels: a handle size of 7 gives 6.
    const int grow = DocState().HandleSize / 2 + 1 + 2;
    // The line width is added in document units before conversion so that it scales with the zoom,
    // while the handle margin is added in pixels afterwards because it does not.
    const TRect r =
        InflateRect(NormalizeRect(DocToScreen(InflateRect(obj->Bounds, lw, lw))), grow, grow);
    InvalidateScreenRect(r);
    return;
  }
  case 1: {
    if (!obj || obj->Page != Page) return;
    // The tool's XOR mark comes off first and goes back after, as around every repaint.
    const bool markShown = ToolMarkShown;
    if (markShown) HideToolCursor(this);
    TCanvas& canvas = GetCanvas();
    auto& ds = DrawingState();
    const TRect r = DocToScreen(obj->Bounds);
    for (int layer = 0; layer < LayerCount; ++layer) {
      if (!IsLayerVisible(layer) || !obj->IsOnLayer(this, layer)) continue;
      ds.DrawingLayer = layer;
      ds.ClipRect = obj->Bounds;
      obj->Draw(canvas, this, DrawMode, r, layer);
    }
    // One is added to each size so that the pixels on the right and bottom edges are included.
    if (ViewPort) ViewPort->Surface.NotifyChanged({r.left, r.top, r.Width() + 1, r.Height() + 1});
    if (markShown) ShowToolCursor(this);
    return;
  }
  case 2:
    InvalidateAll();
    return;
  case 3:
    PaintSelection(GetCanvas(), {-32768, -32768, 32767, 32767}, {0, 0});
    SurfaceChanged();
    return;
  default:
    return;
  }
}

void TAfxDocumentView::DrawOriginMarker(TCanvas& canvas, TPoint p, uint8_t mode)
{
  // In any other mode the marker is drawn with whatever pen and brush the canvas already has, so
  // the caller decides its look.
  if (mode == dmNormal || mode == dmQuick) {
    canvas.SetBrushStyle(bsClear);
    canvas.SetPenStyle(psSolid);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(GridColour);
  }
  canvas.MoveTo(p.x - 20, p.y);
  canvas.LineTo(p.x + 20, p.y);
  canvas.MoveTo(p.x, p.y - 20);
  canvas.LineTo(p.x, p.y + 20);
  canvas.Ellipse(p.x - 10, p.y - 10, p.x + 10, p.y + 10);
}

} // namespace tsx
