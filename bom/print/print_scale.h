#pragma once
// The print scale: the options dialog's slider position 0 to 3 prints at 1:1 to 4:1.
#include "framework/document/drawing_state.h"

#include <string>

namespace tsx {

constexpr int MinPrintScaleIndex = 0;
constexpr int MaxPrintScaleIndex = 3;

// An index outside 0 to 3 is taken as the nearest end.
TRatio ScaleRatio(int index);
// "1:1", "2:1", ...
std::string ScaleText(int index);

} // namespace tsx
