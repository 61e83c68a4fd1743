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

  a = ParseExportFileArguments({"--cadcam", "out.txt", "board.zqz"});
  ASSERT_TRUE(a);
  EXPECT_EQ(a->document, "board.zqz");
  EXPECT_EQ(a->output, "out.txt");
  EXPECT_TRUE(a->cadcam);
}

TEST(ExportFileArguments, RefusesEverythingElse)
{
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
      {"", "out.drl"},
      {"-x", "board.zqz", "out.drl"},
  };
  for (const auto& args : refused) {
    std::string joined;
    for (const auto& a : args)
      joined += "[" + a + "]";
    SCOPED_TRACE(joined);
    EXPECT_FALSE(ParseExportFileArguments(args));
  }
}

} // namespace
} // namespace tsx
