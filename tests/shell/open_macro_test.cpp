#include "shell/app/open_macro.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

TEST(OpenMacro, OnlyTheExactFormNamesAFile)
{
  using namespace std::string_literals;
  struct TCase
  {
    std::string text;
    std::optional<std::string> path;
  };
  const std::string longPath = "/data/" + std::string(300, 'x') + ".zqz";
  const TCase cases[] = {
      {"[open(\"/tmp/a b.zqz\")]", "/tmp/a b.zqz"},
      {"[open(\"/tmp/a.zqz\")]\n", "/tmp/a.zqz"},
      {"[open(\"/tmp/a.zqz\")]\r\n", "/tmp/a.zqz"},
      {"[open(\"" + longPath + "\")]", longPath}, // kept whole
      {"[OPEN(\"/tmp/a.zqz\")]", std::nullopt},
      {"[open(\"/tmp/a.zqz)]", std::nullopt},
      {"[open(\"\")]", std::nullopt},
      {"[open(\"/tmp/a\"b.zqz\")]", std::nullopt},
      {"[open(\"/tmp/a.zqz\")]x", std::nullopt},
      {"[open(\"/tmp/a.zqz\")]\n[open(\"/tmp/b.zqz\")]", std::nullopt},
      {"[open(\"/tmp/a\nb.zqz\")]", std::nullopt},
      {"[open(\"/tmp/a\0b\")]"s, std::nullopt},
      {"", std::nullopt},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ParseOpenMacro(c.text), c.path) << c.text;
}

// The opening and the closing of the macro share bytes in these: none of them may be read as a
// path, and none may make the parser look past the text's end.
TEST(OpenMacro, RequestsShorterThanBothEndsNameNothing)
{
  const struct
  {
    const char* text;
  } cases[] = {
      {"[open(\")]"},     // 9 bytes: the quote is both the opening's and the closing's
      {"[open(\")]\n"},   // the same with its line break
      {"[open(\")]\r\n"}, // and with CR LF
      {"[open(\""},       // the opening alone
      {"\")]"},           // the closing alone
      {"[open("},         // part of the opening
      {"["},              // its first byte
      {"[open(\"\")]"},   // 10 bytes: both ends, nothing between them
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseOpenMacro(c.text), std::nullopt);
  }
  EXPECT_EQ(ParseOpenMacro("[open(\"x\")]"), "x") << "the shortest request that names a file";
}

TEST(OpenMacro, WrittenRequestReadsBack)
{
  const std::string path = "/home/u/My Boards/amp (v2).zqz";
  EXPECT_EQ(OpenMacroText(path), "[open(\"" + path + "\")]") << "a plain path is written as it is";
  EXPECT_EQ(ParseOpenMacro(OpenMacroText(path).value()), path);
}

TEST(OpenMacro, EveryNameOneLineCanCarryIsHandedOverExactly)
{
  const struct
  {
    const char* name;
    const char* request; // what is sent for "/b/" + name
  } cases[] = {
      {"say \"hi\".zqz", "[open(\"/b/say \"\"hi\"\".zqz\")]"},
      {"\"", "[open(\"/b/\"\"\")]"},
      {"end\")].zqz", "[open(\"/b/end\"\")].zqz\")]"},
      {"x\")]\n", nullptr}, // a line break: no request can carry it
      {"a)b].zqz", "[open(\"/b/a)b].zqz\")]"},
      {"\")]", "[open(\"/b/\"\")]\")]"},
      {"two  spaces .zqz", "[open(\"/b/two  spaces .zqz\")]"},
      {"\xE5\x9B\x9E\xE8\xB7\xAF \"\xC3\xA4\".zqz",
       "[open(\"/b/\xE5\x9B\x9E\xE8\xB7\xAF \"\"\xC3\xA4\"\".zqz\")]"},
      {"back\\slash\\\".zqz", "[open(\"/b/back\\slash\\\"\".zqz\")]"},
      {"tab\there", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = std::string("/b/") + c.name;
    const std::optional<std::string> request = OpenMacroText(path);
    if (!c.request) {
      EXPECT_EQ(request, std::nullopt);
      continue;
    }
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(*request, c.request);
    EXPECT_EQ(ParseOpenMacro(*request), path);
    EXPECT_EQ(ParseOpenMacro(*request + "\r\n"), path);
  }
  EXPECT_EQ(OpenMacroText(""), std::nullopt);
}

TEST(OpenMacro, AQuoteThatIsNotDoubledEndsThePathOnlyAtTheClosing)
{
  for (const char* text : {"[open(\"a\"b\")]", "[open(\"a\"\"\"b\")]", "[open(\"a\")]\")]",
                           "[open(\"a\"\")]", "[open(\"\"\"\")]x"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseOpenMacro(text), std::nullopt);
  }
  EXPECT_EQ(ParseOpenMacro("[open(\"\"\"\")]"), "\"") << "a path of one quote";
}

} // namespace
} // namespace tsx
