/*
 * Checks the connection length, the whole part of the root of dx²/2 + dy²/2, one pair of points
 * per row.
 */
#include "pcb/copper/route_connection_service.h"

#include <gtest/gtest.h>

namespace tsx {

TEST(RouteConnectionService, ConnectionLengthIsTheRootOfHalfTheSquares)
{
  TRouteConnectionService service;
  const struct
  {
    // Coincident ends give 1 while (0, 0) to (1, 1) gives 0, so the 1 is a case of its own.
    TPoint a, b;
    int16_t length;
  } cases[] = {
      {{5, 5}, {5, 5}, 1},                       // coincident ends
      {{0, 0}, {100, 0}, 70},                    // sqrt(5000) = 70.7
      {{0, 0}, {3, 4}, 3},                       // 9/2 + 16/2 = 4 + 8 = 12 -> 3
      {{0, 0}, {1, 1}, 0},                       // each square halves to 0
      {{-32768, -32768}, {32767, 32767}, 32767}, // the full range still fits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    EXPECT_EQ(service.ConnectionLength(c.a, c.b), c.length);
  }
}

} // namespace tsx
