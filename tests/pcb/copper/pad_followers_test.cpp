// Track nodes and net ends on a pad's centre follow the pad when the selection moves it; what
// moves with the selection, or lies further than 20 units away, stays.
#include "copper_records.h"

#include "framework/document/move_broadcasts.h"
#include "framework/view/view_fixture.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/track_classes.h"
#include "pcb/copper/track_obj.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// Puts one default pad, centred on (1000, 1000), on a page, so each test only adds the tracks or
// nets it needs. The pad size comes from the shared defaults, which are reset both before and
// after a test because some tests change NetsLocked.
struct PadFollowers : ::testing::Test
{
  TViewFixture f{{20000, 20000}, 400, 300};
  TPCBPadObj* pad = nullptr;
  void SetUp() override
  {
    RegisterCopperClassesOnce();
    ResetPcbDefaults();
    f.view->Activate();
    auto p = std::make_unique<TPCBPadObj>();
    p->CreatePadAt({1000, 1000});
    // Ownership goes to the document here; pad is only a borrowed pointer, usable while the object
    // stays on the page.
    pad = static_cast<TPCBPadObj*>(f.doc->AddObjectToPage(&f.page(), std::move(p)));
  }
  void TearDown() override { ResetPcbDefaults(); }
  TPCBTrackObj* AddTrack(TPoint a, TPoint b)
  {
    auto t = CreateTrackBetween(a, b);
    t->RecalcBounds(nullptr, true, 0);
    return static_cast<TPCBTrackObj*>(f.doc->AddObjectToPage(&f.page(), std::move(t)));
  }
  TNetObj* AddNet(TPoint a, TPoint b)
  {
    return static_cast<TNetObj*>(f.doc->AddObjectToPage(&f.page(), CreateNetBetween(a, b)));
  }
  // What the select tool does around a move of the selection.
  void MoveSelection(TPoint by)
  {
    // The bounds have to be remembered before the loop shifts anything: after SetBounds the pad
    // knows only its new place, and followers are found by the centre it left.
    RememberObjectBounds();
    for (TAfxDocumentObj* o : f.view->Selection)
      o->SetBounds(OffsetRect(o->Bounds, by.x, by.y), f.view);
    NotifySelectionMoved(false);
  }
  void MovePad(TPoint by)
  {
    f.view->Select(pad, false);
    MoveSelection(by);
  }
};

} // namespace

// The 20 units count along each axis, not as a straight distance: a node at (1020, 1020) is about
// 28 units from the centre and still follows, while 21 along one axis is too far.
TEST_F(PadFollowers, TrackNodesWithin20UnitsOfTheCentreFollowThePad)
{
  const struct
  {
    const char* name;
    TPoint node;
    bool follows;
  } cases[] = {
      {"on the centre", {1000, 1000}, true},      {"20 right and 20 below", {1020, 1020}, true},
      {"20 left and 20 above", {980, 980}, true}, {"21 right", {1021, 1000}, false},
      {"21 above", {1000, 979}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case left the pad 500 right and 200 down, so it is put back; 964 plus half of
    // 73, rounded down, gives the centre 1000 again.
    pad->SetBounds({964, 964, 1037, 1037}, f.view);
    TPCBTrackObj* track = AddTrack(c.node, {3000, 2000});
    f.doc->Modified = false;
    MovePad({500, 200});
    EXPECT_EQ(pad->Centre(), (TPoint{1500, 1200}));
    // A follower lands exactly on the new centre and does not keep its old offset: the node at
    // (1020, 1020) ends at (1500, 1200), not at (1520, 1220).
    EXPECT_EQ(track->NodePosition(0), c.follows ? (TPoint{1500, 1200}) : c.node);
    EXPECT_EQ(track->NodePosition(1), (TPoint{3000, 2000})) << "the far end stays";
    EXPECT_FALSE(track->Path.NodesAbsolute) << "the track is fitted again";
    // Takes the track just added off the page, so the next case again starts with the pad alone.
    // The track pointer must not be used after this.
    f.page().Objects.pop_back();
  }
}

// A path may touch the same pad more than once. This one starts and ends on the centre, so nodes 0
// and 3 must both move while the two between them stay.
TEST_F(PadFollowers, EveryNodeOnTheCentreFollowsAndTheBoundsAreFitted)
{
  TPCBTrackObj* track = AddTrack({1000, 1000}, {2000, 1000});
  // The nodes appended next are given as page positions, so the path is switched to absolute nodes
  // first; RecalcBounds fits it again afterwards.
  track->MakeNodesAbsolute();
  track->AppendNode({2000, 2000});
  track->AppendNode({1000, 1000});
  track->RecalcBounds(f.view, true, 0);
  MovePad({-500, -500});
  EXPECT_EQ(track->NodePosition(0), (TPoint{500, 500}));
  EXPECT_EQ(track->NodePosition(3), (TPoint{500, 500}));
  EXPECT_EQ(track->NodePosition(1), (TPoint{2000, 1000}));
  // The moved corner at (500, 500) and the untouched node at (2000, 2000) now span the track, so
  // the bounds have grown up and to the left.
  EXPECT_EQ(track->Bounds, (TRect{500, 500, 2000, 2000}));
}

// Node 1 is the telling check. Node 0 ends at (1100, 1100) whether it follows the pad or moves
// with the track, but node 1 reaches x 3100 only if the whole track moved.
TEST_F(PadFollowers, TrackMovedWithTheSelectionIsLeftToItsOwnMove)
{
  TPCBTrackObj* track = AddTrack({1000, 1000}, {3000, 1000});
  f.view->Select(pad, false);
  f.view->Select(track, true);
  MoveSelection({100, 100});
  EXPECT_EQ(track->NodePosition(0), (TPoint{1100, 1100}));
  EXPECT_EQ(track->NodePosition(1), (TPoint{3100, 1100})) << "moved as a whole, not bent";
}

TEST_F(PadFollowers, NetEndsOnTheCentreFollowAndTheNetIsSpannedAgain)
{
  PcbDefaults().NetsLocked = false;
  TNetObj* starting = AddNet({1000, 1000}, {1000, 3000});
  TNetObj* ending = AddNet({4000, 1000}, {1010, 990});
  TNetObj* away = AddNet({1030, 1000}, {4000, 4000});
  MovePad({500, 0});
  EXPECT_EQ(starting->Bounds, (TRect{1000, 1000, 1500, 3000}));
  EXPECT_EQ(NetStartPoint(starting->Bounds, false, false, *starting), (TPoint{1500, 1000}));
  EXPECT_EQ(NetEndPoint(starting->Bounds, false, false, *starting), (TPoint{1000, 3000}));
  // The start now lies at x 1500, right of the end at 1000. The bounds hold only left and right,
  // so FlipX has to record which side the start is on.
  EXPECT_TRUE(starting->FlipX);
  EXPECT_FALSE(starting->FlipY);
  // Drawn leftwards and up, its start (the top-left end) was the one on the pad.
  EXPECT_EQ(NetStartPoint(ending->Bounds, false, false, *ending), (TPoint{1500, 1000}));
  // The end on the pad was 10 units off in each direction and is pulled exactly onto (1500, 1000).
  // That is level with the far end, so the net has no height left and needs no flip.
  EXPECT_EQ(NetEndPoint(ending->Bounds, false, false, *ending), (TPoint{4000, 1000}));
  EXPECT_FALSE(ending->FlipX || ending->FlipY);
  EXPECT_EQ(away->Bounds, (TRect{1030, 1000, 4000, 4000})) << "30 units off the centre";
}

TEST_F(PadFollowers, SelectedNetsFollowOnlyWhileTheNetsAreLocked)
{
  TNetObj* net = AddNet({1000, 1000}, {3000, 3000});
  f.view->Select(pad, false);
  f.view->Select(net, true);
  PcbDefaults().NetsLocked = false;
  MoveSelection({100, 0});
  EXPECT_EQ(net->Bounds, (TRect{1100, 1000, 3100, 3000})) << "moved with the selection";

  // The first move left both the pad's centre and the net's start at (1100, 1000), so the locked
  // half can go on from there without a new net.
  PcbDefaults().NetsLocked = true;
  f.view->Select(pad, false);
  f.view->Select(net, true);
  RememberObjectBounds();
  pad->SetBounds(OffsetRect(pad->Bounds, 100, 0), f.view); // a locked net cannot be moved
  NotifySelectionMoved(false);
  EXPECT_EQ(net->Bounds, (TRect{1200, 1000, 3100, 3000})) << "its start followed the pad";
}

} // namespace tsx
