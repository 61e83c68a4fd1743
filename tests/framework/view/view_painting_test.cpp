// What a view paints into its window image: desk, page, border and shadow, the grid in its four
// styles, the origin marker, objects by layer, and the repaint requests.
#include "framework/document/drawing_state.h"
#include "framework/view/view_fixture.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cstdlib>

namespace tsx {
namespace {

using TPixels = std::set<std::pair<int, int>>;

void Fill(QImage& image, int x, int y, int w, int h, TColor c)
{
  QPainter p(&image);
  p.fillRect(x, y, w, h, QColor(Rgb(c)));
}

// Compares two images pixel by pixel, leaving out the pixels for which skip is true.
template <class F> std::string CompareImages(const QImage& expected, const QImage& actual, F skip)
{
  if (expected.size() != actual.size()) return "sizes differ";
  std::string out;
  int shown = 0;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      if (!skip(x, y) && expected.pixel(x, y) != actual.pixel(x, y) && shown++ < 12)
        out += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
  return out;
}

TEST(ViewPainting, PageModeDeskPageBorderAndShadow)
{
  TViewFixture f;
  ASSERT_EQ(f.view->PageOffset, (TPoint{49, 34}));
  const QImage actual = f.Repaint();

  QImage expected(200, 150, QImage::Format_RGB32);
  expected.fill(Rgb(DeskGrey));
  Fill(expected, 47, 32, 104, 84, 0);         // the border, two pixels wide round the page
  Fill(expected, 49, 34, 100, 80, PageWhite); // the page: document (0, 0) to (1000, 800)
  Fill(expected, 150, 36, 4, 82, 0);          // the shadow on the right
  Fill(expected, 51, 115, 102, 4, 0);         // and along the bottom
  // The ends of the wide shadow lines and the border's corners are the rasteriser's business.
  auto near = [](int x, int y, int cx, int cy, int d) {
    return std::abs(x - cx) <= d && std::abs(y - cy) <= d;
  };
  auto skip = [&](int x, int y) {
    return near(x, y, 152, 36, 2) || near(x, y, 152, 117, 2) || near(x, y, 51, 117, 2) ||
           near(x, y, 47, 32, 1) || near(x, y, 150, 32, 1) || near(x, y, 47, 115, 1);
  };
  EXPECT_EQ(CompareImages(expected, actual, skip), "");
}

TEST(ViewPainting, SheetModeDeskPageAndEdgeLines)
{
  TViewFixture f({1000, 800}, 200, 150, false);
  const QImage actual = f.Repaint();
  QImage expected(200, 150, QImage::Format_RGB32);
  expected.fill(Rgb(DeskGrey));
  Fill(expected, 0, 0, 100, 80, PageWhite);
  Fill(expected, 101, 0, 1, 81, 0); // one-pixel lines along the right and bottom edges
  Fill(expected, 0, 81, 101, 1, 0);
  EXPECT_EQ(CompareImages(expected, actual, [](int, int) { return false; }), "");
}

TEST(ViewPainting, PrintableAreaOutline)
{
  // A printable area 100 units (10 pixels) inside the page's edges, in page co-ordinates, on the
  // page area that starts one pixel before the page: a dotted outline through (58, 43) and
  // (137, 102).
  TViewFixture f;
  f.doc->Margins = {100, 100, 900, 700};
  f.view->ShowPrintArea = true;
  f.view->PrintAreaColour = 0x00000080;
  const TPixels outline = PixelsOf(f.Repaint(), 0x00000080);
  int sides[4] = {};
  for (const auto& [x, y] : outline) {
    const bool onX = (x == 58 || x == 137) && y >= 43 && y <= 102;
    const bool onY = (y == 43 || y == 102) && x >= 58 && x <= 137;
    ASSERT_TRUE(onX || onY) << x << "," << y;
    sides[0] += x == 58;
    sides[1] += x == 137;
    sides[2] += y == 43;
    sides[3] += y == 102;
  }
  for (int n : sides)
    EXPECT_GT(n, 10) << "every side, dotted";
  EXPECT_LT(outline.size(), 2u * (80 + 60)) << "with gaps";
}

// Grids on the default page (1000 x 800 units) with a major step of 250 units and 5 divisions.
struct TGridTest : testing::Test
{
  TViewFixture f;
  TGridTest()
  {
    f.view->GridVisible = true;
    f.view->GridColour = GridBlue;
    f.view->GridSpacingX = f.view->GridSpacingY = 250;
    f.view->GridDivisionsX = f.view->GridDivisionsY = 5;
    f.view->GridDivisionDots = true;
  }
  TPixels Grid(int style, int zoom)
  {
    f.view->GridStyle = uint8_t(style);
    f.view->SetZoom(zoom);
    return PixelsOf(f.Repaint(), GridBlue);
  }
};

// Adds a cross with arms of 3 pixels, and keeps only what lies in the page's limits.
void AddCross(TPixels& s, int x, int y)
{
  for (int d = -3; d <= 3; ++d) {
    s.emplace(x + d, y);
    s.emplace(x, y + d);
  }
}
TPixels Within(const TPixels& s, int left, int top, int right, int bottom)
{
  TPixels out;
  for (const auto& p : s)
    if (p.first >= left && p.first <= right && p.second >= top && p.second <= bottom) out.insert(p);
  return out;
}

TEST_F(TGridTest, SolidLinesAtMajorStepsButNotOnTheLeftAndTopEdges)
{
  // At 100 per cent the page is (49, 34) to (149, 114), a line every 25 pixels.
  TPixels expected;
  for (int x : {74, 99, 124, 149})
    for (int y = 34; y <= 113; ++y)
      expected.emplace(x, y);
  for (int y : {59, 84, 109})
    for (int x = 49; x <= 148; ++x)
      expected.emplace(x, y);
  TPixels actual = Grid(0, 100);
  EXPECT_EQ(actual, expected) << PixelSetDifference(expected, actual);

  // At 50 per cent the page is (74, 54) to (124, 94) and a step 12.5 pixels, each line placed
  // from its index (13, 25, 38, 50), not by adding rounded steps.
  expected.clear();
  for (int x : {87, 99, 112, 124})
    for (int y = 54; y <= 93; ++y)
      expected.emplace(x, y);
  for (int y : {67, 79, 92})
    for (int x = 74; x <= 123; ++x)
      expected.emplace(x, y);
  actual = Grid(0, 50);
  EXPECT_EQ(actual, expected) << PixelSetDifference(expected, actual);
}

TEST_F(TGridTest, DottedLinesLieOnTheSolidLinesWithTransparentGaps)
{
  for (int zoom : {100, 50}) {
    SCOPED_TRACE(zoom);
    const TPixels solid = Grid(0, zoom);
    f.view->GridStyle = 1;
    const QImage image = f.Repaint();
    const TPixels dotted = PixelsOf(image, GridBlue);
    for (const auto& p : dotted)
      ASSERT_TRUE(solid.count(p)) << p.first << "," << p.second;
    EXPECT_GT(dotted.size() * 3, solid.size());
    EXPECT_LT(dotted.size() * 3, solid.size() * 2);
    for (const auto& p : solid)
      if (!dotted.count(p))
        ASSERT_TRUE(image.pixel(p.first, p.second) == Rgb(PageWhite) ||
                    image.pixel(p.first, p.second) == qRgb(0, 0, 0))
            << "a gap shows the page or the border: " << p.first << "," << p.second;
  }
}

TEST_F(TGridTest, DotsAndCrosses)
{
  // Style 2 at 100 per cent: dots every subdivision (5 pixels) along the major rows and columns,
  // crosses at the major intersections.
  TPixels expected;
  for (int y : {34, 59, 84, 109})
    for (int x = 49; x <= 149; x += 5)
      expected.emplace(x, y);
  for (int x : {49, 74, 99, 124, 149})
    for (int y = 34; y <= 114; y += 5)
      expected.emplace(x, y);
  for (int x : {49, 74, 99, 124, 149})
    for (int y : {34, 59, 84, 109})
      AddCross(expected, x, y);
  expected = Within(expected, 49, 34, 149, 114);
  TPixels actual = Grid(2, 100);
  EXPECT_EQ(actual, expected) << PixelSetDifference(expected, actual);

  // Without the division dots option only the crosses remain.
  f.view->GridDivisionDots = false;
  TPixels crosses;
  for (int x : {49, 74, 99, 124, 149})
    for (int y : {34, 59, 84, 109})
      AddCross(crosses, x, y);
  crosses = Within(crosses, 49, 34, 149, 114);
  actual = Grid(2, 100);
  EXPECT_EQ(actual, crosses) << PixelSetDifference(crosses, actual);

  // Below 100 per cent, no dots either.
  f.view->GridDivisionDots = true;
  expected.clear();
  for (int x : {74, 87, 99, 112, 124})
    for (int y : {54, 67, 79, 92})
      AddCross(expected, x, y);
  expected = Within(expected, 74, 54, 124, 94);
  actual = Grid(2, 50);
  EXPECT_EQ(actual, expected) << PixelSetDifference(expected, actual);
}

TEST_F(TGridTest, CrossesAndDotsInExactArithmetic)
{
  // Style 3 at 100 per cent: the crosses of style 2 and a dot at every subdivision of the page.
  TPixels expected;
  for (int x = 49; x <= 149; x += 5)
    for (int y = 34; y <= 114; y += 5)
      expected.emplace(x, y);
  for (int x : {49, 74, 99, 124, 149})
    for (int y : {34, 59, 84, 109})
      AddCross(expected, x, y);
  expected = Within(expected, 49, 34, 149, 114);
  TPixels actual = Grid(3, 100);
  EXPECT_EQ(actual, expected) << PixelSetDifference(expected, actual);

  // At 50 per cent a subdivision is 3 pixels: crosses only.
  expected.clear();
  for (int x : {74, 87, 99, 112, 124})
    for (int y : {54, 67, 79, 92})
      AddCross(expected, x, y);
  expected = Within(expected, 74, 54, 124, 94);
  actual = Grid(3, 50);
  EXPECT_EQ(actual, expected) << PixelSetDifference(expected, actual);
}

// Grid pixels with no grid pixel among their eight neighbours: the dots.
int LoneDots(const TPixels& s)
{
  int n = 0;
  for (const auto& [x, y] : s) {
    bool alone = true;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if ((dx || dy) && s.count({x + dx, y + dy})) alone = false;
    n += alone;
  }
  return n;
}

TEST(ViewPaintingGrid, InchGridShowsDotsFromHalfSize)
{
  // The program's grid: 914 units with 10 divisions, on a page two inches square.
  TViewFixture f({1828, 1828});
  f.view->GridVisible = true;
  f.view->GridColour = GridBlue;
  f.view->GridSpacingX = f.view->GridSpacingY = 914;
  f.view->GridDivisionsX = f.view->GridDivisionsY = 10;
  f.view->GridStyle = 3;
  f.view->SetZoom(50);
  TPixels half = PixelsOf(f.Repaint(), GridBlue);
  EXPECT_GT(LoneDots(half), 50);
  EXPECT_GT(half.size(), size_t(LoneDots(half))) << "and crosses";
  f.view->SetZoom(33);
  TPixels third = PixelsOf(f.Repaint(), GridBlue);
  EXPECT_EQ(LoneDots(third), 0);
  EXPECT_GT(third.size(), 9u * 7u) << "nine crosses";
}

TEST(ViewPaintingGrid, NoGridOnTheDesk)
{
  // The page starts at (52, 37), its border at 50 and 51: a line started at the multiple of 8
  // before the page edge would reach columns 48 and 49 of the desk.
  for (int style = 0; style <= 3; ++style) {
    SCOPED_TRACE(style);
    TViewFixture f({1000, 800}, 206, 156);
    ASSERT_EQ(f.view->PageOffset, (TPoint{52, 37}));
    f.view->GridVisible = true;
    f.view->GridColour = GridBlue;
    f.view->GridSpacingX = f.view->GridSpacingY = 250;
    f.view->GridDivisionsX = f.view->GridDivisionsY = 5;
    f.view->GridDivisionDots = true;
    f.view->GridStyle = uint8_t(style);
    const TPixels all = PixelsOf(f.Repaint(), GridBlue);
    ASSERT_FALSE(all.empty());
    for (const auto& [x, y] : all)
      ASSERT_TRUE(x >= 52 && x <= 152 && y >= 37 && y <= 117) << x << "," << y;

    // A clip box wholly on the desk paints desk colour only.
    QImage& image = f.view->ViewPort->Surface.Image();
    for (const TRect& strip : {TRect{0, 0, 50, 156}, TRect{0, 0, 206, 35}}) {
      Fill(image, strip.left, strip.top, strip.Width(), strip.Height(), 0x000000FF);
      f.view->InvalidateScreenRect(strip);
      f.view->UpdateNow();
      for (int y = strip.top; y < strip.bottom; ++y)
        for (int x = strip.left; x < strip.right; ++x)
          ASSERT_EQ(image.pixel(x, y), Rgb(DeskGrey)) << x << "," << y;
    }
  }
}

TEST(ViewPaintingGrid, InFrontOfOrBehindTheObjects)
{
  TViewFixture f;
  f.view->GridVisible = true;
  f.view->GridColour = GridBlue;
  f.view->GridSpacingX = f.view->GridSpacingY = 250;
  f.view->GridDivisionsX = f.view->GridDivisionsY = 5;
  f.Add<TTestFillObj>({0, 0, 500, 400}); // pixels (49, 34) to (99, 74), red
  QImage image = f.Repaint();
  EXPECT_EQ(image.pixel(74, 50), Rgb(GridBlue)) << "over the object";
  EXPECT_EQ(image.pixel(60, 50), Rgb(0x000000FF));
  f.view->GridInFront = false;
  image = f.Repaint();
  EXPECT_EQ(image.pixel(74, 50), Rgb(0x000000FF)) << "under the object";
  EXPECT_EQ(image.pixel(124, 50), Rgb(GridBlue)) << "and still on the page";
}

TEST(ViewPaintingGrid, NothingWithoutSpacingOrDivisions)
{
  TViewFixture f;
  f.view->GridVisible = true;
  f.view->GridColour = GridBlue;
  for (int style = 0; style <= 4; ++style) {
    f.view->GridStyle = uint8_t(style);
    EXPECT_TRUE(PixelsOf(f.Repaint(), GridBlue).empty()) << style;
  }
}

TEST(ViewPainting, OriginMarker)
{
  TViewFixture f;
  f.view->GridColour = GridBlue;
  f.view->ShowOrigin = true;
  f.page().Origin = {500, 400}; // pixel (99, 74)
  const TPixels mark = PixelsOf(f.Repaint(), GridBlue);
  for (int x = 79; x <= 118; ++x)
    EXPECT_TRUE(mark.count({x, 74})) << x;
  for (int y = 54; y <= 93; ++y)
    EXPECT_TRUE(mark.count({99, y})) << y;
  for (auto p : {std::pair{78, 74}, std::pair{119, 74}, std::pair{99, 53}, std::pair{99, 94}})
    EXPECT_FALSE(mark.count(p)) << "arms of 20 pixels, end points left out";
  // A circle of radius about 10 round the centre, not filled.
  int ring = 0;
  for (const auto& [x, y] : mark) {
    if (x == 99 || y == 74) continue;
    const int d2 = (x - 99) * (x - 99) + (y - 74) * (y - 74);
    ASSERT_TRUE(d2 >= 7 * 7 && d2 <= 11 * 11) << x << "," << y;
    ++ring;
  }
  EXPECT_GT(ring, 40);

  f.view->ShowOrigin = false;
  EXPECT_TRUE(PixelsOf(f.Repaint(), GridBlue).empty());
}

TEST(ViewPainting, RedrawAllDrawsOncePerVisibleLayerWithoutClipTest)
{
  TViewFixture f;
  auto* both = f.Add<TTestFillObj>({0, 0, 100, 100}, AllLayers);
  both->Layers = {8, 4};
  auto* far = f.Add<TTestFillObj>({30000, 30000, 30100, 30100}, 4);
  auto* hidden = f.Add<TTestFillObj>({0, 0, 100, 100}, 6);
  f.view->LayerVisible[6] = false;
  f.view->RedrawAll();
  EXPECT_EQ(both->DrawnOn, (std::vector<int>{4, 8}));
  EXPECT_EQ(far->DrawnOn, (std::vector<int>{4})) << "no clip test";
  EXPECT_TRUE(hidden->DrawnOn.empty());

  // Painting the window makes the clip test: the far object is not drawn.
  both->DrawnOn.clear();
  far->DrawnOn.clear();
  f.Repaint();
  EXPECT_EQ(both->DrawnOn, (std::vector<int>{4, 8}));
  EXPECT_TRUE(far->DrawnOn.empty());
}

TEST(ViewRefresh, ObjectAreaByLayerVisibility)
{
  TViewFixture f;
  auto* o = f.Add({0, 0, 100, 50}, 3);
  auto* all = f.Add({0, 0, 100, 50}, AllLayers);
  const auto& surface = f.view->ViewPort->Surface;
  f.view->LayerVisible.fill(false);
  f.view->UpdateNow();

  f.view->Refresh(0, o);
  EXPECT_FALSE(surface.HasInvalid()) << "a hidden layer invalidates nothing";
  f.view->Refresh(0, all);
  // Bounds widened by the line width (1), in pixels (49, 34, 59, 39), then by 3 / 2 + 1 + 2.
  EXPECT_EQ(surface.InvalidRegion(), QRegion(45, 30, 18, 13)) << "layer 18 always invalidates";
  f.view->UpdateNow();

  f.view->LayerVisible[3] = true;
  f.view->Refresh(0, o);
  EXPECT_EQ(surface.InvalidRegion(), QRegion(45, 30, 18, 13));
  f.view->UpdateNow();

  f.view->SuppressDrawing = true;
  f.view->Refresh(0, all);
  EXPECT_FALSE(surface.HasInvalid()) << "suppressed drawing";
  f.view->SuppressDrawing = false;

  TAfxDocumentObj stranger;
  stranger.CreateRect({0, 0, 100, 50});
  f.view->Refresh(0, &stranger);
  EXPECT_FALSE(surface.HasInvalid()) << "not on the view's page";

  f.view->Refresh(2, nullptr);
  EXPECT_EQ(surface.InvalidRegion(), QRegion(0, 0, 200, 150));
}

TEST(ViewRefresh, DrawAtOnceOnTheVisibleLayers)
{
  TViewFixture f;
  auto* o = f.Add<TTestFillObj>({0, 0, 100, 100}, AllLayers);
  o->Layers = {2, 9};
  f.view->LayerVisible[9] = false;
  const QImage before = f.Repaint();
  o->DrawnOn.clear();
  f.view->Refresh(1, o);
  EXPECT_EQ(o->DrawnOn, (std::vector<int>{2}));
  EXPECT_FALSE(f.view->ViewPort->Surface.HasInvalid()) << "drawn, not invalidated";
  EXPECT_EQ(f.Image(), before) << "the same pixels a repaint gives";
}

TEST(ViewPainting, DefaultPensEndWithASolidBlackBrush)
{
  TAfxDocumentView view;
  TCanvas& canvas = view.GetCanvas();
  canvas.SetPenMode(pmXor);
  canvas.SetPenWidth(5);
  canvas.SetBrushStyle(bsClear);
  view.SetDefaultPens(canvas);
  EXPECT_EQ(canvas.Pen().style, psSolid);
  EXPECT_EQ(canvas.Pen().color, 0);
  EXPECT_EQ(canvas.Pen().width, 1);
  EXPECT_EQ(canvas.Pen().mode, pmCopy);
  EXPECT_EQ(canvas.Brush().style, bsSolid) << "a colour set on a clear brush makes it solid";
  EXPECT_EQ(canvas.Brush().color, 0);
}

} // namespace
} // namespace tsx
