/*
 * Checks the conversions between numbers and text, and the seeded random numbers. Formatting and
 * parsing are driven by tables of inputs and exact results, with refused texts next to accepted
 * ones. The locale and the random seed are state that outlives a single call, so those tests set
 * it themselves, and the locale test puts the old one back.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>
#include <vector>

namespace tsx {

TEST(NumberText, FloatToStrGeneralForm)
{
  struct Case
  {
    double value;
    const char* text;
  };
  // At most 15 significant digits are written, so 0.1 + 0.2 gives 0.3 and not its last stray bits.
  // 999999999999999 is still written out in full, while 1e15 takes an exponent.
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1, "1"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456.75, "123456.75"},
      {0.00001, "0.00001"},
      {0.0000015, "1.5E-6"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E15"},
      {1.5e20, "1.5E20"},
      {-1e-10, "-1E-10"},
      {0.1 + 0.2, "0.3"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {std::nan(""), "NAN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FloatToStr(c.value), c.text);
  }
}

TEST(NumberText, FloatTextIgnoresTheProcessLocale)
{
  // A comma-decimal locale must change neither direction; skip quietly where none is installed.
  const std::string old = std::setlocale(LC_NUMERIC, nullptr);
  // The name of the old locale is held in a string of its own, because this call may overwrite the
  // text the query returned.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE locale";
  double v = 0;
  EXPECT_TRUE(StrToFloat("2.5", v));
  EXPECT_EQ(v, 2.5);
  EXPECT_EQ(FloatToStr(2.5), "2.5");
  // The locale belongs to the whole process. The checks above are EXPECT and not ASSERT, so a
  // failure still reaches this line.
  std::setlocale(LC_NUMERIC, old.c_str());
}

TEST(NumberText, StrToFloatGrammar)
{
  struct Case
  {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"1.5", true, 1.5},  {"  -2 ", true, -2},     {"+.5", true, 0.5},  {"3.", true, 3},
      {"1e3", true, 1000}, {"1.5E-2", true, 0.015}, {"", false, 0},      {" ", false, 0},
      {".", false, 0},     {"1e", false, 0},        {"1,5", false, 0},   {"inf", false, 0},
      {"nan", false, 0},   {"0x10", false, 0},      {"1e999", false, 0}, {"--1", false, 0},
      {"1 2", false, 0},   {"\t1", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // No case expects -7, so finding it afterwards shows that a refused text left the variable
    // untouched.
    double v = -7;
    EXPECT_EQ(StrToFloat(c.text, v), c.ok);
    EXPECT_EQ(v, c.ok ? c.value : -7);
  }
}

TEST(NumberText, StrToIntDefRules)
{
  struct Case
  {
    const char* text;
    int value;
  };
  // The default 99 marks refusal. Leading spaces pass but trailing ones do not, and hex digits
  // fill 32 bits, so $FFFFFFFF wraps to -1 while $100000000 is refused.
  const Case cases[] = {
      {"42", 42},
      {"  42", 42},
      {"-17", -17},
      {"+8", 8},
      {"$1F", 31},
      {"$ff", 255},
      {"-$10", -16},
      {"$FFFFFFFF", -1},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", 99},
      {"$100000000", 99},
      {"42 ", 99},
      {"4 2", 99},
      {"", 99},
      {"-", 99},
      {"$", 99},
      {"12abc", 99},
      {"0x10", 99},
      {"1.5", 99},
      {"99999999999999999999", 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToIntDef(c.text, 99), c.value);
  }
}

TEST(NumberText, RandomRepeatsAfterReseedAndStaysInRange)
{
  RandSeed(1234);
  std::vector<int> first;
  for (int i = 0; i < 200; ++i)
    first.push_back(Random(10));
  RandSeed(1234);
  for (int i = 0; i < 200; ++i)
    EXPECT_EQ(Random(10), first[size_t(i)]);
  for (int v : first)
    EXPECT_TRUE(v >= 0 && v < 10);
  // A generator stuck on one value would pass the repeat and range checks above.
  EXPECT_NE(std::count(first.begin(), first.end(), first[0]), 200);
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
}

} // namespace tsx
