// Texts drawn through the raster canvas's kept pixel runs are the pixels a painter draws, at
// every quarter turn, through the clip, and again from the cache.
#include "platform/canvas_raster.h"

#include <QFont>
#include <QPainter>

#include <gtest/gtest.h>

namespace tsx {
namespace {

QImage PainterText(const QString& text, int em, int escapement, QPoint at, QRect clip)
{
  QImage image(160, 160, QImage::Format_RGB32);
  image.fill(Qt::white);
  QFont font("Liberation Sans");
  font.setStyleStrategy(QFont::NoAntialias);
  font.setPixelSize(em);
  QPainter p(&image);
  p.setClipRect(clip);
  p.translate(at);
  p.rotate(-escapement / 10.0);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(0, QFontMetrics(font).ascent(), text);
  return image;
}

TEST(RasterCanvasTextTest, KeptTextPixelsAreThePaintersPixels)
{
  const struct
  {
    int escapement;
    QRect clip;
  } cases[] = {
      {0, {0, 0, 160, 160}},   {2700, {0, 0, 160, 160}}, {1800, {0, 0, 160, 160}},
      {900, {0, 0, 160, 160}}, {0, {75, 82, 30, 8}},
  };
  for (const auto& c : cases) {
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(std::to_string(c.escapement) + (round ? " from the cache" : " first"));
      QImage image(160, 160, QImage::Format_RGB32);
      image.fill(Qt::white);
      TRasterCanvas canvas(image);
      TFont font;
      font.name = "Arial";
      font.height = -17;
      font.escapement = c.escapement;
      canvas.SetFont(font);
      canvas.SetBkMode(bkTransparent);
      canvas.SetClipRect({c.clip.left(), c.clip.top(), c.clip.right() + 1, c.clip.bottom() + 1});
      canvas.TextOut(80, 80, "Wiggly 9");
      const QImage expected = PainterText("Wiggly 9", 17, c.escapement, {80, 80}, c.clip);
      EXPECT_NE(expected, PainterText("", 17, c.escapement, {80, 80}, c.clip)) << "ink to compare";
      EXPECT_EQ(image, expected);
    }
  }
}

} // namespace
} // namespace tsx
