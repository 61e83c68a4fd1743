#include "platform/number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tsx {

std::string FloatToStr(double value)
{
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";

  // 15 significant digits, rounded once, as d.dddddddddddddde[+-]x; the character after the first
  // digit is skipped rather than matched, since printf writes the locale's decimal point there.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14e", value);
  std::string s(buf);
  const bool negative = s[0] == '-';
  if (negative) s.erase(0, 1);
  const size_t e = s.find('e');
  const int exponent = std::atoi(s.c_str() + e + 1);
  std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();

  std::string out = negative ? "-" : "";
  if (exponent >= -5 && exponent <= 14) {
    if (exponent < 0) {
      out += "0." + std::string(size_t(-exponent - 1), '0') + digits;
    } else {
      const size_t intDigits = size_t(exponent) + 1;
      if (digits.size() <= intDigits) {
        out += digits + std::string(intDigits - digits.size(), '0');
      } else {
        out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
      }
    }
  } else {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += "E" + std::to_string(exponent);
  }
  return out;
}

bool StrToFloat(const std::string& text, double& out)
{
  size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ')
    ++b;
  while (e > b && text[e - 1] == ' ')
    --e;
  // Check the whole grammar first: from_chars alone would take "1e" or "inf".
  size_t i = b;
  bool negative = false;
  if (i < e && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const size_t numberStart = i;
  size_t mantissaDigits = 0;
  while (i < e && std::isdigit(static_cast<unsigned char>(text[i])))
    ++i, ++mantissaDigits;
  if (i < e && text[i] == '.') {
    ++i;
    while (i < e && std::isdigit(static_cast<unsigned char>(text[i])))
      ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return false;
  if (i < e && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < e && (text[i] == '+' || text[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < e && std::isdigit(static_cast<unsigned char>(text[i])))
      ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != e) return false;

  // from_chars is locale-independent but takes no leading '+', so the sign is applied here.
  double v = 0;
  const auto [ptr, ec] = std::from_chars(text.data() + numberStart, text.data() + e, v);
  if (ec != std::errc() || ptr != text.data() + e || std::isinf(v)) return false;
  out = negative ? -v : v;
  return true;
}

int StrToIntDef(const std::string& text, int def)
{
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ')
    ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const bool hex = i < n && text[i] == '$';
  if (hex) ++i;
  if (i == n) return def;
  uint64_t v = 0;
  for (; i < n; ++i) {
    const char c = text[i];
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return def;
    v = v * (hex ? 16 : 10) + uint64_t(d);
    if (v > 0xFFFFFFFFull) return def;
  }
  // Hex takes the 32-bit pattern and wraps, negated or not.
  if (hex) return int32_t(negative ? 0u - uint32_t(v) : uint32_t(v));
  if (negative ? v > uint64_t(INT32_MAX) + 1 : v > uint64_t(INT32_MAX)) return def;
  return negative ? int(-int64_t(v)) : int(v);
}

namespace {
uint32_t randSeed = 0;
}

void RandSeed(uint32_t seed)
{
  randSeed = seed;
}

int Random(int range)
{
  // A 32-bit linear congruential step; the high bits scale to the range without a modulo bias
  // towards small values.
  randSeed = randSeed * 134775813u + 1u;
  if (range <= 0) return 0;
  return int((uint64_t(randSeed) * uint64_t(range)) >> 32);
}

} // namespace tsx
