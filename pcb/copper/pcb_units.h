#pragma once
// Copper sizes: thousandths of an inch (thou) as tracks and pads store them, the document's units
// of 1/36 mm, the width units (tens of document units) in which pens are drawn, and the texts in
// which the dialogs show lengths.
#include <cstdint>
#include <optional>
#include <string>

namespace tsx {

constexpr int16_t MinTrackWidth = 10;   // thou
constexpr int16_t MaxTrackWidth = 1000; // thou
constexpr int16_t MinLengthThou = INT16_MIN;
constexpr int16_t MaxLengthThou = INT16_MAX;

// A pen's width in width units from a size in thou.
int16_t ThouToWidthUnits(int16_t thou);
// Pad and via extents in document units from a size in thou.
int16_t ThouToDocUnits(int16_t thou);
// Board caption units from document units.
int32_t DocUnitsToHundredthsInch(int32_t units);
int32_t DocUnitsToTenthsMm(int32_t units);

// "-0.005", "0.040", "1.500": inches with exactly three decimals.
std::string LengthToText(int16_t thou);

// What reading a length text gives: the length, or the message that refuses it. A text that is
// not a number is 0 without a message; more than three decimals round to the nearest thou.
struct TLengthReading
{
  int16_t thou = 0;
  std::string error; // empty when the text was accepted
};
TLengthReading ReadLengthText(const std::string& text);
// The reading's length; a refused length shows its message (error, Cancel) and gives 0, which the
// dialogs then clamp to their limits like any other unusable text.
int16_t TextToLength(const std::string& text);

// Outside 10..1000 shows "The <what> must be between 0.010" and 1"" (error, Cancel) and answers
// false.
bool CheckCopperLength(int16_t thou, const std::string& what);
// CheckCopperLength of a "track width".
bool CheckTrackWidth(int16_t thou);

} // namespace tsx
