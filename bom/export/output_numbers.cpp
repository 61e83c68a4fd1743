#include "bom/export/output_numbers.h"

namespace tsx {

namespace {

int32_t RoundToTens(int32_t x)
{
  return x >= 0 ? ((x + 5) / 10) * 10 : ((x - 5) / 10) * 10;
}

// At least five digits; longer values keep every digit.
std::string Digits(int32_t x)
{
  const std::string d = std::to_string(x < 0 ? -int64_t(x) : int64_t(x));
  return d.size() >= 5 ? d : std::string(5 - d.size(), '0') + d;
}

// Thousandths of an inch rounded to tens from document units. Values outside 16 bits come from
// mapped group members and offsets from the origin; they convert in 64 bits so nothing wraps.
int32_t ThouFromUnits(int32_t v)
{
  const int64_t tenThou = int64_t(v) * 12500 / 1142;
  return RoundToTens(int32_t((tenThou + 9) / 10));
}

} // namespace

int32_t CadCamUnits(int16_t v)
{
  return int32_t(v) * 12500 / 1142;
}

std::string DrillNumber(int32_t v)
{
  const int32_t x = ThouFromUnits(v);
  return (x < 0 ? "-" : "") + Digits(x);
}

std::string CadCamCoordinate(int32_t v)
{
  const int32_t x = ThouFromUnits(v);
  return (x < 0 ? "-" : "+") + Digits(x);
}

std::string CadCamLength(int32_t v)
{
  const int32_t x = RoundToTens(int32_t((int64_t(v) * 10 + 9) / 10));
  return (x < 0 ? "-" : "+") + Digits(x);
}

} // namespace tsx
