/*
 * Paints a resistor symbol's bands from the text of its value label. ApplyResistorBands finds the
 * layout by symbol ID, turns the label into four colour codes and recolours the matching
 * rectangles.
 */
#include "pcb/circuit/colour_band.h"

#include "drawing/groups/group_obj.h"
#include "drawing/shapes/rectangle_obj.h"
#include "pcb/circuit/component_value.h"
#include "pcb/circuit/symbol_obj.h"

namespace tsx {

namespace {

// The brush style of a solid fill.
constexpr uint8_t SolidBrush = 0;

// The child order differs between symbols: in RES:4 the second digit is child 5 and the multiplier
// child 6, in the other two the reverse.
constexpr TBandLayout BandLayouts[] = {
    {"RES:4", 5, {4, 5, 6, 7}},
    {"RES:5", 5, {4, 6, 5, 7}},
    {"RES:6", 6, {4, 6, 5, 7}},
};

// Gives null for an index out of range or a child of another class.
template <class T> T* ChildAt(const TAfxCustomGroupObj& group, int index)
{
  if (index < 0 || index >= int(group.Children.size())) return nullptr;
  return dynamic_cast<T*>(group.Children[size_t(index)].get());
}

} // namespace

const TBandLayout* ResistorBandLayout(const std::string& symbolId)
{
  for (const TBandLayout& layout : BandLayouts)
    if (symbolId == layout.symbolId) return &layout;
  return nullptr;
}

bool SetBandColour(TAfxRectangleObj& rectangle, int code)
{
  const TColor colour = ResistorBandColour(code);
  if (rectangle.BrushColour == colour) return false;
  rectangle.BrushColour = colour;
  rectangle.BrushStyle = SolidBrush;
  return true;
}

bool ApplyResistorBands(TAfxSymbolObj& symbol)
{
  const TBandLayout* layout = ResistorBandLayout(symbol.SymbolId);
  if (!layout) return false;
  const auto* group = ChildAt<TAfxGroupObj>(symbol, layout->groupChild);
  if (!group) return false;
  const TComponentValue value = ParseComponentValue(SymbolLabelText(ValueSlot, symbol));
  const TResistorBands bands = ResistorBandCodes(value.value, value.tolerance);
  // A label of 4K7K reads as 4700 with the K tolerance and gives 4, 7, 2 and bcSilver.
  const std::array<int, 4> codes = {bands.firstDigit, bands.secondDigit, bands.multiplier,
                                    bands.tolerance};
  bool changed = false;
  for (size_t i = 0; i < codes.size(); ++i)
    if (auto* band = ChildAt<TAfxRectangleObj>(*group, layout->bandChild[i]))
      changed = SetBandColour(*band, codes[i]) || changed;
  if (changed) symbol.Invalidate();
  return changed;
}

} // namespace tsx
