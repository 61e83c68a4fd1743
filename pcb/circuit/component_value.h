#pragma once
// Component values in the resistor shorthand (4K7, 470R, 2M2, 4K7J) and the four codes of the
// resistor colour code they give: two significant digits, a multiplier and a tolerance.
#include "platform/types.h"

#include <string>

namespace tsx {

// What a value text gives: the value in ohms (or the component's own unit), NoComponentValue
// when the text is empty or not a value; the tolerance in per cent, 0 when no letter gives one.
constexpr double NoComponentValue = -1;
constexpr double ToleranceJ = 5, ToleranceK = 10; // per cent
struct TComponentValue
{
  double value = NoComponentValue;
  double tolerance = 0;
};
// A text without a digit is no value either ("K" alone is not 0 ohms).
TComponentValue ParseComponentValue(const std::string& text);

// Colour codes of the bands: 0..9 black to white, then silver and gold.
enum TBandCode : int {
  bcBlack = 0,
  bcBrown = 1,
  bcRed = 2,
  bcOrange = 3,
  bcYellow = 4,
  bcGreen = 5,
  bcBlue = 6,
  bcViolet = 7,
  bcGrey = 8,
  bcWhite = 9,
  bcSilver = 10,
  bcGold = 11,
};

struct TResistorBands
{
  int firstDigit = bcBlack;
  int secondDigit = bcBlack;
  int multiplier = bcBlack;
  int tolerance = bcBlack;
  bool operator==(const TResistorBands&) const = default;
};
// A negative value, and one beyond the code's reach (100 G and more), gives four black bands.
// The digits are taken with a small allowance, so that 0.47 reads as 4 and 7 although its binary
// form lies just below.
TResistorBands ResistorBandCodes(double value, double tolerance);

// The colour of a band code; any code outside 0..11 is black.
TColor ResistorBandColour(int code);

} // namespace tsx
