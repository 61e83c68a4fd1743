#include "pcb/nets/connection_length.h"

#include <cmath>
#include <cstdlib>

namespace tsx {

namespace {

// The greatest r with r * r <= s. The floating root is only a first guess: a double cannot hold
// every 64-bit value, so the guess is corrected to the exact integer.
uint64_t IntegerSquareRoot(uint64_t s)
{
  uint64_t r = uint64_t(std::sqrt(double(s)));
  while (r > 0 && r * r > s)
    --r;
  while ((r + 1) * (r + 1) <= s)
    ++r;
  return r;
}

} // namespace

int16_t ConnectionLength(TPoint p, TPoint q)
{
  const uint64_t dx = uint64_t(std::llabs(int64_t(p.x) - q.x));
  const uint64_t dy = uint64_t(std::llabs(int64_t(p.y) - q.y));
  const uint64_t s = dx * dx / 2 + dy * dy / 2;
  if (s == 0) return 1;
  const uint64_t r = IntegerSquareRoot(s);
  return r > uint64_t(INT16_MAX) ? int16_t(INT16_MAX) : int16_t(r);
}

} // namespace tsx
