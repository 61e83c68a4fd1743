/*
 * Tests whether a point counts as near a segment, through a table of cases, and the two rectangle
 * helpers that put edges in order and compare them.
 */
#include "framework/app/geometry_utils.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

struct NearCase
{
  const char* what;
  TPoint p, a, b;
  int32_t tolerance;
  bool near;
};

TEST(PointNearSegmentTest, Cases)
{
  // On the diagonal x = y the distance is |x - y| / sqrt 2: (52, 49) gives 3 / 1.41 = 2.12, over
  // the threshold of 2. The diagonal counts beyond its end, but the horizontal one does not: x =
  // 120 is 20 past 100, more than the 15 that tolerance 1 allows.
  const NearCase cases[] = {
      // Threshold 2 for tolerance 0, 4 x tolerance + 11 otherwise.
      {"diagonal, on the line", {50, 50}, {0, 0}, {100, 100}, 0, true},
      {"diagonal, 2.12 off with threshold 2", {52, 49}, {0, 0}, {100, 100}, 0, false},
      {"diagonal, 1.41 off", {51, 49}, {0, 0}, {100, 100}, 0, true},
      {"slanted, 14.5 off with threshold 15", {0, 15}, {-100, 0}, {100, 1}, 1, true},
      {"diagonal, beyond the end but on the line", {300, 300}, {0, 0}, {100, 100}, 0, true},
      {"horizontal, within", {50, 14}, {0, 0}, {100, 0}, 1, true},
      {"horizontal, too far", {50, 16}, {0, 0}, {100, 0}, 1, false},
      {"horizontal, past the end", {120, 0}, {0, 0}, {100, 0}, 1, false},
      {"vertical, within", {-2, 40}, {0, 0}, {0, 100}, 0, true},
      {"vertical, too far", {-3, 40}, {0, 0}, {0, 100}, 0, false},
      {"single point, 5 away with threshold 2", {3, 4}, {0, 0}, {0, 0}, 0, false},
      {"single point, on it", {7, 7}, {7, 7}, {7, 7}, 0, true},
      {"single point, 5 away with threshold 15", {3, 4}, {0, 0}, {0, 0}, 1, true},
      {"single point, 20 away with threshold 15", {12, 16}, {0, 0}, {0, 0}, 1, false},
      {"far coordinates do not overflow",
       {32767, 32767},
       {-32768, -32768},
       {32767, 32766},
       0,
       true},
  };
  // All cases fail on the same line, so the message has to name the one that did.
  for (const NearCase& c : cases)
    EXPECT_EQ(PointNearSegment(c.p, c.a, c.b, c.tolerance), c.near) << c.what;
}

TEST(RectUtilsTest, NormaliseAndCompare)
{
  TRect r{10, 20, 0, 5};
  // Left 10 and right 0 change places, and so do top 20 and bottom 5.
  NormaliseRect(r);
  EXPECT_EQ(r, TRect(0, 5, 10, 20));
  EXPECT_FALSE(RectsDiffer(r, TRect(0, 5, 10, 20)));
  EXPECT_TRUE(RectsDiffer(r, TRect(0, 5, 10, 21)));
}

} // namespace
} // namespace tsx
