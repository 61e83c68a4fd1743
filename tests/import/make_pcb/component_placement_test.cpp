#include "import/make_pcb/component_placement.h"

#include <gtest/gtest.h>

#include <climits>

namespace tsx {
namespace {

// Each co-ordinate goes to the nearest multiple of 91.40 (halves away from zero), truncated:
// k = (s x 4570 + v x 100) / 9140 with s the sign (-1 for 0), then k x 9140 / 100.
TEST(PlacementGridTest, SnapsEachCoordinateToTheNearestTenthOfAnInch)
{
  struct Case
  {
    int v, snapped;
  };
  const Case cases[] = {
      {0, 0},        // (-4570 + 0) / 9140 = 0
      {45, 0},       // (4570 + 4500) / 9140 = 0
      {46, 91},      // (4570 + 4600) / 9140 = 1 -> 91.40 -> 91
      {-45, 0},      // (-4570 - 4500) / 9140 = 0 (truncated towards zero)
      {-46, -91},    // (-4570 - 4600) / 9140 = -1
      {137, 91},     // 18270 / 9140 = 1
      {138, 182},    // 18370 / 9140 = 2 -> 182.80 -> 182
      {914, 914},    // 95970 / 9140 = 10 -> 914
      {1371, 1371},  // 141670 / 9140 = 15 -> 1371
      {32767, 32812}, // 3281270 / 9140 = 359 -> 3281260 / 100 = 32812: past 16 bits, not wrapped
      {32721, 32721}, // 3276670 / 9140 = 358 -> 32721.2 -> 32721
      {-32768, -32812}, // (-4570 - 3276800) / 9140 = -359
      {40000, 40033}, // 4004570 / 9140 = 438 -> 40033.2
      {1000000, 1000007}, // 100004570 / 9140 = 10941 -> 1000007.4
      {30000000, 30000039}, // v x 100 leaves 32 bits: 3000004570 / 9140 = 328228 -> 30000039.2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(SnapToPlacementGrid(c.v), c.snapped);
    TPoint p{c.v, -c.v};
    SnapToPlacementGrid(p);
    EXPECT_EQ(p.x, c.snapped);
  }
}

TEST(PlacementGridTest, PitchGrowsByOneStepPerCompactLevel)
{
  const int expected[] = {182, 273, 364, 455, 546};
  for (int level = 0; level <= 4; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(PlacementPitch(level), expected[level]);
  }
}

TEST(PlacementGridTest, FitsWhatSixteenBitRecordsHold)
{
  EXPECT_TRUE(PlacementFits({-32768, -32768, 32767, 32767}));
  EXPECT_FALSE(PlacementFits({0, 0, 32768, 10}));
  EXPECT_FALSE(PlacementFits({0, 0, 10, 32768}));
  EXPECT_FALSE(PlacementFits({-32769, 0, 10, 10}));
  EXPECT_FALSE(PlacementFits({0, -32769, 10, 10}));
}

} // namespace
} // namespace tsx
