/*
 * Draws on small in-memory images through the raster canvas and checks the resulting pixels:
 * edges, line ends, dashes, fills, pen and copy modes, clipping, mapping and text. The fixture
 * holds a white image and a canvas that draws straight into it, so a test can clear or scribble on
 * the image between drawings while the pen, brush and modes set on the canvas stay. Row, Column
 * and Painted look at the image itself, whereas GetPixel takes the canvas's logical coordinates.
 * The final test draws the same figure by two routes and expects equal images.
 */
#include "platform/canvas_raster.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// A TColor keeps red in its lowest byte, where QRgb keeps blue, so values of the two kinds cannot
// be compared directly.
constexpr TColor kWhite = 0xFFFFFF, kBlack = 0, kRed = 0x0000FF;

class RasterCanvasTest : public testing::Test
{
protected:
  RasterCanvasTest() : image_(40, 40, QImage::Format_RGB32), canvas_(image_)
  {
    // A new QImage has undefined pixels. The canvas draws into this same image, so filling it
    // after the canvas is made still gives the tests a white start.
    image_.fill(Qt::white);
  }
  // Device pixels, read past the canvas's clip and mapping.
  bool IsPainted(int x, int y) const { return image_.pixel(x, y) != qRgb(255, 255, 255); }
  // The painted pixels of one row or column, as '#' and '.'.
  std::string Row(int y, int x0, int x1) const
  {
    std::string s;
    for (int x = x0; x < x1; ++x)
      s += IsPainted(x, y) ? '#' : '.';
    return s;
  }
  std::string Column(int x, int y0, int y1) const
  {
    std::string s;
    for (int y = y0; y < y1; ++y)
      s += IsPainted(x, y) ? '#' : '.';
    return s;
  }
  // Counts what is not pure white, so a fill with the white brush adds nothing and just the
  // outline is seen.
  int Painted() const
  {
    int n = 0;
    for (int y = 0; y < image_.height(); ++y)
      for (int x = 0; x < image_.width(); ++x)
        n += IsPainted(x, y);
    return n;
  }
  // A background that XOR cannot restore by accident: every pixel differs.
  void Scribble()
  {
    // The largest value, 39 * 6 = 234, still fits in a colour byte, so the colours do not wrap
    // round and repeat.
    for (int y = 0; y < image_.height(); ++y)
      for (int x = 0; x < image_.width(); ++x)
        image_.setPixel(x, y, qRgb(x * 6, y * 6, x ^ y));
  }

  // Must be declared before canvas_, whose constructor takes it; members are destroyed in reverse
  // order, so the image also outlives the canvas.
  QImage image_;
  TRasterCanvas canvas_;
};

} // namespace

TEST_F(RasterCanvasTest, RectangleLeavesOutRightAndBottomEdges)
{
  canvas_.SetBrushColor(kRed);
  canvas_.Rectangle(2, 3, 8, 9);
  EXPECT_EQ(Row(3, 0, 10), "..######..");     // top edge: x 2..7
  EXPECT_EQ(Column(2, 0, 11), "...######.."); // left edge: y 3..8
  EXPECT_EQ(canvas_.GetPixel(7, 8), kBlack);  // bottom-right corner of the pen
  EXPECT_EQ(canvas_.GetPixel(4, 5), kRed);    // the brush inside the pen
  EXPECT_EQ(Painted(), 6 * 6);

  // Without a pen the fill is one pixel smaller each way.
  image_.fill(Qt::white);
  canvas_.SetPenStyle(psClear);
  canvas_.Rectangle(2, 3, 8, 9);
  EXPECT_EQ(Row(3, 0, 10), "..#####...");
  EXPECT_EQ(Painted(), 5 * 5);
}

TEST_F(RasterCanvasTest, EllipseStaysInsideItsRectangle)
{
  canvas_.Ellipse(4, 6, 24, 16);
  int minX = 99, maxX = -1, minY = 99, maxY = -1;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (canvas_.GetPixel(x, y) != kWhite) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  // The right and bottom of a TRect lie just outside, hence the + 1. Equality also demands that
  // the ellipse touches all four sides.
  EXPECT_EQ(TRect(minX, minY, maxX + 1, maxY + 1), TRect(4, 6, 24, 16));
}

TEST_F(RasterCanvasTest, LineToLeavesOutItsEndPointAndMovesThere)
{
  struct Case
  {
    TPoint from, to;
  };
  const Case cases[] = {{{2, 5}, {12, 5}},
                        {{12, 5}, {2, 5}},
                        {{5, 2}, {5, 12}},
                        {{3, 3}, {13, 13}},
                        {{20, 30}, {3, 8}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y);
    image_.fill(Qt::white);
    canvas_.MoveTo(c.from.x, c.from.y);
    canvas_.LineTo(c.to.x, c.to.y);
    EXPECT_EQ(canvas_.GetPixel(c.from.x, c.from.y), kBlack);
    EXPECT_EQ(canvas_.GetPixel(c.to.x, c.to.y), kWhite);
    // A line paints one pixel per step along its longer axis: from (20, 30) to (3, 8) that is
    // max(17, 22) = 22, with the end point left out.
    EXPECT_EQ(Painted(), std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y)));
    EXPECT_EQ(canvas_.PenPos(), c.to);
  }
}

TEST_F(RasterCanvasTest, OnePixelStyledPensUseTheDashLengths)
{
  struct Case
  {
    TPenStyle style;
    const char* row;
  };
  // Lengths come in multiples of three pixels: a dot is 3 on and 3 off, a dash 18 on and 6 off.
  // The final '.' is x = 39, the end point that LineTo leaves out.
  const Case cases[] = {
      {psDot, "###...###...###...###...###...###...###."},
      {psDash, "##################......###############."},
      {psDashDot, "#########......###......#########......."},
      {psDashDotDot, "#########...###...###...#########...###."},
      {psSolid, "#######################################."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    image_.fill(Qt::white);
    canvas_.SetPenStyle(c.style);
    // Gaps must stay white here, or Row would show them as painted.
    canvas_.SetBkMode(bkTransparent);
    canvas_.MoveTo(0, 4);
    canvas_.LineTo(39, 4);
    EXPECT_EQ(Row(4, 0, 40), c.row);
  }
  // Opaque background paints the gaps in the background colour; width 0 is one pixel too.
  image_.fill(Qt::white);
  canvas_.SetPenStyle(psDot);
  canvas_.SetPenWidth(0);
  canvas_.SetBkMode(bkOpaque);
  canvas_.SetBkColor(kRed);
  canvas_.MoveTo(0, 4);
  canvas_.LineTo(12, 4);
  // With dots of three pixels, x = 3 opens the first gap and x = 6 the second dot.
  EXPECT_EQ(canvas_.GetPixel(3, 4), kRed);
  EXPECT_EQ(canvas_.GetPixel(6, 4), kBlack);
  EXPECT_EQ(Column(6, 2, 7), "..#..");
}

TEST_F(RasterCanvasTest, XorFiguresDrawnTwiceRestoreTheImage)
{
  Scribble();
  // A deep copy, so later drawing on image_ cannot change it.
  const QImage before = image_.copy();
  canvas_.SetPenMode(pmXor);
  canvas_.SetPenColor(kWhite);
  canvas_.SetBrushColor(0x00FFFF00);
  const TPoint star[] = {{20, 2}, {30, 36}, {2, 14}, {38, 14}, {10, 36}};
  // Both passes must paint the same pixels equally often, or xor would not cancel. The lambda
  // therefore starts with its own MoveTo and ends with the pen solid and one pixel wide again, as
  // it was at the start.
  auto drawAll = [&] {
    canvas_.MoveTo(1, 1);
    canvas_.LineTo(30, 9); // its end point is left out both times
    canvas_.LineTo(30, 30);
    canvas_.Rectangle(5, 5, 25, 20);
    canvas_.Ellipse(8, 8, 35, 30);
    canvas_.Polygon(star);
    canvas_.SetPenStyle(psDot);
    canvas_.Polyline(star);
    canvas_.SetPenStyle(psSolid);
    canvas_.SetPenWidth(5);
    canvas_.Polyline(star);
    canvas_.Pie(0, 0, 39, 39, 39, 0, 0, 39);
    canvas_.SetPenWidth(1);
    canvas_.DrawFocusRect(TRect(3, 3, 37, 33));
    canvas_.InvertRect(TRect(10, 10, 20, 14));
    canvas_.FrameRegion(TRect(2, 2, 38, 38), 3, 3);
  };
  drawAll();
  // Without this, a canvas that drew nothing would pass the last check as well.
  EXPECT_NE(image_, before);
  drawAll();
  EXPECT_EQ(image_, before);
}

TEST_F(RasterCanvasTest, NotAndBlackWhitePenModesIgnoreThePenColour)
{
  Scribble();
  const QRgb original = image_.pixel(10, 4);
  canvas_.SetPenColor(kRed);
  canvas_.SetPenMode(pmNot);
  canvas_.MoveTo(0, 4);
  canvas_.LineTo(20, 4);
  // The mask drops the alpha byte, which is not part of the inverted colour.
  EXPECT_EQ(image_.pixel(10, 4) & 0xFFFFFF, ~original & 0xFFFFFF);
  canvas_.SetPenMode(pmBlack);
  canvas_.MoveTo(0, 6);
  canvas_.LineTo(20, 6);
  EXPECT_EQ(canvas_.GetPixel(10, 6), kBlack);
  canvas_.SetPenMode(pmNop);
  canvas_.MoveTo(0, 8);
  canvas_.LineTo(20, 8);
  // The colour Scribble gave this pixel: 10 * 6 = 60 and 8 * 6 = 48.
  EXPECT_EQ(image_.pixel(10, 8), qRgb(60, 48, 10 ^ 8));
}

TEST_F(RasterCanvasTest, WindingAndAlternateFillOfAnOverlappingPolygon)
{
  // One outline that runs twice round the square 10..30: the second lap makes the winding
  // number 2, which alternate fill leaves empty and winding fill fills.
  const TPoint twice[] = {{10, 10}, {30, 10}, {30, 30}, {10, 30},
                          {10, 10}, {30, 10}, {30, 30}, {10, 30}};
  // The outline crosses itself, so the square 15..25 has winding number 2: going right from (20,
  // 20) one meets the downward edges at x = 25 and x = 35. From (8, 8) there is one such edge, so
  // both modes fill it.
  const TPoint overlap[] = {{5, 5},   {25, 5},  {25, 25}, {15, 25},
                            {15, 15}, {35, 15}, {35, 35}, {5, 35}};
  canvas_.SetPenStyle(psClear);
  canvas_.SetBrushColor(kRed);
  for (const auto mode : {pfAlternate, pfWinding}) {
    SCOPED_TRACE(mode);
    image_.fill(Qt::white);
    canvas_.SetPolyFillMode(mode);
    canvas_.Polygon(overlap);
    EXPECT_EQ(canvas_.GetPixel(20, 20), mode == pfWinding ? kRed : kWhite); // overlap
    EXPECT_EQ(canvas_.GetPixel(8, 8), kRed);
    EXPECT_EQ(canvas_.GetPixel(30, 30), kRed);
  }
  image_.fill(Qt::white);
  canvas_.SetPolyFillMode(pfWinding);
  canvas_.Polygon(twice);
  EXPECT_EQ(canvas_.GetPixel(20, 20), kRed);
}

TEST_F(RasterCanvasTest, InsideFramePenKeepsAWideOutlineInsideTheRectangle)
{
  canvas_.SetPenWidth(5);
  canvas_.SetPenStyle(psInsideFrame);
  canvas_.SetBrushStyle(bsClear);
  canvas_.Rectangle(10, 10, 30, 30);
  // The row starts at x = 5, so the bands lie at 10..14 and 25..29, both within the rectangle.
  EXPECT_EQ(Row(20, 5, 35), ".....#####..........#####.....");
  canvas_.SetPenStyle(psSolid); // centred on the one-pixel outline instead
  image_.fill(Qt::white);
  canvas_.Rectangle(10, 10, 30, 30);
  // The one-pixel outline would be at x = 10 and 29; bands of five centred there cover 8..12 and
  // 27..31.
  EXPECT_EQ(Row(20, 5, 35), "...#####..............#####...");
}

TEST_F(RasterCanvasTest, ClipAndSaveRestore)
{
  const int level = canvas_.SaveDC();
  canvas_.IntersectClipRect(TRect(5, 5, 10, 10));
  // Changed after SaveDC, so the restore has to bring back the white brush as well as the full
  // clip.
  canvas_.SetBrushColor(kRed);
  canvas_.FillRect(TRect(0, 0, 40, 40));
  EXPECT_EQ(Painted(), 25);
  EXPECT_EQ(canvas_.GetClipBox(), TRect(5, 5, 10, 10));
  EXPECT_TRUE(canvas_.RestoreDC(level));
  EXPECT_EQ(canvas_.GetClipBox(), TRect(0, 0, 40, 40));
  EXPECT_EQ(canvas_.Brush().color, kWhite);
  // The one saved state is used up, so there is nothing left to go back to.
  EXPECT_FALSE(canvas_.RestoreDC(-1));
}

TEST_F(RasterCanvasTest, AnisotropicMappingScalesFigures)
{
  canvas_.SetMapMode(mmAnisotropic);
  canvas_.SetWindowOrg(100, 100);
  canvas_.SetWindowExt(1000, 1000);
  canvas_.SetViewportOrg(2, 2);
  canvas_.SetViewportExt(10, 20);
  // For x, (200 - 100) * 10 / 1000 + 2 = 3; for y, (600 - 100) * 20 / 1000 + 2 = 12.
  EXPECT_EQ(canvas_.LPtoDP(TPoint(200, 600)), TPoint(3, 12));
  EXPECT_EQ(canvas_.DPtoLP(TPoint(3, 12)), TPoint(200, 600));
  canvas_.SetBrushColor(kRed);
  canvas_.FillRect(TRect(100, 100, 300, 600));
  // The logical size 200 x 500 becomes 200 * 10 / 1000 = 2 by 500 * 20 / 1000 = 10 device pixels.
  EXPECT_EQ(Painted(), 2 * 10);
  EXPECT_EQ(Row(2, 0, 6), "..##..");
  // GetPixel maps its arguments too: logical (100, 100) is the window origin, device pixel (2, 2).
  EXPECT_EQ(canvas_.GetPixel(100, 100), kRed);
}

TEST_F(RasterCanvasTest, HugeCoordinatesAndBadCountsAreHarmless)
{
  canvas_.MoveTo(-2000000000, 20);
  // The distance in x is 4,000,000,000, more than a 32-bit int holds, yet the visible part must
  // still be drawn.
  canvas_.LineTo(2000000000, 20);
  EXPECT_EQ(Row(20, 0, 40), std::string(40, '#'));
  // From here on no pixels are checked; reaching the end of the test is the result.
  canvas_.Rectangle(-100000, -100000, 100000, 100000);
  const TPoint pts[] = {{1, 1}, {5, 1}, {5, 5}};
  // Three points are given: the first count uses them up, the second is negative and the third
  // asks for far more than there are.
  const int counts[] = {3, -1, 1000};
  canvas_.PolyPolygon(pts, counts);
  canvas_.Polygon(std::span<const TPoint>());
  canvas_.Ellipse(30, 30, 30, 30);
  canvas_.CopyRect(TRect(0, 0, 100000, 100000), QImage(), TRect(0, 0, 1, 1), cmSrcCopy);
  SUCCEED();
}

TEST_F(RasterCanvasTest, CopyModesCombineSourceAndDestination)
{
  QImage src(2, 1, QImage::Format_RGB32);
  src.setPixel(0, 0, qRgb(255, 0, 0));
  src.setPixel(1, 0, qRgb(0, 0, 255));
  canvas_.StretchDraw(TRect(0, 0, 4, 2), src); // each source pixel becomes 2 x 2
  EXPECT_EQ(Row(0, 0, 5), "####.");
  EXPECT_EQ(canvas_.GetPixel(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(canvas_.GetPixel(2, 1), RGB(0, 0, 255));
  canvas_.CopyRect(TRect(0, 0, 4, 2), src, TRect(0, 0, 2, 1), cmSrcInvert);
  EXPECT_EQ(canvas_.GetPixel(0, 0), kBlack); // a colour XOR itself
  EXPECT_EQ(canvas_.GetPixel(3, 1), kBlack);
  EXPECT_EQ(canvas_.GetPixel(4, 0), kWhite);
  // Left 4 and right 0 turn the picture round, so the blue source pixel lands on x 0..1 and the
  // red one on 2..3.
  canvas_.CopyRect(TRect(4, 0, 0, 1), src, TRect(0, 0, 2, 1), cmSrcCopy); // mirrored
  EXPECT_EQ(canvas_.GetPixel(0, 0), RGB(0, 0, 255));
  EXPECT_EQ(canvas_.GetPixel(3, 0), RGB(255, 0, 0));
}

TEST_F(RasterCanvasTest, TextIsMeasuredAndDrawnAtItsAlignment)
{
  TFont font;
  font.height = -16;
  canvas_.SetFont(font);
  const TSize size = canvas_.TextExtent("Wide text");
  EXPECT_GT(size.cx, canvas_.TextExtent("W").cx);
  // The measured height may exceed the 16 asked for in the font, so the test sets a lower bound,
  // not an exact value that would depend on the installed fonts.
  EXPECT_GE(size.cy, 16);
  canvas_.SetBkMode(bkTransparent);
  canvas_.TextOut(2, 2, "H");
  EXPECT_GT(Painted(), 0);
  int below = 0;
  // The text starts at y = 2, so rows from 2 + cy down lie below the measured height and must stay
  // empty.
  for (int y = 2 + size.cy; y < 40; ++y)
    below += Row(y, 0, 40) != std::string(40, '.');
  EXPECT_EQ(below, 0);
}

} // namespace tsx

namespace tsx {

// The quick rectangle must give exactly the pixels of the same outline traced as a polygon.
TEST(RasterCanvasRectangle, MatchesTheTracedOutline)
{
  struct Case
  {
    TRect r;
    TPenMode mode;
    TBrushStyle brush;
    bool clipped = false; // to the middle of the image
  };
  // The rectangles include ones a single pixel wide or high, one of 2 x 2 with no room inside the
  // pen, and ones that run off the 20 x 16 image. The xor modes reveal a pixel painted twice, for
  // instance at a corner or where opposite edges fall together.
  const Case cases[] = {
      {{2, 3, 12, 9}, pmCopy, bsSolid},        {{2, 3, 3, 9}, pmCopy, bsSolid},
      {{2, 3, 12, 4}, pmXor, bsSolid},         {{5, 5, 7, 7}, pmXor, bsCross},
      {{1, 1, 18, 14}, pmNot, bsClear},        {{-4, -4, 6, 6}, pmCopy, bsHorizontal},
      {{2, 3, 4, 9}, pmXor, bsSolid},          {{2, 3, 12, 5}, pmNotXor, bsSolid},
      {{2, 3, 3, 9}, pmXor, bsClear},          {{3, 3, 6, 6}, pmMerge, bsSolid},
      {{14, 10, 26, 22}, pmXor, bsSolid},      {{1, 1, 18, 14}, pmXor, bsSolid, true},
      {{6, 2, 9, 15}, pmCopy, bsClear, true},  {{1, 1, 18, 14}, pmCopy, bsCross, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r.left << "," << c.r.top << "," << c.r.right << "," << c.r.bottom);
    QImage a(20, 16, QImage::Format_RGB32), b(20, 16, QImage::Format_RGB32);
    // A coloured background, the same on both images, lets the modes that mix with the destination
    // show their effect.
    a.fill(0x336699);
    b.fill(0x336699);
    TRasterCanvas ca(a), cb(b);
    // Both canvases get identical clip, pen and brush, so a difference can come just from the
    // route taken.
    for (TRasterCanvas* cv : {&ca, &cb}) {
      if (c.clipped) cv->IntersectClipRect({4, 5, 15, 12});
      cv->SetPenColor(RGB(200, 10, 10));
      cv->SetPenMode(c.mode);
      cv->SetBrushColor(RGB(10, 200, 10));
      cv->SetBrushStyle(c.brush);
    }
    ca.Rectangle(c.r.left, c.r.top, c.r.right, c.r.bottom);
    // Rectangle leaves out its right and bottom edges, while a polygon's outline passes through
    // its corners, hence the - 1. For a rectangle one pixel wide the left and right corners
    // coincide.
    const TPoint outline[] = {{c.r.left, c.r.top}, {c.r.right - 1, c.r.top},
                              {c.r.right - 1, c.r.bottom - 1}, {c.r.left, c.r.bottom - 1}};
    cb.Polygon(outline);
    EXPECT_EQ(a, b);
  }
}

} // namespace tsx
