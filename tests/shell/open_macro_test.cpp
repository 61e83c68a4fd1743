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

TEST(OpenMacro, WrittenRequestReadsBack)
{
  const std::string path = "/home/u/My Boards/amp (v2).zqz";
  EXPECT_EQ(OpenMacroText(path), "[open(\"" + path + "\")]");
  EXPECT_EQ(ParseOpenMacro(OpenMacroText(path)), path);
}

} // namespace
} // namespace tsx
