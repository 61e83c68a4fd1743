#pragma once
// The 32 x 32 icons of the five library categories, drawn from the SVG sources of data/icons that
// the build embeds in the program.
#include <cstdint>

class QImage;

namespace tsx {

// Rendered on first use and kept for the program's life; nil for a number that is no category.
QImage* CategoryIcon(int16_t category);

} // namespace tsx
