/*
 * Turns a slider index into an enlargement ratio, index plus one to 1, so index 2 gives 3:1.
 */
#include "bom/print/print_scale.h"

#include <algorithm>

namespace tsx {

TRatio ScaleRatio(int index)
{
  return {std::clamp(index, MinPrintScaleIndex, MaxPrintScaleIndex) + 1, 1};
}

std::string ScaleText(int index)
{
  const TRatio r = ScaleRatio(index);
  return std::to_string(r.numerator) + ":" + std::to_string(r.denominator);
}

} // namespace tsx
