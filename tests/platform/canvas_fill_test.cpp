// Filled polygons cover exactly the pixels whose centres, nudged a sixty-fourth of a pixel right
// and down, lie inside: compared with the painter's own fill of the nudged path on many random
// polygons, in both fill modes.
#include "platform/canvas_raster.h"

#include "moved_figure.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>

#include <random>

namespace tsx {

namespace {

QImage ReferenceFill(const std::vector<QPoint>& points, bool winding, QSize size)
{
  QImage mask(size, QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  QPainterPath path;
  path.setFillRule(winding ? Qt::WindingFill : Qt::OddEvenFill);
  path.addPolygon(QPolygonF(QPolygon(QList<QPoint>(points.begin(), points.end()))));
  path.closeSubpath();
  QPainter p(&mask);
  p.setRenderHint(QPainter::Antialiasing, false);
  // The painter samples at pixel centres, x + 0.5. Moving the path by 0.5 - 1/64 makes pixel (x,
  // y) covered when (x + 1/64, y + 1/64) lies in the unmoved polygon, so no sample falls on a
  // horizontal or vertical edge between whole-number corners.
  p.translate(0.5 - 1.0 / 64, 0.5 - 1.0 / 64);
  p.fillPath(path, Qt::black);
  return mask;
}

} // namespace

TEST(CanvasFill, PolygonInteriorsMatchThePaintersFillOfTheNudgedPath)
{
  std::mt19937 random(20261222);
  // Corners reach five pixels beyond the 40 x 40 image on each side, so cutting off at the borders
  // is compared too.
  std::uniform_int_distribution<int> coordinate(-5, 44), corners(3, 9);
  int compared = 0;
  for (int round = 0; round < 200; ++round) {
    std::vector<QPoint> points(size_t(corners(random)));
    for (QPoint& p : points)
      p = QPoint(coordinate(random), coordinate(random));
    for (const bool winding : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << "round " << round << (winding ? " winding" : " alternate"));
      QImage image(40, 40, QImage::Format_RGB32);
      image.fill(Qt::white);
      {
        TRasterCanvas canvas(image);
        // An outline would add edge pixels that the reference fill does not have.
        canvas.SetPenStyle(psClear);
        canvas.SetBrushColor(0);
        canvas.SetPolyFillMode(winding ? pfWinding : pfAlternate);
        std::vector<TPoint> corners;
        for (const QPoint& p : points)
          corners.push_back({p.x(), p.y()});
        canvas.Polygon(corners);
      }
      const QImage reference = ReferenceFill(points, winding, image.size());
      // A pixel differs when just one side has it: non-zero alpha in the mask against pure black
      // on the white image.
      int differ = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          differ += (qAlpha(reference.pixel(x, y)) != 0) != (image.pixel(x, y) == qRgb(0, 0, 0));
      EXPECT_EQ(differ, 0);
      ++compared;
    }
  }
  // 200 rounds in two fill modes; a loop that compared nothing would fail here.
  EXPECT_EQ(compared, 400);
}

// Small figures' pixels are kept by shape and moved: the same corners filled again elsewhere, in
// the other fill mode and partly outside a clip, still cover exactly their own pixels.
TEST(CanvasFill, APolygonFilledAgainElsewhereCoversItsOwnPixels)
{
  std::mt19937 random(20261223);
  // Offsets of -15 to 25 push a shape of 0..30 partly off either side of the image.
  std::uniform_int_distribution<int> coordinate(0, 30), corners(3, 9), offset(-15, 25), coin(0, 1);
  for (int round = 0; round < 40; ++round) {
    // One shape serves eight drawings, and each makes a new canvas, so pixels kept from an earlier
    // drawing can be met again in another place and mode.
    std::vector<QPoint> shape(size_t(corners(random)));
    for (QPoint& p : shape)
      p = QPoint(coordinate(random), coordinate(random));
    for (int drawing = 0; drawing < 8; ++drawing) {
      const QPoint by(offset(random), offset(random));
      const bool winding = coin(random) == 1;
      const bool clipped = drawing % 2 == 1;
      // The canvas gets moved.corners and the reference moved.points; both must describe the same
      // figure for the comparison to mean something.
      const TMovedFigure moved = MoveFigure(shape, by, clipped, random);
      SCOPED_TRACE(testing::Message() << "round " << round << " drawing " << drawing
                                      << (winding ? " winding" : " alternate"));
      QImage image(40, 40, QImage::Format_RGB32);
      image.fill(Qt::white);
      {
        TRasterCanvas canvas(image);
        ClipTo(canvas, moved.clip);
        canvas.SetPenStyle(psClear);
        canvas.SetBrushColor(0);
        canvas.SetPolyFillMode(winding ? pfWinding : pfAlternate);
        canvas.Polygon(moved.corners);
      }
      const QImage reference = ReferenceFill(moved.points, winding, image.size());
      int differ = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          // The reference is filled without a clip, so the clip is applied here: a covered pixel
          // outside it must have stayed white.
          const bool inside = qAlpha(reference.pixel(x, y)) != 0 && moved.clip.contains(x, y);
          differ += inside != (image.pixel(x, y) == qRgb(0, 0, 0));
        }
      EXPECT_EQ(differ, 0);
    }
  }
}

} // namespace tsx
