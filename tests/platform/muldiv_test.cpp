/*
 * Checks MulDiv, which multiplies two 32-bit integers and divides by a third, against a table of
 * signs, roundings and limits.
 */
#include "platform/muldiv.h"

#include <gtest/gtest.h>

namespace tsx {

TEST(MulDiv, RoundsHalvesAwayFromZeroAndReportsFailuresAsMinusOne)
{
  struct Case
  {
    int32_t a, b, c, result;
  };
  // 5 * 1 / 2 is 2.5 and gives 3, while -2.5 gives -3. The product may exceed 32 bits as long as
  // the quotient fits: INT32_MAX squared over INT32_MAX is INT32_MAX.
  const Case cases[] = {
      {5, 1, 2, 3},
      {-5, 1, 2, -3},
      {5, -1, 2, -3},
      {5, 1, -2, -3},
      {-5, -1, -2, -3},
      {7, 1, 3, 2},
      {8, 1, 3, 3},
      {-7, 1, 3, -2},
      {-8, 1, 3, -3},
      {0, 100, 7, 0},
      {1, 1, 0, -1},
      {0, 0, 0, -1}, // zero divisor
      {INT32_MAX, 2, 1, -1},
      {INT32_MIN, -1, 1, -1}, // quotient outside 32 bits
      {INT32_MIN, 1, 1, INT32_MIN},
      {INT32_MIN, -1, -1, INT32_MIN},
      {65536, -32768, 1, INT32_MIN},
      {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
      {1000, 914, 1000, 914},
      {-1, 1, -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " * " << c.b << " / " << c.c);
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result);
  }
}

} // namespace tsx
