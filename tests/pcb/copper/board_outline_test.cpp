// The board outline's size caption, its edges after turns, the passes it is drawn and hit in,
// and the resize mark that rebuilds the bill of materials.
#include "copper_records.h"

#include "framework/view/document_view.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_layers.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {
// The unit query and the PCB defaults are shared by the program, so each test starts from known
// values and puts both back afterwards.
struct BoardOutline : ::testing::Test
{
  TCoordMetricQuery previous;
  void SetUp() override
  {
    RegisterCopperClassesOnce();
    ResetPcbDefaults();
    // Setting a query returns the one it replaces, so this call both clears the query and saves
    // the old one for TearDown.
    previous = SetCoordMetricQuery(nullptr);
  }
  void TearDown() override
  {
    SetCoordMetricQuery(previous);
    ResetPcbDefaults();
  }
  static void Metric(bool on)
  {
    SetCoordMetricQuery([on] { return on; });
  }
};
} // namespace

TEST_F(BoardOutline, SizeCaptionInMillimetresAndInches)
{
  // The millimetre rows show 36 units to a millimetre: 3600 / 36 = 100.0. An inch is then 914.4
  // units, so 3600 gives 3.94 and 46 gives 0.05. Millimetres carry one decimal and inches two.
  const struct
  {
    const char* name;
    TRect r;
    bool metric;
    const char* caption;
  } cases[] = {
      {"100 by 80 mm", {0, 0, 3600, 2880}, true, "Board (100.0mm by 80.0mm)"},
      {"the same in inches", {0, 0, 3600, 2880}, false, "Board (3.94\" by 3.15\")"},
      {"a tenth of a millimetre", {10, 10, 14, 370}, true, "Board (0.1mm by 10.0mm)"},
      {"hundredths padded", {0, 0, 46, 914}, false, "Board (0.05\" by 1.00\")"},
      {"an empty outline", {5, 5, 5, 5}, true, "Board (0.0mm by 0.0mm)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Metric(c.metric);
    auto board = CreateVazarAdiro(c.r);
    std::string text;
    EXPECT_TRUE(BoardSizeCaption(*board, text, 255));
    EXPECT_EQ(text, c.caption);
  }
  Metric(true);
  std::string text;
  // The limit counts characters of the finished caption: "Board (" takes seven and "100.0" five,
  // so 12 cuts it in the middle and the closing bracket is lost.
  BoardSizeCaption(*CreateVazarAdiro({0, 0, 3600, 2880}), text, 12);
  EXPECT_EQ(text, "Board (100.0") << "cut to the maximum length";
}

TEST_F(BoardOutline, NewOutlineLiesOnEveryLayerWithAllFourEdges)
{
  // The corners are given the wrong way round on purpose, right and bottom first.
  auto board = CreateVazarAdiro({100, 200, 0, 0});
  EXPECT_EQ(board->Bounds, (TRect{0, 0, 100, 200})) << "normalised";
  EXPECT_EQ(board->Layer, AllLayers);
  EXPECT_TRUE(board->LeftBorder && board->TopBorder && board->RightBorder && board->BottomBorder);
  board->SetLayer(4);
  EXPECT_EQ(board->Layer, AllLayers) << "layer changes are ignored";
  EXPECT_FALSE(board->CanChangeLayer());
  EXPECT_EQ(board->GetKindName(), "VazarAdiro");
  EXPECT_EQ(board->GetDescription(), "Board");
  EXPECT_EQ(board->GetHandles(), BoxHandles());
  EXPECT_EQ(board->GetLineWidth(nullptr), 10);
}

TEST_F(BoardOutline, DrawnEdgesFollowTheQuarterTurns)
{
  // With a single edge set, its path can be followed: each quarter turn moves it one side on, from
  // left to top to right to bottom.
  auto board = CreateVazarAdiro({0, 0, 10, 10});
  board->LeftBorder = true;
  board->TopBorder = false;
  board->RightBorder = false;
  board->BottomBorder = false;
  const struct
  {
    uint8_t turns;
    bool left, top, right, bottom;
  } cases[] = {{0, true, false, false, false},
               {1, false, true, false, false},
               {2, false, false, true, false},
               {3, false, false, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.turns));
    // The same board is used for each case, so the border flags must stay as stored; DrawnSides
    // works out the turned sides from them each time.
    board->QuarterTurns = c.turns;
    const auto s = board->DrawnSides();
    EXPECT_EQ(s.left, c.left);
    EXPECT_EQ(s.top, c.top);
    EXPECT_EQ(s.right, c.right);
    EXPECT_EQ(s.bottom, c.bottom);
  }
}

TEST_F(BoardOutline, OfferedTheBackdropCopperAndSilkPasses)
{
  TAfxDocumentView view;
  auto board = CreateVazarAdiro({0, 0, 1000, 1000});
  // Each pass is asked in turn, so one offered by mistake fails just as one left out does. The
  // board's Layer is AllLayers, yet that alone does not put it in each pass.
  for (int layer = 0; layer <= AllLayers; ++layer) {
    SCOPED_TRACE(layer);
    const bool expected = layer == 1 || layer == 2 || layer == 4 || layer == 8 || layer == 9 ||
                          layer == 11 || layer == 18;
    EXPECT_EQ(board->IsOnLayer(&view, layer), expected);
  }
}

TEST_F(BoardOutline, HitOnlyInTheBackdropPassOrNearTheEdgeInTheMarkPass)
{
  TAfxDocumentView view;
  // The mark layer is chosen from the visible layers, so all start hidden and the test turns on
  // just the ones it needs.
  view.LayerVisible.fill(false);
  auto board = CreateVazarAdiro({0, 0, 1000, 1000});
  const TRect r = board->Bounds;
  const TPoint centre{500, 500}, nearEdge{20, 500}, outside{-20, 500};

  view.LayerVisible[1] = true;
  view.LayerVisible[8] = true;
  EXPECT_EQ(board->HitTest(centre, r, &view, false, 1), HitInside) << "the fill is hit";
  // While layer 1 is visible the fill there takes the clicks, so even a point near the edge misses
  // in pass 8.
  EXPECT_EQ(board->HitTest(nearEdge, r, &view, false, 8), HitOutside) << "backdrop shown";
  EXPECT_EQ(board->HitTest(outside, r, &view, false, 1), HitOutside);

  // With the backdrop hidden there is no fill to click, and the outline is picked by a band along
  // its edge instead.
  view.LayerVisible[1] = false;
  EXPECT_EQ(BoardMarkLayer(view), 8) << "only 8 of 4, 8, 9, 11, 2 is visible";
  EXPECT_EQ(board->HitTest(nearEdge, r, &view, false, 8), HitInside);
  EXPECT_EQ(board->HitTest({-9, 500}, r, &view, false, 8), HitInside) << "within the hit width";
  EXPECT_EQ(board->HitTest(centre, r, &view, false, 8), HitOutside) << "only a band counts";
  // The inner limit is exclusive: 49 units from the left edge hits and 50 misses.
  EXPECT_EQ(board->HitTest({49, 500}, r, &view, false, 8), HitInside) << "the band is 10 + 40";
  EXPECT_EQ(board->HitTest({50, 500}, r, &view, false, 8), HitOutside);
  EXPECT_EQ(board->HitTest(nearEdge, r, &view, false, 4), HitOutside) << "not the mark layer";

  view.LayerVisible[8] = false;
  EXPECT_EQ(BoardMarkLayer(view), -1);
  // Without a visible mark layer the pass number is no longer compared, so even 13 hits near the
  // edge.
  EXPECT_EQ(board->HitTest(nearEdge, r, &view, false, 13), HitInside) << "no mark layer: any";
}

TEST_F(BoardOutline, ResizingMovesMarkTheBoardResized)
{
  auto board = CreateVazarAdiro({0, 0, 1000, 1000});
  // Set to true first, so that the false below is shown to come from SetReferenceRect.
  PcbDefaults().BoardResized = true;
  board->SetReferenceRect(board->Bounds);
  EXPECT_FALSE(PcbDefaults().BoardResized);
  // Both rectangles are 1000 by 1000, so the mark stays off. The next call widens the board from
  // 1000 to 1200 and sets it.
  board->NotifyMoved({0, 0, 1000, 1000}, {50, 50, 1050, 1050}, nullptr);
  EXPECT_FALSE(PcbDefaults().BoardResized) << "a move keeps the size";
  board->NotifyMoved({0, 0, 1000, 1000}, {0, 0, 1200, 1000}, nullptr);
  EXPECT_TRUE(PcbDefaults().BoardResized);
}

TEST_F(BoardOutline, EditItemOpensTheInstalledDialog)
{
  int shown = 0;
  // The handler refers to the local counter, so the earlier handler must be back before the test
  // returns.
  const auto previous = SetBoardDialogHandler([&] { ++shown; });
  CreateVazarAdiro({0, 0, 10, 10})->EditItem();
  EXPECT_EQ(shown, 1);
  SetBoardDialogHandler(previous);
}

} // namespace tsx
