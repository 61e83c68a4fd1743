#include "platform/canvas_raster.h"
#include "platform/raster_ops.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace tsx {

namespace {

// A background whose every pixel differs, so that no operation matches another by accident.
QImage Scribbled(QImage::Format format)
{
  QImage image(24, 24, format);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, qRgb(x * 10, y * 10, (x * 7) ^ (y * 13)));
  return image;
}

bool SameColours(const QImage& a, const QImage& b)
{
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) return false;
  return true;
}

constexpr TPenMode AllModes[] = {pmBlack,       pmWhite,      pmNop,         pmNot,
                                 pmCopy,        pmNotCopy,    pmMergePenNot, pmMaskPenNot,
                                 pmMergeNotPen, pmMaskNotPen, pmMerge,       pmNotMerge,
                                 pmMask,        pmNotMask,    pmXor,         pmNotXor};

} // namespace

// The pixel operations give what the painter's raster operations give for a solid colour.
TEST(RasterOps, EveryModeMatchesThePainter)
{
  for (TPenMode mode : AllModes) {
    for (QRgb pen : {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(200, 30, 90)}) {
      SCOPED_TRACE(testing::Message() << "mode " << int(mode) << " pen " << std::hex << pen);
      QImage direct = Scribbled(QImage::Format_RGB32), painted = direct;
      for (int y = 3; y < 20; ++y)
        RasterOpSpan(direct, y, 2, 17, pen, mode);
      {
        QPainter p(&painted);
        QColor colour = mode == pmBlack ? Qt::black : mode == pmWhite ? Qt::white : QColor(pen);
        if (mode != pmNop) {
          p.setCompositionMode(CompositionOf(mode));
          p.fillRect(QRect(2, 3, 15, 17), colour);
        }
      }
      EXPECT_TRUE(SameColours(direct, painted));
      EXPECT_EQ(direct.pixel(0, 0) >> 24, 0xFFu) << "the pixels stay opaque";
    }
  }
}

TEST(RasterOps, KeepsPixelsOnlyWhereNoBitCanChange)
{
  const struct
  {
    TPenMode mode;
    uint32_t rgb;
    bool keeps;
  } cases[] = {
      {pmXor, 0x000000, true},        {pmXor, 0x000001, false},  {pmMerge, 0x000000, true},
      {pmMask, 0xFFFFFF, true},       {pmMask, 0xFFFFFE, false}, {pmNotXor, 0xFFFFFF, true},
      {pmMaskNotPen, 0x000000, true}, {pmNop, 0x123456, true},   {pmCopy, 0x000000, false},
      {pmNot, 0x000000, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " pen " << std::hex << c.rgb);
    EXPECT_EQ(RasterOpKeepsPixels(c.mode, c.rgb), c.keeps);
  }
}

// Figures drawn straight on the pixels of an RGB32 image come out as the painter draws them on
// an image that takes the painter's path: the dotted XOR outlines of a drag, a polyline that
// crosses itself (each pixel once), clipped figures and filled ones.
TEST(RasterOps, DirectFiguresMatchThePaintersFigures)
{
  const struct
  {
    const char* name;
    TPenStyle style;
    TPenMode mode;
    TBrushStyle brush;
    bool clip;
  } cases[] = {
      {"dotted XOR outline", psDot, pmXor, bsSolid, false},
      {"solid XOR outline", psSolid, pmXor, bsSolid, false},
      {"clipped dotted outline", psDot, pmXor, bsClear, true},
      {"inverted dashes", psDash, pmNot, bsClear, false},
      {"copied solid frame with fill", psSolid, pmCopy, bsSolid, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QImage direct = Scribbled(QImage::Format_RGB32);
    QImage painted = Scribbled(QImage::Format_ARGB32_Premultiplied);
    for (QImage* image : {&direct, &painted}) {
      TRasterCanvas canvas(*image);
      if (c.clip) canvas.IntersectClipRect({4, 4, 15, 13});
      canvas.SetPenColor(0x00FFFFFF);
      canvas.SetPenStyle(c.style);
      canvas.SetPenMode(c.mode);
      canvas.SetBrushColor(c.mode == pmXor ? 0 : 0x00336699);
      canvas.SetBrushStyle(c.brush);
      canvas.Rectangle(2, 2, 20, 18);
      canvas.Ellipse(5, 6, 19, 22);
      const TPoint bow[] = {{1, 1}, {22, 20}, {22, 3}, {1, 21}};
      canvas.Polyline(bow);
    }
    EXPECT_TRUE(SameColours(direct, painted));
  }
}

} // namespace tsx
