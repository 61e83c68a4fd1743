#pragma once
// Number text as the settings, dialogs and exports write it: locale-free (always '.'), with the
// formatting and parsing rules the stored files were written with, and the program's one random
// generator.
#include <cstdint>
#include <string>

namespace tsx {

// Shortest general form with at most 15 significant digits and no trailing zeros: fixed-point
// while the value has at most 15 integer digits and is at least 1E-5 in size, otherwise
// scientific ("1.5E-7", "1E20"). NaN and infinities give "NAN", "INF" and "-INF".
std::string FloatToStr(double value);

// Accepts [blanks] [sign] digits [. digits] [E [sign] digits] [blanks]; a fraction or integer part
// may be missing but not both. Answers false (leaving out unchanged) on anything else or on a
// value out of the double range.
bool StrToFloat(const std::string& text, double& out);

// Leading blanks, an optional sign, then decimal digits or '$' and hex digits; anything after the
// number (trailing blanks too), no digits, or a value outside 32 bits gives def. Hex takes the full
// 32-bit pattern, so "$FFFFFFFF" is -1.
int StrToIntDef(const std::string& text, int def);

// The program's one pseudo-random sequence: Random(n) is in 0 .. n-1 (0 when n <= 0); RandSeed
// restarts the sequence so that tests can repeat it.
int Random(int range);
void RandSeed(uint32_t seed);

} // namespace tsx
