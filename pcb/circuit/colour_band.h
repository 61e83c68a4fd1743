#pragma once
// The colour bands of the library's resistor symbols: four rectangles inside one group child of
// the symbol take the colours of the resistor colour code of the symbol's value label.
#include <array>
#include <string>

namespace tsx {

class TAfxRectangleObj;
class TAfxSymbolObj;

// Where a resistor symbol keeps its bands: the symbol's child that is the band group, and the
// group's children that show the first digit, the second digit, the multiplier and the tolerance.
struct TBandLayout
{
  const char* symbolId;
  int groupChild;
  std::array<int, 4> bandChild;
};
// Nil for a symbol ID without bands ("RES:4.8" and the like included).
const TBandLayout* ResistorBandLayout(const std::string& symbolId);

// Makes the rectangle a solid fill of the code's colour; answers whether its colour changed.
bool SetBandColour(TAfxRectangleObj& rectangle, int code);
// Paints the bands from the value label's text and invalidates the symbol when a band changed;
// answers whether one did. Bands missing from the symbol or of another class are skipped.
bool ApplyResistorBands(TAfxSymbolObj& symbol);

} // namespace tsx
