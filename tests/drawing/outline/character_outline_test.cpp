// Characters placed as polygons in document units, as Convert Text places them.
#include "drawing/outline/character_outline.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

TEST(CharacterOutlineTest, AStraightCharacterStandsOnTheBaselineAtThePen)
{
  // 'l' at 10 points: its strokes span x 92..212 and y 0..989 of the 1024-point outline, whose
  // black box starts at x 91 and rises to 990; k = 0.1.
  TTTFToVectorConverter conv;
  const TCharacterOutline o = OutlineCharacter(conv, 'l', 10, {1000, 2000});
  ASSERT_EQ(o.Polygons.size(), 1u);
  EXPECT_EQ(
      o.Polygons[0],
      (std::vector<TPoint>{{1009, 2000}, {1009, 1901}, {1021, 1901}, {1021, 2000}, {1009, 2000}}))
      << "closed, its start repeated";
  EXPECT_EQ(o.Advance, 30) << "303 pixels of cell increment at one tenth";
}

TEST(CharacterOutlineTest, TheSizeScalesTheOutlineAndTheAdvance)
{
  TTTFToVectorConverter conv;
  const TCharacterOutline small = OutlineCharacter(conv, 'o', 10, {0, 0});
  const TCharacterOutline large = OutlineCharacter(conv, 'o', 40, {0, 0});
  ASSERT_EQ(small.Polygons.size(), 2u) << "outer and inner contour";
  ASSERT_EQ(large.Polygons.size(), 2u);
  EXPECT_EQ(small.Polygons[0].size(), large.Polygons[0].size());
  const auto width = [](const std::vector<TPoint>& p) {
    int lo = p[0].x, hi = p[0].x;
    for (const TPoint& q : p) {
      lo = std::min(lo, q.x);
      hi = std::max(hi, q.x);
    }
    return hi - lo;
  };
  EXPECT_NEAR(width(large.Polygons[0]), 4 * width(small.Polygons[0]), 3);
  EXPECT_EQ(large.Advance, 4 * small.Advance);
}

TEST(CharacterOutlineTest, ASpaceHasNoPolygonsButMovesThePen)
{
  TTTFToVectorConverter conv;
  const TCharacterOutline o = OutlineCharacter(conv, ' ', 10, {0, 0});
  EXPECT_TRUE(o.Polygons.empty());
  EXPECT_EQ(o.Advance, 38) << "569 units at 1365 pixels to the em is 379 pixels";
}

} // namespace
} // namespace tsx
