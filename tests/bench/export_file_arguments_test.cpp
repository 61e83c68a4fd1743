/*
 * Checks ParseExportFileArguments on literal argument lists: the accepted ones by the fields of
 * the result, the refused ones by an empty result. A list names one document and one output, and
 * the output is either a bare word or the value of --cadcam or --print. The first two tests cover
 * these three forms and the style that goes with --print, the last one the lists that fit none of
 * them.
 */
#include "bench/export_file_arguments.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

TEST(ExportFileArguments, TakesADocumentAndOneOutput)
{
  auto a = ParseExportFileArguments({"board.zqz", "board.drl"});
  ASSERT_TRUE(a);
  EXPECT_EQ(a->document, "board.zqz");
  EXPECT_EQ(a->output, "board.drl");
  EXPECT_FALSE(a->cadcam);

  // --cadcam takes the word after it, so out.txt is the output and the one bare word left is the
  // document, although it comes last.
  a = ParseExportFileArguments({"--cadcam", "out.txt", "board.zqz"});
  ASSERT_TRUE(a);
  EXPECT_EQ(a->document, "board.zqz");
  EXPECT_EQ(a->output, "out.txt");
  EXPECT_TRUE(a->cadcam);
  EXPECT_FALSE(a->print);
}

TEST(ExportFileArguments, PrintTakesAStyleOfThePrintDialogsListCountedFromOne)
{
  auto a = ParseExportFileArguments({"board.zqz", "--print", "out.pdf"});
  ASSERT_TRUE(a);
  EXPECT_EQ(a->document, "board.zqz");
  EXPECT_EQ(a->output, "out.pdf");
  EXPECT_TRUE(a->print);
  EXPECT_FALSE(a->cadcam);
  // Without --style the index stays 0, the same as --style 1 gives.
  EXPECT_EQ(a->printStyle, 0) << "Current View";

  // The argument counts from one and the parsed index from zero, so "4" gives 3. The numbers 3 and
  // 7 lie inside 1 to 11 but fall on headings, which cannot be chosen.
  const struct
  {
    const char* style;
    int index; // the dialog's list index, -1 when refused
  } cases[] = {
      {"1", 0}, {"2", 1},   {"3", -1}, // the single-sided heading
      {"4", 3}, {"6", 5},   {"7", -1}, // the double-sided heading
      {"8", 7}, {"11", 10}, {"0", -1},  {"12", -1},          {"-1", -1},
      {"", -1}, {"4x", -1}, {" 4", -1}, {"99999999999", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    a = ParseExportFileArguments({"--style", c.style, "board.zqz", "--print", "out.pdf"});
    if (c.index < 0) {
      EXPECT_FALSE(a);
    } else {
      // Stops the test before an empty result is dereferenced.
      ASSERT_TRUE(a);
      EXPECT_EQ(a->printStyle, c.index);
      EXPECT_EQ(a->output, "out.pdf");
    }
  }
}

TEST(ExportFileArguments, RefusesEverythingElse)
{
  // Style 4 is valid with --print, so its rows here show that a style is refused with a bare
  // output or with --cadcam.
  const std::vector<std::vector<std::string>> refused = {
      {},
      {"board.zqz"},
      {"board.zqz", "a.drl", "b.drl"},
      {"board.zqz", "--cadcam"},
      {"board.zqz", "--cadcam", ""},
      {"board.zqz", "--cadcam", "a.txt", "b.drl"},
      {"board.zqz", "--cadcam", "a.txt", "--cadcam", "b.txt"},
      {"board.zqz", "out.pdf", "--print"},
      {"board.zqz", "out.drl", "--style", "3"},
      {"board.zqz", "out.drl", "--style", "4"},
      {"board.zqz", "--cadcam", "a.txt", "--style", "4"},
      {"board.zqz", "--print", "a.pdf", "--cadcam", "a.txt"},
      {"board.zqz", "--print", "a.pdf", "--print", "b.pdf"},
      {"board.zqz", "--print", "a.pdf", "--style", "4", "--style", "5"},
      {"board.zqz", "--print", "a.pdf", "--style"},
      {"board.zqz", "--print", ""},
      {"board.zqz", "--print", "a.pdf", "b.drl"},
      {"", "out.drl"},
      {"-x", "board.zqz", "out.drl"},
  };
  for (const auto& args : refused) {
    // The brackets keep an empty argument visible in a failure message: {"", "out.drl"} shows as
    // [][out.drl].
    std::string joined;
    for (const auto& a : args)
      joined += "[" + a + "]";
    SCOPED_TRACE(joined);
    EXPECT_FALSE(ParseExportFileArguments(args));
  }
}

} // namespace
} // namespace tsx
