#include "platform/glyph_outline.h"

#include "platform/canvas_raster.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// Liberation Sans has 2048 units to the em, so at an em of 2048 pixels and the identity matrix
// every outline coordinate is the font's own unit, as the glyph table lists it.
TFont LiberationAtUnits()
{
  TFont f;
  f.name = "Arial";
  f.height = -2048;
  return f;
}

TPointFx Fx(int x, int y)
{
  return {x * FixedOne, y * FixedOne};
}

TEST(GlyphOutlineTest, AStraightGlyphIsOneContourOfOneLineRecord)
{
  // 'l': the on-curve points (138,0) (138,1484) (318,1484) (318,0).
  const auto g = GetGlyphOutline(LiberationAtUnits(), 'l', TMat2{});
  ASSERT_TRUE(g.has_value());
  ASSERT_EQ(g->contours.size(), 1u);
  const TPolygonHeader& c = g->contours[0];
  EXPECT_EQ(c.dwType, TT_POLYGON_TYPE);
  EXPECT_EQ(c.pfxStart, Fx(138, 0));
  ASSERT_EQ(c.curves.size(), 1u);
  EXPECT_EQ(c.curves[0].wType, TT_PRIM_LINE);
  EXPECT_EQ(c.curves[0].apfx, (std::vector<TPointFx>{Fx(138, 1484), Fx(318, 1484), Fx(318, 0)}))
      << "the closing line back to the start is left implied";
  EXPECT_EQ(g->metrics, (TGlyphMetrics{180, 1484, 138, 1484, 455, 0}));
}

TEST(GlyphOutlineTest, ACurvedGlyphKeepsItsQuadraticControlPoints)
{
  // 'o': two contours of 15 and 20 points. The outer one starts on (1053,542); its off-curve
  // runs of 2, 4, 1 and 4 points each end on the next on-curve point, the last back at the start.
  const auto g = GetGlyphOutline(LiberationAtUnits(), 'o', TMat2{});
  ASSERT_TRUE(g.has_value());
  ASSERT_EQ(g->contours.size(), 2u);
  const TPolygonHeader& outer = g->contours[0];
  EXPECT_EQ(outer.pfxStart, Fx(1053, 542));
  ASSERT_EQ(outer.curves.size(), 4u);
  const size_t counts[] = {3, 5, 2, 5};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(outer.curves[i].wType, TT_PRIM_QSPLINE);
    EXPECT_EQ(outer.curves[i].apfx.size(), counts[i]);
  }
  EXPECT_EQ(outer.curves[0].apfx,
            (std::vector<TPointFx>{Fx(1053, 258), Fx(803, -20), Fx(565, -20)}));
  EXPECT_EQ(outer.curves[2].apfx, (std::vector<TPointFx>{Fx(86, 1102), Fx(571, 1102)}));
  EXPECT_EQ(outer.curves[3].apfx.back(), outer.pfxStart);
  EXPECT_EQ(g->contours[1].pfxStart, Fx(864, 542));
  EXPECT_EQ(g->metrics.gmCellIncX, 1139);
  EXPECT_EQ(g->metrics.gmptGlyphOriginX, 86);
  EXPECT_EQ(g->metrics.gmptGlyphOriginY, 1102);
  EXPECT_EQ(g->metrics.gmBlackBoxY, 1122);
}

TEST(GlyphOutlineTest, ASpaceHasNoContoursButAnAdvance)
{
  const auto g = GetGlyphOutline(LiberationAtUnits(), ' ', TMat2{});
  ASSERT_TRUE(g.has_value());
  EXPECT_TRUE(g->contours.empty());
  EXPECT_EQ(g->metrics.gmCellIncX, 569);
}

TEST(GlyphOutlineTest, TheMatrixAndTheHeightScaleTheOutline)
{
  TFont half = LiberationAtUnits();
  half.height = -1024;
  const auto g = GetGlyphOutline(half, 'l', TMat2{});
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(g->contours[0].pfxStart, (TPointFx{69 * FixedOne, 0}));
  EXPECT_EQ(g->contours[0].curves[0].apfx[1], (TPointFx{159 * FixedOne, 742 * FixedOne}));

  TMat2 mirror;
  mirror.eM11 = -FixedOne;
  const auto m = GetGlyphOutline(LiberationAtUnits(), 'l', mirror);
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->contours[0].pfxStart, Fx(-138, 0));
}

TEST(GlyphOutlineTest, APositiveHeightIsTheCellHeight)
{
  // The cell (Windows ascent 1854 + descent 434 = 2288 units) of 2288 pixels is an em of 2048.
  TFont cell = LiberationAtUnits();
  cell.height = 2288;
  const auto g = GetGlyphOutline(cell, 'l', TMat2{});
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(g->contours[0].pfxStart, Fx(138, 0));
}

} // namespace

} // namespace tsx

namespace tsx {
namespace {

TEST(FontFileTextExtentTest, MeasuresAsTheCanvasDoesWithoutAWindowSystem)
{
  // The measure used where no window system runs gives the canvas's height and its width to a
  // pixel.
  QImage image(8, 8, QImage::Format_RGB32);
  TRasterCanvas canvas(image);
  for (const char* text : {"Hello ", "R12 10k", "WWWW iiii"}) {
    for (int height : {-13, -20, -53}) {
      SCOPED_TRACE(std::string(text) + " at " + std::to_string(height));
      TFont font;
      font.height = height;
      canvas.SetFont(font);
      const auto e = GetFontFileTextExtent(font, text);
      ASSERT_TRUE(e.has_value());
      EXPECT_NEAR(e->cx, canvas.TextWidth(text), 1) << "within a pixel of the hinted layout";
      EXPECT_EQ(e->cy, canvas.TextHeight(text));
    }
  }
}

} // namespace
} // namespace tsx
