#include "platform/text_codec.h"

#include <gtest/gtest.h>

namespace tsx {

TEST(TextCodec, AllBytesRoundTrip)
{
  std::string all;
  for (int b = 0; b < 256; ++b)
    all.push_back(char(b));
  const QString text = StringToQString(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(QStringToString(text), all);
}

TEST(TextCodec, HighBlockUsesCodePageCharacters)
{
  struct Case
  {
    unsigned char byte;
    char16_t ch;
  };
  const Case cases[] = {{0x80, 0x20AC}, {0x85, 0x2026}, {0x8A, 0x0160}, {0x93, 0x201C},
                        {0x96, 0x2013}, {0x99, 0x2122}, {0x9F, 0x0178}, {0x81, 0x0081},
                        {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
                        {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.byte));
    EXPECT_EQ(StringToQString(std::string(1, char(c.byte))), QString(QChar(c.ch)));
  }
}

TEST(TextCodec, UnmappableCharactersBecomeOneQuestionMarkEach)
{
  // U+0080 is a C1 control that the code page gives to the euro sign, so it has no byte;
  // a character outside the BMP is two UTF-16 units but one '?'.
  const QString text = QString::fromUtf8("a\xE2\x82\xAC\xC2\x80\xE4\xB8\xAD\xF0\x9F\x98\x80z");
  EXPECT_EQ(QStringToString(text), "a\x80???z");
  EXPECT_EQ(QStringToString(QString(QChar(0xD800))), "?"); // lone surrogate
}

} // namespace tsx
