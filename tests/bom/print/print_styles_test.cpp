// The print styles: what each puts into the print options, the style a view's display style
// starts on, and the scale's ratios and texts.
#include "bom/print/print_scale.h"
#include "bom/print/print_styles.h"

#include <gtest/gtest.h>

#include <string>

namespace tsx {
namespace {

// Rows in row order: backdrop, silk back, solder, component, through, silk front, real
// components, graphic design, circuit diagram.
TPrintLayerRows Rows(const char* bits)
{
  TPrintLayerRows rows{};
  for (int i = 0; i < PrintLayerRowCount; ++i)
    rows[size_t(i)] = bits[i] == '1';
  return rows;
}

TEST(PrintStyles, EachStylePutsItsLayersAndDrawingOptionsIntoTheOptions)
{
  // The view shows the backdrop, the solder side, real components and the circuit diagram.
  std::array<bool, 18> view{};
  for (int layer : {1, 4, 13, 15})
    view[size_t(layer)] = true;
  const struct
  {
    int style;
    const char* layers;
    bool black;
  } cases[] = {
      {0, "101000101", false}, // the view's own layers
      {2, "001110001", true},  {3, "001110001", true}, {4, "011111001", true},
      {5, "001110101", true},  {6, "001010001", true}, {7, "001010001", true},
      {8, "011010001", true},  {9, "000110001", true}, {10, "000111001", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(PrintStyleName(c.style));
    const auto o = PrintStyleOptions(c.style, view);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->Layers, Rows(c.layers));
    EXPECT_EQ(o->Black, c.black);
    EXPECT_TRUE(o->Holes);
    EXPECT_FALSE(o->PadsOnly);
    EXPECT_TRUE(o->Pads);
  }
  EXPECT_FALSE(PrintStyleOptions(BillOfMaterialsStyle, view).has_value())
      << "the bill of materials leaves the options as they are";
  EXPECT_FALSE(PrintStyleOptions(PrintStyleCount, view).has_value());
}

TEST(PrintStyles, TheListHasElevenStylesWithTheirDescriptions)
{
  EXPECT_STREQ(PrintStyleName(9), "Component Side");
  EXPECT_STREQ(PrintStyleDescription(1), "Prints the Bill of Materials spreadsheet.");
  EXPECT_STREQ(PrintStyleDescription(10),
               "Prints the component side artwork on double-sided boards including the 'silk "
               "screen' component outlines.");
  EXPECT_STREQ(PrintStyleName(11), "");
  EXPECT_STREQ(PrintStyleDescription(-1), "");
  for (int style = 0; style < PrintStyleCount; ++style)
    EXPECT_EQ(IsPrintStyleHeading(style), style == 2 || style == 6) << style;
  EXPECT_STREQ(PrintLayerRowName(6), "Real Components");
}

TEST(PrintStyles, AnArtworkDisplayStyleStartsOnThePrintStyleOfTheSameArtwork)
{
  const struct
  {
    int display, print;
  } cases[] = {
      {-1, 0}, {0, 0}, {1, 0}, {2, 0},  {3, 3},   {4, 3},
      {5, 4},  {6, 5}, // artwork plus components, not the double-sided heading
      {7, 7},  {8, 7}, {9, 8}, {10, 9}, {11, 10}, // component side with silk screen, not the
                                                  // current view
      {12, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.display);
    EXPECT_EQ(StartingPrintStyle(c.display), c.print);
  }
}

TEST(PrintScale, ThePositionsPrintAtOneToFourTimesTheSize)
{
  const struct
  {
    int index, numerator;
    const char* text;
  } cases[] = {
      {0, 1, "1:1"}, {1, 2, "2:1"},  {2, 3, "3:1"},
      {3, 4, "4:1"}, {-5, 1, "1:1"}, // outside the slider: the nearest end
      {9, 4, "4:1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(ScaleRatio(c.index).numerator, c.numerator);
    EXPECT_EQ(ScaleRatio(c.index).denominator, 1);
    EXPECT_EQ(ScaleText(c.index), c.text);
  }
}

} // namespace
} // namespace tsx
