// The wire tool driven as a user drives it, and the node commands on wires.
#include "pcb/circuit/wire_tool.h"

#include "framework/app/afx_hook.h"
#include "framework/app/progress.h"
#include "framework/document/test_objects.h"
#include "framework/document/undo_buffer.h"
#include "pcb/circuit/circuit_analysis.h"
#include "pcb/copper/track_node_commands.h"
#include "symbol_fixture.h"
#include "wire_fixture.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// WireTool() hands out one shared tool, so what a test leaves in it reaches the next one. SetUp
// therefore sets the angle mode afresh, and TearDown takes the tool out of use.
struct WireToolTest : ::testing::Test
{
  TWireFixture f;
  TWireTool& tool = WireTool();
  void SetUp() override
  {
    tool.AngleMode = Angle90;
    TAfxTool::MakeCurrent(&tool);
  }
  void TearDown() override
  {
    // Changing tools finishes a wire still being drawn. That has to happen here, while the
    // fixture's document and view exist; they go after TearDown.
    TAfxTool::MakeCurrent(&DefaultTool());
    EnableStatusPrompts();
    // The menu keeps a plain pointer to a wire of this test's document, so it is emptied before
    // the document goes.
    TrackNodeMenu() = {};
  }
  // Moves to the point before pressing, as a real mouse does, so the tool has seen the position
  // when the button goes down.
  void Click(TPoint p)
  {
    tool.MouseMove(f.view, 0, p.x, p.y);
    tool.MouseDown(f.view, mbLeft, 0, p.x, p.y);
    tool.MouseUp(f.view, mbLeft, 0, p.x, p.y);
  }
  // Ends the wire in progress. The tests do this where they last clicked, and the wire gets no
  // further node from it.
  void RightClick(TPoint p)
  {
    tool.MouseDown(f.view, mbRight, 0, p.x, p.y);
    tool.MouseUp(f.view, mbRight, 0, p.x, p.y);
  }
  static std::vector<TPoint> Positions(const TWireObj& w)
  {
    std::vector<TPoint> out;
    for (int i = 0; i < w.NodeCount(); ++i)
      out.push_back(w.NodePosition(i));
    return out;
  }
};

} // namespace

TEST_F(WireToolTest, RightAnglesByDefaultOnTheCircuitLayer)
{
  // Asks a newly made tool, since SetUp has set the shared one to right angles and would hide a
  // different default.
  EXPECT_EQ(TWireTool().AngleMode, Angle90) << "a new tool draws right angles";
  Click({100, 100});
  // The longer way decides the direction: 40 down beats 30 right, so x stays at 100 and the node
  // lands on (100, 140).
  Click({130, 140}); // 30 right, 40 down: vertical
  RightClick({130, 140});
  const auto wires = f.ObjectsOf<TWireObj>();
  ASSERT_EQ(wires.size(), 1u);
  EXPECT_EQ(Positions(*wires[0]), (std::vector<TPoint>{{100, 100}, {100, 140}}));
  EXPECT_EQ(wires[0]->Layer, 15);
  EXPECT_EQ(GetUndoCaption(f.doc->UndoBuffer), "&Undo Wire");
  EXPECT_TRUE(f.view->Selection.empty()) << "a finished wire does not become the selection";
  EXPECT_EQ(ToolHintText, WireStartHint);
}

// The selected wire lies apart from the new one. Completing the new wire must neither clear that
// selection nor add to it.
TEST_F(WireToolTest, CompletingAWireLeavesTheSelectionAsItWas)
{
  TWireObj* other = f.AddWire({{500, 500}, {900, 500}});
  f.view->Select(other, false);
  Click({100, 100});
  Click({100, 300});
  RightClick({100, 300});
  EXPECT_EQ(f.view->Selection, (std::vector<TAfxDocumentObj*>{other}));
}

// Three clicks fix three nodes, and the move to (400, 600) stretches a band that no click has
// fixed. Changing tools keeps the nodes and drops the band.
TEST_F(WireToolTest, AnotherToolFinishesTheWireInProgress)
{
  Click({100, 100});
  Click({100, 300});
  Click({400, 300});
  tool.MouseMove(f.view, 0, 400, 600); // the band hangs from the third node
  TAfxTool::MakeCurrent(&DefaultTool());
  const auto wires = f.ObjectsOf<TWireObj>();
  ASSERT_EQ(wires.size(), 1u);
  EXPECT_FALSE(wires[0]->Path.NodesAbsolute) << "stored as offsets, never as document points";
  EXPECT_EQ(Positions(*wires[0]), (std::vector<TPoint>{{100, 100}, {100, 300}, {400, 300}}))
      << "the band is dropped";
}

TEST_F(WireToolTest, ADotAppearsWhileTheWireIsDrawn)
{
  f.AddWire({{100, 200}, {500, 200}});
  // One click makes no segment yet. The dot is expected once the second click has fixed one, and
  // finishing the wire must not put a second dot on the same point.
  Click({300, 200}); // the middle of the wire
  Click({300, 500});
  EXPECT_EQ(f.DotCentres(), (std::vector<TPoint>{{300, 200}}))
      << "the second click fixes the first segment, and its start meets the wire's middle";
  RightClick({300, 500});
  EXPECT_EQ(f.DotCentres(), (std::vector<TPoint>{{300, 200}}));
}

TEST_F(WireToolTest, AHiddenCircuitLayerIsOfferedAndNoWireStarts)
{
  for (const int16_t answer : {mrYes, mrNo}) {
    SCOPED_TRACE(answer);
    // Hidden again for each answer, because a yes in the first round has made the layer visible.
    f.view->LayerVisible[15] = false;
    TMessageRecorder messages(answer);
    Click({100, 100});
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], WireLayerHiddenQuestion);
    EXPECT_TRUE(tool.NoTrack) << "the press that asked starts nothing";
    // Yes shows the layer and no leaves it hidden, but neither answer starts a wire; that takes
    // another press.
    EXPECT_EQ(f.view->LayerVisible[15], answer == mrYes);
  }
}

TEST_F(WireToolTest, BreakingAWireGivesASecondWireWithTheDefaults)
{
  TWireObj* w = f.AddWire({{100, 100}, {300, 100}, {300, 300}, {500, 300}});
  // A layer other than the default tells the two possible results apart: a second wire that copied
  // the first would be on 9, not 15.
  w->Layer = 9;
  TTrackNodeMenu& m = TrackNodeMenu();
  m.Track = w;
  // Node 1 is the break point (300, 100). Both wires keep it, the first as its end and the second
  // as its start.
  m.Index = 1;
  f.doc->JunctionsOutOfDate = false;
  BreakTrack();
  const auto wires = f.ObjectsOf<TWireObj>();
  ASSERT_EQ(wires.size(), 2u);
  EXPECT_EQ(Positions(*wires[0]), (std::vector<TPoint>{{100, 100}, {300, 100}}));
  EXPECT_EQ(Positions(*wires[1]), (std::vector<TPoint>{{300, 100}, {300, 300}, {500, 300}}));
  EXPECT_EQ(wires[1]->Layer, 15) << "whatever the broken wire's layer";
  EXPECT_EQ(wires[1]->Width, 10);
  EXPECT_EQ(GetUndoCaption(f.doc->UndoBuffer), "&Undo Break Wire");
  EXPECT_TRUE(f.doc->JunctionsOutOfDate);

  // Flattening removes the inner nodes and keeps the two ends. The result runs from (300, 100) to
  // (500, 300) and is left diagonal.
  m.Track = wires[1];
  FlattenTrack();
  EXPECT_EQ(Positions(*wires[1]), (std::vector<TPoint>{{300, 100}, {500, 300}}));
  EXPECT_EQ(GetUndoCaption(f.doc->UndoBuffer), "&Undo Flatten Wire");
}

TEST_F(WireToolTest, NodeCommandsSpeakOfWires)
{
  TWireObj* w = f.AddWire({{100, 100}, {300, 100}});
  TTrackNodeMenu& m = TrackNodeMenu();
  m.Track = w;
  m.Index = 0;
  {
    // In a block of its own, so that this recorder is gone before the next one starts with an
    // empty list and another answer. The no must leave the wire on the page.
    TMessageRecorder messages(mrNo);
    DeleteTrackNode();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0],
              "Deleting this node will delete the entire wire. Do you wish to continue?");
    EXPECT_EQ(f.ObjectsOf<TWireObj>().size(), 1u);
  }
  // Fills the wire by hand up to the limit. The nodes' places do not matter, since the command
  // looks at the count and refuses.
  for (int i = 2; i < MaxPathNodes; ++i)
    w->Path.Nodes[size_t(i)] = {};
  w->Path.NodeCount = MaxPathNodes;
  TMessageRecorder messages(mrCancel);
  AddTrackNode();
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0],
            "Unable to add node: This wire already contains the maximum number of nodes.");
}

// Every node the tool fixes within reach of a circuit-diagram pin lies on the nearest pin's end,
// whichever symbol the snap search meets first, and a segment never ends where it starts.
TEST_F(WireToolTest, EveryNodeNearAPinLiesOnTheNearestPinsEnd)
{
  const struct
  {
    const char* name;
    TPoint pinA, pinB; // each the end of a pin in a symbol of its own; B's symbol is added last
    std::vector<TPoint> clicks;
    std::vector<TPoint> nodes;
    bool joinsA = true; // pin A is on the wire too
  } cases[] = {
      {"a short wire between pins closer than the reach, the later symbol's pin first",
       {1030, 1000},
       {1000, 1000},
       {{1030, 1000}, {1000, 1000}},
       {{1030, 1000}, {1000, 1000}}},
      {"the same from the other pin",
       {1030, 1000},
       {1000, 1000},
       {{1000, 1000}, {1030, 1000}},
       {{1000, 1000}, {1030, 1000}}},
      {"the end of a right-angled wire on a pin a little out of line",
       {600, 1000},
       {1000, 1025},
       {{600, 1000}, {1000, 1025}},
       {{600, 1000}, {1000, 1025}}},
      {"a joint shorter than the squaring keeps its length",
       {1000, 1000},
       {1015, 1000},
       {{1000, 1000}, {1015, 1000}},
       {{1000, 1000}, {1015, 1000}}},
      // A segment from pin to pin is left as drawn: squaring it would take it off one of them.
      {"a corner beside a pin goes onto it",
       {600, 1000},
       {1000, 1010},
       {{600, 1000}, {980, 1000}, {1000, 1400}},
       {{600, 1000}, {1000, 1010}, {1000, 1400}}},
      // Squaring brings the free start into line with the pin, not the pin's end onto the row.
      {"an end on a pin out of line by more than the meeting tolerance stays on it",
       {600, 1600},
       {1000, 1015},
       {{600, 1000}, {1000, 1015}},
       {{600, 1015}, {1000, 1015}},
       false},
  };
  // With grid snap off, a node that differs from its click was moved by the pin snap, the right
  // angle or the squaring, not by rounding to the grid.
  f.view->ObjectSnap = true;
  f.view->GridSnap = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each pass must leave the page shorter, which Delete does by taking the object off it; the
    // next row then starts without the last one's symbols and wire.
    while (!f.page().Objects.empty())
      f.page().Objects.back()->Delete();
    FreeDeferredReleases();
    std::vector<TPinObj*> pins;
    for (TPoint end : {c.pinA, c.pinB}) {
      // A box of 60 x 60 round the wanted end: (1030, 1000) gives (1000, 970, 1060, 1030). For
      // pins 30 apart the two boxes overlap, so both symbols are within reach of one click.
      auto symbol = MakeSymbol({end.x - 30, end.y - 30, end.x + 30, end.y + 30});
      AddPin(*symbol, {0, 0, 60, 60}, pkInput, 1);
      // Taken before the symbol is handed to the page, because the local pointer is empty
      // afterwards. The pin stays where it is, owned by its symbol.
      pins.push_back(static_cast<TPinObj*>(symbol->Children.back().get()));
      f.doc->AddObjectToPage(&f.page(), std::move(symbol));
    }
    for (TPoint p : c.clicks)
      Click(p);
    RightClick(c.clicks.back());
    const auto wires = f.ObjectsOf<TWireObj>();
    ASSERT_EQ(wires.size(), 1u) << "the wire has a length";
    EXPECT_EQ(Positions(*wires[0]), c.nodes);
    TCircuitAnalysis analysis(f.view, true);
    analysis.Run(*f.doc);
    // Without this check, a pin and a wire that both had net 0 would compare equal below and pass
    // as joined.
    EXPECT_NE(wires[0]->NetId, 0);
    // In the last row pin A is 600 units below the start, so the wire must not share its net; it
    // joins pin B alone.
    EXPECT_EQ(pins[0]->NetId == wires[0]->NetId, c.joinsA);
    EXPECT_EQ(pins[1]->NetId, wires[0]->NetId);
  }
}

} // namespace tsx
