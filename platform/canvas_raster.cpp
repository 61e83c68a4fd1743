#include "platform/canvas_raster.h"

#include "platform/raster_ops.h"
#include "platform/span_cache.h"

#include <array>
#include <cmath>
#include <limits>

#include "platform/muldiv.h"
#include "platform/qt_colour.h"
#include "platform/text_codec.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace tsx {

namespace {

// A colour of "none" reaching the device paints black.
QColor DeviceColour(TColor c)
{
  return ToQColor(c < 0 ? 0 : c);
}

QRect ToQRect(const TRect& r)
{
  return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

// On and off lengths of one-pixel styled pens, in pixels, as the graphics platform draws them.
std::span<const int> DashPattern(TPenStyle s)
{
  static constexpr int dash[] = {18, 6}, dot[] = {3, 3}, dashDot[] = {9, 6, 3, 6},
                       dashDotDot[] = {9, 3, 3, 3, 3, 3};
  switch (s) {
  case psDash:
    return dash;
  case psDot:
    return dot;
  case psDashDot:
    return dashDot;
  case psDashDotDot:
    return dashDotDot;
  default:
    return {};
  }
}

// num / den rounded, halves upwards; den > 0.
int64_t RoundDiv(int64_t num, int64_t den)
{
  const int64_t n = 2 * num + den, d = 2 * den;
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}

// Calls f(pixel, index) for the pixels of the segment a -> b inside bounds, leaving out b. Each
// pixel is found directly from its index along the major axis, so only the visible part of a
// very long segment costs anything.
template <class F> void ForEachLinePixel(QPoint a, QPoint b, const QRect& bounds, F f)
{
  const int64_t dx = int64_t(b.x()) - a.x(), dy = int64_t(b.y()) - a.y();
  const int64_t n = std::max(std::llabs(dx), std::llabs(dy));
  if (n == 0 || bounds.isEmpty()) return;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const int64_t start = xMajor ? a.x() : a.y();
  const int64_t step = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const int64_t minV = xMajor ? bounds.left() : bounds.top();
  const int64_t maxV = xMajor ? bounds.right() : bounds.bottom();
  int64_t lo = 0, hi = n - 1;
  if (step > 0) {
    lo = std::max(lo, minV - start);
    hi = std::min(hi, maxV - start);
  } else {
    lo = std::max(lo, start - maxV);
    hi = std::min(hi, start - minV);
  }
  const int64_t minorDelta = xMajor ? dy : dx;
  for (int64_t i = lo; i <= hi; ++i) {
    const int64_t minor = minorDelta == 0 ? 0 : RoundDiv(i * minorDelta, n);
    const QPoint p = xMajor ? QPoint(int(start + step * i), int(a.y() + minor))
                            : QPoint(int(a.x() + minor), int(start + step * i));
    if (bounds.contains(p)) f(p, i);
  }
}

// Rows of single pixels merged into the banded rectangles a region is made of.
QRegion RegionOfPixels(std::vector<QPoint>& pixels)
{
  std::sort(pixels.begin(), pixels.end(),
            [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
  pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
  std::vector<QRect> rects;
  for (size_t i = 0; i < pixels.size();) {
    size_t j = i + 1;
    while (j < pixels.size() && pixels[j].y() == pixels[i].y() &&
           pixels[j].x() == pixels[j - 1].x() + 1)
      ++j;
    rects.emplace_back(pixels[i].x(), pixels[i].y(), int(j - i), 1);
    i = j;
  }
  QRegion region;
  if (!rects.empty()) region.setRects(rects.data(), int(rects.size()));
  return region;
}

int64_t FloorDiv(int64_t a, int64_t b)
{
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Pixels of the clip inside closed polygons, found row by row: a pixel is inside when the point a
// sixty-fourth of a pixel right of and below its centre is, so that a centre on a left or top edge
// counts as inside and one on a right or bottom edge as outside. Vertices lie on whole pixels,
// so the sample line of a row never passes through one and no crossing is a tie.
// The spans (one row high, within the clip, not overlapping) are appended to rects.
void PolygonSpans(const std::vector<QPolygon>& polygons, bool winding, const QRect& clip,
                  std::vector<QRect>& rects)
{
  QRect bounds;
  for (const QPolygon& poly : polygons)
    if (poly.size() >= 3) bounds |= poly.boundingRect();
  bounds &= clip;
  if (bounds.isEmpty()) return;
  struct TEdge
  {
    int64_t x0, y0, x1, y1;
    int dir;
  };
  static thread_local std::vector<TEdge> edges;
  edges.clear();
  for (const QPolygon& poly : polygons) {
    if (poly.size() < 3) continue;
    for (int i = 0; i < poly.size(); ++i) {
      const QPoint a = poly[i], b = poly[(i + 1) % poly.size()];
      if (a.y() == b.y()) continue;
      if (a.y() < b.y())
        edges.push_back({a.x(), a.y(), b.x(), b.y(), 1});
      else
        edges.push_back({b.x(), b.y(), a.x(), a.y(), -1});
    }
  }
  // Positions in 64ths of a pixel: the sample line of row y is 64 y + 1.
  struct TCrossing
  {
    int64_t x64; // floor of the crossing, 64ths
    bool exact;  // the crossing lies exactly on x64
    int dir;
  };
  static thread_local std::vector<TCrossing> crossings;
  for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
    crossings.clear();
    const int64_t sy = 64 * int64_t(y) + 1; // the sample line, 64ths
    for (const TEdge& e : edges) {
      if (sy <= 64 * e.y0 || sy >= 64 * e.y1) continue;
      // x = x0 + (sy/64 - y0) (x1 - x0) / (y1 - y0), in 64ths.
      const int64_t num = 64 * e.x0 * (e.y1 - e.y0) + (sy - 64 * e.y0) * (e.x1 - e.x0);
      const int64_t den = e.y1 - e.y0;
      int64_t q = num / den, r = num % den;
      if (r < 0) --q, r += den;
      crossings.push_back({q, r == 0, e.dir});
    }
    std::sort(crossings.begin(), crossings.end(), [](const TCrossing& a, const TCrossing& b) {
      return a.x64 != b.x64 ? a.x64 < b.x64 : a.exact > b.exact;
    });
    int count = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
      count += winding ? crossings[i].dir : 1;
      const bool inside = winding ? count != 0 : (count % 2) != 0;
      if (!inside) continue;
      // Pixels x whose sample 64 x + 1 lies after the first crossing and not after the second:
      // a sample exactly on an edge counts as inside on the figure's right and outside on its
      // left, as the painter's fill has it.
      const int64_t minSample = crossings[i].x64 + 1;
      const int64_t maxSample = crossings[i + 1].x64;
      const int64_t first = FloorDiv(minSample - 1 + 63, 64);
      const int64_t last = FloorDiv(maxSample - 1, 64);
      const int64_t x0 = std::max<int64_t>(first, bounds.left());
      const int64_t x1 = std::min<int64_t>(last, bounds.right());
      if (x1 >= x0) rects.emplace_back(int(x0), y, int(x1 - x0 + 1), 1);
    }
  }
}

QRegion RegionOfRects(const std::vector<QRect>& rects)
{
  QRegion region;
  if (!rects.empty()) region.setRects(rects.data(), int(rects.size()));
  return region;
}

QRegion RegionOfPolygons(const std::vector<QPolygon>& polygons, bool winding, const QRect& clip)
{
  static thread_local std::vector<QRect> rects;
  rects.clear();
  PolygonSpans(polygons, winding, clip, rects);
  return RegionOfRects(rects);
}

// The pixels of a pen of width w with round ends and joins along the outline: those whose nudged
// centre lies within w / 2 of a segment, found row by row as the union of each segment's capsule.
// The spans (one row high, within the clip, not overlapping) are appended to rects.
void StrokeSpans(const std::vector<QPolygon>& outline, bool closed, int w, const QRect& clip,
                 std::vector<QRect>& rects)
{
  const double r = w / 2.0, r2 = r * r;
  constexpr double nudge = 1.0 / 64;
  struct TSeg
  {
    double ax, ay, bx, by;
    double top, bottom; // the rows the capsule can reach
    double len2, len;
    size_t a, b; // the ends among the corners
  };
  // The corners' round parts on the current row, shared by the two segments that meet there.
  struct TCorner
  {
    double x, y;
    double lo, hi; // lo > hi where the row misses the disc
  };
  // Scratch lists reused by every figure: a repaint draws thousands.
  static thread_local std::vector<TSeg> segs;
  static thread_local std::vector<TCorner> corners;
  segs.clear();
  corners.clear();
  QRect bounds;
  for (const QPolygon& poly : outline) {
    if (poly.isEmpty()) continue;
    const int n = int(poly.size());
    const size_t first = corners.size();
    for (const QPoint& p : poly)
      corners.push_back({double(p.x()), double(p.y()), 0, 0});
    const int count = closed && n > 2 ? n : std::max(n - 1, 1);
    for (int i = 0; i < count; ++i) {
      const int j = n == 1 ? 0 : (i + 1) % n;
      const QPoint a = poly[i], b = poly[j];
      const double dx = double(b.x()) - a.x(), dy = double(b.y()) - a.y();
      const double len2 = dx * dx + dy * dy;
      segs.push_back({double(a.x()), double(a.y()), double(b.x()), double(b.y()),
                      std::min(a.y(), b.y()) - r, std::max(a.y(), b.y()) + r, len2, std::sqrt(len2),
                      first + size_t(i), first + size_t(j)});
    }
    bounds |= poly.boundingRect();
  }
  const int grow = w / 2 + 2;
  bounds = bounds.adjusted(-grow, -grow, grow, grow) & clip;
  if (segs.empty() || bounds.isEmpty()) return;
  static thread_local std::vector<std::pair<int, int>> spans;
  for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
    const double sy = y + nudge;
    spans.clear();
    for (TCorner& c : corners) {
      const double dy = sy - c.y, k = r2 - dy * dy;
      c.lo = std::numeric_limits<double>::infinity();
      c.hi = -c.lo;
      if (k < 0) continue;
      const double h = std::sqrt(k);
      c.lo = c.x - h;
      c.hi = c.x + h;
    }
    for (const TSeg& g : segs) {
      if (sy < g.top || sy > g.bottom) continue;
      double lo = std::min(corners[g.a].lo, corners[g.b].lo);
      double hi = std::max(corners[g.a].hi, corners[g.b].hi);
      const double dx = g.bx - g.ax, dyy = g.by - g.ay, len2 = g.len2;
      if (len2 > 0) {
        // The band between the ends: for a point (x, sy), 0 <= t <= 1 along the segment and
        // a distance to its line of at most r; each bound is a range of x (or all or none).
        const double len = g.len;
        double xlo = -std::numeric_limits<double>::infinity(), xhi = -xlo;
        auto range = [&](double coef, double constant, double low, double high) {
          if (coef == 0) {
            if (constant < low || constant > high) xlo = 1, xhi = 0;
            return;
          }
          double u = (low - constant) / coef, v = (high - constant) / coef;
          if (u > v) std::swap(u, v);
          xlo = std::max(xlo, u);
          xhi = std::min(xhi, v);
        };
        range(dx, -g.ax * dx + (sy - g.ay) * dyy, 0, len2);
        range(dyy, -g.ax * dyy - (sy - g.ay) * dx, -r * len, r * len);
        if (xlo <= xhi) {
          lo = std::min(lo, xlo);
          hi = std::max(hi, xhi);
        }
      }
      if (lo > hi) continue;
      // Pixels x with x + nudge in [lo, hi].
      const int first = int(std::ceil(lo - nudge)), last = int(std::floor(hi - nudge));
      const int x0 = std::max(first, bounds.left()), x1 = std::min(last, bounds.right());
      if (x0 <= x1) spans.emplace_back(x0, x1);
    }
    std::sort(spans.begin(), spans.end());
    for (size_t i = 0; i < spans.size();) {
      int from = spans[i].first, to = spans[i].second;
      size_t j = i + 1;
      while (j < spans.size() && spans[j].first <= to + 1)
        to = std::max(to, spans[j++].second);
      rects.emplace_back(from, y, to - from + 1, 1);
      i = j;
    }
  }
}

QRegion RegionOfStroke(const std::vector<QPolygon>& outline, bool closed, int w, const QRect& clip)
{
  static thread_local std::vector<QRect> rects;
  rects.clear();
  StrokeSpans(outline, closed, w, clip, rects);
  return RegionOfRects(rects);
}

// The tracers above through the cache of small figures' spans.
TSpanCache& SpanCache()
{
  static thread_local TSpanCache cache;
  return cache;
}

void CachedStrokeSpans(const std::vector<QPolygon>& outline, bool closed, int w, const QRect& clip,
                       std::vector<QRect>& rects)
{
  SpanCache().Spans(outline, 2 * w + int(closed), w / 2 + 2, clip, rects,
                    [&](const std::vector<QPolygon>& o, const QRect& c, std::vector<QRect>& out) {
                      StrokeSpans(o, closed, w, c, out);
                    });
}

void CachedPolygonSpans(const std::vector<QPolygon>& polygons, bool winding, const QRect& clip,
                        std::vector<QRect>& rects)
{
  SpanCache().Spans(polygons, winding ? -1 : -2, 0, clip, rects,
                    [&](const std::vector<QPolygon>& o, const QRect& c, std::vector<QRect>& out) {
                      PolygonSpans(o, winding, c, out);
                    });
}

QPolygon Rounded(const QPolygonF& poly)
{
  QPolygon out;
  for (const QPointF& p : poly) {
    const QPoint q(int(std::lround(p.x())), int(std::lround(p.y())));
    if (out.isEmpty() || out.back() != q) out.append(q);
  }
  return out;
}

} // namespace

TRasterCanvas::TRasterCanvas(QImage& image) : image_(image)
{
  if (image_.format() != QImage::Format_RGB32 &&
      image_.format() != QImage::Format_ARGB32_Premultiplied)
    image_.convertTo(QImage::Format_RGB32);
}

QRect TRasterCanvas::DeviceClip() const
{
  QRect r = image_.rect();
  if (state_.clipped) r &= ToQRect(state_.clip);
  return r;
}

TRect TRasterCanvas::DeviceRect(int left, int top, int right, int bottom) const
{
  return NormalizeRect(LPtoDP(TRect(left, top, right, bottom)));
}

int TRasterCanvas::DevicePenWidth() const
{
  return state_.pen.width <= 1 ? 1 : LengthToDevice(state_.pen.width);
}

TRect TRasterCanvas::FigureBox(int left, int top, int right, int bottom) const
{
  // The outline runs through the centres of the figure's outermost pixels; an inside-frame pen
  // moves it in so that the whole pen width stays inside.
  TRect box = DeviceRect(left, top, right, bottom);
  box.right -= 1;
  box.bottom -= 1;
  const int w = DevicePenWidth();
  if (state_.pen.style == psInsideFrame && w > 1) {
    box.left += w / 2;
    box.top += w / 2;
    box.right -= (w - 1) / 2;
    box.bottom -= (w - 1) / 2;
  }
  return box;
}

void TRasterCanvas::PenRegions(const TOutline& outline, TFigure figure, QRegion& on,
                               QRegion& gaps) const
{
  on = gaps = QRegion();
  if (state_.pen.style == psClear) return;
  const int w = DevicePenWidth();
  const QRect clip = DeviceClip();
  if (w > 1) {
    // Wide pens are always solid, as on the original platform.
    on = RegionOfStroke(outline, figure == TFigure::Closed, w, clip);
    return;
  }
  std::vector<QPoint> onPixels, gapPixels;
  PenPixels(outline, figure, onPixels, gapPixels);
  on = RegionOfPixels(onPixels);
  gaps = RegionOfPixels(gapPixels) - on;
}

void TRasterCanvas::PenPixels(const TOutline& outline, TFigure figure, std::vector<QPoint>& on,
                              std::vector<QPoint>& gaps) const
{
  const std::span<const int> pattern = DashPattern(state_.pen.style);
  // The pattern's period as on/off flags, so that each pixel costs one look-up.
  std::array<bool, 32> dashOn{};
  int period = 0;
  for (size_t i = 0; i < pattern.size(); ++i)
    for (int k = 0; k < pattern[i]; ++k)
      dashOn[size_t(period++)] = i % 2 == 0;
  const QRect clip = DeviceClip();
  int64_t index = 0; // the dash pattern runs on along a figure's segments
  for (const QPolygon& poly : outline) {
    const int segments = figure == TFigure::Closed ? int(poly.size()) : int(poly.size()) - 1;
    for (int i = 0; i < segments; ++i) {
      const QPoint a = poly[i], b = poly[(i + 1) % poly.size()];
      if (period == 0)
        ForEachLinePixel(a, b, clip, [&](QPoint p, int64_t) { on.push_back(p); });
      else
        ForEachLinePixel(a, b, clip, [&](QPoint p, int64_t at) {
          (dashOn[size_t((index + at) % period)] ? on : gaps).push_back(p);
        });
      index += std::max(std::abs(int64_t(b.x()) - a.x()), std::abs(int64_t(b.y()) - a.y()));
    }
  }
}

QRegion TRasterCanvas::InteriorRegion(const TOutline& outline) const
{
  return RegionOfPolygons(outline, state_.polyFillMode == pfWinding, DeviceClip());
}

bool TRasterCanvas::FillChangesPixels(TFigure figure) const
{
  if (figure == TFigure::Open || state_.brush.style == bsClear) return false;
  return state_.brush.style != bsSolid ||
         !RasterOpKeepsPixels(state_.pen.mode, DeviceColour(state_.brush.color).rgb());
}

void TRasterCanvas::DrawFigure(const TOutline& outline, TFigure figure)
{
  if (state_.pen.mode == pmNop) return;
  const bool opaque = state_.bkMode == bkOpaque;
  // One-pixel pens with nothing to fill: the pen's pixels go straight to the image.
  if (state_.pen.style != psClear && DevicePenWidth() <= 1 && !FillChangesPixels(figure) &&
      RasterOpsDirect(image_)) {
    std::vector<QPoint>& on = onScratch_;
    std::vector<QPoint>& gaps = gapScratch_;
    on.clear();
    gaps.clear();
    PenPixels(outline, figure, on, gaps);
    if (!opaque || gaps.empty()) {
      PaintPixels(on, DeviceColour(state_.pen.color).rgb(), state_.pen.mode);
      return;
    }
  }
  // Solid colours go straight onto the pixels, row span by row span, where no region is needed:
  // a wide pen alone, a solid fill alone, and a solid pen round a fill in a mode that ignores what
  // lies below (the whole interior, then the pen over it). Spans of one figure never overlap, so
  // every mode paints each pixel once. (Wide pens are always solid.)
  if (RasterOpsDirect(image_)) {
    const int penWidth = DevicePenWidth();
    const bool pen = state_.pen.style != psClear;
    const bool fill = FillChangesPixels(figure);
    const bool solidFill = fill && state_.brush.style == bsSolid;
    const uint32_t penRgb = DeviceColour(state_.pen.color).rgb();
    std::vector<QRect>& spans = spanScratch_;
    spans.clear();
    if (pen && penWidth > 1 && !fill) {
      CachedStrokeSpans(outline, figure == TFigure::Closed, penWidth, DeviceClip(), spans);
      PaintSpans(spans, penRgb, state_.pen.mode);
      return;
    }
    if (!pen && solidFill) {
      CachedPolygonSpans(outline, state_.polyFillMode == pfWinding, DeviceClip(), spans);
      PaintSpans(spans, DeviceColour(state_.brush.color).rgb(), state_.pen.mode);
      return;
    }
    if (pen && fill && (state_.pen.style == psSolid || penWidth > 1) &&
        RasterOpIgnoresDestination(state_.pen.mode)) {
      CachedPolygonSpans(outline, state_.polyFillMode == pfWinding, DeviceClip(), spans);
      if (solidFill)
        PaintSpans(spans, DeviceColour(state_.brush.color).rgb(), state_.pen.mode);
      else
        PaintRegion(RegionOfRects(spans), BrushOf(), state_.pen.mode, opaque);
      if (penWidth > 1) {
        spans.clear();
        CachedStrokeSpans(outline, true, penWidth, DeviceClip(), spans);
        PaintSpans(spans, penRgb, state_.pen.mode);
        return;
      }
      std::vector<QPoint>& on = onScratch_;
      std::vector<QPoint>& gaps = gapScratch_;
      on.clear();
      gaps.clear();
      PenPixels(outline, figure, on, gaps);
      PaintPixels(on, penRgb, state_.pen.mode);
      return;
    }
  }
  QRegion on, gaps;
  PenRegions(outline, figure, on, gaps);
  if (FillChangesPixels(figure)) {
    QRegion fill = InteriorRegion(outline) - on;
    if (opaque) fill -= gaps;
    PaintRegion(fill, BrushOf(), state_.pen.mode, opaque);
  }
  PaintRegion(on, QBrush(DeviceColour(state_.pen.color)), state_.pen.mode, false);
  if (opaque) PaintRegion(gaps, QBrush(DeviceColour(state_.bkColor)), state_.pen.mode, false);
}

QBrush TRasterCanvas::BrushOf() const
{
  const TBrush& b = state_.brush;
  const QColor color = DeviceColour(b.color);
  QBrush brush(color);
  switch (b.style) {
  case bsHorizontal:
    brush.setStyle(Qt::HorPattern);
    break;
  case bsVertical:
    brush.setStyle(Qt::VerPattern);
    break;
  case bsFDiagonal:
    brush.setStyle(Qt::BDiagPattern);
    break; // Qt names the slope the other way
  case bsBDiagonal:
    brush.setStyle(Qt::FDiagPattern);
    break;
  case bsCross:
    brush.setStyle(Qt::CrossPattern);
    break;
  case bsDiagCross:
    brush.setStyle(Qt::DiagCrossPattern);
    break;
  case bsPattern:
    if (b.pattern.depth() == 1) {
      QImage tile(b.pattern.size(), QImage::Format_ARGB32_Premultiplied);
      const QRgb back =
          state_.bkMode == bkOpaque ? DeviceColour(state_.bkColor).rgb() : qRgba(0, 0, 0, 0);
      for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
          tile.setPixel(x, y, qGray(b.pattern.pixel(x, y)) < 128 ? color.rgb() : back);
      brush.setTextureImage(tile);
    } else {
      brush.setTextureImage(b.pattern.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    break;
  default:
    break;
  }
  brush.setTransform(QTransform::fromTranslate(state_.brushOrigin.x, state_.brushOrigin.y));
  return brush;
}

void TRasterCanvas::PaintRegion(const QRegion& region, const QBrush& brush, TPenMode mode,
                                bool opaqueBk)
{
  if (mode == pmNop) return;
  const QRegion r = region & DeviceClip();
  if (r.isEmpty()) return;
  if (brush.style() == Qt::SolidPattern && RasterOpsDirect(image_)) {
    const uint32_t rgb = brush.color().rgb();
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (const QRect& q : r)
      for (int y = q.top(); y <= q.bottom(); ++y)
        RasterOpPixels(reinterpret_cast<uint32_t*>(bits + y * stride) + q.left(), q.width(), rgb,
                       mode);
    return;
  }
  QPainter p(&image_);
  PaintRegionWith(p, r, brush, mode, opaqueBk);
}

void TRasterCanvas::PaintSpans(const std::vector<QRect>& spans, uint32_t rgb, TPenMode mode)
{
  if (mode == pmNop || spans.empty()) return;
  uchar* bits = image_.bits(); // detaches once, not once per span
  const qsizetype stride = image_.bytesPerLine();
  for (const QRect& q : spans)
    RasterOpPixels(reinterpret_cast<uint32_t*>(bits + q.top() * stride) + q.left(), q.width(), rgb,
                   mode);
}

void TRasterCanvas::PaintPixels(std::vector<QPoint>& pixels, uint32_t rgb, TPenMode mode)
{
  if (mode == pmNop || pixels.empty()) return;
  // A pixel reached twice (where a figure crosses itself) is still painted once.
  if (!RasterOpIgnoresDestination(mode)) {
    std::sort(pixels.begin(), pixels.end(),
              [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
  }
  uchar* bits = image_.bits(); // detaches once, not once per pixel
  const qsizetype stride = image_.bytesPerLine();
  for (const QPoint& q : pixels)
    RasterOpPixels(reinterpret_cast<uint32_t*>(bits + q.y() * stride) + q.x(), 1, rgb, mode);
}

void TRasterCanvas::PaintRegionWith(QPainter& p, const QRegion& region, const QBrush& brush,
                                    TPenMode mode, bool opaqueBk)
{
  const QRegion r = region & DeviceClip();
  if (r.isEmpty() || mode == pmNop) return;
  p.setRenderHint(QPainter::Antialiasing, false);
  QBrush b = brush;
  if (mode == pmBlack) b = QBrush(Qt::black);
  if (mode == pmWhite) b = QBrush(Qt::white);
  p.setCompositionMode(CompositionOf(mode));
  p.setBackgroundMode(opaqueBk ? Qt::OpaqueMode : Qt::TransparentMode);
  if (opaqueBk) p.setBackground(DeviceColour(state_.bkColor));
  // Each band of the region on its own: a clip region of many rectangles would make the painter
  // build a mask of the whole image for every figure.
  for (const QRect& q : r)
    p.fillRect(q, b);
}

const TRasterCanvas::TOutline& TRasterCanvas::DeviceOutline(std::span<const TPoint> points,
                                                            std::span<const int> counts)
{
  TOutline& outline = outlineScratch_;
  size_t used = 0, at = 0;
  for (const int n : counts) {
    if (n < 0 || size_t(n) > points.size() - at) break; // a count past the points ends the list
    if (n >= 2) {
      if (outline.size() <= used) outline.emplace_back();
      QPolygon& poly = outline[used++];
      poly.resize(n); // keeps the polygon's room from the figure before
      QPoint* out = poly.data();
      for (size_t i = 0; i < size_t(n); ++i) {
        const TPoint d = LPtoDP(points[at + i]);
        out[i] = QPoint(d.x, d.y);
      }
    }
    at += size_t(n);
  }
  outline.resize(used);
  return outline;
}

void TRasterCanvas::LineTo(int x, int y)
{
  const TPoint ends[] = {state_.penPos, {x, y}};
  const int count = 2;
  DrawFigure(DeviceOutline(ends, std::span<const int>(&count, 1)), TFigure::Open);
  state_.penPos = {x, y};
}

void TRasterCanvas::Polyline(std::span<const TPoint> points)
{
  const int count = int(points.size());
  const TOutline& outline = DeviceOutline(points, std::span<const int>(&count, 1));
  if (!outline.empty()) DrawFigure(outline, TFigure::Open);
}

void TRasterCanvas::Rectangle(int left, int top, int right, int bottom)
{
  const TRect b = FigureBox(left, top, right, bottom);
  if (b.right < b.left || b.bottom < b.top) return;
  // The common case of every repaint, a one-pixel solid frame: its pixel sets are the frame's
  // edges and the inside, so they need not be traced.
  const bool plainPen = state_.pen.style == psSolid || state_.pen.style == psInsideFrame;
  if (plainPen && DevicePenWidth() <= 1) {
    const int w = b.right - b.left + 1, h = b.bottom - b.top + 1;
    const bool fill = FillChangesPixels(TFigure::Closed) && w > 2 && h > 2;
    if (RasterOpsDirect(image_) && (!fill || state_.brush.style == bsSolid)) {
      FrameSpans(b, fill);
      return;
    }
    QRegion on(b.left, b.top, w, 1);
    on += QRegion(b.left, b.bottom, w, 1);
    on += QRegion(b.left, b.top, 1, h);
    on += QRegion(b.right, b.top, 1, h);
    if (state_.pen.mode == pmNop) return;
    if (fill)
      PaintRegion(QRegion(b.left + 1, b.top + 1, w - 2, h - 2), BrushOf(), state_.pen.mode,
                  state_.bkMode == bkOpaque);
    PaintRegion(on, QBrush(DeviceColour(state_.pen.color)), state_.pen.mode, false);
    return;
  }
  DrawFigure({QPolygon({QPoint(b.left, b.top), QPoint(b.right, b.top), QPoint(b.right, b.bottom),
                        QPoint(b.left, b.bottom)})},
             TFigure::Closed);
}

void TRasterCanvas::FrameSpans(const TRect& b, bool fill)
{
  const QRect clip = DeviceClip();
  std::vector<QRect>& spans = spanScratch_;
  auto add = [&](int y, int x0, int x1) {
    if (y < clip.top() || y > clip.bottom()) return;
    x0 = std::max(x0, clip.left());
    x1 = std::min(x1, clip.right());
    if (x0 <= x1) spans.emplace_back(x0, y, x1 - x0 + 1, 1);
  };
  const int inTop = std::max(b.top + 1, clip.top()),
            inBottom = std::min(b.bottom - 1, clip.bottom());
  if (fill) {
    spans.clear();
    for (int y = inTop; y <= inBottom; ++y)
      add(y, b.left + 1, b.right - 1);
    PaintSpans(spans, DeviceColour(state_.brush.color).rgb(), state_.pen.mode);
  }
  // The edges, each pixel once where a frame one pixel wide or high folds onto itself.
  spans.clear();
  add(b.top, b.left, b.right);
  if (b.bottom != b.top) add(b.bottom, b.left, b.right);
  for (int y = inTop; y <= inBottom; ++y) {
    add(y, b.left, b.left);
    if (b.right != b.left) add(y, b.right, b.right);
  }
  PaintSpans(spans, DeviceColour(state_.pen.color).rgb(), state_.pen.mode);
}

void TRasterCanvas::RoundRect(int left, int top, int right, int bottom, int cornerWidth,
                              int cornerHeight)
{
  const TRect b = FigureBox(left, top, right, bottom);
  if (b.right < b.left || b.bottom < b.top) return;
  const TPoint corner = LPtoDP({cornerWidth, cornerHeight}) - LPtoDP({0, 0});
  QPainterPath path;
  path.addRoundedRect(QRectF(b.left, b.top, b.Width(), b.Height()), std::abs(corner.x) / 2.0,
                      std::abs(corner.y) / 2.0);
  DrawFigure({Rounded(path.toFillPolygon())}, TFigure::Closed);
}

QPolygon TRasterCanvas::EllipsePoints(const TRect& box) const
{
  QPainterPath path;
  path.addEllipse(QRectF(box.left, box.top, box.Width(), box.Height()));
  return Rounded(path.toFillPolygon());
}

QPolygon TRasterCanvas::ArcPoints(const TRect& box, TPoint p1, TPoint p2) const
{
  const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
  const double rx = std::max(box.Width() / 2.0, 0.5), ry = std::max(box.Height() / 2.0, 0.5);
  // The ellipse's own parameter where each ray meets it; angles run anticlockwise on screen.
  auto angleOf = [&](TPoint p) {
    const TPoint d = LPtoDP(p);
    if (d.x == cx && d.y == cy) return 0.0;
    return std::atan2(-(d.y - cy) * rx, (d.x - cx) * ry) * 180.0 / M_PI;
  };
  const double start = angleOf(p1);
  double sweep = angleOf(p2) - start;
  while (sweep <= 0)
    sweep += 360;
  const QRectF rect(box.left, box.top, box.Width(), box.Height());
  QPainterPath path;
  path.arcMoveTo(rect, start);
  path.arcTo(rect, start, sweep);
  const QList<QPolygonF> polys = path.toSubpathPolygons();
  return polys.isEmpty() ? QPolygon() : Rounded(polys.front());
}

void TRasterCanvas::Ellipse(int left, int top, int right, int bottom)
{
  const TRect b = FigureBox(left, top, right, bottom);
  if (b.right < b.left || b.bottom < b.top) return;
  DrawFigure({EllipsePoints(b)}, TFigure::Closed);
}

void TRasterCanvas::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
  const TRect b = FigureBox(left, top, right, bottom);
  if (b.right < b.left || b.bottom < b.top) return;
  DrawFigure({ArcPoints(b, {x1, y1}, {x2, y2})}, TFigure::Open);
}

void TRasterCanvas::Chord(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
  const TRect b = FigureBox(left, top, right, bottom);
  if (b.right < b.left || b.bottom < b.top) return;
  DrawFigure({ArcPoints(b, {x1, y1}, {x2, y2})}, TFigure::Closed);
}

void TRasterCanvas::Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
  const TRect b = FigureBox(left, top, right, bottom);
  if (b.right < b.left || b.bottom < b.top) return;
  QPolygon poly = ArcPoints(b, {x1, y1}, {x2, y2});
  poly.append(QPoint((b.left + b.right) / 2, (b.top + b.bottom) / 2));
  DrawFigure({poly}, TFigure::Closed);
}

void TRasterCanvas::Polygon(std::span<const TPoint> points)
{
  const int count = int(points.size());
  PolyPolygon(points, std::span<const int>(&count, 1));
}

void TRasterCanvas::PolyPolygon(std::span<const TPoint> points, std::span<const int> counts)
{
  const TOutline& outline = DeviceOutline(points, counts);
  if (!outline.empty()) DrawFigure(outline, TFigure::Closed);
}

void TRasterCanvas::FillRect(const TRect& r)
{
  const TRect d = DeviceRect(r.left, r.top, r.right, r.bottom);
  if (IsRectEmpty(d)) return;
  PaintRegion(QRegion(ToQRect(d)), BrushOf(), pmCopy, state_.bkMode == bkOpaque);
}

void TRasterCanvas::FrameRect(const TRect& r)
{
  const TRect d = DeviceRect(r.left, r.top, r.right, r.bottom);
  if (IsRectEmpty(d)) return;
  const QRect q = ToQRect(d);
  PaintRegion(QRegion(q) - QRegion(q.adjusted(1, 1, -1, -1)), BrushOf(), pmCopy,
              state_.bkMode == bkOpaque);
}

void TRasterCanvas::FrameRegion(const TRect& r, int width, int height)
{
  const TRect d = DeviceRect(r.left, r.top, r.right, r.bottom);
  if (IsRectEmpty(d) || width < 0 || height < 0) return;
  const QRect q = ToQRect(d);
  PaintRegion(QRegion(q) - QRegion(q.adjusted(width, height, -width, -height)), BrushOf(),
              state_.pen.mode, state_.bkMode == bkOpaque);
}

void TRasterCanvas::InvertRect(const TRect& r)
{
  const TRect d = DeviceRect(r.left, r.top, r.right, r.bottom);
  if (IsRectEmpty(d)) return;
  PaintRegion(QRegion(ToQRect(d)), QBrush(Qt::black), pmNot, false);
}

void TRasterCanvas::DrawFocusRect(const TRect& r)
{
  const TRect d = DeviceRect(r.left, r.top, r.right, r.bottom);
  if (IsRectEmpty(d)) return;
  // Every other pixel of the one-pixel frame, inverted.
  const QRect clip = DeviceClip() & ToQRect(d);
  std::vector<QPoint> dots;
  auto add = [&](int x, int y) {
    if ((x + y) % 2 == 0 && clip.contains(x, y)) dots.emplace_back(x, y);
  };
  for (int x = std::max(d.left, clip.left()); x <= std::min(d.right - 1, clip.right()); ++x) {
    add(x, d.top);
    add(x, d.bottom - 1);
  }
  for (int y = std::max(d.top + 1, clip.top()); y <= std::min(d.bottom - 2, clip.bottom()); ++y) {
    add(d.left, y);
    add(d.right - 1, y);
  }
  PaintRegion(RegionOfPixels(dots), QBrush(Qt::black), pmNot, false);
}

void TRasterCanvas::SetPixel(int x, int y, TColor c)
{
  const TPoint d = LPtoDP({x, y});
  if (DeviceClip().contains(d.x, d.y)) image_.setPixel(d.x, d.y, DeviceColour(c).rgb());
}

TColor TRasterCanvas::GetPixel(int x, int y) const
{
  const TPoint d = LPtoDP({x, y});
  if (!DeviceClip().contains(d.x, d.y)) return clNone;
  const QRgb p = image_.pixel(d.x, d.y);
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

namespace {

QFont MakeFont(const TFont& f, int deviceHeight)
{
  QFont font(QString::fromStdString(f.name));
  font.setStyleStrategy(QFont::NoAntialias);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  font.setStrikeOut(f.strikeout);
  const int h = std::max(1, std::abs(deviceHeight));
  font.setPixelSize(h);
  if (deviceHeight > 0) {
    // A positive height is the cell height: scale the em so that ascent + descent fit it.
    const QFontMetrics m(font);
    const int cell = m.ascent() + m.descent();
    if (cell > 0) font.setPixelSize(std::max(1, MulDiv(h, h, cell)));
  }
  return font;
}

// Pages draw many texts in few fonts: the fonts and their metrics are kept by what makes them.
struct TFontEntry
{
  TFont key;
  int deviceHeight;
  QFont font;
  QFontMetrics metrics;
};

const TFontEntry& CachedFont(const TFont& f, int deviceHeight)
{
  static std::vector<TFontEntry> cache;
  constexpr size_t CacheSize = 16;
  TFont key = f;
  key.color = 0; // colour and escapement are drawing state, not font
  key.escapement = 0;
  for (auto it = cache.begin(); it != cache.end(); ++it)
    if (it->deviceHeight == deviceHeight && it->key == key) {
      if (it != cache.begin()) std::rotate(cache.begin(), it, it + 1);
      return cache.front();
    }
  if (cache.size() >= CacheSize) cache.pop_back();
  QFont font = MakeFont(f, deviceHeight);
  cache.insert(cache.begin(), TFontEntry{key, deviceHeight, font, QFontMetrics(font)});
  return cache.front();
}

// Qt's font metrics overflow once a font's ascent passes 16384 pixels. Heights up to this one,
// far above any text a page or a printer page shows, keep their true size.
constexpr int MaxTextDeviceHeight = 12000;
// A text's mask may be this much larger than the target each way and still be kept: its
// margins for overhangs, and texts a little wider than a thumbnail.
constexpr int TextMaskSlack = 64;

// The pixels of a text drawn without a background: drawn once into a mask and kept as runs of
// one row each, relative to the device point the text is drawn at. A repaint of a page of texts
// then sets pixels instead of laying out and drawing each text again.
struct TTextRun
{
  int y, x0, x1; // x1 exclusive
};

// The text's runs; s is made from text only when they are not kept yet. Nil for a text larger
// than the target can show whole: its mask would be larger than the target, so it is drawn
// straight into the clip instead.
const std::vector<TTextRun>* CachedTextRuns(const TFontEntry& entry, const std::string& text,
                                            const QString* s, int dx, int baseline, int escapement,
                                            QSize target)
{
  static std::unordered_map<std::string, std::vector<TTextRun>> cache;
  constexpr size_t CacheSize = 8192;
  // Built in place: a look-up of a text already drawn allocates nothing.
  static std::string key;
  key.clear();
  const TFont& f = entry.key;
  for (int v : {int(f.name.size()), entry.deviceHeight, int(f.bold), int(f.italic),
                int(f.underline), int(f.strikeout), dx, baseline, escapement}) {
    char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    key.append(bytes, sizeof v);
  }
  key += f.name;
  key += text;
  const auto found = cache.find(key);
  if (found != cache.end()) return &found->second;

  const QString made = s ? QString() : StringToQString(text);
  if (!s) s = &made;
  const QRect box = TextMaskBox(entry.metrics, *s, dx, baseline, escapement);
  if (!TextMaskFits(box.size(), target)) return nullptr;
  if (cache.size() >= CacheSize) cache.clear();
  QImage mask(box.size(), QImage::Format_RGB32);
  mask.fill(Qt::black);
  {
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.translate(-box.left(), -box.top());
    p.rotate(-escapement / 10.0);
    p.setFont(entry.font);
    p.setPen(Qt::white);
    p.drawText(dx, baseline, *s);
  }
  std::vector<TTextRun> runs;
  for (int y = 0; y < mask.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    for (int x = 0; x < mask.width();) {
      if ((line[x] & 0xFFFFFF) == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < mask.width() && (line[x] & 0xFFFFFF) != 0)
        ++x;
      runs.push_back({y + box.top(), start + box.left(), x + box.left()});
    }
  }
  return &cache.emplace(key, std::move(runs)).first->second;
}

} // namespace

QRect TextMaskBox(const QFontMetrics& m, const QString& s, int dx, int baseline, int escapement)
{
  // Room for overhangs (italics, underline) beyond the advance and the cell.
  const int margin = std::max(4, m.height() / 2);
  const QRect cell(dx - margin, baseline - m.ascent() - margin, m.horizontalAdvance(s) + 2 * margin,
                   m.ascent() + m.descent() + 2 * margin);
  QTransform turn;
  turn.rotate(-escapement / 10.0);
  return turn.mapRect(cell).adjusted(-1, -1, 1, 1);
}

bool TextMaskFits(QSize mask, QSize target)
{
  return int64_t(mask.width()) <= int64_t(target.width()) + TextMaskSlack &&
         int64_t(mask.height()) <= int64_t(target.height()) + TextMaskSlack;
}

int TRasterCanvas::DeviceFontHeight() const
{
  const int height =
      std::min(std::abs(LPtoDP({0, state_.font.height}).y - LPtoDP({0, 0}).y), MaxTextDeviceHeight);
  return state_.font.height < 0 ? -height : height;
}

void TRasterCanvas::TextOut(int x, int y, const std::string& text)
{
  const TFontEntry& entry = CachedFont(state_.font, DeviceFontHeight());
  const QFontMetrics& m = entry.metrics;
  const int align = state_.textAlign;
  const bool centred = (align & taCenter) == taCenter;
  // Left-aligned transparent text (most of a page's) needs no measuring, nor its characters
  // unless it has not been drawn before.
  const bool measured = centred || (align & taRight) || state_.bkMode == bkOpaque;
  QString s = measured ? StringToQString(text) : QString();
  const int width = measured ? m.horizontalAdvance(s) : 0;
  int dx = 0;
  if (centred)
    dx = -width / 2;
  else if (align & taRight)
    dx = -width;
  int baseline = m.ascent();
  if ((align & taBaseline) == taBaseline)
    baseline = 0;
  else if (align & taBottom)
    baseline = -m.descent();

  const TPoint at = LPtoDP({x, y});
  if (state_.bkMode != bkOpaque) {
    const std::vector<TTextRun>* runs = CachedTextRuns(
        entry, text, measured ? &s : nullptr, dx, baseline, state_.font.escapement, image_.size());
    if (runs) {
      const QRect clip = DeviceClip();
      const QRgb colour = DeviceColour(state_.font.color).rgb() | 0xFF000000u;
      uchar* bits = nullptr; // detached at the first run, not at every one
      const qsizetype stride = image_.bytesPerLine();
      for (const TTextRun& r : *runs) {
        const int row = at.y + r.y;
        if (row < clip.top() || row > clip.bottom()) continue;
        const int x0 = std::max(at.x + r.x0, clip.left()),
                  x1 = std::min(at.x + r.x1, clip.right() + 1);
        if (x0 >= x1) continue;
        if (!bits) bits = image_.bits();
        auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
        std::fill(line + x0, line + x1, colour);
      }
      return;
    }
    if (!measured) s = StringToQString(text);
  }
  // The painter lays out and rasterises only what falls in the clip.
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setClipRect(DeviceClip());
  p.translate(at.x, at.y);
  p.rotate(-state_.font.escapement / 10.0);
  if (state_.bkMode == bkOpaque)
    p.fillRect(QRect(dx, baseline - m.ascent(), width, m.ascent() + m.descent()),
               DeviceColour(state_.bkColor));
  p.setFont(entry.font);
  p.setPen(DeviceColour(state_.font.color));
  p.drawText(dx, baseline, s);
}

TSize TRasterCanvas::TextExtent(const std::string& text)
{
  const QFontMetrics& m = CachedFont(state_.font, DeviceFontHeight()).metrics;
  const TPoint size(m.horizontalAdvance(StringToQString(text)), m.ascent() + m.descent());
  const TPoint logical = DPtoLP(LPtoDP({0, 0}) + size) - DPtoLP(LPtoDP({0, 0}));
  return {std::abs(logical.x), std::abs(logical.y)};
}

void TRasterCanvas::StretchDraw(const TRect& dest, const QImage& image)
{
  CopyRect(dest, image, TRect(0, 0, image.width(), image.height()), cmSrcCopy);
}

void TRasterCanvas::CopyRect(const TRect& dest, const QImage& image, const TRect& source,
                             TCopyMode mode)
{
  const TRect d = LPtoDP(dest);
  const TRect n = NormalizeRect(d);
  if (IsRectEmpty(n)) return;
  if (mode == cmDstInvert || mode == cmBlackness || mode == cmWhiteness) {
    PaintRegion(QRegion(ToQRect(n)), QBrush(Qt::black),
                mode == cmDstInvert   ? pmNot
                : mode == cmBlackness ? pmBlack
                                      : pmWhite,
                false);
    return;
  }
  const TRect s = NormalizeRect(source);
  if (IsRectEmpty(s) || image.isNull()) return;
  QPainter::CompositionMode composition = QPainter::CompositionMode_Source;
  switch (mode) {
  case cmSrcInvert:
    composition = QPainter::RasterOp_SourceXorDestination;
    break;
  case cmSrcAnd:
    composition = QPainter::RasterOp_SourceAndDestination;
    break;
  case cmSrcPaint:
    composition = QPainter::RasterOp_SourceOrDestination;
    break;
  case cmNotSrcCopy:
    composition = QPainter::RasterOp_NotSource;
    break;
  default:
    break;
  }
  // Reversed rectangles mirror the copy, as a stretched copy with negative extents does.
  const bool flipX = (d.right < d.left) != (source.right < source.left);
  const bool flipY = (d.bottom < d.top) != (source.bottom < source.top);
  const QImage src = image.convertToFormat(QImage::Format_RGB32);
  QPainter p(&image_);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.setClipRect(DeviceClip());
  p.setCompositionMode(composition);
  p.translate(flipX ? n.right : n.left, flipY ? n.bottom : n.top);
  p.scale(flipX ? -1 : 1, flipY ? -1 : 1);
  p.drawImage(QRectF(0, 0, n.Width(), n.Height()), src,
              QRectF(s.left, s.top, s.Width(), s.Height()));
}

} // namespace tsx
