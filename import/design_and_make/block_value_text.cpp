/*
 * Turns a parameter text into a short component value: the number is read once and made positive,
 * and the first limit it falls below picks the scale and the suffix.
 */
#include "import/design_and_make/block_value_text.h"

#include "platform/number_text.h"

#include <cmath>

namespace tsx {

namespace {

// The literal is split because F is a hex digit and would join the escape.
constexpr const char* MicroFarads = "\xB5"
                                    "F";

double PositiveValue(const std::string& text)
{
  double v = BlockValueWhenNotANumber;
  if (!StrToFloat(text, v)) v = BlockValueWhenNotANumber;
  return std::fabs(v);
}

} // namespace

std::string ResistanceText(const std::string& text)
{
  const double v = PositiveValue(text);
  if (v < 1000) return FloatToStr(v);
  if (v < 1000000) return FloatToStr(v / 1000) + "K";
  return FloatToStr(v / 1000000) + "M";
}

std::string CapacitanceText(const std::string& text)
{
  const double v = PositiveValue(text);
  if (v < 0.000001) return FloatToStr(v * 1000000000) + "nF";
  if (v < 0.001) return FloatToStr(v * 1000000) + MicroFarads;
  if (v < 1) return FloatToStr(v * 1000) + "mF";
  return FloatToStr(v) + "F";
}

} // namespace tsx
