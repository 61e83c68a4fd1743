// The availability strings of the [Toolbars] and [Menus] sections: what is written reads back,
// whatever is missing is available, and a string is read only as far as it is sound.
#include "framework/app/availability_text.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

// Items as letters: "1" available, "0" not; "s" a separator (a toolbar's).
struct TItems
{
  // Holds one entry per pattern character, in step with the separators, so an index means the same
  // item in both.
  std::vector<bool> available;
  std::vector<bool> separators;
};

// Everything but "0" counts as available, separators included: "1s0" gives available 1, 1, 0 and
// separators 0, 1, 0.
TItems Items(const std::string& pattern)
{
  TItems items;
  for (char c : pattern) {
    items.available.push_back(c != '0');
    items.separators.push_back(c == 's');
  }
  return items;
}

// A separator comes out as "1" here, because the availability bits alone do not tell it from a
// button.
std::string Digits(const std::vector<bool>& available)
{
  std::string out;
  for (bool a : available)
    out += a ? '1' : '0';
  return out;
}

TEST(AvailabilityTextTest, WhatIsWrittenReadsBack)
{
  for (const bool hasWhole : {true, false})
    for (const bool whole : {true, false})
      for (const std::string pattern :
           {"", "0", "1s0s1", "s10s0s", "0000000000000000000000000000000"}) {
        SCOPED_TRACE(pattern + (hasWhole ? " with flag" : " without flag"));
        const TItems items = Items(pattern);
        const std::string text = AvailabilityText(hasWhole, whole, items.available);
        // The flag costs two characters, itself and a dash: "1s0s1" takes seven with the flag and
        // five without.
        EXPECT_EQ(text.size(), pattern.size() + (hasWhole ? 2 : 0));
        const TAvailability read =
            ReadAvailabilityText(text, hasWhole, items.available.size(), items.separators);
        EXPECT_EQ(read.Items, items.available);
        // Without a flag in the text a false value is not kept, so reading falls back to true.
        EXPECT_EQ(read.Whole, hasWhole ? whole : true);
      }
}

TEST(AvailabilityTextTest, StringsAreReadAsFarAsTheyAreSound)
{
  // The flag and the items fail separately. "0-1101" for six items gives a false flag, four digits
  // and two items left available. "0x000" keeps its flag and loses only the items, while "x-000"
  // loses both. With separators the digit count decides: "1-0010" has one digit for each of four
  // items, whereas "1-001" matches just the three buttons of "1s1s1" and is spread over them.
  const struct
  {
    const char* name;
    const char* text;
    bool hasWhole;
    const char* items; // the toolbar's items ("s" a separator)
    bool whole;
    const char* read; // one digit per item
  } cases[] = {
      {"missing key: all available", "", true, "111111", true, "111111"},
      {"short: the rest available", "0-1101", true, "111111", false, "110111"},
      {"long: the rest ignored", "1-0110011", true, "111", true, "011"},
      {"a damaged digit stops the reading", "1-01x00", true, "111111", true, "011111"},
      {"any other character is no digit", "1-0 0", true, "1111", true, "0111"},
      {"damaged dash: the items available", "0x000", true, "1111", false, "1111"},
      {"damaged flag: nothing read", "x-000", true, "111", true, "111"},
      {"flag alone", "0", true, "111", false, "111"},
      {"no flag kept: the first digit is an item", "0-11", false, "1111", true, "1111"},
      {"no flag kept: digits only", "0110", false, "1111", true, "0110"},
      {"separators keep their place", "1-0010", true, "1s1s", true, "0s1s"},
      {"separators cannot be switched off", "1-0000", true, "1s1s", true, "0s0s"},
      {"a string of buttons only skips the separators", "1-001", true, "1s1s1", true, "0s0s1"},
      {"buttons only, damaged", "1-0y1", true, "1s1s1", true, "0s1s1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TItems items = Items(c.items);
    const TAvailability read =
        ReadAvailabilityText(c.text, c.hasWhole, items.available.size(), items.separators);
    EXPECT_EQ(read.Whole, c.whole);
    std::string expected = c.read;
    // The table keeps "s" for readability, but Digits gives "1" for a separator, so the expected
    // text is brought to the same form.
    for (char& ch : expected)
      if (ch == 's') ch = '1'; // a separator is always available
    EXPECT_EQ(Digits(read.Items), expected);
  }
}

} // namespace
} // namespace tsx
