#pragma once
// The eleven print styles of the print dialog: their names and descriptions, which layers and
// drawing options each puts into the print options, and the style a view's display style starts
// the dialog on.
#include <array>
#include <cstdint>
#include <optional>

namespace tsx {

constexpr int PrintStyleCount = 11;
constexpr int CurrentViewStyle = 0;
constexpr int BillOfMaterialsStyle = 1;
// The group headings of the single- and double-sided artwork; each sets what the style below it
// sets.
constexpr int SingleSidedHeadingStyle = 2;
constexpr int DoubleSidedHeadingStyle = 6;

// The options dialog's layer rows and the drawing pass each stands for.
constexpr int PrintLayerRowCount = 9;
constexpr std::array<int16_t, PrintLayerRowCount> PrintLayerRowPasses{1,  2,  4,  8, 9,
                                                                      11, 13, 14, 15};
using TPrintLayerRows = std::array<bool, PrintLayerRowCount>;

// Empty for a number outside 0 to 10.
const char* PrintStyleName(int style);
const char* PrintStyleDescription(int style);
const char* PrintLayerRowName(int row);
bool IsPrintStyleHeading(int style);

// What a style puts into the options dialog.
struct TPrintStyleOptions
{
  TPrintLayerRows Layers{};
  bool Black = false;
  bool Holes = true;
  bool PadsOnly = false;
  bool Pads = true;
};
// The Current View style takes its rows from the view's layer visibility. The bill of materials
// (and any number outside 0 to 10) answers nothing: the options stay as they are.
std::optional<TPrintStyleOptions> PrintStyleOptions(int style,
                                                    const std::array<bool, 18>& viewLayerVisible);

// The print style matching a display style (0 to 11, or -1 for none): each artwork display style
// gives the print style of the same artwork; any other gives Current View.
int StartingPrintStyle(int displayStyle);

} // namespace tsx
