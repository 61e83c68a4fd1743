/*
 * Checks that the framework's texts start with their defaults, that a replacement is cut to 64
 * characters, and that the colour list finds its names through the same table.
 */
#include "framework/app/framework_strings.h"

#include <gtest/gtest.h>

namespace tsx {

TEST(FrameworkStrings, DefaultsAndReplacement)
{
  InitFrameworkStringsUnit();
  EXPECT_EQ(FrameworkString(fsUntitled), "Untitled");
  EXPECT_EQ(FrameworkString(fsCustomColour), "Custom...");
  EXPECT_EQ(FrameworkString(fsLoadFailed), "Load failed");
  SetFrameworkString(fsUntitled, std::string(70, 'x'));
  EXPECT_EQ(FrameworkString(fsUntitled), std::string(64, 'x'));
  EXPECT_EQ(FrameworkString(-1), "");
  EXPECT_EQ(FrameworkString(38), "");
  // Initialising again brings the defaults back, so the replaced text does not reach other tests.
  InitFrameworkStringsUnit();
  EXPECT_EQ(FrameworkString(fsUntitled), "Untitled");
}

TEST(FrameworkStrings, ColourListNamesItsColours)
{
  EXPECT_EQ(FrameworkString(ColourList[15].nameIndex), "Lt Grey");
  EXPECT_EQ(ColourList[15].colour, RGB(192, 192, 192));
  EXPECT_EQ(FrameworkString(ColourList[2].nameIndex), "Blue");
  // RGB keeps red in the lowest byte, so full blue is 0x00FF0000.
  EXPECT_EQ(ColourList[2].colour, 0x00FF0000);
}

} // namespace tsx
