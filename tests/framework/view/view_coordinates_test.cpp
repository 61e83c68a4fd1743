// Document units to pixels and back at every zoom, the print-mode conversion, zoom limits and
// scrolling, zoom to a rectangle, the page offset and the scroll ranges.
#include "framework/view/view_fixture.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

TEST(ViewCoordinates, EveryZoomWithScrollingAndPageOffset)
{
  // Page offset (8, 8), scrolled by (30, 12). Document point (914, -457) to pixels, and pixel
  // (100, 50) to document units; products rounded, halves away from zero.
  struct TCase
  {
    int zoom;
    TPoint screen, doc;
  } cases[] = {
      {25, {1, -15}, {4880, 2160}},   {33, {8, -19}, {3697, 1636}},  {50, {24, -27}, {2440, 1080}},
      {66, {38, -34}, {1848, 818}},   {75, {47, -38}, {1627, 720}},  {100, {69, -50}, {1220, 540}},
      {150, {115, -73}, {813, 360}},  {200, {161, -95}, {610, 270}}, {300, {252, -141}, {407, 180}},
      {400, {344, -187}, {305, 135}},
  };
  TAfxDocumentView view;
  view.PageOffset = {8, 8};
  view.ViewPort->HorzPosition = 30;
  view.ViewPort->VertPosition = 12;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zoom);
    view.Zoom = int16_t(c.zoom);
    EXPECT_EQ(view.DocToScreen(TPoint{914, -457}), c.screen);
    EXPECT_EQ(view.ScreenToDoc(TPoint{100, 50}), c.doc);
    // Back from pixels the point moves by at most half a pixel's worth of units.
    const TPoint back = view.ScreenToDoc(c.screen);
    const int half = 1000 / c.zoom / 2 + 1;
    EXPECT_LE(std::abs(back.x - 914), half);
    EXPECT_LE(std::abs(back.y + 457), half);
  }
  // Rectangles convert corner by corner and are not normalised.
  view.Zoom = 100;
  EXPECT_EQ(view.DocToScreen(TRect{1000, 1000, 0, 0}), (TRect{78, 96, -22, -4}));
}

TEST(ViewCoordinates, WorkedExampleAtFullSize)
{
  TAfxDocumentView view;
  view.PageOffset = {8, 8};
  EXPECT_EQ(view.DocToScreen(TPoint{914, 0}), (TPoint{99, 8}));
  EXPECT_EQ(view.ScreenToDoc(TPoint{99, 8}), (TPoint{910, 0}));
}

TEST(ViewCoordinates, PrintModeIgnoresScrollingAndPageOffset)
{
  const TPoint saved = PageImageOrigin();
  PageImageOrigin() = {100, 200};
  TAfxDocumentView view;
  view.PageOffset = {8, 8};
  view.ViewPort->HorzPosition = 30;
  view.ViewPort->VertPosition = 12;
  view.PrintMode = true;
  view.Zoom = 50;
  EXPECT_EQ(view.DocToScreen(TPoint{914, 0}), (TPoint{41, -10}));
  EXPECT_EQ(view.ScreenToDoc(TPoint{41, -10}), (TPoint{920, 0}));

  auto print = TAfxDocumentView::CreatePrintView();
  EXPECT_TRUE(print->PrintMode);
  EXPECT_EQ(print->ViewPort, nullptr);
  print->Zoom = 100;
  EXPECT_EQ(print->DocToScreen(TPoint{100, 200}), (TPoint{0, 0}));
  PageImageOrigin() = saved;
}

TEST(ViewZoom, ClampedAndScrollPositionsScaled)
{
  TViewFixture f({20000, 20000});
  auto& port = *f.view->ViewPort;
  f.view->ScrollTo(300, 200);
  ASSERT_EQ(port.HorzPosition, 300);
  f.view->UpdateNow();
  f.view->SetZoom(200);
  EXPECT_EQ(f.view->Zoom, 200);
  EXPECT_EQ(port.HorzPosition, 600);
  EXPECT_EQ(port.VertPosition, 400);
  EXPECT_EQ(port.HorzRange, 4020);
  EXPECT_EQ(port.Surface.InvalidRegion(), QRegion(0, 0, 200, 150)) << "the whole window";
  f.view->SetZoom(10);
  EXPECT_EQ(f.view->Zoom, 25);
  EXPECT_EQ(port.HorzPosition, 75);
  EXPECT_EQ(port.VertPosition, 50);
  f.view->SetZoom(1000);
  EXPECT_EQ(f.view->Zoom, 400);
  EXPECT_EQ(port.HorzPosition, 1200);
  EXPECT_EQ(port.VertPosition, 800);
  EXPECT_EQ(port.VertRange, 8020);
}

TEST(ViewZoom, ZoomToRectFitsTheWideSideAndCentresTheOther)
{
  // A square window of 216 pixels leaves 200 x 200 to fill. The rectangle 2000 x 1000 with its
  // 2 per cent margins is 2080 x 1040 units: it takes 200 x 100 pixels at 96 per cent.
  TViewFixture f({20000, 20000}, 216, 216);
  f.view->ZoomToRect({7000, 6000, 5000, 5000});
  EXPECT_EQ(f.view->Zoom, 96);
  EXPECT_EQ(f.view->PageOffset, (TPoint{8, 8}));
  EXPECT_EQ(f.view->ViewPort->HorzPosition, 484);
  EXPECT_EQ(f.view->ViewPort->VertPosition, 436);
  EXPECT_EQ(f.view->DocToScreen(TPoint{5000, 5000}), (TPoint{4, 52}));
  EXPECT_EQ(f.view->DocToScreen(TPoint{7000, 6000}), (TPoint{196, 148}));

  // A horizontal line has no height but still has a width to fit.
  f.view->SetZoom(100);
  f.view->ZoomToRect({5000, 5000, 7000, 5000});
  EXPECT_EQ(f.view->Zoom, 96);
  EXPECT_EQ(f.view->DocToScreen(TPoint{5000, 5000}).y, 100) << "centred in the 200 pixels";

  // A vertical line fits its length the same way.
  f.view->SetZoom(100);
  f.view->ZoomToRect({5000, 5000, 5000, 7000});
  EXPECT_EQ(f.view->Zoom, 96);
  EXPECT_EQ(f.view->DocToScreen(TPoint{5000, 5000}).x, 100) << "centred in the 200 pixels";
}

TEST(ViewZoom, ZoomToAnEmptyRectangleKeepsTheZoom)
{
  TViewFixture f({20000, 20000}, 216, 216);
  f.view->SetZoom(150);
  f.view->ScrollTo(40, 30);
  f.view->ZoomToRect({5000, 5000, 5000, 5000});
  EXPECT_EQ(f.view->Zoom, 150);
  EXPECT_EQ(f.view->ViewPort->HorzPosition, 40);
  EXPECT_EQ(f.view->ViewPort->VertPosition, 30);
}

TEST(ViewPageOffset, CentredWithAnEightPixelMinimum)
{
  struct TCase
  {
    TPoint page;
    int width, height;
    TPoint offset, ranges;
  } cases[] = {
      {{1000, 800}, 200, 150, {49, 34}, {120, 100}}, // (200 - 100 - 2) / 2, (150 - 80 - 2) / 2
      {{1010, 800}, 200, 150, {48, 34}, {121, 100}}, // 97 / 2 truncated
      {{3000, 800}, 200, 150, {8, 34}, {320, 100}},  // wider than the window: starts at 8
      {{1000, 3000}, 200, 150, {49, 8}, {120, 320}}, // taller
      {{1830, 1330}, 200, 150, {8, 8}, {203, 153}},  // (200 - 183 - 2) / 2 = 7 is below 8 too
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.page.x << "x" << c.page.y);
    TViewFixture f(c.page, c.width, c.height);
    EXPECT_EQ(f.view->PageOffset, c.offset);
    EXPECT_EQ(f.view->ViewPort->HorzRange, c.ranges.x) << "page width in pixels + 20";
    EXPECT_EQ(f.view->ViewPort->VertRange, c.ranges.y);
  }

  TViewFixture f;
  f.view->UpdateNow();
  f.view->UpdatePageOffset(200, 150);
  EXPECT_FALSE(f.view->ViewPort->Surface.HasInvalid()) << "the same offset repaints nothing";
  f.view->UpdatePageOffset(300, 150);
  EXPECT_EQ(f.view->PageOffset, (TPoint{99, 34}));
  EXPECT_TRUE(f.view->ViewPort->Surface.HasInvalid());

  TViewFixture plain({1000, 800}, 200, 150, false);
  plain.view->UpdatePageOffset(200, 150);
  EXPECT_EQ(plain.view->PageOffset, (TPoint{0, 0})) << "only page mode centres the page";
}

} // namespace
} // namespace tsx
