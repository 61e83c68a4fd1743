#include "framework/app/form_placement.h"

#include <gtest/gtest.h>

#include <map>

namespace tsx {
namespace {

const TRect WorkArea{0, 0, 1024, 738};

TEST(FormPlacementTest, CentresOverTheControlInsideTheWorkArea)
{
  const TRect main{100, 50, 900, 650};
  EXPECT_EQ(PlacedFormPosition(main, 200, 100, 0, 0, true, WorkArea), TPoint(400, 300));
  EXPECT_EQ(PlacedFormPosition(main, 200, 100, 10, -20, true, WorkArea), TPoint(410, 280));
  EXPECT_EQ(PlacedFormPosition(main, 200, 100, 30, 40, false, WorkArea), TPoint(130, 90));
  // Pushed back from the right and bottom edges; a negative position becomes 0.
  EXPECT_EQ(PlacedFormPosition({900, 700, 1000, 760}, 200, 100, 0, 0, false, WorkArea),
            TPoint(824, 638));
  EXPECT_EQ(PlacedFormPosition({0, 0, 100, 100}, 400, 300, 0, 0, true, WorkArea), TPoint(0, 0));
}

TEST(FormPlacementTest, FormWiderThanTheWorkAreaStartsLeftOfItsRightEdge)
{
  // Centred at a positive left, the right-edge rule applies and may go negative.
  EXPECT_EQ(PlacedFormPosition({500, 0, 1500, 738}, 1200, 100, 0, 0, true, WorkArea).x, -176);
  EXPECT_EQ(PlacedFormPosition({0, 0, 100, 738}, 1200, 100, 0, 0, true, WorkArea).x, 0);
  EXPECT_EQ(PlacedFormPosition({10, 0, 100, 738}, 1200, 100, 0, 0, false, WorkArea).x, -176);
}

TEST(FormPlacementTest, PlacesThroughTheInstalledGeometry)
{
  std::map<QWidget*, TRect> bounds;
  QWidget* form = reinterpret_cast<QWidget*>(0x10);
  QWidget* main = reinterpret_cast<QWidget*>(0x20);
  bounds[form] = {0, 0, 200, 100};
  bounds[main] = {100, 50, 500, 450};
  const TFormGeometryHandlers previous = SetFormGeometryHandlers(
      {[&](QWidget* w) { return bounds[w]; }, [&](QWidget* w, const TRect& r) { bounds[w] = r; },
       [&] { return main; }});
  CentreOverMainForm(form);
  SetFormGeometryHandlers(previous);
  // The offscreen screen's work area is large enough for the centred position.
  EXPECT_EQ(bounds[form], TRect(200, 200, 400, 300));
}

TEST(FormPlacementTest, FramedControlKeepsItsCentre)
{
  const TFramedRects r = CentreFramedRects({10, 10, 30, 30}, 24, 14);
  EXPECT_EQ(r.control, TRect(10, 15, 30, 25));
  EXPECT_EQ(r.frame, TRect(8, 13, 32, 27));
}

} // namespace
} // namespace tsx
