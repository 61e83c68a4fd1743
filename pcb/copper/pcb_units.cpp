/*
 * Converts copper sizes between thou, document units and dialog text, and checks them against
 * their limits. Reading splits a text at its decimal point, scales both parts to thou in 64 bits
 * and checks the range before narrowing. Conversions to units go through MulDiv, which multiplies
 * before it divides.
 */
#include "pcb/copper/pcb_units.h"

#include "framework/app/message_box.h"
#include "platform/muldiv.h"

#include <algorithm>
#include <cstdlib>

namespace tsx {

namespace {

// Signed decimal digits with optional leading blanks and sign; nothing when the text is not one.
// Values far beyond 16 bits are still told apart from 16-bit ones (the caller checks the range).
std::optional<int64_t> ReadDecimal(const std::string& text, bool allowSign)
{
  size_t i = 0;
  while (i < text.size() && text[i] == ' ')
    ++i;
  bool negative = false;
  if (allowSign && i < text.size() && (text[i] == '-' || text[i] == '+'))
    negative = text[i++] == '-';
  // Blanks or a sign with no digit after them are not a number.
  if (i == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    // The cap stops a long run of digits from overflowing, even after the caller multiplies by
    // 1000, and still lies far outside the accepted range.
    value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t(1) << 40);
  }
  return negative ? -value : value;
}

const std::string LengthRangeMessage = "The length must be between " + LengthToText(MinLengthThou) +
                                       "\" and " + LengthToText(MaxLengthThou) + "\"";

} // namespace

int16_t ThouToWidthUnits(int16_t thou)
{
  return int16_t(MulDiv(thou, 1142, 12500));
}

int16_t ThouToDocUnits(int16_t thou)
{
  // 1250 thou gives 1142 units. The largest 16-bit length gives about 29936, so the result fits.
  return int16_t(MulDiv(thou, 1142, 1250));
}

int32_t DocUnitsToHundredthsInch(int32_t units)
{
  return MulDiv(units, 125, 1142);
}

int32_t DocUnitsToTenthsMm(int32_t units)
{
  return MulDiv(units, 10, 36);
}

std::string LengthToText(int16_t thou)
{
  const int32_t v = std::abs(int32_t(thou));
  std::string fraction = std::to_string(v % 1000);
  // Padding keeps the places: 40 thou has the remainder "40", which becomes "040" and gives
  // "0.040".
  fraction.insert(0, 3 - fraction.size(), '0');
  // The sign is added separately because -40 / 1000 is 0 and would lose it.
  return (thou < 0 ? "-" : "") + std::to_string(v / 1000) + "." + fraction;
}

TLengthReading ReadLengthText(const std::string& text)
{
  const size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  // Digits are needed on both sides of a point: ".5" and "1." both read as 0 without a message.
  const auto integer = ReadDecimal(whole, true);
  if (!integer) return {};
  int64_t thou = *integer * 1000;
  if (point != std::string::npos) {
    const std::string digits = text.substr(point + 1);
    const auto f = ReadDecimal(digits, false);
    // ReadDecimal skips leading blanks, so "1. 5" has to be refused here.
    if (!f || digits.find(' ') != std::string::npos) return {};
    // Scale the fraction to thou; past three digits round to the nearest thou, halves up.
    int64_t scaled = 0;
    if (digits.size() <= 3) {
      scaled = *f * (digits.size() == 1 ? 100 : digits.size() == 2 ? 10 : 1);
    } else {
      const std::string kept = digits.substr(0, 3);
      // "0.0396" keeps 039 and rounds up to 40. "0.9996" gives 1000, which carries into the whole
      // inches when added.
      scaled = std::stoll(kept) + (digits[3] >= '5' ? 1 : 0);
    }
    // The fraction shares the number's sign: "-0.005" is minus five thou.
    const bool negative = whole.find('-') != std::string::npos;
    thou += negative ? -scaled : scaled;
  }
  if (thou < MinLengthThou || thou > MaxLengthThou) return {0, LengthRangeMessage};
  return {int16_t(thou), {}};
}

int16_t TextToLength(const std::string& text)
{
  const TLengthReading r = ReadLengthText(text);
  if (!r.error.empty()) ShowMessageBox(r.error, mkError, mbCancel);
  return r.thou;
}

bool CheckCopperLength(int16_t thou, const std::string& what)
{
  // Both limits are themselves allowed. The message writes the upper one in whole inches, which
  // suits a limit that is a multiple of 1000.
  if (thou >= MinTrackWidth && thou <= MaxTrackWidth) return true;
  ShowMessageBox("The " + what + " must be between " + LengthToText(MinTrackWidth) + "\" and " +
                     std::to_string(MaxTrackWidth / 1000) + "\"",
                 mkError, mbCancel);
  return false;
}

bool CheckTrackWidth(int16_t thou)
{
  return CheckCopperLength(thou, "track width");
}

} // namespace tsx
