// The node commands of a track's pop-up: which are offered over a node or a segment, and what
// each does to the track, each as one undo step.
#include "pcb/copper/track_node_commands.h"

#include "copper_fixture.h"
#include "framework/document/undo_buffer.h"
#include "pcb/copper/pcb_units.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// The track has width 120 and layer 8, neither of them the default of 40 and 4, so a test can tell
// a value that was carried over from one that was defaulted.
struct NodeCommands : ::testing::Test
{
  TCopperFixture f;
  TPCBTrackObj* t = nullptr;
  void SetUp() override
  {
    t = f.AddTrack({{100, 100}, {500, 100}, {500, 500}, {900, 500}});
    t->Width = 120;
    t->DrawingWidth = ThouToWidthUnits(120);
    t->Layer = 8;
  }
  // UpdateNodeMenu records the track, the index and the place in the shared menu state, and the
  // commands take no arguments but work from it. This call therefore has to come before a command.
  void OpenAt(TPoint doc) { UpdateNodeMenu(*t, f.view->DocToScreen(doc), *f.view); }
  static std::vector<TPoint> Positions(const TPCBTrackObj& track)
  {
    std::vector<TPoint> out;
    for (int i = 0; i < track.NodeCount(); ++i)
      out.push_back(track.NodePosition(i));
    return out;
  }
  std::vector<TPCBTrackObj*> Tracks()
  {
    std::vector<TPCBTrackObj*> out;
    for (auto& o : f.page().Objects)
      if (auto* track = dynamic_cast<TPCBTrackObj*>(o.get())) out.push_back(track);
    return out;
  }
};

} // namespace

TEST_F(NodeCommands, MenuOffersWhatFitsTheNodeOrSegment)
{
  const struct
  {
    const char* name;
    TPoint at;
    // Over a segment the index is that of its starting node: (500, 300) lies between nodes 1 and 2
    // and gives 1. Break is offered where the index is an inner node, so the first segment, with
    // index 0, does not get it.
    int index;
    bool add, del, brk, flatten;
  } cases[] = {
      {"first node", {100, 100}, 0, false, true, false, true},
      {"inner node", {500, 100}, 1, false, true, true, true},
      {"last node", {900, 500}, 3, false, true, false, true},
      {"first segment", {300, 100}, 0, true, false, false, true},
      {"middle segment", {500, 300}, 1, true, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenAt(c.at);
    const TTrackNodeMenu& m = TrackNodeMenu();
    EXPECT_EQ(m.Track, t);
    EXPECT_EQ(m.Index, c.index);
    EXPECT_EQ(m.AddEnabled, c.add);
    EXPECT_EQ(m.DeleteEnabled, c.del);
    EXPECT_EQ(m.BreakEnabled, c.brk);
    EXPECT_EQ(m.FlattenEnabled, c.flatten);
  }
}

TEST_F(NodeCommands, AddNodeInsertsAfterTheSegmentsStart)
{
  // The point lies on segment 1, so the new node becomes node 2 and the old nodes 2 and 3 move up
  // by one.
  OpenAt({500, 300});
  AddTrackNode();
  EXPECT_EQ(Positions(*t), (std::vector<TPoint>{{100, 100}, {500, 100}, {500, 300}, {500, 500},
                                                {900, 500}}));
  EXPECT_EQ(GetUndoCaption(f.doc->UndoBuffer), "&Undo Add Node");
  // The command leaves the nodes as offsets from the bounds, the form a track has when no edit is
  // going on.
  EXPECT_FALSE(t->Path.NodesAbsolute);
}

TEST_F(NodeCommands, AddNodeRefusesAtTwoHundred)
{
  // AppendNode is given document points below, so the stored nodes must be document points too
  // while the loop runs.
  t->MakeNodesAbsolute();
  while (t->NodeCount() < 200)
    t->AppendNode({900, 500 + t->NodeCount()});
  // Fits the bounds round all 200 nodes and makes them offsets again before the menu looks for the
  // segment.
  t->RecalcBounds(nullptr, true, 0);
  OpenAt({300, 100});
  TMessageRecorder messages;
  AddTrackNode();
  EXPECT_EQ(messages.messages,
            std::vector<std::string>{
                "Unable to add node: This track already contains the maximum number of nodes."});
  EXPECT_EQ(t->NodeCount(), 200);
}

TEST_F(NodeCommands, DeleteNodeRemovesIt)
{
  OpenAt({500, 100});
  DeleteTrackNode();
  EXPECT_EQ(Positions(*t), (std::vector<TPoint>{{100, 100}, {500, 500}, {900, 500}}));
  EXPECT_EQ(GetUndoCaption(f.doc->UndoBuffer), "&Undo Delete Node");
}

TEST_F(NodeCommands, DeletingANodeOfATwoNodeTrackAsksFirst)
{
  TPCBTrackObj* two = f.AddTrack({{100, 700}, {400, 700}});
  // OpenAt is tied to the fixture's track t, so the menu is opened on the second track directly.
  UpdateNodeMenu(*two, f.view->DocToScreen(TPoint{100, 700}), *f.view);
  {
    // The inner block ends this recorder before the one that answers Yes is made.
    TMessageRecorder no(mrNo);
    DeleteTrackNode();
    EXPECT_EQ(no.messages, std::vector<std::string>{"Deleting this node will delete the entire "
                                                    "track. Do you wish to continue?"});
  }
  EXPECT_EQ(Tracks().size(), 2u) << "No leaves it unchanged";
  EXPECT_EQ(Positions(*two), (std::vector<TPoint>{{100, 700}, {400, 700}}));
  TMessageRecorder yes(mrYes);
  // The menu is not opened again: after a No it still names the track and node, so the command can
  // simply be repeated.
  DeleteTrackNode();
  EXPECT_EQ(Tracks(), std::vector<TPCBTrackObj*>{t});
  // The menu lets go of the deleted track, so no later command can reach it through a stale
  // pointer.
  EXPECT_EQ(TrackNodeMenu().Track, nullptr);
}

TEST_F(NodeCommands, BreakGivesASecondTrackOfTheDefaultWidthOnTheSameLayer)
{
  OpenAt({500, 100});
  BreakTrack();
  const auto tracks = Tracks();
  ASSERT_EQ(tracks.size(), 2u);
  // Both tracks hold the node (500, 100), so the copper still meets where it was broken.
  EXPECT_EQ(Positions(*tracks[0]), (std::vector<TPoint>{{100, 100}, {500, 100}}));
  EXPECT_EQ(Positions(*tracks[1]), (std::vector<TPoint>{{500, 100}, {500, 500}, {900, 500}}));
  EXPECT_EQ(tracks[0]->Width, 120);
  EXPECT_EQ(tracks[1]->Width, 40) << "the new track has the default width";
  EXPECT_EQ(tracks[1]->Layer, 8);
  EXPECT_EQ(GetUndoCaption(f.doc->UndoBuffer), "&Undo Break Track");
}

TEST_F(NodeCommands, FlattenKeepsTheEnds)
{
  // The node under the pointer does not limit the command: both inner nodes go, (500, 500) as well
  // as (500, 100).
  OpenAt({500, 100});
  FlattenTrack();
  EXPECT_EQ(Positions(*t), (std::vector<TPoint>{{100, 100}, {900, 500}}));
  EXPECT_EQ(GetUndoCaption(f.doc->UndoBuffer), "&Undo Flatten Track");
}

} // namespace tsx
