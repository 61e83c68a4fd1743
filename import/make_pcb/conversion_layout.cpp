#include "import/make_pcb/conversion_layout.h"

#include "framework/document/document.h"

namespace tsx {

TConversionLayout::TConversionLayout() = default;
TConversionLayout::~TConversionLayout() = default;

} // namespace tsx
