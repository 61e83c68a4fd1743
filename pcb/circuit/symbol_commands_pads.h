#pragma once
// A symbol's pads as the pad dialog sees them: whether it has any, the settings of its first, and
// new settings for all of them with the symbol's frame fitted around the resized pads.
#include <cstdint>
#include <optional>

namespace tsx {

class TAfxSymbolObj;

struct TSymbolPadSettings
{
  int16_t width = 0, height = 0, hole = 0; // thou
  bool hasHole = false;
  uint8_t style = 0;
  bool operator==(const TSymbolPadSettings&) const = default;
};

// Some direct child is a pad.
bool SymbolHasPads(const TAfxSymbolObj& symbol);
// Those of the first direct child pad; nothing without one.
std::optional<TSymbolPadSettings> GetSymbolPadSettings(const TAfxSymbolObj& symbol);
// Every pad child takes the settings; the symbol's bounds become the union of its children and
// its labels are arranged again. Answers false (nothing changed) for a symbol without pads; a
// symbol inside a group is left as it is but answers true.
bool ApplySymbolPadSettings(bool initial, uint8_t style, int16_t width, int16_t height,
                            int16_t hole, bool hasHole, TAfxSymbolObj& symbol);

} // namespace tsx
