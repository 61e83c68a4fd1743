/*
 * Checks the panel that shows how far a conversion has come: the look of each row, the states it
 * starts with, the order of calls to its window, and its place on the screen. A row's look is
 * worked out from its previous look and the new state, then passed to the window and painted. The
 * window and the pause are replaced by recorders, so the tests read a log instead of a screen and
 * do not wait. Both replacements are global, so each test that sets them puts the previous ones
 * back.
 */
#include "pcb/conversion/conversion_progress.h"

#include <gtest/gtest.h>

#include <vector>

namespace tsx {

namespace {

// A window that records what the panel asked of it.
struct TRecordedWindow : TConversionProgressWindow
{
  // Borrowed from the test. The destructor writes to it as well, so the log must outlive the
  // window.
  std::vector<std::string>* log;
  explicit TRecordedWindow(std::vector<std::string>* l) : log(l) {}
  ~TRecordedWindow() override { log->push_back("released"); }
  void SetTitle(const std::string& title) override { log->push_back("title " + title); }
  void ApplyRowLook(int row, const TConversionRowLook& look) override
  {
    // Records the row and glyph and leaves out the colours and bevel; tests that need those ask
    // ConversionRowLookOf.
    log->push_back("row " + std::to_string(row) + " glyph " + std::to_string(look.glyph));
  }
  void ShowAndPaint() override { log->push_back("show"); }
  void PaintNow() override { log->push_back("paint"); }
};

// Puts a recording window and a recording pause in place for one test; closes the panel after.
struct ConversionProgressTest : ::testing::Test
{
  std::vector<std::string> log;
  std::vector<int> pauses;
  TConversionWindowFactory previousFactory;
  TConversionPause previousPause;

  ConversionProgressTest()
  {
    // Each setter returns what was in place before, which the destructor needs to restore it.
    previousFactory =
        SetConversionWindowFactory([this] { return std::make_unique<TRecordedWindow>(&log); });
    previousPause = SetConversionPause([this](int ms) { pauses.push_back(ms); });
  }
  ~ConversionProgressTest() override
  {
    // Closing comes first: it destroys the window, which writes "released" to the log, and the log
    // is a member that goes after this body.
    CloseConversionProgress();
    SetConversionWindowFactory(previousFactory);
    SetConversionPause(previousPause);
  }
};

// Applies the states one after another to a default look, so a row of the table can show what an
// earlier state leaves behind.
TConversionRowLook LookAfter(std::initializer_list<int> states)
{
  TConversionRowLook look;
  for (int s : states)
    look = NextRowLook(look, s);
  return look;
}

} // namespace

TEST(ConversionRowLookTest, EachStateGivesItsLookAndKeepsWhatItLeavesUnchanged)
{
  using L = TConversionRowLook;
  // Failed then done shows what carries over: failed sets red and shows the bevel, and done
  // changes the glyph to 2 and keeps the bevel lowered but touches neither the colour nor whether
  // the bevel shows. The row therefore stays red.
  const struct
  {
    const char* name;
    std::initializer_list<int> states;
    L expected; // label colour, shadow colour, bevel shown, bevel raised, glyph
  } cases[] = {
      {"pending", {csPending}, {rcWindowText, rcButtonFace, false, false, 0}},
      {"running shows the bevel raised",
       {csPending, csRunning},
       {rcWindowText, rcButtonFace, true, true, 1}},
      {"done after running keeps the bevel shown, lowered",
       {csPending, csRunning, csDone},
       {rcWindowText, rcButtonFace, true, false, 2}},
      {"done straight from pending keeps the bevel hidden",
       {csPending, csDone},
       {rcWindowText, rcButtonFace, false, false, 2}},
      {"failed is red on a lowered bevel",
       {csPending, csRunning, csFailed},
       {rcRed, rcButtonFace, true, false, 3}},
      {"switched off is embossed grey without a bevel",
       {csSwitchedOff},
       {rcButtonShadow, rcButtonHighlight, false, false, 4}},
      {"running keeps the label's colour but not the embossed shadow",
       {csSwitchedOff, csRunning},
       {rcButtonShadow, rcButtonFace, true, true, 1}},
      {"done keeps a failed row red", {csFailed, csDone}, {rcRed, rcButtonFace, true, false, 2}},
      {"pending restores the window-text colour",
       {csFailed, csPending},
       {rcWindowText, rcButtonFace, false, false, 0}},
      {"a state outside 0..4 changes nothing",
       {csRunning, 5, -1},
       {rcWindowText, rcButtonFace, true, true, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LookAfter(c.states), c.expected);
  }
}

TEST(ConversionRowLookTest, FirstStatesFollowTheStagesThatRun)
{
  // The options and the rows are in different orders: the second option, numbering, governs row 3
  // and the third governs row 2. The first option switches row 1, compacting, while row 0 is
  // pending in each case.
  const struct
  {
    const char* name;
    TConversionStages stages; // place, number, board, connections, route
    std::array<int8_t, ConversionRowCount> expected;
  } cases[] = {
      {"every stage", {true, true, true, true, true}, {0, 0, 0, 0, 0, 0}},
      {"auto place off switches compacting off",
       {false, true, true, true, true},
       {0, 4, 0, 0, 0, 0}},
      {"placing is pending even with nothing else",
       {false, false, false, false, false},
       {0, 4, 4, 4, 4, 4}},
      {"each option its own row", {true, false, true, false, true}, {0, 0, 0, 4, 4, 0}},
      {"numbering is row 3, the VazarAdiro row 2",
       {true, true, false, true, true},
       {0, 0, 4, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(InitialConversionStates(c.stages), c.expected);
  }
}

// The order on the panel is not the order of the row numbers: crAutoID is 3 but stands above
// crBoard, which is 2. States are indexed by row number, so the two orders must not be mixed.
TEST(ConversionRowLookTest, RowsStandWithNumberingAboveTheVazarAdiro)
{
  const std::array<TConversionRow, ConversionRowCount> expected = {
      crPlaceComponents, crCompactBoard, crAutoID, crBoard, crConnections, crAutoRoute};
  EXPECT_EQ(ConversionRowOrder, expected);
  EXPECT_STREQ(ConversionRowText(crAutoID), "Numbering Components");
  EXPECT_STREQ(ConversionRowText(crBoard), "Adding VazarAdiro");
  EXPECT_STREQ(ConversionRowText(crAutoRoute), "Automatic Track Laying");
  // A row past the last gives an empty text, not a null pointer.
  EXPECT_STREQ(ConversionRowText(6), "");
}

TEST_F(ConversionProgressTest, ShowingCreatesOneWindowWithTitleAndFirstStates)
{
  ShowConversionProgress("Importing...", {false, true, true, true, true});
  ASSERT_TRUE(ConversionProgressShown());
  // The title and the six looks are set before the window is shown, so it first appears complete.
  const std::vector<std::string> expected = {"title Importing...", "row 0 glyph 0", "row 1 glyph 4",
                                             "row 2 glyph 0",      "row 3 glyph 0", "row 4 glyph 0",
                                             "row 5 glyph 0",      "show"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(ConversionStepState(crCompactBoard), csSwitchedOff)
      << "auto place off: compacting is greyed from the start";
  EXPECT_EQ(ConversionRowLookOf(crCompactBoard).labelColour, rcButtonShadow);

  log.clear();
  // Showing again with the panel up reuses its window: a replaced one would have put "released" at
  // the front of the log. The rows start over from the new stages, so compacting goes from
  // switched off to pending.
  ShowConversionProgress("Converting...", {});
  EXPECT_EQ(log.front(), "title Converting...") << "the panel exists at most once";
  EXPECT_EQ(ConversionStepState(crCompactBoard), csPending);
  CloseConversionProgress();
  EXPECT_EQ(log.back(), "released");
  EXPECT_FALSE(ConversionProgressShown());
  // With no panel up, a row's state reads as -1, which is none of the real states.
  EXPECT_EQ(ConversionStepState(crAutoRoute), -1);
}

TEST_F(ConversionProgressTest, DoneAndFailedPauseInTheRowsPreviousLookFirst)
{
  ShowConversionProgress("Importing...", {});
  std::vector<TConversionRowLook> seen;
  // Replaces the fixture's pause with one that also reads the row's look, since the look during
  // the pause cannot be seen once the call has returned.
  SetConversionPause([&](int ms) {
    pauses.push_back(ms);
    seen.push_back(ConversionRowLookOf(crPlaceComponents));
  });
  // The steps run on one row without a reset, so each starts from the look the step before left;
  // failed, for example, pauses while the row still shows done.
  const struct
  {
    int state;
    bool pauses;
  } steps[] = {{csRunning, false},
               {csDone, true},
               {csFailed, true},
               {csPending, false},
               {csSwitchedOff, false}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.state);
    const TConversionRowLook before = ConversionRowLookOf(crPlaceComponents);
    pauses.clear();
    seen.clear();
    log.clear();
    SetConversionStepState(crPlaceComponents, s.state);
    if (s.pauses) {
      EXPECT_EQ(pauses, std::vector<int>{ConversionStepPauseMs});
      ASSERT_EQ(seen.size(), 1u);
      EXPECT_EQ(seen[0], before) << "the row keeps its look while the pause lasts";
    } else {
      EXPECT_TRUE(pauses.empty());
    }
    EXPECT_EQ(ConversionStepState(crPlaceComponents), s.state);
    // The glyph has the same number as the state, 0 to 4, so the expected text can be built from
    // the state.
    const std::vector<std::string> expected = {"row 0 glyph " + std::to_string(s.state), "paint"};
    EXPECT_EQ(log, expected) << "each change is painted at once";
  }
}

TEST_F(ConversionProgressTest, ChangesOutsideTheRangesOrWithoutAPanelAreIgnored)
{
  // Without a panel the change is dropped, not kept for later: the row is pending, not running,
  // once the panel opens.
  SetConversionStepState(crAutoRoute, csRunning);
  EXPECT_TRUE(log.empty()) << "no panel is up";
  EXPECT_EQ(ConversionStepState(crAutoRoute), -1);
  ShowConversionProgress("Importing...", {});
  log.clear();
  // Rows run from 0 to 5 and states from 0 to 4; these calls try just outside each end. None may
  // reach the window, pause or alter the row.
  SetConversionStepState(6, csRunning);
  SetConversionStepState(-1, csRunning);
  SetConversionStepState(crAutoRoute, 5);
  SetConversionStepState(crAutoRoute, -1);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(pauses.empty());
  EXPECT_EQ(ConversionStepState(crAutoRoute), csPending);
}

// An empty factory gives no window, yet the states must still be followed. The recording fixture
// is not used here because it would install a window, and the pause does nothing so that done does
// not hold up the test.
TEST(ConversionProgressHeadlessTest, StatesAreKeptWithoutAWindow)
{
  const TConversionWindowFactory previous = SetConversionWindowFactory({});
  const TConversionPause pause = SetConversionPause([](int) {});
  ShowConversionProgress("Importing...", {true, true, true, true, false});
  SetConversionStepState(crPlaceComponents, csDone);
  EXPECT_EQ(ConversionStepState(crPlaceComponents), csDone);
  EXPECT_EQ(ConversionStepState(crAutoRoute), csSwitchedOff);
  CloseConversionProgress();
  SetConversionWindowFactory(previous);
  SetConversionPause(pause);
}

TEST(ConversionPanelBoundsTest, StandsRightOfTheDocumentsAndStaysOnTheWorkArea)
{
  // A main window client area of 1000 x 700 at (100, 50); panel client 208 x 197, frame 3: outer
  // 216 x 205.
  TConversionPanelFrame frame;
  // The sides add up as 100 + 30 = 130 and 50 + 40 = 90. On the right the dock and parts bin take
  // 250, at the bottom the dock and status bar take 42, and 8 more comes off each: 1100 - 258 and
  // 750 - 50.
  frame.client = {100, 50, 1100, 750};
  frame.leftDock = 30;
  frame.topDock = 40;
  frame.rightDock = 10;
  frame.bottomDock = 20;
  frame.partsBinWidth = 240;
  frame.statusBarHeight = 22;
  const struct
  {
    const char* name;
    bool viewTabs;
    TPoint workArea;
    // The panel reaches 140 past the right of the area: 842 - 216 + 140 = 766. Its height is
    // centred by the client height, 197 / 2 = 98, not by the outer 205, which gives 395 - 98 =
    // 297.
    TPoint expected;
  } cases[] = {
      // area: left 130, top 90, right 1100-258 = 842, bottom 750-50 = 700; centre 395.
      {"beside the documents", false, {1920, 1080}, {842 - 216 + 140, 395 - 98}},
      // bottom 680: centre 385.
      {"the view tabs take 20 pixels more", true, {1920, 1080}, {766, 385 - 98}},
      {"pushed back inside the right edge", false, {900, 1080}, {900 - 216, 297}},
      {"pushed back above the bottom edge", false, {1920, 400}, {766, 400 - 205}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frame.viewTabs = c.viewTabs;
    // The work area is applied last. At 900 wide, 766 + 216 = 982 is too far right, so the left
    // becomes 684; at 400 high, 297 + 205 = 502 is too low, so the top becomes 195.
    const TRect r = ConversionPanelBounds(frame, 208, 197, 3, 3, c.workArea);
    EXPECT_EQ(r.TopLeft(), c.expected);
    EXPECT_EQ(r.Width(), 216);
    EXPECT_EQ(r.Height(), 205);
  }
  // Here the sums come out at -334 across and -353 down, and each is raised to 0.
  frame.client = {-600, -500, 0, 0};
  frame.viewTabs = false;
  EXPECT_EQ(ConversionPanelBounds(frame, 208, 197, 3, 3, {1920, 1080}).TopLeft(), TPoint(0, 0))
      << "a negative position becomes 0";
}

} // namespace tsx
