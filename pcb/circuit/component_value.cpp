#include "pcb/circuit/component_value.h"

#include <array>
#include <cctype>
#include <cmath>

namespace tsx {

namespace {

// The two-digit significand may fall this far below a whole number and still count as it.
constexpr double DigitAllowance = 1e-9;
// Multiplier exponents the code can show: x0.01 (silver) up to x10^9 (white).
constexpr int MinExponent = -2, MaxExponent = 9;

int ExponentCode(int exponent)
{
  return exponent == -2 ? bcSilver : exponent == -1 ? bcGold : exponent;
}

} // namespace

TComponentValue ParseComponentValue(const std::string& text)
{
  TComponentValue result;
  if (text.empty()) return result;
  // Whole digits, fraction digits and their divisor as reals: a long run of digits overflows to
  // infinity instead of wrapping, and is refused below.
  double whole = 0, fraction = 0, divisor = 1, multiplier = 1;
  bool fractionMode = false, pointSeen = false, multiplierSeen = false, toleranceSeen = false;
  bool digitSeen = false;
  for (const char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isdigit(u)) {
      digitSeen = true;
      const int digit = c - '0';
      if (fractionMode) {
        if (pointSeen && multiplierSeen) return result;
        fraction = fraction * 10 + digit;
        divisor *= 10;
      } else {
        whole = whole * 10 + digit;
      }
      continue;
    }
    switch (c) {
    case '.':
      if (fractionMode) return result;
      fractionMode = pointSeen = true;
      break;
    case 'K':
    case 'k':
      if (multiplierSeen) {
        // After a multiplier, K is the 10 % tolerance letter.
        if (toleranceSeen) return result;
        toleranceSeen = true;
        result.tolerance = ToleranceK;
      } else {
        multiplier = 1000;
        multiplierSeen = fractionMode = true;
      }
      break;
    case 'M':
    case 'm':
      if (multiplierSeen) return result;
      multiplier = 1000000;
      multiplierSeen = fractionMode = true;
      break;
    case 'R':
    case 'r':
      if (multiplierSeen) return result;
      multiplier = 1;
      multiplierSeen = fractionMode = true;
      break;
    case 'J':
    case 'j':
      if (!multiplierSeen || toleranceSeen) return result;
      toleranceSeen = true;
      result.tolerance = ToleranceJ;
      break;
    default:
      return result;
    }
  }
  if (!digitSeen) return result;
  // Whole and fraction joined before the one division, so that 0.47 is the nearest real to 0.47.
  const double value = (whole * divisor + fraction) * multiplier / divisor;
  if (std::isfinite(value)) result.value = value;
  return result;
}

TResistorBands ResistorBandCodes(double value, double tolerance)
{
  TResistorBands bands;
  if (!(value >= 0)) return bands;
  // Exact powers of ten: dividing by 10^e (or multiplying by 10^-e) rounds once.
  static constexpr std::array<double, MaxExponent + 2> powers = {1,   10,  100, 1e3, 1e4, 1e5,
                                                                 1e6, 1e7, 1e8, 1e9, 1e10};
  const auto scaled = [](double v, int exponent) {
    return exponent < 0 ? v * powers[size_t(-exponent)] : v / powers[size_t(exponent)];
  };
  // The smallest exponent that brings the value below 100: two digits and the multiplier.
  int exponent = MinExponent;
  while (exponent <= MaxExponent && scaled(value, exponent) >= 100)
    ++exponent;
  if (exponent > MaxExponent) return bands;
  double digits = std::floor(scaled(value, exponent) + DigitAllowance);
  if (digits >= 100) {
    // Just below the next decade: it is that decade's 10.
    if (++exponent > MaxExponent) return bands;
    digits = 10;
  }
  const int n = int(digits);
  bands.firstDigit = n / 10 % 10;
  bands.secondDigit = n % 10;
  bands.multiplier = ExponentCode(exponent);
  bands.tolerance = tolerance == ToleranceK ? bcSilver : bcGold;
  return bands;
}

TColor ResistorBandColour(int code)
{
  static constexpr std::array<TColor, 12> colours = {
      RGB(0, 0, 0),       RGB(185, 142, 53),  RGB(255, 0, 0),     RGB(252, 194, 124),
      RGB(255, 255, 0),   RGB(0, 255, 0),     RGB(0, 0, 255),     RGB(255, 0, 255),
      RGB(160, 160, 160), RGB(255, 255, 255), RGB(192, 192, 192), RGB(226, 193, 105),
  };
  return code >= 0 && code < int(colours.size()) ? colours[size_t(code)] : colours[bcBlack];
}

} // namespace tsx
