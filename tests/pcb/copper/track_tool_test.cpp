// The track tool driven as a user drives it: presses, moves and releases through the tool's
// handlers in a view, in each angle mode.
#include "pcb/copper/track_tool.h"

#include "copper_fixture.h"
#include "framework/app/afx_hook.h"
#include "framework/app/progress.h"
#include "framework/document/undo_buffer.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// Presses go to the tool's handlers directly. TrackTool gives one shared tool, so state would
// carry over from test to test unless it is set here and finished afterwards.
struct TrackToolTest : ::testing::Test
{
  TCopperFixture f;
  TPCBTrackTool& tool = TrackTool();
  void SetUp() override
  {
    tool.AngleMode = Angle45;
    TAfxTool::MakeCurrent(&tool);
  }
  void TearDown() override
  {
    // Taking the tool out of use finishes a track still in progress. This must happen here, while
    // the fixture's view and page still exist.
    TAfxTool::MakeCurrent(&DefaultTool());
    EnableStatusPrompts();
  }
  // The pointer moves to the point first, as a user's does.
  void Click(TPoint p)
  {
    tool.MouseMove(f.view, 0, p.x, p.y);
    tool.MouseDown(f.view, mbLeft, 0, p.x, p.y);
    tool.MouseUp(f.view, mbLeft, 0, p.x, p.y);
  }
  void MoveTo(TPoint p) { tool.MouseMove(f.view, 0, p.x, p.y); }
  // No move comes first, so the rubber band stays where the last move left it.
  void RightClick(TPoint p)
  {
    tool.MouseDown(f.view, mbRight, 0, p.x, p.y);
    tool.MouseUp(f.view, mbRight, 0, p.x, p.y);
  }
  std::vector<TPCBTrackObj*> Tracks()
  {
    std::vector<TPCBTrackObj*> out;
    for (auto& o : f.page().Objects)
      if (auto* t = dynamic_cast<TPCBTrackObj*>(o.get())) out.push_back(t);
    return out;
  }
  static std::vector<TPoint> Positions(const TPCBTrackObj& t)
  {
    std::vector<TPoint> out;
    for (int i = 0; i < t.NodeCount(); ++i)
      out.push_back(t.NodePosition(i));
    return out;
  }
};

} // namespace

TEST_F(TrackToolTest, ConstrainFollowsTheAngleMode)
{
  // Constrain measures from the anchor, so with the anchor at the origin each point below is also
  // its own offset.
  tool.Anchor = {0, 0};
  const struct
  {
    uint8_t mode;
    TPoint p, expected;
  } cases[] = {
      {Angle45, {100, 40}, {100, 0}},    // 2 x 40 < 100: horizontal
      {Angle45, {100, 60}, {60, 60}},    // diagonal by the shorter side
      {Angle45, {-30, 100}, {0, 100}},   // 2 x 30 < 100: vertical
      {Angle45, {-80, -50}, {-50, -50}}, // diagonal up and left
      {Angle90, {50, 50}, {0, 50}},      // a tie goes vertical
      {Angle90, {51, 50}, {51, 0}},      {AnyAngle, {37, 91}, {37, 91}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + ": " + std::to_string(c.p.x) + "," +
                 std::to_string(c.p.y));
    tool.AngleMode = c.mode;
    EXPECT_EQ(tool.Constrain(c.p), c.expected);
  }
}

TEST_F(TrackToolTest, ClicksFixNodesInEachMode)
{
  const struct
  {
    uint8_t mode;
    std::vector<TPoint> clicks;
    // In 45-degree mode (300, 170) becomes (300, 100), as 2 x 70 < 200. The next click is measured
    // from that fixed node, not from where the pointer was: the offset (50, 300) is vertical and
    // gives (300, 400).
    std::vector<TPoint> nodes;
  } cases[] = {
      {AnyAngle, {{100, 100}, {300, 170}, {350, 400}}, {{100, 100}, {300, 170}, {350, 400}}},
      {Angle45, {{100, 100}, {300, 170}, {350, 400}}, {{100, 100}, {300, 100}, {300, 400}}},
      {Angle45, {{100, 100}, {200, 210}}, {{100, 100}, {200, 200}}},
      {Angle90, {{100, 100}, {300, 170}, {350, 400}}, {{100, 100}, {300, 100}, {300, 400}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.mode));
    tool.AngleMode = c.mode;
    for (TPoint p : c.clicks) {
      MoveTo(p);
      Click(p);
    }
    // The right click drops the rubber-band node and completes the track, so the node lists above
    // have exactly one node per left click.
    RightClick(c.clicks.back());
    const auto tracks = Tracks();
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(Positions(*tracks[0]), c.nodes);
    EXPECT_FALSE(tracks[0]->Path.NodesAbsolute);
    EXPECT_EQ(f.view->Selection, (std::vector<TAfxDocumentObj*>{tracks[0]}))
        << "the finished track is selected";
    EXPECT_EQ(ToolHintText, TrackStartHint);
    // The page is emptied so that the next case again finds exactly one track.
    tracks[0]->Delete();
  }
}

TEST_F(TrackToolTest, RubberBandFollowsThePointerAndStaysOutOfTheDocumentUntilTheSecondNode)
{
  Click({100, 100});
  EXPECT_TRUE(f.page().Objects.empty()) << "one node is not yet a track";
  EXPECT_EQ(ToolHintText, TrackEndHint);
  MoveTo({400, 120});
  // After one click the track exists only in the tool. Its second node is the rubber band, kept as
  // a document point, so Nodes[1] can be compared directly.
  ASSERT_NE(tool.Track, nullptr);
  EXPECT_EQ(tool.Track->Path.Nodes[1], (TPoint{400, 100})) << "45-degree mode: horizontal";
  Click({400, 120});
  ASSERT_EQ(Tracks().size(), 1u);
  // The undo step is stored when the second node puts the track on the page.
  EXPECT_EQ(GetUndoCaption(f.doc->UndoBuffer), "&Undo Track");
  EXPECT_TRUE(tool.Track->Path.PendingLastNode) << "a new rubber-band node follows";
  // Two fixed nodes and the rubber band make three.
  EXPECT_EQ(tool.Track->NodeCount(), 3);
  RightClick({400, 120});
  EXPECT_EQ(Positions(*Tracks()[0]), (std::vector<TPoint>{{100, 100}, {400, 100}}));
}

TEST_F(TrackToolTest, TwoClicksAtOnePointLeaveNoTrack)
{
  Click({100, 100});
  // The second click adds no length, so completing the track has nothing to keep and the page
  // stays empty.
  Click({100, 100});
  RightClick({100, 100});
  EXPECT_TRUE(f.page().Objects.empty());
  EXPECT_TRUE(tool.NoTrack);
}

TEST_F(TrackToolTest, HiddenTrackLayerIsOfferedAndThePressPlacesNothing)
{
  // Layer 4 is where a new track goes by default, so hiding it makes the press ask first.
  f.view->LayerVisible[4] = false;
  {
    TMessageRecorder no(mrNo);
    Click({100, 100});
    EXPECT_EQ(no.messages, std::vector<std::string>{TrackLayerHiddenQuestion});
  }
  EXPECT_FALSE(f.view->LayerVisible[4]);
  EXPECT_TRUE(tool.NoTrack);
  {
    TMessageRecorder yes(mrYes);
    // Yes shows the layer, but the press is used up by the question, and a new press is needed to
    // start a track.
    Click({100, 100});
  }
  EXPECT_TRUE(f.view->LayerVisible[4]);
  EXPECT_TRUE(tool.NoTrack) << "either answer ends the press";
}

TEST_F(TrackToolTest, ComponentSideTracksGoOnTheCurrentLayer)
{
  f.view->CurrentLayer = 8;
  Click({100, 100});
  Click({300, 100});
  RightClick({300, 100});
  ASSERT_EQ(Tracks().size(), 1u);
  EXPECT_EQ(Tracks()[0]->Layer, 8);
}

TEST_F(TrackToolTest, RightClickOrEscWithoutTrackRestoresTheDefaultTool)
{
  // Counts the requests to go back to the default tool instead of carrying them out, so the track
  // tool stays current throughout the test.
  struct THook : TAfxHook
  {
    int restored = 0;
    void RestoreDefaultTool() override { ++restored; }
  } hook;
  TAfxHook* previous = InstalledHook;
  InstalledHook = &hook;
  // With no track in progress the right click and the Cancel after it each ask once, which gives
  // the count of 2.
  RightClick({100, 100});
  tool.Cancel(f.view);
  EXPECT_EQ(hook.restored, 2);
  Click({100, 100});
  MoveTo({300, 100});
  tool.Cancel(f.view);
  EXPECT_EQ(hook.restored, 2) << "Esc with a track completes it instead";
  // The hook is a local object, so the global pointer must be put back before it goes out of
  // scope.
  InstalledHook = previous;
}

TEST_F(TrackToolTest, DeactivationFinishesTheTrackInProgress)
{
  Click({100, 100});
  Click({300, 100});
  // Leaves a rubber band out at (300, 400), which the finished track must not contain.
  MoveTo({300, 400});
  TAfxTool::MakeCurrent(&DefaultTool());
  const auto tracks = Tracks();
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_FALSE(tracks[0]->Path.NodesAbsolute) << "no track is left with document-point nodes";
  EXPECT_FALSE(tracks[0]->Path.PendingLastNode);
  EXPECT_EQ(Positions(*tracks[0]), (std::vector<TPoint>{{100, 100}, {300, 100}}));
}

TEST_F(TrackToolTest, DeactivationAfterOneNodeLeavesNothing)
{
  Click({100, 100});
  TAfxTool::MakeCurrent(&DefaultTool());
  EXPECT_TRUE(f.page().Objects.empty());
  // The unfinished track was never on the page, so the tool has to let go of it itself.
  EXPECT_EQ(tool.Track, nullptr);
}

TEST_F(TrackToolTest, ResetFinishesTheTrackBeforeThePageIsSwapped)
{
  Click({100, 100});
  Click({300, 100});
  Click({300, 300});
  MoveTo({500, 300});
  // The finished track stays on the page and the tool drops its pointer, so nothing in the tool
  // refers to a page that is replaced afterwards.
  tool.Reset();
  const auto tracks = Tracks();
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_FALSE(tracks[0]->Path.NodesAbsolute);
  EXPECT_EQ(Positions(*tracks[0]), (std::vector<TPoint>{{100, 100}, {300, 100}, {300, 300}}));
  EXPECT_TRUE(tool.NoTrack);
  EXPECT_EQ(tool.Track, nullptr);
}

TEST_F(TrackToolTest, UndoRemovesTheWholeTrack)
{
  Click({100, 100});
  Click({300, 100});
  Click({300, 300});
  RightClick({300, 300});
  ASSERT_EQ(Tracks().size(), 1u);
  // One undo step covers the three nodes, so a single undo empties the page.
  ASSERT_TRUE(PerformUndo(f.doc->UndoBuffer));
  EXPECT_TRUE(Tracks().empty());
}

TEST_F(TrackToolTest, TwoHundredNodesCompleteTheTrack)
{
  // Free angles keep each click where it is made, so the node positions can be worked out from the
  // click number.
  tool.AngleMode = AnyAngle;
  f.view->DrawMode = dmQuick; // each fixed node repaints the track: thin lines keep it quick
  for (const bool info : {true, false}) {
    SCOPED_TRACE(info);
    PcbDefaults().InfoMessages = info;
    TMessageRecorder messages(mrOk);
    for (int i = 0; i < 200; ++i)
      Click({100 + 3 * i, 100 + (i % 2) * 50});
    // No right click was made: reaching the limit completes the track whether or not messages are
    // on, and InfoMessages only decides if the user is told.
    EXPECT_TRUE(tool.NoTrack) << "completed by the 200th click";
    const auto tracks = Tracks();
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0]->NodeCount(), 200) << "every click is a node";
    EXPECT_EQ(tracks[0]->NodePosition(199), (TPoint{100 + 3 * 199, 150}));
    EXPECT_EQ(messages.messages,
              info ? std::vector<std::string>{TrackFullMessage} : std::vector<std::string>{});
    tracks[0]->Delete();
  }
}

} // namespace tsx
