#pragma once
// The finished look a conversion gives its new layout: the conversion's style choice 0..4
// ("Normal (Default)" .. "Artwork (Silk Screen)") as a display style of the layout's view.
namespace tsx {

struct TConversionLayout;

// Display style 0, 1, 2, 4 or 5 for the choices 0..4; a choice outside them gives style 0.
int ConversionDisplayStyle(int styleChoice);
// Applies the working options' style to the layout's view; nothing without a view.
void ApplyConversionStyle(TConversionLayout& layout);

} // namespace tsx
