/*
 * Maps a style number to its texts and its set of options through fixed tables, and a view's
 * display style to the style the dialog opens on. The style number is the index into the text
 * table and the case label in the switch, so a change of order has to be made in both and in the
 * header's constants. Numbers out of range give an empty text or no options instead of a read past
 * a table.
 */
#include "bom/print/print_styles.h"

namespace tsx {

namespace {

// Both pointers refer to string literals, so callers may keep them.
struct TStyleText
{
  const char* name;
  const char* description;
};

// Indexed by style number: entries 2 and 6 must stay the headings, and a missing last entry would
// leave null texts.
const TStyleText StyleTexts[PrintStyleCount] = {
    {"Current View", "Prints the current circuit as it appears in the active view."},
    {"Bill of Materials", "Prints the Bill of Materials spreadsheet."},
    {"PCB Artwork (Single Sided)", "Styles for printing the PCB artwork of single-sided boards."},
    {"Artwork", "Prints the PCB artwork on single-sided boards."},
    {"Artwork (Silk Screen)", "Prints the PCB artwork on single-sided boards including the 'silk "
                              "screen' component outlines."},
    {"Artwork plus Components",
     "Prints the PCB artwork on single-sided boards along with real world components."},
    {"PCB Artwork (Double Sided)", "Styles for printing the PCB artwork of double-sided boards."},
    {"Solder Side", "Prints the solder side artwork on double-sided boards."},
    {"Solder Side (Silk Screen)", "Prints the solder side artwork on double-sided boards "
                                  "including the 'silk screen' component outlines."},
    {"Component Side", "Prints the component side artwork on double-sided boards."},
    {"Component Side (Silk Screen)", "Prints the component side artwork on double-sided boards "
                                     "including the 'silk screen' component outlines."},
};

// Kept in the order of PrintLayerRowPasses: entry 2, the solder side, goes with pass 4.
const char* const LayerRowNames[PrintLayerRowCount] = {
    "Graphic Backdrop", "Silk Screen (Back)", "Solder Side",
    "Component Side",   "Through Both Sides", "Silk Screen (Front)",
    "Real Components",  "Graphic Design",     "Circuit Diagram",
};

// The artwork styles' layer rows, in row order: backdrop, silk back, solder, component, through,
// silk front, real components, graphic design, circuit diagram.
constexpr TPrintLayerRows SingleSided{0, 0, 1, 1, 1, 0, 0, 0, 1};
// Adds rows 1 and 5, both silk screens, to SingleSided.
constexpr TPrintLayerRows SingleSidedSilk{0, 1, 1, 1, 1, 1, 0, 0, 1};
// Adds only row 6, the real components, to SingleSided.
constexpr TPrintLayerRows SingleSidedComponents{0, 0, 1, 1, 1, 0, 1, 0, 1};
// SingleSided without row 3, the component side.
constexpr TPrintLayerRows SolderSide{0, 0, 1, 0, 1, 0, 0, 0, 1};
// Only the back silk screen joins the solder side; the front one belongs to the component side.
constexpr TPrintLayerRows SolderSideSilk{0, 1, 1, 0, 1, 0, 0, 0, 1};
// SingleSided without row 2, the solder side.
constexpr TPrintLayerRows ComponentSide{0, 0, 0, 1, 1, 0, 0, 0, 1};
constexpr TPrintLayerRows ComponentSideSilk{0, 0, 0, 1, 1, 1, 0, 0, 1};

} // namespace

const char* PrintStyleName(int style)
{
  return style >= 0 && style < PrintStyleCount ? StyleTexts[style].name : "";
}

const char* PrintStyleDescription(int style)
{
  return style >= 0 && style < PrintStyleCount ? StyleTexts[style].description : "";
}

const char* PrintLayerRowName(int row)
{
  return row >= 0 && row < PrintLayerRowCount ? LayerRowNames[row] : "";
}

bool IsPrintStyleHeading(int style)
{
  return style == SingleSidedHeadingStyle || style == DoubleSidedHeadingStyle;
}

std::optional<TPrintStyleOptions> PrintStyleOptions(int style,
                                                    const std::array<bool, 18>& viewLayerVisible)
{
  TPrintStyleOptions o;
  // Every artwork prints in solid black with holes and pads.
  o.Black = true;
  switch (style) {
  case CurrentViewStyle:
    o.Black = false;
    // Rows go through their passes here too: row 3 takes the visibility at index 8. The highest
    // pass is 15, within the 18 entries.
    for (int row = 0; row < PrintLayerRowCount; ++row)
      o.Layers[size_t(row)] = viewLayerVisible[size_t(PrintLayerRowPasses[size_t(row)])];
    return o;
  case 2:
  case 3:
    o.Layers = SingleSided;
    return o;
  case 4:
    o.Layers = SingleSidedSilk;
    return o;
  case 5:
    o.Layers = SingleSidedComponents;
    return o;
  case 6:
  case 7:
    o.Layers = SolderSide;
    return o;
  case 8:
    o.Layers = SolderSideSilk;
    return o;
  case 9:
    o.Layers = ComponentSide;
    return o;
  case 10:
    o.Layers = ComponentSideSilk;
    return o;
  default:
    return std::nullopt;
  }
}

int StartingPrintStyle(int displayStyle)
{
  // Display styles 3 to 11 are the artwork styles shifted by one (their headings are 3 and 7),
  // so each lands on the print style that prints the same layers.
  switch (displayStyle) {
  // A plain shift would take heading 3 to print heading 2; it opens on style 3 instead, the first
  // artwork under that heading, which has the same layers.
  case 3:
  case 4:
    return 3;
  case 5:
    return 4;
  case 6:
    return 5;
  // Likewise heading 7 opens on style 7, not on print heading 6.
  case 7:
  case 8:
    return 7;
  case 9:
    return 8;
  case 10:
    return 9;
  case 11:
    return 10;
  default:
    return CurrentViewStyle;
  }
}

} // namespace tsx
