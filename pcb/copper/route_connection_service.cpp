/*
 * Measures a connection as the whole root of half its squared length: 300 by 400 gives 353.
 * Coincident points give 1.
 */
#include "pcb/copper/route_connection_service.h"

#include <cmath>

namespace tsx {

int16_t TRouteConnectionService::ConnectionLength(TPoint a, TPoint b)
{
  const int64_t dx = int64_t(b.x) - a.x, dy = int64_t(b.y) - a.y;
  if (dx == 0 && dy == 0) return 1;
  const int64_t squared = dx * dx / 2 + dy * dy / 2;
  auto root = int64_t(std::sqrt(double(squared)));
  // Corrects floating-point rounding, so the root is exactly rounded down.
  while (root * root > squared)
    --root;
  while ((root + 1) * (root + 1) <= squared)
    ++root;
  return root > INT16_MAX ? int16_t(INT16_MAX) : int16_t(root);
}

} // namespace tsx
