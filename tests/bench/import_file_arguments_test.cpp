/*
 * Checks ParseImportFileArguments on literal argument lists: one circuit file, with --json, --out
 * and --route each given at most once and in free order. Accepted lists are compared field by
 * field, refused ones must give an empty result.
 */
#include "bench/import_file_arguments.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

TEST(ImportFileArguments, TakesOneFileAndEachFlagOnce)
{
  const struct
  {
    std::vector<std::string> args;
    bool json;
    // Both optionals tell a flag that is absent from one that has a value: --route 0 gives false,
    // no --route gives nothing.
    std::optional<std::string> out;
    std::optional<bool> route;
  } cases[] = {
      {{"circuit.ckt"}, false, {}, {}},
      {{"circuit.ckt", "--json"}, true, {}, {}},
      {{"--json", "circuit.ckt"}, true, {}, {}},
      {{"circuit.ckt", "--out", "board.zqz"}, false, "board.zqz", {}},
      {{"--route", "0", "circuit.ckt", "--out", "board.zqz"}, false, "board.zqz", false},
      {{"circuit.ckt", "--route", "1"}, false, {}, true},
      {{"circuit.ckt", "--json", "--out", "board.zqz", "--route", "1"}, true, "board.zqz", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const auto a = ParseImportFileArguments(c.args);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->file, "circuit.ckt");
    EXPECT_EQ(a->json, c.json);
    EXPECT_EQ(a->out, c.out);
    EXPECT_EQ(a->route, c.route);
  }
}

TEST(ImportFileArguments, RefusesEverythingElse)
{
  // The route value has to be exactly 0 or 1 as text, so "01" is refused though it equals 1. A
  // repeated flag is refused even when both values agree.
  const std::vector<std::vector<std::string>> refused = {
      {},
      {"--json"},
      {""},
      {"a.ckt", "b.ckt"},
      {"a.ckt", "--json", "--json"},
      {"a.ckt", "--out"},
      {"a.ckt", "--out", ""},
      {"a.ckt", "--out", "x.zqz", "--out", "y.zqz"},
      {"a.ckt", "--route"},
      {"a.ckt", "--route", "2"},
      {"a.ckt", "--route", "-1"},
      {"a.ckt", "--route", "01"},
      {"a.ckt", "--route", ""},
      {"a.ckt", "--route", "1", "--route", "1"},
      {"a.ckt", "--routes", "1"},
      {"a.ckt", "-j"},
      {"-", "a.ckt"},
      {"a.ckt", "--save", "x.zqz"},
  };
  for (const auto& args : refused) {
    SCOPED_TRACE(::testing::PrintToString(args));
    EXPECT_FALSE(ParseImportFileArguments(args));
  }
}

} // namespace
} // namespace tsx
