#include "pcb/nets/connection_length.h"

#include <cmath>

namespace tsx {

int16_t ConnectionLength(TPoint p, TPoint q)
{
  const int64_t dx = std::llabs(int64_t(p.x) - q.x), dy = std::llabs(int64_t(p.y) - q.y);
  const int64_t s = dx * dx / 2 + dy * dy / 2;
  if (s == 0) return 1;
  // The nearest whole root: r with (r - 1/2)^2 <= s < (r + 1/2)^2, i.e. r*r - r < s <= r*r + r.
  int64_t r = int64_t(std::llround(std::sqrt(double(s))));
  while (r * r - r >= s)
    --r;
  while (r * r + r < s)
    ++r;
  return r > INT16_MAX ? int16_t(INT16_MAX) : int16_t(r);
}

} // namespace tsx
