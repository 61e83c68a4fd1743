// The resistor colour code of a value: two digits, a multiplier and a tolerance band.
#include "pcb/circuit/component_value.h"

#include <gtest/gtest.h>

namespace tsx {

// Value texts go through ParseComponentValue, and the value and tolerance it returns go to
// ResistorBandCodes, whose codes ResistorBandColour turns into colours. The bands are two
// significant digits, a power of ten and the tolerance: 4K7 is 4700 = 47 x 10^2, so yellow,
// violet, red. Below 10 the power is negative, gold for 10^-1 and silver for 10^-2, so 0.47 is 47
// x 10^-2. Texts without a usable value, and values too large for a white multiplier, give default
// bands.
TEST(ResistorBands, ValuesGiveTheirFourBands)
{
  const struct
  {
    const char* text;
    TResistorBands bands;
  } cases[] = {
      {"4K7", {bcYellow, bcViolet, bcRed, bcGold}},
      {"47", {bcYellow, bcViolet, bcBlack, bcGold}},
      {"4.7", {bcYellow, bcViolet, bcGold, bcGold}},
      {"0.47", {bcYellow, bcViolet, bcSilver, bcGold}}, // its binary form lies below 0.47
      {"0.1", {bcBrown, bcBlack, bcSilver, bcGold}},
      {"0", {bcBlack, bcBlack, bcSilver, bcGold}},
      {"1", {bcBrown, bcBlack, bcGold, bcGold}},
      {"10", {bcBrown, bcBlack, bcBlack, bcGold}},
      {"100K", {bcBrown, bcBlack, bcYellow, bcGold}},
      {"100KK", {bcBrown, bcBlack, bcYellow, bcSilver}},
      {"4K7J", {bcYellow, bcViolet, bcRed, bcGold}},
      {"2M2", {bcRed, bcRed, bcGreen, bcGold}},
      {"22M", {bcRed, bcRed, bcBlue, bcGold}},
      {"99M", {bcWhite, bcWhite, bcBlue, bcGold}},
      {"100M", {bcBrown, bcBlack, bcViolet, bcGold}},
      {"470M", {bcYellow, bcViolet, bcViolet, bcGold}},
      {"1000M", {bcBrown, bcBlack, bcGrey, bcGold}},
      {"10000M", {bcBrown, bcBlack, bcWhite, bcGold}},
      {"99000M", {bcWhite, bcWhite, bcWhite, bcGold}},
      {"100000M", {}}, // beyond white's x10^9
      {"", {}},
      {"4K7M", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TComponentValue v = ParseComponentValue(c.text);
    EXPECT_EQ(ResistorBandCodes(v.value, v.tolerance), c.bands);
  }
}

// Since digits are truncated, a value a rounding error short of 100 must first be taken as 100 =
// 10 x 10^1, while 99.5 stays 99 x 10^0. Only a tiny shortfall is lifted to the next decade.
TEST(ResistorBands, AValueJustBelowADecadeTakesThatDecade)
{
  EXPECT_EQ(ResistorBandCodes(99.9999999999999, 0),
            (TResistorBands{bcBrown, bcBlack, bcBrown, bcGold}))
      << "read as 100, not as the 0 and 0 of a significand of 10";
  EXPECT_EQ(ResistorBandCodes(99.5, 0), (TResistorBands{bcWhite, bcWhite, bcBlack, bcGold}))
      << "far below: the digits are truncated";
}

TEST(ResistorBands, ToleranceBandIsSilverOnlyForTenPerCent)
{
  EXPECT_EQ(ResistorBandCodes(100, ToleranceJ).tolerance, bcGold);
  EXPECT_EQ(ResistorBandCodes(100, ToleranceK).tolerance, bcSilver);
  // Twenty per cent has no band colour of its own here and gets gold, as a tolerance of 0 does
  // above.
  EXPECT_EQ(ResistorBandCodes(100, 20).tolerance, bcGold);
}

TEST(ResistorBands, CodesGiveTheirColours)
{
  // The last two rows, 12 and -1, belong to none of the named codes and come out black, so the
  // colour alone does not tell them from bcBlack.
  const struct
  {
    int code;
    TColor colour;
  } cases[] = {
      {bcBlack, RGB(0, 0, 0)},
      {bcBrown, RGB(185, 142, 53)},
      {bcRed, RGB(255, 0, 0)},
      {bcOrange, RGB(252, 194, 124)},
      {bcYellow, RGB(255, 255, 0)},
      {bcGreen, RGB(0, 255, 0)},
      {bcBlue, RGB(0, 0, 255)},
      {bcViolet, RGB(255, 0, 255)},
      {bcGrey, RGB(160, 160, 160)},
      {bcWhite, RGB(255, 255, 255)},
      {bcSilver, RGB(192, 192, 192)},
      {bcGold, RGB(226, 193, 105)},
      {12, RGB(0, 0, 0)},
      {-1, RGB(0, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ResistorBandColour(c.code), c.colour);
  }
}

} // namespace tsx
