#include "drawing/groups/group_obj.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/view_fixture.h"
#include "pcb/conversion/conversion_progress.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pad_classes.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_via.h"
#include "pcb/copper/track_classes.h"
#include "routed_copper_check.h"
#include "router/document/route_session.h"
#include "router/grid/grid_marking.h"
#include "router/router_errors.h"

#include <gtest/gtest.h>
#include <random>

namespace tsx {

namespace {

constexpr int Pitch = 914 / 10; // 0.1 inch

// Every routing runs at both pitches: the parameter is the options' Grid (0 standard, 1 fine).
struct TRouteFixture : ::testing::TestWithParam<int>, TViewFixture
{
  std::map<std::pair<int, int>, int> netOfPad;
  TMessageRecorder messages;

  TRouteFixture() : TViewFixture({30 * Pitch, 20 * Pitch}, 300, 200, false)
  {
    static const bool registered =
        (RegisterTestClasses(), RegisterTrackClasses(), RegisterPadClasses(), true);
    (void)registered;
    ResetPcbDefaults();
    DocState().ActiveView = view;
    RoutingOptions() = {};
    RoutingOptions().Grid = GetParam();
    RoutingOptions().AdaptiveStrategy = false;
    RoutingOptions().NetTime = 0;
    RuvirIruviOptions() = {};
    RuvirIruviOptions().Grid = GetParam();
  }
  ~TRouteFixture() { DocState().ActiveView = nullptr; }

  TPoint At(int column, int row) const { return {column * Pitch, row * Pitch}; }
  void AddPad(TPoint p, int16_t size = 60)
  {
    if (netOfPad.count({p.x, p.y})) return;
    auto pad = std::make_unique<TPCBPadObj>();
    pad->CreatePadAt(p);
    pad->SetPadAttributes(true, psRoundPad, size, size, 30, true);
    pad->Layer = 9;
    doc->AddObject(std::move(pad));
    netOfPad[{p.x, p.y}] = 0;
  }
  TNetObj* Connect(TPoint a, TPoint b, int net)
  {
    AddPad(a);
    AddPad(b);
    netOfPad[{a.x, a.y}] = net;
    netOfPad[{b.x, b.y}] = net;
    auto n = CreateNetBetween(a, b);
    TNetObj* raw = n.get();
    doc->AddObject(std::move(n));
    return raw;
  }
  template <class T> int Count()
  {
    int n = 0;
    for (const auto& o : page().Objects)
      n += dynamic_cast<T*>(o.get()) != nullptr;
    return n;
  }
};

} // namespace

using AutoRouteTest = TRouteFixture;

INSTANTIATE_TEST_SUITE_P(BothGrids, AutoRouteTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == 0 ? "StandardGrid" : "FineGrid");
                         });

TEST_P(AutoRouteTest, RoutesEveryConnectionIntoTracksWithoutShorts)
{
  // Two crossing nets on one side cannot both go straight: one detours around the other.
  Connect(At(2, 10), At(27, 10), 1);
  Connect(At(14, 2), At(14, 18), 2);
  Connect(At(4, 4), At(8, 16), 3);
  AutoRouteDocument(*doc, false);
  EXPECT_TRUE(LastRouteComplete);
  EXPECT_EQ(Count<TNetObj>(), 0) << "every routed connection is replaced by its tracks";
  EXPECT_GE(Count<TPCBTrackObj>(), 3);
  EXPECT_EQ(CheckRoutedCopper(*doc, netOfPad, MinCopperGap), "");
  EXPECT_EQ(CheckJoinedCopper(*doc, netOfPad), "");
  EXPECT_TRUE(messages.messages.empty());
}

TEST_P(AutoRouteTest, TracksLeavingTheCloseSetPinsOfChipsKeepTheGap)
{
  // Two DIL16 footprints: pads 0.1" apart (0.065", or 0.080" on both sides), rows 0.3" apart,
  // off the grid by up to `off` units, their pins joined in seeded random pairs. Between two
  // neighbouring pins there is room for little more than a track and two gaps: a track that cuts a
  // corner beside its own pad, or leaves from a cell nearer the next pin than its own, comes too
  // close to the next one.
  const struct
  {
    unsigned seed;
    int off;
    bool diagonals;
    int16_t size = 65;
    bool bothSides = false;
  } cases[] = {{3, 12, false}, {32, 12, false}, {6, 46, true},
               {9, 46, true},  {25, 46, true},  {8, 46, true, 80, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "seed " << c.seed << ", off " << c.off << ", size " << c.size);
    RoutingOptions().UseDiagonal = c.diagonals;
    RoutingOptions().Layer = c.bothSides ? 2 : 0;
    RoutingOptions().UseVias = c.bothSides;
    while (!page().Objects.empty())
      page().Objects.back()->Delete();
    netOfPad.clear();
    std::mt19937 random(c.seed);
    std::vector<TPoint> pins;
    for (int chip = 0; chip < 2; ++chip) {
      const int x0 = 3 + chip * 13 + int(random() % 3), y0 = 4 + int(random() % 8);
      const int dx = int(random() % unsigned(c.off)), dy = int(random() % unsigned(c.off));
      for (int i = 0; i < 8; ++i)
        for (int row = 0; row < 2; ++row) {
          const TPoint p = At(x0 + i, y0 + 3 * row) + TPoint(dx, dy);
          AddPad(p, c.size);
          pins.push_back(p);
        }
    }
    for (size_t i = pins.size() - 1; i > 0; --i)
      std::swap(pins[i], pins[random() % (i + 1)]);
    for (size_t i = 0; i + 1 < pins.size(); i += 2)
      Connect(pins[i], pins[i + 1], int(i / 2) + 1);
    AutoRouteDocument(*doc, false);
    EXPECT_GT(Count<TPCBTrackObj>(), 0) << "the gaps measured are those of tracks laid";
    EXPECT_EQ(CheckRoutedCopper(*doc, netOfPad, MinCopperGap), "");
  }
}

TEST_P(AutoRouteTest, BothSidesWithViasRouteAWalledConnection)
{
  RoutingOptions().Layer = 2;
  RoutingOptions().UseVias = true;
  // Net 1 runs across the whole page on the solder side; net 2 must cross it.
  TNetObj* wall = Connect(At(0, 10), At(29, 10), 1);
  (void)wall;
  Connect(At(14, 3), At(14, 17), 2);
  AutoRouteDocument(*doc, false);
  EXPECT_TRUE(LastRouteComplete);
  EXPECT_EQ(CheckRoutedCopper(*doc, netOfPad, MinCopperGap), "");
  EXPECT_EQ(CheckJoinedCopper(*doc, netOfPad), "");
}

TEST_P(AutoRouteTest, DeRouteRestoresTheLayout)
{
  Connect(At(2, 5), At(20, 5), 1);
  const size_t before = page().Objects.size();
  AutoRouteDocument(*doc, false);
  ASSERT_EQ(Count<TNetObj>(), 0);
  EXPECT_EQ(CheckRoutedCopper(*doc, netOfPad, MinCopperGap), "");
  DeRouteCommand(*doc);
  EXPECT_EQ(page().Objects.size(), before);
  EXPECT_EQ(Count<TNetObj>(), 1);
  EXPECT_EQ(Count<TPCBTrackObj>(), 0);
}

TEST_P(AutoRouteTest, EscapeStopsRoutingAndKeepsWhatWasRouted)
{
  // The short connection is routed first, within one poll; the long one sees Escape.
  Connect(At(2, 5), At(4, 5), 1);
  TNetObj* far = Connect(At(1, 15), At(28, 15), 2);
  int64_t now = 0;
  const TRouteClock oldClock = SetRouteClock([&] { return now += 1000; });
  const TEscapePoll oldPoll = SetEscapePoll([] { return true; });
  EXPECT_THROW(AutoRouteDocument(*doc, false), EARAbort);
  SetEscapePoll(oldPoll);
  SetRouteClock(oldClock);
  EXPECT_EQ(messages.messages, std::vector<std::string>{"Automatic routing cancelled"});
  ASSERT_EQ(Count<TNetObj>(), 1);
  TNetObj* left = nullptr;
  for (const auto& o : page().Objects)
    if (auto* n = dynamic_cast<TNetObj*>(o.get())) left = n;
  EXPECT_EQ(left, far) << "the connection that was cancelled stays";
  EXPECT_EQ(Count<TPCBTrackObj>(), 1) << "the first connection's track stays, nothing half-made";
  EXPECT_EQ(CheckRoutedCopper(*doc, netOfPad, MinCopperGap), "");
}

TEST_P(AutoRouteTest, TheTimeLimitStopsOneConnection)
{
  RoutingOptions().NetTime = 1;
  Connect(At(2, 5), At(4, 5), 1);
  Connect(At(1, 15), At(28, 15), 2);
  int64_t now = 0;
  const TRouteClock oldClock = SetRouteClock([&] { return now += 400; });
  AutoRouteDocument(*doc, false);
  SetRouteClock(oldClock);
  EXPECT_FALSE(LastRouteComplete);
  EXPECT_EQ(Count<TNetObj>(), 1) << "the long connection ran out of time and stays";
  EXPECT_EQ(messages.messages, std::vector<std::string>{"Unable to automatically route 1 net(s)"});
  EXPECT_EQ(CheckRoutedCopper(*doc, netOfPad, MinCopperGap), "");
}

TEST_P(AutoRouteTest, RuvirIruviReplacesItsConnectionOrDeletesItWithTheReason)
{
  TNetObj* net = Connect(At(2, 5), At(20, 5), 1);
  RouteRuvirIruvi(*doc, *net);
  EXPECT_EQ(Count<TNetObj>(), 0) << "replaced by its tracks";
  EXPECT_GE(Count<TPCBTrackObj>(), 1);
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(CheckRoutedCopper(*doc, netOfPad, MinCopperGap), "");

  // A pad walled in by another net's pads: no way out.
  for (int dc = -1; dc <= 1; ++dc)
    for (int dr = -1; dr <= 1; ++dr)
      if (dc || dr) AddPad(At(10 + dc, 15 + dr));
  TNetObj* boxed = Connect(At(10, 15), At(25, 15), 2);
  RouteRuvirIruvi(*doc, *boxed);
  EXPECT_EQ(Count<TNetObj>(), 0) << "a connection that cannot be routed is deleted";
  EXPECT_EQ(messages.messages,
            std::vector<std::string>{"RuvirIruvi was unable to place a route at this position"});
  EXPECT_EQ(CheckRoutedCopper(*doc, netOfPad, MinCopperGap), "");
}

TEST_P(AutoRouteTest, ConnectionsToAFlippedGroupsPadsRouteToWhereThePadsShow)
{
  // A component of two pads in a frame of 10 x 10 tenths at (10, 5): a wide pad A at (2, 3) of
  // the frame and a round pad B at (3, 8). Net 1 leaves A to the left, net 2 leaves B to the
  // right, and net 3 runs straight past A a tenth right of its centre, across its copper where
  // it shows: only a grid that has A where it shows makes net 3 go round it.
  const struct
  {
    const char* name;
    bool fx, fy;
    TPoint a, b; // where the pads show, in tenths
  } cases[] = {
      {"not flipped", false, false, {12, 8}, {13, 13}},
      {"flipped left to right", true, false, {18, 8}, {17, 13}},
      {"flipped top to bottom", false, true, {12, 12}, {13, 7}},
      {"flipped both ways", true, true, {18, 12}, {17, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    while (!page().Objects.empty())
      page().Objects.back()->Delete();
    netOfPad.clear();
    auto g = std::make_unique<TAfxGroupObj>();
    g->CreateRect({At(10, 5).x, At(10, 5).y, At(20, 15).x, At(20, 15).y});
    g->ReferenceWidth = int16_t(10 * Pitch);
    g->ReferenceHeight = int16_t(10 * Pitch);
    const struct
    {
      TPoint at;
      TPadStyle shape;
      int16_t width, height;
    } pads[] = {{{2 * Pitch, 3 * Pitch}, psSquarePad, 300, 100},
                {{3 * Pitch, 8 * Pitch}, psRoundPad, 60, 60}};
    for (const auto& p : pads) {
      auto pad = std::make_unique<TPCBPadObj>();
      pad->CreatePadAt(p.at);
      pad->SetPadAttributes(true, p.shape, p.width, p.height, 30, true);
      pad->Layer = 9;
      g->AppendChild(std::move(pad));
    }
    g->Flip(c.fx, c.fy);
    // Where the group shows its pads, as it draws them.
    auto shown = [&](int i) {
      const TRect r = NormalizeRect(g->PlaceChild(*g->Children[size_t(i)], g->Bounds));
      return TPoint{r.Width() / 2 + r.left, r.Height() / 2 + r.top};
    };
    const TPoint padA = shown(0), padB = shown(1);
    EXPECT_LE(std::abs(padA.x - At(c.a.x, c.a.y).x) + std::abs(padA.y - At(c.a.x, c.a.y).y), 2);
    EXPECT_LE(std::abs(padB.x - At(c.b.x, c.b.y).x) + std::abs(padB.y - At(c.b.x, c.b.y).y), 2);
    doc->AddObjectToPage(&page(), std::move(g));
    netOfPad[{padA.x, padA.y}] = 1;
    netOfPad[{padB.x, padB.y}] = 2;
    Connect(At(2, c.a.y), padA, 1);
    Connect(At(28, c.b.y), padB, 2);
    Connect(At(c.a.x + 1, c.a.y - 3), At(c.a.x + 1, c.a.y + 3), 3);
    AutoRouteDocument(*doc, false);
    EXPECT_TRUE(LastRouteComplete);
    EXPECT_EQ(Count<TNetObj>(), 0);
    EXPECT_EQ(CheckRoutedCopper(*doc, netOfPad, MinCopperGap), "")
        << "the routes end on the pads where they show and keep clear of the others";
    EXPECT_EQ(CheckJoinedCopper(*doc, netOfPad), "");
  }
}

TEST_P(AutoRouteTest, AConversionsRoutingEndsItsPanelRowDoneOrFailedWithoutABox)
{
  const TConversionPause oldPause = SetConversionPause([](int) {});
  const struct
  {
    const char* name;
    bool adaptive;
    bool walled; // net 2's pad is boxed in by pads of no net
    bool nets;
    int expected;
    const char* resultText;
  } cases[] = {
      {"single pass, all routed", false, false, true, csDone, ""},
      {"single pass, one left", false, true, true, csFailed,
       "50% of the connections were successfully routed."},
      {"adaptive, a trial routes all", true, false, true, csDone, ""},
      {"adaptive, no trial complete", true, true, true, csFailed,
       "50% of the connections were successfully routed."},
      {"no connections at all", false, false, false, csFailed, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    while (!page().Objects.empty())
      page().Objects.back()->Delete();
    netOfPad.clear();
    messages.messages.clear();
    RoutingResultText.clear();
    RoutingOptions().AdaptiveStrategy = c.adaptive;
    if (c.nets) {
      Connect(At(2, 5), At(20, 5), 1);
      if (c.walled)
        for (int dc = -1; dc <= 1; ++dc)
          for (int dr = -1; dr <= 1; ++dr)
            if (dc || dr) AddPad(At(10 + dc, 15 + dr));
      Connect(At(10, 15), At(25, 15), 2);
    }
    ShowConversionProgress("Converting...", {});
    std::vector<int> seen;
    const TConversionPause recordPause =
        SetConversionPause([&](int) { seen.push_back(ConversionStepState(crAutoRoute)); });
    AutoRouteDocument(*doc, true);
    SetConversionPause(recordPause);
    EXPECT_EQ(seen, std::vector<int>{csRunning}) << "running while it routes, then one change";
    EXPECT_EQ(ConversionStepState(crAutoRoute), c.expected);
    EXPECT_EQ(LastRouteComplete, c.expected == csDone);
    if (c.nets)
      EXPECT_TRUE(messages.messages.empty()) << "a conversion reports in its closing message";
    EXPECT_EQ(RoutingResultText, c.resultText);
    EXPECT_EQ(CheckRoutedCopper(*doc, netOfPad, MinCopperGap), "");
    CloseConversionProgress();
  }
  SetConversionPause(oldPause);
}

} // namespace tsx
