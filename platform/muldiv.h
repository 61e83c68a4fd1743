#pragma once
// MulDiv: the 32-bit product a * b divided by c, rounded to the nearest integer with halves away
// from zero. A zero divisor or a quotient outside 32 bits answers -1, as the original platform did.
#include <cstdint>

namespace tsx {

constexpr int32_t MulDiv(int32_t a, int32_t b, int32_t c)
{
  if (c == 0) return -1;
  const int64_t p = int64_t(a) * int64_t(b);
  const bool negative = (p < 0) != (c < 0);
  const uint64_t up = p < 0 ? uint64_t(-p) : uint64_t(p);
  const uint64_t uc = c < 0 ? uint64_t(-int64_t(c)) : uint64_t(c);
  const uint64_t q = (up + uc / 2) / uc;
  if (!negative && q > uint64_t(INT32_MAX)) return -1;
  if (negative && q > uint64_t(INT32_MAX) + 1) return -1;
  return negative ? int32_t(-int64_t(q)) : int32_t(q);
}

} // namespace tsx
