#pragma once
// Small choices between two values, as the dialogs and commands write them inline.
#include <cstdint>
#include <string>

namespace tsx {

constexpr int16_t ChooseValue(bool flag, int16_t a, int16_t b)
{
  return flag ? a : b;
}
inline std::string ChooseText(bool flag, const std::string& a, const std::string& b)
{
  return flag ? a : b;
}
constexpr int16_t IntMax(int16_t a, int16_t b)
{
  return a > b ? a : b;
}
constexpr int16_t IntMin(int16_t a, int16_t b)
{
  return a < b ? a : b;
}

} // namespace tsx
