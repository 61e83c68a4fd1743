/*
 * Checks how document units become co-ordinate text, and how the bar's labels follow pointer,
 * reference point and unit without a main window.
 */
#include "shell/main_window/coords_bar.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

namespace tsx {
namespace {

TEST(CoordsBar, PointsReadInMillimetresOrInches)
{
  struct TCase
  {
    TPoint point;
    bool metric;
    std::string text;
  };
  // The scale is 36 units to a millimetre, 914.4 to an inch: 43 / 36 = 1.19 reads "1.2".
  const TCase cases[] = {
      {{-46, 0}, false, "-0.05,0.00"},    {{43, 0}, true, "1.2,0.0"},
      {{914, -914}, false, "1.00,-1.00"}, {{-3600, 36}, true, "-100.0,1.0"},
      {{4, -4}, false, "0.00,0.00"}, // rounds to nothing: no "-0"
  };
  for (const TCase& c : cases)
    EXPECT_EQ(CoordinateText(c.point, c.metric), c.text) << c.point.x << "," << c.point.y;
}

TEST(CoordsBar, RelativeLabelFollowsTheReferenceAndUnits)
{
  TCoordsBar bar;
  bar.ShowPointerPosition({914, 0});
  // The relative label shows pointer minus reference: 914 - 914 = 0 and 0 - 914 = -914, one inch.
  bar.SetReferencePoint({914, 914});
  EXPECT_EQ(bar.LblStatusBarCoords->text(), "1.00,0.00");
  EXPECT_EQ(bar.LblStatusBarRel->text(), "0.00,-1.00");
  bar.SetCoordinateUnits(true);
  EXPECT_EQ(bar.BtnCoordRel->text(), "mm");
  EXPECT_EQ(bar.LblStatusBarRel->toolTip(), "Relative Co-ordinates (mm)");
  EXPECT_EQ(bar.LblStatusBarCoords->text(), "25.4,0.0");
}

} // namespace
} // namespace tsx
