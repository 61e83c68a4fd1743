// Make PCB's placement: the grid, the row and circuit layouts, spreading, compaction, and a
// circuit too large for a layout.
#include "import/make_pcb/component_placement.h"

#include "framework/app/afx_hook.h"
#include "framework/app/message_box.h"
#include "import/make_pcb/make_pcb_state.h"
#include "pcb/circuit/symbol_fixture.h"
#include "pcb/conversion/conversion_progress.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tsx {
namespace {

// Each co-ordinate goes to the nearest multiple of 91.40 (halves away from zero), truncated:
// k = (s x 4570 + v x 100) / 9140 with s the sign (-1 for 0), then k x 9140 / 100.
TEST(PlacementGridTest, SnapsEachCoordinateToTheNearestTenthOfAnInch)
{
  struct Case
  {
    int v, snapped;
  };
  const Case cases[] = {
      {0, 0},           // (-4570 + 0) / 9140 = 0
      {45, 0},          // (4570 + 4500) / 9140 = 0
      {46, 91},         // (4570 + 4600) / 9140 = 1 -> 91.40 -> 91
      {-45, 0},         // (-4570 - 4500) / 9140 = 0 (truncated towards zero)
      {-46, -91},       // (-4570 - 4600) / 9140 = -1
      {137, 91},        // 18270 / 9140 = 1
      {138, 182},       // 18370 / 9140 = 2 -> 182.80 -> 182
      {914, 914},       // 95970 / 9140 = 10 -> 914
      {1371, 1371},     // 141670 / 9140 = 15 -> 1371
      {32767, 32812},   // 3281270 / 9140 = 359 -> 3281260 / 100 = 32812: past 16 bits, not wrapped
      {32721, 32721},   // 3276670 / 9140 = 358 -> 32721.2 -> 32721
      {-32768, -32812}, // (-4570 - 3276800) / 9140 = -359
      {40000, 40033},   // 4004570 / 9140 = 438 -> 40033.2
      {1000000, 1000007},   // 100004570 / 9140 = 10941 -> 1000007.4
      {30000000, 30000039}, // v x 100 leaves 32 bits: 3000004570 / 9140 = 328228 -> 30000039.2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(SnapToPlacementGrid(c.v), c.snapped);
    TPoint p{c.v, -c.v};
    SnapToPlacementGrid(p);
    EXPECT_EQ(p, (TPoint{c.snapped, -c.snapped})) << "halves go away from zero on both sides";
  }
}

TEST(PlacementGridTest, PitchGrowsByOneStepPerCompactLevel)
{
  const int expected[] = {182, 273, 364, 455, 546};
  for (int level = 0; level <= 4; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(PlacementPitch(level), expected[level]);
  }
}

TEST(PlacementGridTest, FitsWhatSixteenBitRecordsHold)
{
  EXPECT_TRUE(PlacementFits({-32768, -32768, 32767, 32767}));
  EXPECT_FALSE(PlacementFits({0, 0, 32768, 10}));
  EXPECT_FALSE(PlacementFits({0, 0, 10, 32768}));
  EXPECT_FALSE(PlacementFits({-32769, 0, 10, 10}));
  EXPECT_FALSE(PlacementFits({0, -32769, 10, 10}));
}

// A layout page, the circuit symbols its PCB symbols came from, and the run's state. Symbols are
// 400 x 200 unless a case says otherwise, so their anchor (the centre) lies 200 right and 100
// below the top-left. Compact level 2 gives a pitch of 364 and half a pitch of 182.
struct TPlacementLayout : TSymbolTest
{
  TDocFixture pcb;
  TDocFixture circuit;
  TMakePcbState state;
  std::vector<std::string> messages;
  TMessageBoxHandler previousHandler;

  TPlacementLayout()
  {
    pcb.doc->PageSize = {20000, 20000};
    state.Pcb = pcb.doc;
    state.Options.CompactLevel = 2;
    state.Options.AutoPlace = false;
    state.Options.AddBoard = false;
    previousHandler = SetMessageBoxHandler(
        [this](const std::string& text, TMessageKind, TMessageButtons, int32_t, int, int) {
          messages.push_back(text);
          return int16_t(mrCancel);
        });
  }
  ~TPlacementLayout() { SetMessageBoxHandler(previousHandler); }

  // A PCB symbol on the layout converted from a circuit symbol of the kind, both carrying the
  // identifier as their label when one is given.
  TAfxSymbolObj* AddComponent(const TRect& r, const std::string& kind = "Resistor",
                              const std::string& id = "")
  {
    auto* made = static_cast<TAfxSymbolObj*>(pcb.doc->AddObjectToPage(&pcb.page(), MakeSymbol(r)));
    auto* from = static_cast<TAfxSymbolObj*>(
        circuit.doc->AddObjectToPage(&circuit.page(), MakeSymbol({0, 0, 400, 200})));
    from->Name = kind;
    if (!id.empty()) {
      from->SetLabelText(IdentifierSlot, id);
      made->SetLabelText(IdentifierSlot, id);
    }
    from->ConversionDone = true;
    from->ConvertedSymbol = made;
    auto component = std::make_unique<TMakePcbComponent>();
    component->Symbol = from;
    component->PcbSymbol = made;
    state.Components.push_back(std::move(component));
    ++state.ConvertedCount;
    return made;
  }

  std::vector<TRect> SymbolRects() const
  {
    std::vector<TRect> rects;
    for (const auto& o : pcb.doc->FirstPage()->Objects)
      if (dynamic_cast<const TAfxSymbolObj*>(o.get())) rects.push_back(o->Bounds);
    return rects;
  }
};

struct PlacementFixture : ::testing::Test, TPlacementLayout
{
};

// An item document whose first object is a symbol of the size.
std::unique_ptr<TAfxDocument> MakeItem(int w, int h)
{
  auto item = std::make_unique<TAfxDocument>();
  item->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  item->AddObjectToPage(item->FirstPage(), MakeSymbol({0, 0, w, h}));
  return item;
}

std::string Show(const TRect& r)
{
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

} // namespace

// Without auto place the items go into rows on a page 5000 wide: an item goes on the row while
// cursor x + w + 914 + 457 <= 5000, is placed at cursor + (914, 914), and moves the cursor on by
// w + 457; a new row starts 609 below the row's tallest item.
TEST_F(PlacementFixture, RowLayoutWrapsBelowTheTallestItemOfTheRow)
{
  struct Item
  {
    int w, h;
    TPoint expected;
  };
  struct Case
  {
    const char* name;
    std::vector<Item> items;
  };
  const Case cases[] = {
      {"three rows' worth",
       {
           {1000, 300, {914, 914}},  // 0 + 1000 + 1371 = 2371; cursor x 1457, row 300
           {2000, 500, {2371, 914}}, // 1457 + 2000 + 1371 = 4828; cursor x 3914, row 500
           {800, 200, {914, 2023}},  // 3914 + 800 + 1371 = 6085: new row at 0 + 500 + 609
           {500, 100, {2171, 2023}}, // 1257 + 500 + 1371 = 3128 on the same row
       }},
      {"first item too wide for an empty row",
       {
           {4000, 250, {914, 1523}}, // 0 + 4000 + 1371 = 5371: a new row at 0 + 0 + 609
           {100, 50, {914, 2382}},   // 4457 + 100 + 1371 > 5000: 609 + 250 + 609 = 1468
       }},
  };
  pcb.doc->PageSize = {5000, 5000};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.Placement = {};
    for (const Item& item : c.items) {
      SCOPED_TRACE(item.w);
      state.Item = MakeItem(item.w, item.h);
      TMakePcbComponent component;
      EXPECT_EQ(InitialComponentPosition(state, component, 0), item.expected);
    }
  }
}

// With auto place the circuit keeps its layout with its top-left at (1371, 1371). Bounds of
// (300, 600, 700, 800) and (-200, 1000, 100, 1300) are (-200, 600, 700, 1300), so the offset is
// (1571, 771); the VazarAdiro margin distance is 46 + (margin + 1) x 91.
TEST_F(PlacementFixture, AutoPlaceKeepsTheCircuitLayoutInsideTheMargin)
{
  auto a = std::make_unique<TMakePcbComponent>();
  a->CircuitRect = {300, 600, 700, 800};
  auto b = std::make_unique<TMakePcbComponent>();
  b->CircuitRect = {-200, 1000, 100, 1300};
  const TMakePcbComponent& first = *a;
  const TMakePcbComponent& second = *b;
  state.Components.push_back(std::move(a));
  state.Components.push_back(std::move(b));
  state.Options.AutoPlace = true;
  CircuitComponentBounds(state);
  CircuitPlacementOffset(state);
  EXPECT_EQ(state.Placement.CircuitBounds, (TRect{-200, 600, 700, 1300}));
  EXPECT_EQ(state.Placement.CircuitOffset, (TPoint{1571, 771}));
  struct Case
  {
    bool board;
    int margin;
    TPoint first, second;
  };
  const Case cases[] = {
      {false, 1, {1871, 1371}, {1371, 1771}},
      {true, 0, {2008, 1508}, {1508, 1908}}, // + 137
      {true, 1, {2099, 1599}, {1599, 1999}}, // + 228
      {true, 4, {2372, 1872}, {1872, 2272}}, // + 501
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.margin + (c.board ? 10 : 0));
    state.Options.AddBoard = c.board;
    state.Options.BoardMargin = int16_t(c.margin);
    EXPECT_EQ(InitialComponentPosition(state, first, 0), c.first);
    EXPECT_EQ(InitialComponentPosition(state, second, 0), c.second);
  }
  EXPECT_EQ(state.Placement.Cursor, (TPoint{0, 0})) << "auto place leaves the row layout alone";
}

// A circuit wider than a layout: the far component's place is computed in full, not wrapped to
// a negative co-ordinate, so the caller sees that it does not fit.
TEST_F(PlacementFixture, AFarComponentsPositionDoesNotWrap)
{
  auto nearOne = std::make_unique<TMakePcbComponent>();
  nearOne->CircuitRect = {0, 0, 400, 200};
  auto farOne = std::make_unique<TMakePcbComponent>();
  farOne->CircuitRect = {40000, 30000, 40400, 30200};
  const TMakePcbComponent& far = *farOne;
  state.Components.push_back(std::move(nearOne));
  state.Components.push_back(std::move(farOne));
  state.Options.AutoPlace = true;
  state.Options.AddBoard = true;
  state.Options.BoardMargin = 1;
  CircuitComponentBounds(state);
  CircuitPlacementOffset(state);
  TPoint p = InitialComponentPosition(state, far, 0); // 40000 + 1371 + 228, 30000 + 1371 + 228
  EXPECT_EQ(p, (TPoint{41599, 31599}));
  SnapToPlacementGrid(p); // 455 x 91.40 = 41587, 346 x 91.40 = 31624.4
  EXPECT_EQ(p, (TPoint{41587, 31624}));
  EXPECT_FALSE(PlacementFits({p.x, p.y, p.x + 400, p.y + 200}));
}

// Spreading, by hand. Horizontally, A's zone is A grown by 91 with its right edge a further
// pitch out; each later symbol whose rectangle grown by 91 meets it asks for
// A.right + 364 - B.left, and the largest ask moves every later symbol right. The moved symbol's
// anchor then snaps: B at 1262 + 673 = 1935 has its anchor at 2135, which snaps to
// 23 x 91.40 = 2102, so B lands at 1902.
TEST_F(PlacementFixture, SpreadingPushesOverlappingSymbolsApart)
{
  struct Case
  {
    const char* name;
    bool autoPlace;
    std::vector<TRect> before, after;
  };
  const Case cases[] = {
      {"two side by side",
       false,
       {{1171, 996, 1571, 1196}, {1262, 996, 1662, 1196}},
       {{1171, 996, 1571, 1196}, {1902, 996, 2302, 1196}}},
      // B asks 1571 + 364 - 1262 = 673 of A, C 1662 + 364 - 1353 = 673 of B; C moves first to
      // 2026 (anchor 2226 -> 24 x 91.40 = 2193: 1993), then B and C by A's 673: C's anchor
      // 2193 + 673 = 2866 snaps to 31 x 91.40 = 2833.
      {"three side by side",
       false,
       {{1171, 996, 1571, 1196}, {1262, 996, 1662, 1196}, {1353, 996, 1753, 1196}},
       {{1171, 996, 1571, 1196}, {1902, 996, 2302, 1196}, {2633, 996, 3033, 1196}}},
      // B asks 1196 + 364 - 1088 = 472: top 1560, anchor 1660 -> 18 x 91.40 = 1645. The
      // horizontal pass then finds B below A's zone (bottom 1287).
      {"one below the other, auto place",
       true,
       {{1171, 996, 1571, 1196}, {1171, 1088, 1571, 1288}},
       {{1171, 996, 1571, 1196}, {1171, 1545, 1571, 1745}}},
      // The same two without auto place: only the horizontal pass runs, and B asks
      // 1571 + 364 - 1171 = 764; anchor 2135 -> 2102, 1188 stays.
      {"one below the other, rows",
       false,
       {{1171, 996, 1571, 1196}, {1171, 1088, 1571, 1288}},
       {{1171, 996, 1571, 1196}, {1902, 1088, 2302, 1288}}},
      // Equal left edges keep page order: now the lower symbol comes first and stays.
      {"equal left edges, lower one first",
       false,
       {{1171, 1088, 1571, 1288}, {1171, 996, 1571, 1196}},
       {{1171, 1088, 1571, 1288}, {1902, 996, 2302, 1196}}},
      // B meets A's zone (2009 < 2026) but lies more than a pitch away: 1935 - 2100 < 0.
      {"already apart",
       false,
       {{1171, 996, 1571, 1196}, {2100, 996, 2500, 1196}},
       {{1171, 996, 1571, 1196}, {2100, 996, 2500, 1196}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPlacementLayout f;
    f.state.Options.AutoPlace = c.autoPlace;
    std::vector<TAfxSymbolObj*> symbols;
    for (size_t i = 0; i < c.before.size(); ++i)
      symbols.push_back(f.AddComponent(c.before[i], "Resistor", "R" + std::to_string(i + 1)));
    InitializeComponentPlacement(f.state);
    EXPECT_EQ(f.SymbolRects(), c.after);
    for (TAfxSymbolObj* s : symbols) {
      const TRect label = s->SlotLabel(IdentifierSlot)->Bounds;
      s->ArrangeLabels();
      EXPECT_EQ(s->SlotLabel(IdentifierSlot)->Bounds, label) << "labels are arranged after moves";
    }
    EXPECT_TRUE(f.messages.empty());
    EXPECT_EQ(f.state.ConvertedCount, int(c.before.size()));
  }
}

// Compaction of three symbols with their anchors on the grid: A (1171, 996), B (2085, 1545),
// C (1171, 1728). Up: B climbs in 91 steps, each re-snapped through its anchor (1645 -> 1553 ->
// 1462 -> 1371 -> 1279 -> 1188 -> 1096) to the top of the bounds, 996; C climbs to 1545, where
// the strip above it (1181 .. 1544) meets A. Left: C already lies at A's left edge; B steps
// 2085 -> 1993 -> 1902, where the strip left of it (1538 .. 1901) meets A.
TEST_F(PlacementFixture, CompactionPullsSymbolsUpAndLeftUntilTheyMeetANeighbour)
{
  TAfxSymbolObj* a = AddComponent({1171, 996, 1571, 1196});
  TAfxSymbolObj* b = AddComponent({2085, 1545, 2485, 1745}, "Capacitor", "C1");
  TAfxSymbolObj* c = AddComponent({1171, 1728, 1571, 1928});
  const TRect labelBefore = b->SlotLabel(IdentifierSlot)->Bounds;
  state.Options.AutoPlace = true;
  const TConversionPause previousPause = SetConversionPause([](int) {});
  ShowConversionProgress("Converting...", {});
  OptimizeComponentPlacement(state);
  EXPECT_EQ(ConversionStepState(crCompactBoard), csDone);
  CloseConversionProgress();
  SetConversionPause(previousPause);

  EXPECT_EQ(a->Bounds, (TRect{1171, 996, 1571, 1196}));
  EXPECT_EQ(b->Bounds, (TRect{1902, 996, 2302, 1196}));
  EXPECT_EQ(c->Bounds, (TRect{1171, 1545, 1571, 1745}));
  EXPECT_EQ(b->SlotLabel(IdentifierSlot)->Bounds, OffsetRect(labelBefore, 1902 - 2085, 996 - 1545))
      << "the label follows its symbol";
  for (TAfxSymbolObj* s : {a, b, c}) {
    const TPoint offset = s->GetRotatedAnchorOffset();
    TPoint anchor = s->Bounds.TopLeft() + offset;
    const TPoint before = anchor;
    SnapToPlacementGrid(anchor);
    EXPECT_EQ(anchor, before) << "anchor " << before.x << ", " << before.y << " off the grid";
  }
}

// A symbol that stands alone has nothing to spread from and is its own bounds, so it stays, also
// off the grid.
TEST_F(PlacementFixture, ASingleSymbolStays)
{
  TAfxSymbolObj* only = AddComponent({1000, 1003, 1400, 1203});
  state.Options.AutoPlace = true;
  InitializeComponentPlacement(state);
  OptimizeComponentPlacement(state);
  EXPECT_EQ(only->Bounds, (TRect{1000, 1003, 1400, 1203}));
}

// The progress texts the stages step with, as the status bar shows them.
class TStepTexts : public TAfxHook
{
public:
  std::vector<std::string> Steps;
  void StepProgressText(const std::string& text) override { Steps.push_back(text); }
};

// Both stages step the progress display and the compaction row runs and ends; without a
// converted component nothing moves, nothing is stepped, and the compaction row stays running.
TEST_F(PlacementFixture, StagesReportOnlyWithSomethingConverted)
{
  struct Case
  {
    int converted;
    std::vector<std::string> steps;
    int row;
    TRect second;
  };
  const Case cases[] = {
      {2,
       {"Initializing component placement", "Optimizing component placement"},
       csDone,
       {1902, 996, 2302, 1196}}, // as in the compaction above
      {0, {}, csRunning, {2085, 1545, 2485, 1745}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.converted);
    TPlacementLayout f;
    f.AddComponent({1171, 996, 1571, 1196});
    TAfxSymbolObj* second = f.AddComponent({2085, 1545, 2485, 1745});
    f.state.ConvertedCount = c.converted;
    f.state.Options.AutoPlace = true;
    const TConversionPause previousPause = SetConversionPause([](int) {});
    ShowConversionProgress("Converting...", {});
    {
      TStepTexts hook;
      InitializeComponentPlacement(f.state);
      OptimizeComponentPlacement(f.state);
      EXPECT_EQ(hook.Steps, c.steps);
    }
    EXPECT_EQ(ConversionStepState(crCompactBoard), c.row);
    CloseConversionProgress();
    SetConversionPause(previousPause);
    EXPECT_EQ(second->Bounds, c.second);
  }
}

// Four symbols 10000 wide, all at (1000, 1000): each spreading pass asks 11000 + 364 - 1000 =
// 10364 of the later ones. S4 first goes to 11364 (anchor 16364 -> 179 x 91.40 = 16360: 11360);
// for S2, S3 and S4 move on by 10364 (S4's anchor 26724 -> 292 x 91.40 = 26688: 21688); for S1
// all three move again: S2 to 11360, S3 to 21688, and S4 to 32052, anchor 37052 -> 405 x 91.40 =
// 37017, so S4 would reach 42017: past what the layout's records hold. S4 goes, with its label,
// and is reported; the others stay where the spreading put them.
TEST_F(PlacementFixture, ACircuitTooLargeIsPlacedAsFarAsItFitsAndTheRestReported)
{
  std::vector<TAfxSymbolObj*> symbols;
  for (int i = 1; i <= 3; ++i)
    symbols.push_back(AddComponent({1000, 1000, 11000, 1200}, "Resistor", "R" + std::to_string(i)));
  AddComponent({1000, 1000, 11000, 1200}, "Rock & Roll", "X1");
  const size_t objectsBefore = pcb.page().Objects.size();
  InitializeComponentPlacement(state);

  EXPECT_EQ(messages, std::vector<std::string>{"The component Rock && Roll 'X1' does not fit on "
                                               "the PCB layout. The component has been removed."});
  const std::vector<TRect> expected = {
      {1000, 1000, 11000, 1200}, {11360, 996, 21360, 1196}, {21688, 996, 31688, 1196}};
  EXPECT_EQ(SymbolRects(), expected);
  EXPECT_EQ(pcb.page().Objects.size(), objectsBefore - 2) << "the symbol goes with its label";
  for (const auto& o : pcb.page().Objects)
    EXPECT_TRUE(PlacementFits(o->Bounds)) << Show(o->Bounds);

  const TMakePcbComponent& removed = *state.Components.back();
  EXPECT_EQ(removed.PcbSymbol, nullptr);
  EXPECT_FALSE(removed.Included);
  EXPECT_FALSE(removed.CircuitSymbol()->ConversionDone);
  EXPECT_EQ(removed.CircuitSymbol()->ConvertedSymbol, nullptr);
  EXPECT_EQ(state.ConvertedCount, 3);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(state.Components[i]->Included);
    EXPECT_EQ(state.Components[i]->PcbSymbol, symbols[i]);
  }

  // What a saved layout holds: the same places, none folded over.
  const auto saved = PageRoundTrip(pcb.page());
  std::vector<TRect> stored;
  for (const auto& o : saved->Objects)
    if (dynamic_cast<const TAfxSymbolObj*>(o.get())) stored.push_back(o->Bounds);
  EXPECT_EQ(stored, expected);
}

// Labels count too. B (200 x 400, so its labels stand to its right) asks 32000 + 364 - 31900 =
// 464 of A: left 32364, anchor 32464 -> 355 x 91.40 = 32447, so B lies at 32347 .. 32547 and
// fits, but its long identifier would run past 32767 and be cut short there.
TEST_F(PlacementFixture, ASymbolWhoseLabelWouldNotFitIsLeftOut)
{
  TAfxSymbolObj* a = AddComponent({31800, 1000, 32000, 1400});
  AddComponent({31900, 1000, 32100, 1400}, "Network", "RESISTOR-NETWORK-12");
  InitializeComponentPlacement(state);
  EXPECT_EQ(messages, std::vector<std::string>{"The component Network 'RESISTOR-NETWORK-12' does "
                                               "not fit on the PCB layout. The component has "
                                               "been removed."});
  EXPECT_EQ(SymbolRects(), std::vector<TRect>{a->Bounds});
  EXPECT_EQ(a->Bounds, (TRect{31800, 1000, 32000, 1400}));
  EXPECT_EQ(pcb.page().Objects.size(), 1u);
}

// The parts of one component share a PCB symbol: when it does not fit, every part loses it and
// the user hears of it once.
TEST_F(PlacementFixture, AllPartsOfAComponentThatDoesNotFitAreLeftOut)
{
  AddComponent({1000, 1000, 21000, 1200}, "Resistor", "R1");
  TAfxSymbolObj* shared = AddComponent({1000, 1000, 21000, 1200}, "Gate", "IC1a");
  auto second = std::make_unique<TMakePcbComponent>();
  auto* part = static_cast<TAfxSymbolObj*>(
      circuit.doc->AddObjectToPage(&circuit.page(), MakeSymbol({0, 0, 400, 200})));
  part->ConversionDone = true;
  part->ConvertedSymbol = shared;
  second->Symbol = part;
  second->PcbSymbol = shared;
  state.Components.push_back(std::move(second));
  InitializeComponentPlacement(state);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "The component Gate 'IC1a' does not fit on the PCB layout. The "
                         "component has been removed.");
  for (size_t i = 1; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(state.Components[i]->PcbSymbol, nullptr);
    EXPECT_FALSE(state.Components[i]->Included);
    EXPECT_FALSE(state.Components[i]->CircuitSymbol()->ConversionDone);
  }
  EXPECT_EQ(state.ConvertedCount, 1);
  EXPECT_EQ(SymbolRects().size(), 1u);
}

// An item is checked as it would be pasted: every object moved by the paste offset.
TEST_F(PlacementFixture, PastedItemFitsOnlyWithinTheLayoutRange)
{
  state.Item = MakeItem(400, 200);
  struct Case
  {
    TPoint offset;
    bool fits;
  };
  const Case cases[] = {{{1000, 1000}, true}, {{32367, 32567}, true},   {{32368, 0}, false},
                        {{0, 32568}, false},  {{-32768, -32768}, true}, {{-32769, 0}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset.x);
    EXPECT_EQ(PastedItemFits(state, c.offset), c.fits);
  }
}

} // namespace tsx
