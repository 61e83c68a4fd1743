/*
 * Exercises the track object by itself: how nodes are kept, stored, hit, turned, snapped to and
 * dragged. Nodes have two forms, document points while a track is built or edited
 * (Path.NodesAbsolute) and offsets from Bounds, measured against Path.Extent, once RecalcBounds
 * has fitted it. Most tests build a track in the first form, fit it, and then compare document
 * positions, which follow from the offsets, the extent and the current bounds. Tests without the
 * fixture call RegisterCopperClasses before they make a track.
 */
#include "pcb/copper/track_obj.h"

#include "copper_fixture.h"
#include "framework/document/undo_buffer.h"
#include "framework/stream/stream_primitives.h"
#include "platform/canvas_raster.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// Comparing positions instead of Path.Nodes keeps the tests independent of the bounds that the
// offsets are measured from.
std::vector<TPoint> Positions(const TPCBTrackObj& t)
{
  std::vector<TPoint> out;
  for (int i = 0; i < t.NodeCount(); ++i)
    out.push_back(t.NodePosition(i));
  return out;
}

// The L-shaped track of most tests: (100, 200) to (300, 200) to (300, 260), 40 thou on layer 4.
std::unique_ptr<TPCBTrackObj> LTrack()
{
  auto t = CreateTrackBetween({100, 200}, {300, 200});
  // The node must be added before the fit: it is a document point, and after RecalcBounds the
  // stored nodes are offsets.
  t->AppendNode({300, 260});
  t->RecalcBounds(nullptr, true, 0);
  return t;
}

} // namespace

TEST(TrackObj, CreateTrackBetweenMakesTwoDocumentPointNodes)
{
  RegisterCopperClasses();
  // The defaults are shared between tests, so they are reset before the width and layer are
  // checked.
  ResetPcbDefaults();
  auto t = CreateTrackBetween({300, 50}, {100, 50});
  EXPECT_EQ(t->Bounds, (TRect{300, 50, 100, 50})) << "in the order given, not normalised";
  EXPECT_EQ(t->Layer, 4) << "no placement view";
  EXPECT_EQ(t->Width, 40);
  EXPECT_EQ(t->DrawingWidth, 4);
  EXPECT_TRUE(t->Path.NodesAbsolute);
  EXPECT_FALSE(t->Path.PendingLastNode);
  EXPECT_EQ(t->Path.ActiveNode, NoActiveNode);
  // The extent has no meaning until the track is fitted, since document-point nodes are not scaled
  // by it.
  EXPECT_EQ(t->Path.Extent, (TSize{1, 1}));
  ASSERT_EQ(t->NodeCount(), 2);

  // The fit takes the smallest and largest coordinates, so the left edge becomes 100 and node 0 at
  // x = 300 gets the offset 200. The extra unit of height keeps a zero out of the extent, against
  // which offsets are scaled.
  t->RecalcBounds(nullptr, true, 0);
  EXPECT_EQ(t->Bounds, (TRect{100, 50, 300, 51})) << "a flat box grows one unit down";
  EXPECT_EQ(t->Path.Extent, (TSize{200, 1}));
  EXPECT_EQ(t->Path.Nodes[0], (TPoint{200, 0}));
  EXPECT_EQ(t->Path.Nodes[1], (TPoint{0, 0}));
  EXPECT_FALSE(t->Path.NodesAbsolute);
  EXPECT_EQ(Positions(*t), (std::vector<TPoint>{{300, 50}, {100, 50}}));
}

TEST(TrackObj, PlacementViewChoosesTheLayer)
{
  TCopperFixture f;
  const struct
  {
    // Layers 8 and 9 are taken over from the view, while 11 and 4 both end on 4.
    int16_t current, layer;
  } cases[] = {{9, 9}, {8, 8}, {11, 4}, {4, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    f.view->CurrentLayer = c.current;
    PcbDefaults().PlacementView = f.view;
    EXPECT_EQ(CreateTrackBetween({0, 0}, {10, 10})->Layer, c.layer);
  }
  // The shared defaults outlive this fixture's view, so the pointer to it is cleared before the
  // view goes.
  PcbDefaults().PlacementView = nullptr;
}

TEST(TrackObj, VerticalTrackIsOneUnitWide)
{
  RegisterCopperClasses();
  auto t = CreateTrackBetween({40, 10}, {40, 90});
  // The last node lies between the other two, so a box made from the end nodes alone would stop at
  // 50 instead of 90.
  t->AppendNode({40, 50});
  t->RecalcBounds(nullptr, true, 0);
  EXPECT_EQ(t->Bounds, (TRect{40, 10, 41, 90}));
  EXPECT_EQ(Positions(*t), (std::vector<TPoint>{{40, 10}, {40, 90}, {40, 50}}));
}

TEST(TrackObj, AppendNodeStopsAtTwoHundred)
{
  RegisterCopperClasses();
  auto t = CreateTrackBetween({0, 0}, {1, 0});
  // Counting starts at 2 because the new track already has two nodes, and node i is placed at x =
  // i.
  for (int i = 2; i < 200; ++i)
    t->AppendNode({i, 0});
  ASSERT_EQ(t->NodeCount(), 200);
  // The 201st node is dropped without an error. The track was never fitted, so Nodes[199] can be
  // compared as a plain document point.
  t->AppendNode({500, 500});
  EXPECT_EQ(t->NodeCount(), 200);
  EXPECT_EQ(t->Path.Nodes[199], (TPoint{199, 0}));
}

// Worked out by hand: the object record (class 1001, bounds, flags word 0x8000 | layer 4), then
// the node count, the nodes relative to the bounds, the drawing width 4 and the width 40.
TEST(TrackObj, RecordBytes)
{
  RegisterCopperClasses();
  auto t = LTrack();
  const std::vector<uint8_t> stream = WrittenBytes([&](TStream& s) { t->Store(s); });
  // Words are stored low byte first: E9 03 is 0x03E9 = 1001, and 2C 01 is 0x012C = 300.
  const std::vector<uint8_t> expected = {
      0xE9, 0x03,                                     // class id 1001
      0x64, 0x00, 0xC8, 0x00, 0x2C, 0x01, 0x04, 0x01, // bounds (100, 200, 300, 260)
      0x04, 0x80,                                     // flags: current form, layer 4
      0x03, 0x00,                                     // three nodes
      0x00, 0x00, 0x00, 0x00,                         // (0, 0)
      0xC8, 0x00, 0x00, 0x00,                         // (200, 0)
      0xC8, 0x00, 0x3C, 0x00,                         // (200, 60)
      0x04, 0x00,                                     // drawing width 4
      0x28, 0x00,                                     // width 40 thou
  };
  EXPECT_EQ(stream, expected);

  const std::vector<uint8_t> copy = WrittenBytes([&](TStream& s) { t->StoreCopy(s); });
  // The copy form has no class id and no 0x8000 in the layer word. Five bytes of placement state
  // follow that word, and from the node count on the two records are the same.
  const std::vector<uint8_t> expectedCopy = {
      0x64, 0x00, 0xC8, 0x00, 0x2C, 0x01, 0x04, 0x01, // bounds
      0x04, 0x00,                                     // layer word
      0x00, 0x00, 0x00, 0x00, 0x00,                   // group, locked, turns, flip x, flip y
      0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC8, 0x00, 0x00,
      0x00, 0xC8, 0x00, 0x3C, 0x00, 0x04, 0x00, 0x28, 0x00,
  };
  EXPECT_EQ(copy, expectedCopy);
}

TEST(TrackObj, RecordsRoundTrip)
{
  RegisterCopperClasses();
  auto t = LTrack();
  // Layer and widths all differ from the defaults 4, 40 and 4, so a field that is not loaded shows
  // up as a default.
  t->Layer = 8;
  t->Width = 120;
  t->DrawingWidth = 11;
  TMemoryStream s;
  {
    // The block closes the writer's scope before the reader opens its own.
    TObjectStreamingScope scope;
    WriteStreamObject(s, t.get());
  }
  s.SetPosition(0);
  TObjectStreamingScope scope;
  auto back = ReadOwnedStreamObject<TPCBTrackObj>(s);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Bounds, t->Bounds);
  EXPECT_EQ(back->Layer, 8);
  EXPECT_EQ(back->Width, 120);
  EXPECT_EQ(back->DrawingWidth, 11);
  EXPECT_EQ(back->Path.Extent, (TSize{200, 60})) << "the extent is the loaded bounds' size";
  EXPECT_EQ(Positions(*back), Positions(*t));
  EXPECT_EQ(back->Path.ActiveNode, NoActiveNode);

  TMemoryStream c;
  t->StoreCopy(c);
  c.SetPosition(0);
  // The copy form is loaded straight into an existing object, since the record itself does not say
  // which class it holds.
  TPCBTrackObj pasted;
  pasted.LoadCopy(c);
  EXPECT_EQ(Positions(pasted), Positions(*t));
  EXPECT_EQ(pasted.Width, 120);
}

TEST(TrackObj, DamagedRecordsAreRefused)
{
  RegisterCopperClasses();
  struct TCase
  {
    const char* name;
    TRect bounds;
    int16_t count;
    // Kept apart from count so that a record can promise more nodes than it holds.
    int nodesWritten;
    int16_t drawingWidth, width;
  };
  // Each row spoils one thing and keeps the rest at good values. Flat bounds are refused here
  // although flat tracks exist, because fitting has already made those one unit high or wide.
  const TCase cases[] = {
      {"negative node count", {0, 0, 10, 10}, -1, 0, 4, 40},
      {"201 nodes", {0, 0, 10, 10}, 201, 201, 4, 40},
      {"fewer nodes than counted", {0, 0, 10, 10}, 3, 2, 4, 40},
      {"flat bounds", {0, 0, 10, 0}, 2, 2, 4, 40},
      {"inverted bounds", {10, 0, 0, 10}, 2, 2, 4, 40},
      {"drawing width beyond a 1-inch pen", {0, 0, 10, 10}, 2, 2, 92, 40},
      {"negative drawing width", {0, 0, 10, 10}, 2, 2, -1, 40},
      {"width beyond 1000 thou", {0, 0, 10, 10}, 2, 2, 4, 1001},
      {"negative width", {0, 0, 10, 10}, 2, 2, 4, -40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TMemoryStream s;
    // The stream's object header is written by hand, since a damaged track cannot be had by
    // storing a real one. The second class id begins the track's own record.
    WriteStreamWord(s, TrackClassId);
    WriteStreamWord(s, 1); // a new object
    WriteLongPadding(s);
    WriteStreamWord(s, TrackClassId);
    WriteStreamRect(s, c.bounds);
    WriteStreamWord(s, 0x8004);
    WriteStreamWord(s, uint16_t(c.count));
    // The remainder keeps x between 0 and 9, inside the 10-unit bounds, even when 201 nodes are
    // written.
    for (int i = 0; i < c.nodesWritten; ++i)
      WriteStreamPoint(s, {i % 10, 0});
    // With 3 nodes promised and 2 written the widths are left out, so the stream ends inside the
    // node list and width words can't be taken for the third node. With a count of -1 they are
    // written, which leaves the count as the only fault.
    if (c.nodesWritten >= c.count) {
      WriteStreamWord(s, uint16_t(c.drawingWidth));
      WriteStreamWord(s, uint16_t(c.width));
    }
    s.SetPosition(0);
    TObjectStreamingScope scope;
    EXPECT_ANY_THROW(ReadOwnedStreamObject<TPCBTrackObj>(s));
  }
}

TEST(TrackObj, TrackCaughtMidEditIsStoredFitted)
{
  RegisterCopperClasses();
  auto t = LTrack();
  t->MakeNodesAbsolute();
  // The point is outside the L's bounds, so if it were stored the bounds in the record would
  // change as well as the nodes.
  t->AppendNode({500, 500}); // a rubber band still following the pointer
  t->Path.PendingLastNode = true;
  const auto stored = WrittenBytes([&](TStream& s) { t->Store(s); });
  // A fresh, fitted track gives the expected bytes, so the record must match in bounds, node count
  // and offsets alike.
  EXPECT_EQ(stored, WrittenBytes([&](TStream& s) { LTrack()->Store(s); }))
      << "the rubber band is left out and the nodes are offsets again";
  EXPECT_TRUE(t->Path.NodesAbsolute) << "the edit goes on";
  // Store works without touching the track being edited, which still has its three fixed nodes and
  // the rubber band.
  EXPECT_EQ(t->NodeCount(), 4);
}

TEST(TrackObj, HitTestToleranceFollowsTheWidthAtEveryZoom)
{
  TCopperFixture f;
  TPCBTrackObj* t = f.AddTrack({{100, 200}, {300, 200}, {400, 300}});
  // Points and tolerance are both in document units, so the same points must give the same answers
  // at each zoom.
  for (int zoom : {25, 100, 400}) {
    SCOPED_TRACE(zoom);
    f.view->Zoom = int16_t(zoom);
    // With a tolerance of 21 the edge cases are y = 221 below the segment and x = 79 before its
    // start. The point (330, 270) is 40 units left of the diagonal, about 28 from it at right
    // angles, and so misses.
    const auto hit = [&](TPoint p) { return t->HitTest(p, t->Bounds, f.view, false, 4); };
    EXPECT_EQ(hit({200, 201}), HitInside) << "one unit beside the horizontal segment";
    EXPECT_EQ(hit({200, 221}), HitInside) << "tolerance MulDiv(4, 10, 2) + 1 = 21";
    EXPECT_EQ(hit({200, 222}), HitOutside);
    EXPECT_EQ(hit({79, 200}), HitInside) << "past the end by the same tolerance";
    EXPECT_EQ(hit({350, 250}), HitInside) << "on the diagonal";
    EXPECT_EQ(hit({330, 270}), HitOutside) << "inside the diagonal's box, far from its line";
  }
}

TEST(TrackObj, HandlesAreTheNodes)
{
  RegisterCopperClasses();
  auto t = LTrack();
  EXPECT_EQ(t->GetHandles(), (THandleSet{0, 1, 2}));
  EXPECT_EQ(t->GetHandlePoint(2), (TPoint{300, 260}));
  // Handle numbers are node indexes, so three nodes give the handles 0 to 2 and 3 is the first
  // that is no node.
  EXPECT_TRUE(t->IsNodeHandle(2));
  EXPECT_FALSE(t->IsNodeHandle(3));
  EXPECT_EQ(t->GetHandleCursor(1), 1005);
  EXPECT_EQ(t->GetHandleName(0), "track");
  EXPECT_EQ(t->GetKindName(), "Track");
  EXPECT_EQ(t->GetLineWidth(nullptr), 30) << "(4 div 2 + 1) x 10";
}

TEST(TrackObj, TurnsAndFlipsMoveTheNodes)
{
  RegisterCopperClasses();
  const struct
  {
    const char* name;
    std::function<void(TPCBTrackObj&)> transform;
    // A right turn takes an offset (dx, dy) from the centre to (-dy, dx). Node 0 has the offset
    // (-100, -30), which becomes (30, -100), so it lands on (230, 130).
    std::vector<TPoint> positions;
  } cases[] = {
      // About the centre (200, 230) of the bounds (100, 200, 300, 260).
      {"right", [](TPCBTrackObj& t) { t.RotateRight(); }, {{230, 130}, {230, 330}, {170, 330}}},
      {"left", [](TPCBTrackObj& t) { t.RotateLeft(); }, {{170, 330}, {170, 130}, {230, 130}}},
      {"half", [](TPCBTrackObj& t) { t.Rotate180(); }, {{300, 260}, {100, 260}, {100, 200}}},
      {"flip y",
       [](TPCBTrackObj& t) { t.Flip(false, true); },
       {{100, 260}, {300, 260}, {300, 200}}},
      {"flip x",
       [](TPCBTrackObj& t) { t.Flip(true, false); },
       {{300, 200}, {100, 200}, {100, 260}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from a fresh track, because the transforms change the track in place.
    auto t = LTrack();
    c.transform(*t);
    EXPECT_EQ(Positions(*t), c.positions);
  }
  auto t = LTrack();
  t->Flip(false, true);
  EXPECT_EQ(t->Path.Extent, (TSize{200, 60})) << "a flip keeps the extent";
}

TEST(TrackObj, StretchedBoundsStretchTheTrack)
{
  RegisterCopperClasses();
  auto t = LTrack();
  // Only Bounds changes, while the offsets and the extent of (200, 60) stay. The offset x = 200 is
  // therefore read as 100 + 200 x 400 / 200 = 500.
  t->Bounds = {100, 200, 500, 320}; // twice as wide and high, as a group resize leaves it
  EXPECT_EQ(Positions(*t), (std::vector<TPoint>{{100, 200}, {500, 200}, {500, 320}}));
  // The stretch and the turn have to combine: bounds of 400 by 120 become 120 by 400, and the last
  // segment, 120 long and vertical, becomes horizontal with the same length.
  t->RotateRight();
  EXPECT_EQ(t->Bounds.Width(), 120);
  EXPECT_EQ(t->Bounds.Height(), 400);
  EXPECT_EQ(Positions(*t)[1].x - Positions(*t)[2].x, 120) << "no distortion after the turn";
}

TEST(TrackObj, SetReferenceRectCachesNodePositions)
{
  RegisterCopperClasses();
  auto t = LTrack();
  // The cache holds the nodes scaled into the given rectangle. It is twice the extent both ways,
  // so the offset (200, 60) becomes (400, 120).
  t->SetReferenceRect({0, 0, 400, 120});
  EXPECT_EQ(t->ReferenceRect, (TRect{0, 0, 400, 120}));
  EXPECT_EQ(t->Path.CachedNodes[0], (TPoint{0, 0}));
  EXPECT_EQ(t->Path.CachedNodes[1], (TPoint{400, 0}));
  EXPECT_EQ(t->Path.CachedNodes[2], (TPoint{400, 120}));
}

TEST(TrackObj, SnapsToNodesOtherThanTheActiveOne)
{
  TCopperFixture f;
  TPCBTrackObj* t = f.AddTrack({{100, 200}, {300, 200}});
  std::string hint;
  // The point is 40 units off on each axis, about 57 in a straight line. It still snaps with a
  // reach of 45, so the axes are judged separately.
  TPoint p{140, 240};
  EXPECT_TRUE(t->SnapToNearPoint(f.view, p, 4, hint, 255)) << "within 40 + 5 units";
  EXPECT_EQ(p, (TPoint{100, 200}));
  // The successful snap has overwritten p, so it is set again. At 46 units from node 0 it is one
  // past the reach.
  p = {146, 200};
  EXPECT_FALSE(t->SnapToNearPoint(f.view, p, 4, hint, 255));
  t->Path.ActiveNode = 0;
  // The point is exactly on node 0, and node 1 is 200 units away, so only skipping the active node
  // can give a miss.
  p = {100, 200};
  EXPECT_FALSE(t->SnapToNearPoint(f.view, p, 4, hint, 255)) << "the dragged node is skipped";
}

TEST(TrackObj, DraggingANodeMovesItAsOneUndoStep)
{
  TCopperFixture f;
  TPCBTrackObj* t = f.AddTrack({{100, 200}, {300, 200}, {300, 260}});
  f.view->Select(t, false);
  // The three calls belong together in this order: the first makes the nodes document points and
  // marks the active one, the second moves it, and the last fits the track again and clears the
  // mark.
  t->BeginNodeDrag(1, f.view);
  EXPECT_TRUE(t->Path.NodesAbsolute);
  EXPECT_EQ(t->Path.ActiveNode, 1);
  t->DragNode(1, {400, 100}, f.view);
  t->EndNodeDrag(1, f.view);
  EXPECT_EQ(Positions(*t), (std::vector<TPoint>{{100, 200}, {400, 100}, {300, 260}}));
  // The moved node is now both the topmost and the rightmost, so the top goes from 200 to 100 and
  // the right edge from 300 to 400.
  EXPECT_EQ(t->Bounds, (TRect{100, 100, 400, 260}));
  EXPECT_FALSE(t->Path.NodesAbsolute);
  EXPECT_EQ(t->Path.ActiveNode, NoActiveNode);
  EXPECT_TRUE(f.doc->Modified);
  EXPECT_EQ(GetUndoCaption(f.doc->UndoBuffer), "&Undo Edit Track");
}

TEST(TrackObj, LassoMeetsASegmentNotJustTheBounds)
{
  TCopperFixture f;
  TPCBTrackObj* t = f.AddTrack({{100, 100}, {500, 100}, {500, 500}});
  const TRect& b = t->Bounds;
  // The rectangle ends at y = 90, wholly above the bounds, which start at 100. It still counts, so
  // the test allows some distance from the segment.
  EXPECT_TRUE(t->IntersectsSelectRect(b, {280, 60, 320, 90})) << "near the top segment";
  EXPECT_FALSE(t->IntersectsSelectRect(b, {150, 300, 250, 400}))
      << "inside the bounds, away from both segments";
  auto lone = CreateTrackBetween({0, 0}, {10, 10});
  // Cuts the track to one node before the fit. The lasso then covers all of it, so only the node
  // count can cause the refusal.
  lone->Path.NodeCount = 1;
  lone->RecalcBounds(nullptr, true, 0);
  EXPECT_FALSE(lone->IntersectsSelectRect(lone->Bounds, {-100, -100, 100, 100}))
      << "fewer than two nodes never meet a lasso";
}

} // namespace tsx
