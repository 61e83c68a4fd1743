/*
 * Checks ParseWriteSampleCircuitArguments on literal argument lists: one file name with a circuit
 * extension, and optionally a component count and an archive version. Accepted lists are compared
 * field by field, including the defaults that fill in for absent flags; refused ones must give an
 * empty result.
 */
#include "bench/write_sample_circuit_arguments.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// Names the failing list in a trace; the separator is left out before the first word.
std::string Joined(const std::vector<std::string>& args)
{
  std::string s;
  for (const std::string& a : args)
    s += (s.empty() ? "" : " ") + a;
  return s;
}

} // namespace

TEST(WriteSampleCircuitArgumentsTest, RefusesWhatItDoesNotTake)
{
  // The numbers lie next to accepted ones: 5001 follows the largest count, 5000, and 12288 is
  // 0x3000, one past the largest version. 402 is refused although 401 is accepted, so the versions
  // are not one unbroken range.
  const std::vector<std::vector<std::string>> refused = {
      {},                                                  // no file
      {"a.ckt", "b.ckt"},                                  // two files
      {"a.zqz"},                                           // not a circuit the import takes
      {".ckt"},                                            // no name before the extension
      {"--parts", "10", "a.ckt"},                          // an unknown flag
      {"--components", "0", "a.ckt"},                      // out of range
      {"--components", "5001", "a.ckt"},                   //
      {"--components", "-3", "a.ckt"},                     // not a number
      {"--components", "1e3", "a.ckt"},                    //
      {"--components", "", "a.ckt"},                       // no value
      {"a.ckt", "--components"},                           // a flag without its value
      {"--components", "5", "--components", "6", "a.ckt"}, // given twice
      {"--version", "5", "a.ckt"},                         // a version the reader refuses
      {"--version", "402", "a.ckt"},                       //
      {"--version", "12288", "a.ckt"},                     // past 0x2FFF
      {"--version", "0x2000", "a.ckt"},                    // decimal only
      {"--version", "4", "--version", "4", "a.ckt"},       // given twice
  };
  for (const auto& args : refused) {
    SCOPED_TRACE(Joined(args));
    EXPECT_FALSE(ParseWriteSampleCircuitArguments(args).has_value());
  }
}

TEST(WriteSampleCircuitArgumentsTest, TakesAFileWithTheSizeAndVersionInAnyOrder)
{
  // Without flags the count is 200 and the version ArchiveV20B0. The extensions ckt, cyp and cyt
  // are accepted in upper or lower case, and the name is kept as typed, directory included.
  // Versions are given in decimal, so 12287 stands for 0x2FFF.
  const struct
  {
    std::vector<std::string> args;
    std::string file;
    int components;
    uint16_t version;
  } cases[] = {
      {{"out.ckt"}, "out.ckt", 200, ArchiveV20B0},
      {{"OUT.CYP", "--components", "5000"}, "OUT.CYP", 5000, ArchiveV20B0},
      {{"--version", "2", "--components", "1", "x/y.Cyt"}, "x/y.Cyt", 1, ArchiveV2},
      {{"a.ckt", "--version", "401"}, "a.ckt", 200, ArchiveV401},
      {{"a.ckt", "--version", "12287"}, "a.ckt", 200, 0x2FFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    const auto parsed = ParseWriteSampleCircuitArguments(c.args);
    // Ends the test before an empty result is dereferenced.
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->file, c.file);
    EXPECT_EQ(parsed->components, c.components);
    EXPECT_EQ(parsed->version, c.version);
  }
}

} // namespace tsx
