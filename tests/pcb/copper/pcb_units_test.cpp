/*
 * Checks the conversions between thou, drawing units and metric, the text form of lengths in
 * inches, and the track width limits. ReadLengthText returns a value together with an error, and
 * TextToLength shows that error as a message and returns 0. Text that is not a number also gives 0
 * but without a message, so only a number out of range is reported.
 */
#include "pcb/copper/pcb_units.h"

#include "framework/document/test_objects.h"

#include <gtest/gtest.h>

namespace tsx {

TEST(PcbUnits, ConversionsRoundAsMulDivDoes)
{
  EXPECT_EQ(ThouToWidthUnits(40), 4) << "40 x 1142 / 12500 = 3.65";
  EXPECT_EQ(ThouToWidthUnits(1000), 91);
  // -3.65 goes to -4 just as 3.65 goes to 4; cutting off the fraction would give -3.
  EXPECT_EQ(ThouToWidthUnits(-40), -4) << "halves and fractions away from zero alike";
  EXPECT_EQ(ThouToDocUnits(80), 73) << "an 80-thou pad is 73 units across";
  EXPECT_EQ(ThouToDocUnits(100), 91);
  EXPECT_EQ(DocUnitsToTenthsMm(3600), 1000) << "3600 units are 100.0 mm";
  EXPECT_EQ(DocUnitsToHundredthsInch(914), 100) << "about 914 units to the inch";
}

TEST(PcbUnits, LengthTextHasThreeDecimals)
{
  // The awkward values are -5, whose sign must survive although its whole part is 0, and -32768,
  // which has no positive counterpart in 16 bits.
  const struct
  {
    int16_t thou;
    const char* text;
  } cases[] = {{0, "0.000"},   {999, "0.999"},    {10, "0.010"},
               {40, "0.040"},  {1000, "1.000"},   {1500, "1.500"},
               {-5, "-0.005"}, {32767, "32.767"}, {-32768, "-32.768"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LengthToText(c.thou), c.text);
  }
}

TEST(PcbUnits, TextToLengthReadsInchesIntoThou)
{
  // Digits past the third decimal are rounded, halves away from zero: 0.0125 is 12.5 thou and
  // gives 13. A number needs a digit before the point, so .5 reads as 0, and a sign is accepted
  // only at the front.
  const struct
  {
    const char* text;
    int16_t thou;
  } cases[] = {
      {"1", 1000},
      {"0.5", 500},
      {"0.05", 50},
      {"0.005", 5},
      {"0.040", 40},
      {"1.500", 1500},
      {"abc", 0},
      {"", 0},
      {".5", 0},
      {"1.x", 0},
      {"1.-5", 0},
      {"-0.005", -5},
      {"-1.5", -1500},
      {"32.767", 32767},
      {"-32.768", -32768},
      {"0.0123", 12},
      {"0.0125", 13},
      {"0.1239", 124},
      {"1.23456789012345678901", 1235},
  };
  TMessageRecorder messages;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToLength(c.text), c.thou);
  }
  EXPECT_TRUE(messages.messages.empty()) << "lengths in range and non-numbers show nothing";
}

TEST(PcbUnits, LengthsBeyondSixteenBitsAreRefusedNotWrapped)
{
  // 32.768 and -32.769 are one thou outside the range on either side, and the twenty nines do not
  // fit in 64 bits either.
  for (const char* text : {"66", "32.768", "-32.769", "99999999999999999999", "1000000.5"}) {
    SCOPED_TRACE(text);
    const TLengthReading r = ReadLengthText(text);
    EXPECT_EQ(r.thou, 0);
    EXPECT_EQ(r.error, "The length must be between -32.768\" and 32.767\"");
    // A new recorder for each text, so the comparison below proves exactly one message for it.
    TMessageRecorder messages;
    EXPECT_EQ(TextToLength(text), 0) << "66 inches would wrap to 464 thou";
    EXPECT_EQ(messages.messages, std::vector<std::string>{r.error});
  }
}

TEST(PcbUnits, CheckTrackWidthAcceptsTenToAThousand)
{
  // Widths are in thou and both limits are allowed, so 10 and 1000 pass while 9 and 1001 are
  // refused with a message.
  const struct
  {
    int16_t width;
    bool ok;
  } cases[] = {{9, false}, {10, true}, {1000, true}, {1001, false}, {-40, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    TMessageRecorder messages;
    EXPECT_EQ(CheckTrackWidth(c.width), c.ok);
    if (c.ok)
      EXPECT_TRUE(messages.messages.empty());
    else
      EXPECT_EQ(messages.messages,
                std::vector<std::string>{"The track width must be between 0.010\" and 1\""});
  }
}

} // namespace tsx
