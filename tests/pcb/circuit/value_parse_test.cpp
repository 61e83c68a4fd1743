// Reading component values in the resistor shorthand.
#include "pcb/circuit/component_value.h"

#include <gtest/gtest.h>

namespace tsx {

// A letter is read by its place. The first K or M is the multiplier and stands where the decimal
// point would, so 4K7 is 4.7 x 1000 = 4700. A K after a multiplier is a tolerance, which is why
// 100KK gives 100000 with ToleranceK. A tolerance of 0 means that the text named none.
TEST(ComponentValue, ShorthandTextsGiveTheirValueAndTolerance)
{
  const struct
  {
    const char* text;
    double value;
    double tolerance;
  } cases[] = {
      {"4K7", 4700, 0},
      {"4.7K", 4700, 0},
      {"4k7", 4700, 0},
      {"470R", 470, 0},
      {"470", 470, 0},
      {"4R7", 4.7, 0},
      {"0.47", 0.47, 0},
      {"0", 0, 0},
      {"0R", 0, 0},
      {"2M2", 2200000, 0},
      {"2m2", 2200000, 0}, // m is mega here, never milli
      {"100M", 100000000, 0},
      {"4K7J", 4700, ToleranceJ},
      {"4K7j", 4700, ToleranceJ},
      {"1M5K", 1500000, ToleranceK},
      {"100KK", 100000, ToleranceK},
      {"10KJ", 10000, ToleranceJ},
      {"1.", 1, 0},
      {".5", 0.5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TComponentValue v = ParseComponentValue(c.text);
    // Scaling 4.7 by 1000 may miss 4700 in the last bits, so the value gets a few units of
    // rounding room; the tolerance is compared exactly.
    EXPECT_DOUBLE_EQ(v.value, c.value);
    EXPECT_EQ(v.tolerance, c.tolerance);
  }
}

// Value and tolerance are judged apart: 4KJM loses its value at the M, but the J before it has
// already been taken.
TEST(ComponentValue, BadTextsGiveNoValueButKeepATolerance)
{
  const struct
  {
    const char* text;
    double tolerance;
    const char* why;
  } cases[] = {
      {"", 0, "empty"},
      {"4.7K5", 0, "digits after both a point and a multiplier"},
      {"4K7M", 0, "a second multiplier"},
      {"4KR", 0, "R after a multiplier"},
      {"4.7.", 0, "a second point"},
      {"4K.7", 0, "a point after the multiplier"},
      {"47J", 0, "a tolerance letter needs a multiplier first"},
      {"4K7JJ", ToleranceJ, "two tolerance letters"},
      {"4KJM", ToleranceJ, "the tolerance read before the fault stays"},
      {"1MKK", ToleranceK, "a second K tolerance"},
      {"4K7 ", 0, "a space"},
      {"-4K7", 0, "a sign"},
      {"4\xB5", 0, "a byte outside ASCII"},
      {"K", 0, "no digit at all"},
      {".", 0, "no digit at all"},
      {"RJ", ToleranceJ, "no digit at all"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const TComponentValue v = ParseComponentValue(c.text);
    EXPECT_EQ(v.value, NoComponentValue) << c.text;
    EXPECT_EQ(v.tolerance, c.tolerance) << c.text;
  }
}

// A double ends near 1.8e308, so 400 nines become infinity. In the second text the number itself
// is just below 2, yet its 400 decimals need a divisor of 10 to the 400th.
TEST(ComponentValue, ARunOfDigitsTooLongForARealIsNoValue)
{
  const std::string digits(400, '9');
  EXPECT_EQ(ParseComponentValue(digits).value, NoComponentValue) << "overflows to infinity";
  EXPECT_EQ(ParseComponentValue("1." + digits).value, NoComponentValue)
      << "the fraction's divisor overflows";
}

} // namespace tsx
