// Wide pens cover exactly the pixels whose centres, nudged a sixty-fourth of a pixel right and
// down, lie within half the pen's width of the figure (round ends and joins): checked pixel by
// pixel against the distance on many random figures, and against the painter's stroker, which
// may differ only where its curves approximate the round parts, on the pen's very edge.
#include "platform/canvas_raster.h"

#include "moved_figure.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>
#include <random>

namespace tsx {

namespace {

double DistanceToSegment(double px, double py, QPoint a, QPoint b)
{
  const double dx = b.x() - a.x(), dy = b.y() - a.y(), len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((px - a.x()) * dx + (py - a.y()) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (a.x() + t * dx), py - (a.y() + t * dy));
}

// The smallest distance to any segment, so joins come out round without a case of their own. A
// closed figure has one segment more, from the last point back to the first through the modulo.
// The list must not be empty, since n - 1 would wrap around.
double DistanceToFigure(double px, double py, const std::vector<QPoint>& points, bool closed)
{
  double d = std::numeric_limits<double>::infinity();
  const size_t n = points.size();
  const size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i)
    d = std::min(d, DistanceToSegment(px, py, points[i], points[(i + 1) % n]));
  return d;
}

QImage PainterStroke(const std::vector<QPoint>& points, bool closed, int width, QSize size)
{
  QPainterPath path;
  path.moveTo(points[0]);
  for (size_t i = 1; i < points.size(); ++i)
    path.lineTo(points[i]);
  if (closed) path.closeSubpath();
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  QPainterPath stroke = stroker.createStroke(path);
  // The stroke's outline overlaps itself where segments cross; the odd-even rule would leave holes
  // there.
  stroke.setFillRule(Qt::WindingFill);
  QImage mask(size, QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  QPainter p(&mask);
  // The painter samples a pixel at its centre, x + 0.5. Shifted this way, that centre falls on x +
  // 1/64 of the figure, the same point the distance is measured from below.
  p.translate(0.5 - 1.0 / 64, 0.5 - 1.0 / 64);
  p.fillPath(stroke, Qt::black);
  return mask;
}

} // namespace

TEST(CanvasStroke, WidePensCoverThePixelsWithinHalfTheirWidth)
{
  // A fixed seed makes a failing round come back on the next run.
  std::mt19937 random(20261222);
  // The image is 40 pixels wide and high, so corners from -4 to 43 also give figures cut by each
  // of its edges.
  std::uniform_int_distribution<int> coordinate(-4, 43), corners(2, 6), widths(2, 9);
  for (int round = 0; round < 150; ++round) {
    std::vector<QPoint> points(size_t(corners(random)));
    for (QPoint& p : points)
      p = QPoint(coordinate(random), coordinate(random));
    const int width = widths(random);
    // Two points closed would only run the same line back, so closing needs a third.
    const bool closed = round % 2 == 1 && points.size() > 2;
    SCOPED_TRACE(testing::Message() << "round " << round << " width " << width);
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      TRasterCanvas canvas(image);
      canvas.SetPenWidth(width);
      canvas.SetPenColor(0);
      // Without a brush the inside of a polygon stays white, and black pixels can come from the
      // pen alone.
      canvas.SetBrushStyle(bsClear);
      // This list hides the distribution of the same name until the block ends.
      std::vector<TPoint> corners;
      for (const QPoint& p : points)
        corners.push_back({p.x(), p.y()});
      if (closed)
        canvas.Polygon(corners);
      else
        canvas.Polyline(corners);
    }
    const QImage stroker = PainterStroke(points, closed, width, image.size());
    int wrong = 0, apartFromStroker = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const bool drawn = image.pixel(x, y) == qRgb(0, 0, 0);
        const double d = DistanceToFigure(x + 1.0 / 64, y + 1.0 / 64, points, closed);
        const double edge = d - width / 2.0;
        // With a width of 4, a distance of 1.5 gives an edge of -0.5 and the pixel must be black;
        // 2.5 gives 0.5 and it must be white. Pixels within 1e-9 of the edge may go either way, as
        // rounding decides them.
        if (std::abs(edge) > 1e-9 && drawn != (edge < 0)) ++wrong;
        if (drawn != (qAlpha(stroker.pixel(x, y)) != 0) && std::abs(edge) > 0.15)
          ++apartFromStroker;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(apartFromStroker, 0) << "a difference from the stroker away from the pen's edge";
  }
}

// Small figures' pixels are kept by shape and moved: the same points drawn again elsewhere, with
// another width, open or closed, and partly outside a clip, still cover exactly their own pixels.
TEST(CanvasStroke, AFigureDrawnAgainElsewhereCoversItsOwnPixels)
{
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> coordinate(0, 24), corners(2, 6), widths(2, 7),
      offset(-12, 24), coin(0, 1);
  for (int round = 0; round < 40; ++round) {
    std::vector<QPoint> shape(size_t(corners(random)));
    for (QPoint& p : shape)
      p = QPoint(coordinate(random), coordinate(random));
    const int baseWidth = widths(random);
    for (int drawing = 0; drawing < 8; ++drawing) {
      const QPoint by(offset(random), offset(random));
      // Widths of one shape differ by at most one pixel between drawings, so pixels kept for one
      // width and wrongly used for the other would show up as wrong pixels.
      const int width = baseWidth + coin(random);
      const bool closed = coin(random) == 1 && shape.size() > 2;
      const bool clipped = drawing % 2 == 1;
      const TMovedFigure moved = MoveFigure(shape, by, clipped, random);
      SCOPED_TRACE(testing::Message() << "round " << round << " drawing " << drawing << " width "
                                      << width << (closed ? " closed" : " open"));
      QImage image(40, 40, QImage::Format_RGB32);
      image.fill(Qt::white);
      {
        TRasterCanvas canvas(image);
        ClipTo(canvas, moved.clip);
        canvas.SetPenWidth(width);
        canvas.SetPenColor(0);
        canvas.SetBrushStyle(bsClear);
        if (closed)
          canvas.Polygon(moved.corners);
        else
          canvas.Polyline(moved.corners);
      }
      int wrong = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const bool drawn = image.pixel(x, y) == qRgb(0, 0, 0);
          const double edge =
              DistanceToFigure(x + 1.0 / 64, y + 1.0 / 64, moved.points, closed) - width / 2.0;
          // Outside the clip a pixel must stay white however near the figure it lies.
          const bool inside = edge < 0 && moved.clip.contains(x, y);
          if (std::abs(edge) > 1e-9 && drawn != inside) ++wrong;
        }
      EXPECT_EQ(wrong, 0);
    }
  }
}

} // namespace tsx
