/*
 * Checks the two steps from a command line to routing options. ParseRouteFileArguments turns the
 * words into a result or refuses them, and RouteFileOptions turns that result into
 * TRoutingOptions, starting from a config file if one is named and letting the flags override it.
 * With --make the same parser takes a different set of flags, and the two sets do not mix.
 */
#include "bench/route_file_arguments.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tsx {

namespace {

// Serves only to name the failing list in a trace. An empty argument shows up as nothing more than
// an extra space.
std::string Joined(const std::vector<std::string>& args)
{
  std::string s;
  for (const std::string& a : args)
    s += (s.empty() ? "" : " ") + a;
  return s;
}

} // namespace

TEST(RouteFileArgumentsTest, RefusesWhatItDoesNotTake)
{
  // Several rows sit right at a limit: --layer 3 is one above the 2 accepted in the next test, and
  // the seed 4294967296 is 2 to the power of 32, one more than 32 bits can hold.
  const std::vector<std::vector<std::string>> refused = {
      {},                                                  // no file
      {"--layers", "2", "a.zqz"},                          // an unknown flag, not --layer
      {"--layer", "3", "a.zqz"},                           // out of range
      {"--layer", "-1", "a.zqz"},                          // out of range
      {"--layer", "1x", "a.zqz"},                          // not a number
      {"--layer", "", "a.zqz"},                            // no value
      {"--grid", "2", "a.zqz"},                            // out of range
      {"--track", "3", "a.zqz"},                           //
      {"--vias", "2", "a.zqz"},                            //
      {"--adaptive", "yes", "a.zqz"},                      //
      {"--literal-vias", "5", "a.zqz"},                    //
      {"a.zqz", "--layer"},                                // a flag without its value
      {"--layer", "1", "--layer", "2", "a.zqz"},           // given twice
      {"a.zqz", "b.zqz"},                                  // two files
      {"--config", "", "a.zqz"},                           // an empty path
      {"--make", "0", "out.zqz"},                          // no connections
      {"--make", "100001", "out.zqz"},                     // more than a page holds
      {"--make", "20", "--seed", "4294967296", "out.zqz"}, // beyond 32 bits
      {"--seed", "3", "a.zqz"},                            // --make's flags without --make
      {"--largest", "a.zqz"},                              //
      {"--make", "20", "--layer", "2", "out.zqz"},         // routing flags with --make
      {"--make", "20", "--largest", "--largest", "out.zqz"},
      {"--help"},
  };
  for (const auto& args : refused) {
    SCOPED_TRACE(Joined(args));
    EXPECT_FALSE(ParseRouteFileArguments(args).has_value());
  }
}

TEST(RouteFileArgumentsTest, TakesEveryFlagItsUsageLists)
{
  // The flags that have a value take the next word, so in.zqz is the only bare word and becomes
  // the file.
  const auto a = ParseRouteFileArguments({"--config", "c.ini", "--layer", "2", "--grid", "1",
                                          "--track", "0", "--vias", "1", "--adaptive", "0",
                                          "--literal-vias", "1", "--save", "out.zqz", "in.zqz"});
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->file, "in.zqz");
  EXPECT_EQ(a->config, "c.ini");
  EXPECT_EQ(a->save, "out.zqz");
  EXPECT_EQ(a->layer, 2);
  EXPECT_EQ(a->grid, 1);
  EXPECT_EQ(a->track, 0);
  EXPECT_EQ(a->vias, 1);
  EXPECT_EQ(a->adaptive, 0);
  EXPECT_EQ(a->literalVias, 1);
  // An absent --make leaves its optional empty, which tells a routing run from one that makes a
  // file.
  EXPECT_FALSE(a->make.has_value());

  // --largest takes no value, so --seed may follow it at once. The bare word goes into the same
  // file field as in a routing run.
  const auto m = ParseRouteFileArguments({"--make", "200", "--largest", "--seed", "7", "o.zqz"});
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->make, 200);
  EXPECT_TRUE(m->largest);
  EXPECT_EQ(m->seed, 7u);
  EXPECT_EQ(m->file, "o.zqz");

  for (const char* flag : {"--config", "--layer", "--grid", "--track", "--vias", "--adaptive",
                           "--literal-vias", "--save", "--make", "--largest", "--seed"}) {
    SCOPED_TRACE(flag);
    // The added space makes the flag match as a whole word, so a longer flag that merely starts
    // the same would not count. The usage text therefore needs a space after each of these flags.
    EXPECT_NE(std::string(RouteFileUsage).find(std::string(flag) + " "), std::string::npos)
        << "the usage names every flag taken";
  }
}

TEST(RouteFileArgumentsTest, AConfigFileKeepsItsTimeLimitAndFlagsOverrideIt)
{
  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath("CONFIG.INI").toStdString();
  // RouteFileOptions reads this file by its path, so the writes are asserted: a failed one would
  // otherwise look like a wrongly read option. The directory and the file go away with dir at the
  // end of the test.
  TIniFile ini(path);
  ASSERT_TRUE(ini.WriteInteger("AutoRoute", "NetTime", 12));
  ASSERT_TRUE(ini.WriteInteger("AutoRoute", "Layer", 1));
  ASSERT_TRUE(ini.WriteInteger("AutoRoute", "Grid", 1));

  // The file says Grid 1 and the flag says 0. The flag must win although its value is zero, so a
  // zero counts as given and not as absent.
  const TRoutingOptions withConfig =
      RouteFileOptions(*ParseRouteFileArguments({"--config", path, "--grid", "0", "a.zqz"}));
  EXPECT_EQ(withConfig.NetTime, 12) << "the config file's time limit is kept";
  EXPECT_EQ(withConfig.Layer, 1) << "the config file's other options are kept";
  EXPECT_EQ(withConfig.Grid, 0) << "a flag overrides the config file";

  // With the key gone, the time limit is the one of a fresh TRoutingOptions. The fixed 0 checked
  // further down belongs to a run with no config file at all.
  ASSERT_TRUE(ini.DeleteKey("AutoRoute", "NetTime"));
  EXPECT_EQ(RouteFileOptions(*ParseRouteFileArguments({"--config", path, "a.zqz"})).NetTime,
            TRoutingOptions().NetTime)
      << "a config file without a limit routes as the program reads it";

  // Only the time limit differs from the defaults here without being asked for. The number given
  // to --vias arrives as the boolean UseVias, and the grid, which no flag sets, keeps its default.
  const TRoutingOptions plain =
      RouteFileOptions(*ParseRouteFileArguments({"--layer", "2", "--vias", "1", "a.zqz"}));
  EXPECT_EQ(plain.NetTime, 0) << "without a config file no connection runs out of time";
  EXPECT_EQ(plain.Layer, 2);
  EXPECT_TRUE(plain.UseVias);
  EXPECT_EQ(plain.Grid, TRoutingOptions().Grid);
}

} // namespace tsx
