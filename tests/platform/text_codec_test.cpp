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

// A path in a message: the characters Windows-1252 has are its bytes (so a message of such names
// reads as before), the others come back whole where the message is shown.
TEST(TextCodec, NativeTextInAMessageShowsAsTheSystemWritesIt)
{
  const struct
  {
    const char* name;
    const char* native; // UTF-8
    const char* bytes;  // in the message
  } cases[] = {
      {"plain", "/home/u/board.zqz", "/home/u/board.zqz"},
      {"Windows-1252 letters", "/b/\xC3\xA4rger \xE2\x82\xAC.zqz", "/b/\xE4rger \x80.zqz"},
      {"Japanese", "/b/\xE6\x97\xA5\xE6\x9C\xAC.zqz",
       "/b/\x81"
       "65E5;\x81"
       "672C;.zqz"},
      {"outside the BMP", "\xF0\x9F\x98\x80",
       "\x81"
       "1F600;"},
      {"the escape's own character",
       "a\xC2\x81"
       "b",
       "a\x81"
       "81;b"},
      {"a question mark", "why?.zqz", "why?.zqz"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string message = "File '" + NativeTextToString(c.native) + "' \xE4";
    EXPECT_EQ(message, std::string("File '") + c.bytes + "' \xE4");
    EXPECT_EQ(MessageToQString(message),
              "File '" + QString::fromUtf8(c.native) + "' " + QString(QChar(0xE4)))
        << "the name and the Windows-1252 text around it";
  }
}

TEST(TextCodec, BytesThatAreNoEscapeShowAsThemselves)
{
  for (const char* text : {"\x81",
                           "\x81"
                           "41",
                           "\x81;",
                           "\x81"
                           "ZZ;",
                           "\x81"
                           "110000;",
                           "\x81"
                           "1234567;"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(MessageToQString(text), StringToQString(text));
  }
}

} // namespace tsx
