/*
 * Checks that router options survive the INI file and turn into a consistent pass layout. Values
 * written straight to the file go through the reader, which swaps those out of range for defaults,
 * while saved options must come back unchanged. The last test needs no file and turns layer, grid
 * and track choices into pitch, width and clearance.
 */
#include "platform/ini_file.h"
#include "router/options/router_options.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tsx {

namespace {

struct TIniFixture : ::testing::Test
{
  // Declared before `ini`, whose path is built from it; members are destroyed in reverse, so the
  // directory also outlives the file object.
  QTemporaryDir dir;
  TIniFile ini{QDir(dir.path()).filePath("CONFIG.INI").toStdString()};
};

} // namespace

using RouterOptionsTest = TIniFixture;

TEST_F(RouterOptionsTest, OutOfRangeValuesTakeTheirDefaults)
{
  // Each key is judged alone: Grid 1 is in range and stays, though its neighbours fall back.
  ini.WriteInteger("AutoRoute", "Layer", 3);
  ini.WriteInteger("AutoRoute", "Grid", 1);
  ini.WriteInteger("AutoRoute", "Track", 7);
  ini.WriteInteger("AutoRoute", "NetStrategy", -1);
  ini.WriteInteger("AutoRoute", "NetTime", 150);
  ini.WriteString("AutoRoute", "UseVias", "1");
  const TRoutingOptions o = ReadAutoRouteOptions(ini);
  EXPECT_EQ(o.Layer, 0);
  EXPECT_EQ(o.Grid, 1);
  EXPECT_EQ(o.Track, 1);
  EXPECT_EQ(o.NetStrategy, 0);
  EXPECT_EQ(o.NetTime, 30);
  EXPECT_TRUE(o.UseVias);
  EXPECT_TRUE(o.AdaptiveStrategy) << "missing keys keep their defaults";
}

TEST_F(RouterOptionsTest, SavedOptionsReadBackInTheirOrder)
{
  TRoutingOptions o;
  o.Layer = 2;
  o.Grid = 1;
  o.Track = 0;
  o.UseVias = true;
  // Zero is a valid time, so it must not read back as the default 30.
  o.NetTime = 0;
  ASSERT_TRUE(SaveAutoRouteOptions(ini, o));
  EXPECT_EQ(
      ini.ReadSection("AutoRoute"),
      (std::vector<std::string>{"Layer", "Grid", "Track", "UseDiagonal", "UseBoard", "UseVias",
                                "AdaptiveStrategy", "NetStrategy", "UsePriority", "NetTime"}));
  const TRoutingOptions back = ReadAutoRouteOptions(ini);
  EXPECT_EQ(back.Layer, 2);
  EXPECT_EQ(back.NetTime, 0) << "0: no time limit";
  TRuvirIruviOptions r;
  r.Layer = 1;
  ASSERT_TRUE(SaveRuvirIruviOptions(ini, r));
  EXPECT_EQ(ReadRuvirIruviOptions(ini).Layer, 1);
}

TEST(RouterPassOptionsTest, TrackWidthNeverExceedsWhatThePitchAllows)
{
  const struct
  {
    // Clearance follows the width used, not the one asked for: in the last row track 0 asks for 60
    // but gets 20, and so 25 instead of -10.
    int layer, grid, track;
    int pitch, width, clearance;
    bool both;
  } cases[] = {
      {0, 0, 0, 100, 60, -10, false},
      {1, 0, 1, 100, 40, -10, false},
      {2, 0, 2, 100, 20, 25, true},
      {2, 1, 0, 50, 20, 25, true}, // 0.060" at 0.050" would short
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.track);
    TRouteLayoutOptions o;
    o.Layer = c.layer;
    o.Grid = c.grid;
    o.Track = c.track;
    const TPassLayout p = ApplyPassOptions(o);
    EXPECT_EQ(p.pitch, c.pitch);
    EXPECT_EQ(p.trackWidth, c.width);
    EXPECT_EQ(p.clearancePercent, c.clearance);
    EXPECT_EQ(p.bothSides, c.both);
  }
  // The option is a choice from 0 to 2, while the pass holds a document layer number: choice 1
  // becomes layer 8.
  TRouteLayoutOptions component;
  component.Layer = 1;
  EXPECT_EQ(ApplyPassOptions(component).singleLayer, 8);
}

} // namespace tsx
