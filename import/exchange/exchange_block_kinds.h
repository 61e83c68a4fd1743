#pragma once
// The kinds of system block an exchange file holds. A kind's name is also the name of the library
// item that stands for the block.
#include <string>

namespace tsx {

constexpr int ExchangeBlockKindCount = 57; // kinds run from 1 to this; 0 is an empty block

// Empty for a kind outside 1..ExchangeBlockKindCount.
std::string ExchangeBlockKindName(int kind);

} // namespace tsx
