#pragma once
// The length measure of a connection that the net lists and the routing order use.
#include "platform/types.h"

#include <cstdint>

namespace tsx {

// The straight length over the square root of 2: the integer square root (rounded down) of
// dx*dx div 2 + dy*dy div 2; 1 when that is 0; 32767 when it does not fit in 16 bits.
int16_t ConnectionLength(TPoint p, TPoint q);

} // namespace tsx
