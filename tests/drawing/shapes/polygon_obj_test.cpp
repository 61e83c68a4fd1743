// The polygon's record byte for byte and its damaged forms, bounds from nodes, resizing, node
// editing through the view, quarter turns, hit tests, handles and its pixels.
#include "drawing/groups/group_classes.h"
#include "drawing/shapes/polygon_obj.h"
#include "drawing/shapes/shape_test_support.h"
#include "framework/document/drawing_state.h"
#include "framework/view/view_fixture.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

// Triangle and several tests each call this, so both registrations have to stand being repeated
// within one run.
void RegisterPolygonsForTest()
{
  RegisterShapesForTest();
  RegisterGroupClasses();
}

// A closed triangle at (100, 100, 300, 200) on layer 14 with the default pen and no fill.
std::unique_ptr<TAfxPolygonObj> Triangle()
{
  RegisterPolygonsForTest();
  auto p = std::make_unique<TAfxPolygonObj>();
  p->CreatePolygon({100, 100}, {300, 100});
  p->AddNode({200, 200});
  // Until this call the nodes are document points. It derives the bounds 100, 100, 300, 200 from
  // them and makes the nodes relative to the top left: (0, 0), (200, 0) and (100, 100).
  p->UpdateBoundsFromNodes();
  p->Layer = 14;
  p->SetClosed(true);
  return p;
}

// Numbers are stored low byte first, so 0x2C, 0x01 is 300. The node count is at offset 26 and the
// nodes start at 28, four bytes each, which makes 40 bytes. The tests that damage or compare the
// record depend on these offsets.
const Bytes TriangleRecord = {
    0x64, 0xF0,                                     // class 0xF064
    0x64, 0x00, 0x64, 0x00, 0x2C, 0x01, 0xC8, 0x00, // bounds 100, 100, 300, 200
    0x0E, 0x80,                                     // current form, layer 14
    0x00, 0x00, 0x00, 0x00,                         // pen colour black
    0x02, 0x00,                                     // pen width 2
    0xFF, 0xFF, 0xFF, 0xFF,                         // no fill
    0x06,                                           // pen inside the frame
    0x00,                                           // brush style solid
    0x01,                                           // reshapeable
    0x01,                                           // closed
    0x03, 0x00,                                     // three nodes
    0x00, 0x00, 0x00, 0x00,                         // (0, 0)
    0xC8, 0x00, 0x00, 0x00,                         // (200, 0)
    0x64, 0x00, 0x64, 0x00,                         // (100, 100)
};

TEST(PolygonRecord, StoresItsNodesRelativeToItsBounds)
{
  auto p = Triangle();
  EXPECT_EQ(StoredRecord(*p), TriangleRecord);
}

TEST(PolygonRecord, ReadsBackWithItsBoundsAsTheFrame)
{
  RegisterPolygonsForTest(); // the record is stored again under its class identifier
  auto p = LoadedRecord<TAfxPolygonObj>(TriangleRecord);
  EXPECT_EQ(p->NodeCount, 3);
  EXPECT_EQ(p->Nodes[2], (TPoint{100, 100}));
  // The record has no field for the reference size; it comes from the bounds, 300 - 100 by 200 -
  // 100.
  EXPECT_EQ(p->ReferenceSize(), (TPoint{200, 100}));
  EXPECT_TRUE(p->Closed);
  EXPECT_TRUE(p->EditNodes);
  // Not stored either: a polygon that has been read is a finished one.
  EXPECT_FALSE(p->UnderConstruction);
  EXPECT_EQ(StoredRecord(*p), TriangleRecord);
}

// The count is checked before it can overrun the node array. 0xC9 is 201, one too many; 0xFF, 0xFF
// is -1 as a signed 16-bit number; 0xFF, 0x7F is 32767, the largest such number.
TEST(PolygonRecord, NodeCountsTheArrayCannotHoldAreRefused)
{
  const struct
  {
    const char* name;
    uint8_t lo, hi;
  } cases[] = {
      {"201 nodes", 0xC9, 0x00}, {"a negative count", 0xFF, 0xFF}, {"65535 as 32767", 0xFF, 0x7F}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes b = TriangleRecord;
    b[26] = c.lo;
    b[27] = c.hi;
    // Adds 804 zero bytes, enough for 201 nodes, so in that case it is the count that is refused
    // and not a stream that ends too soon.
    for (int i = 0; i < 201 * 4; ++i)
      b.push_back(0);
    TMemoryStream s(b);
    s.SetPosition(2);
    TAfxPolygonObj back;
    EXPECT_THROW(back.Load(s), EAfxFileLoadFailed);
  }
  ExpectShortRecordsRefused<TAfxPolygonObj>(TriangleRecord, 2);
}

TEST(PolygonRecord, ACopyRecordCarriesTheSameFields)
{
  auto p = Triangle();
  TMemoryStream s;
  p->StoreCopy(s);
  // A copy is read from the very start of the stream, unlike Load, which begins after the class
  // identifier.
  s.SetPosition(0);
  TAfxPolygonObj back;
  back.LoadCopy(s);
  // Reading must use up exactly what StoreCopy wrote; otherwise whatever follows a copy in a
  // stream would be read from the wrong place.
  EXPECT_EQ(s.Position(), s.Size());
  EXPECT_EQ(back.NodeCount, 3);
  EXPECT_EQ(back.Nodes[1], (TPoint{200, 0}));
  EXPECT_TRUE(back.Closed);
}

// Two nodes at the same x would give a width of 0, which nothing could be scaled by, so the right
// side is moved out to 510. The nodes keep x = 0 and the height of 300 is left as it is.
TEST(PolygonNodes, FlatPolygonsGetBoundsTenUnitsAcrossAndNodesBeyond200AreIgnored)
{
  RegisterPolygonsForTest();
  TAfxPolygonObj p;
  p.CreatePolygon({500, 100}, {500, 400});
  p.UpdateBoundsFromNodes();
  EXPECT_EQ(p.Bounds, (TRect{500, 100, 510, 400}));
  EXPECT_EQ(p.ReferenceSize(), (TPoint{10, 300}));
  EXPECT_EQ(p.Nodes[1], (TPoint{0, 300}));

  TAfxPolygonObj many;
  many.CreatePolygon({0, 0}, {1, 1});
  // With the two nodes from CreatePolygon this would make 302; AddNode drops the surplus without
  // an error.
  for (int i = 0; i < 300; ++i)
    many.AddNode({i, i});
  EXPECT_EQ(many.NodeCount, MaxPolygonNodes);
}

// The nodes are scaled when the box is resized, and the reference size follows the bounds. Going
// from 200 by 100 to 400 by 300 doubles x and triples y, so (100, 100) becomes (200, 300).
TEST(PolygonNodes, ResizingRewritesTheNodesAndStoresWhatWasDrawn)
{
  auto p = Triangle();
  p->DragHandle(hcBottomRight, {500, 400}, nullptr);
  EXPECT_EQ(p->Bounds, (TRect{100, 100, 500, 400}));
  EXPECT_EQ(p->ReferenceSize(), (TPoint{400, 300}));
  EXPECT_EQ(p->Nodes[1], (TPoint{400, 0}));
  EXPECT_EQ(p->Nodes[2], (TPoint{200, 300}));
  // Dragging the right side ignores the y of the point, so the height stays 300. The scaling
  // starts from the nodes as the first resize left them.
  p->DragHandle(hcRight, {301, 0}, nullptr);
  EXPECT_EQ(p->Nodes[2], (TPoint{101, 300})) << "200 x 201 / 400 = 100.5 rounds up";
  // A loaded polygon takes its reference size from its bounds. It lands on the same points just
  // because resizing keeps the two equal.
  auto back = LoadedRecord<TAfxPolygonObj>(StoredRecord(*p));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(back->PlaceNode(i, back->Bounds), p->PlaceNode(i, p->Bounds));
}

TEST(PolygonNodes, DraggingANodeIsOneUndoStepAndReshapesTheBounds)
{
  TViewFixture f;
  RegisterPolygonsForTest();
  auto made = Triangle();
  // The document takes ownership below, so the plain pointer is kept for the checks that follow.
  TAfxPolygonObj* p = made.get();
  f.doc->AddObjectToPage(&f.page(), std::move(made));
  f.view->Select(p, false);
  // Cleared after the setup, so the check at the end answers for the node drag alone.
  f.doc->Modified = false;
  ASSERT_TRUE(p->IsNodeHandle(2));
  EXPECT_FALSE(p->IsNodeHandle(3));
  // The undo image is taken here, before a node moves, and the polygon counts as under
  // construction until EndNodeDrag. The three calls belong together in this order.
  p->BeginNodeDrag(2, f.view);
  EXPECT_TRUE(f.doc->UndoBuffer.HasImage());
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Edit Polygon");
  EXPECT_TRUE(p->UnderConstruction);
  p->DragNode(2, {200, 500}, f.view);
  // The bounds are expected to fit the nodes again once the drag has ended: the lowest node is now
  // at y = 500, so the frame is 200 by 400 and node 2 is (100, 400) within it.
  p->EndNodeDrag(2, f.view);
  EXPECT_FALSE(p->UnderConstruction);
  EXPECT_EQ(p->Bounds, (TRect{100, 100, 300, 500}));
  EXPECT_EQ(p->Nodes[2], (TPoint{100, 400}));
  EXPECT_EQ(p->ReferenceSize(), (TPoint{200, 400}));
  EXPECT_TRUE(f.doc->Modified);
}

// A left turn maps (x, y) to (y, RW - x) and swaps the sides of the frame, so each turn has to use
// the width as it was before that turn. With RW = 200, (0, 0) goes to (0, 200). Four turns must
// give back the exact numbers.
TEST(PolygonTurns, FourLeftTurnsRestoreNodesAndFrame)
{
  auto p = Triangle();
  p->RotateLeft();
  EXPECT_EQ(p->ReferenceSize(), (TPoint{100, 200}));
  EXPECT_EQ(p->Nodes[1], (TPoint{0, 0})) << "(y, RW - x) of (200, 0)";
  EXPECT_EQ(p->Nodes[0], (TPoint{0, 200}));
  for (int i = 0; i < 3; ++i)
    p->RotateLeft();
  EXPECT_EQ(p->Nodes[0], (TPoint{0, 0}));
  EXPECT_EQ(p->Nodes[1], (TPoint{200, 0}));
  EXPECT_EQ(p->Nodes[2], (TPoint{100, 100}));
  EXPECT_EQ(p->ReferenceSize(), (TPoint{200, 100}));
  // A horizontal flip maps x to 200 - x, which leaves node 2 at (100, 100) as the starting point
  // for the right turn below.
  p->Flip(true, false);
  EXPECT_EQ(p->Nodes[1], (TPoint{0, 0}));
  p->RotateRight();
  EXPECT_EQ(p->Nodes[2], (TPoint{0, 100})) << "(RH - y, x) of (100, 100)";
}

// The inner point (200, 130) is 30 from the top edge and about 49 from the slanted ones, too far
// to hit an edge. It therefore tells a hollow polygon from a filled one.
TEST(PolygonHitTest, HollowPolygonsAreHitNearTheirEdgesFilledOnesAnywhereInside)
{
  auto p = Triangle();
  // A pen width of 0 keeps the pen from widening the reach of the edges.
  p->PenWidth = 0;
  const TRect r = p->Bounds;
  const struct
  {
    const char* name;
    TPoint point;
    bool filled;
    THandleCode answer;
  } cases[] = {
      {"on the top edge", {200, 101}, false, HitInside},
      {"on a slanted edge", {150, 150}, false, HitInside},
      {"inside, hollow", {200, 130}, false, HitOutside},
      {"inside, filled", {200, 130}, true, HitInside},
      {"outside the bounds", {50, 50}, true, HitOutside},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    p->BrushColour = c.filled ? 0x00FF0000 : clNone;
    EXPECT_EQ(p->HitTest(c.point, r, nullptr, false, 14), c.answer);
  }
  p->BrushColour = clNone;
  // Opening the polygon removes the edge from node 2 back to node 0, on which (150, 150) lies. The
  // other two edges must still answer.
  p->SetClosed(false);
  EXPECT_EQ(p->HitTest({250, 150}, r, nullptr, false, 14), HitInside) << "an open edge";
  EXPECT_EQ(p->HitTest({150, 150}, r, nullptr, false, 14), HitOutside)
      << "the closing edge is no edge of an open polygon";
  EXPECT_EQ(p->HitTest({120, 101}, r, nullptr, false, 14), HitInside);
}

TEST(PolygonHandles, NodesWhenReshapeableAndBoxHandlesOnlyWhenWideAndHigh)
{
  auto p = Triangle();
  THandleSet all = BoxHandles();
  // Node handles are numbered by node index and come after the box handles.
  all.insert(all.end(), {0, 1, 2});
  EXPECT_EQ(p->GetHandles(), all);
  EXPECT_EQ(p->GetHandlePoint(1), (TPoint{300, 100}));
  EXPECT_EQ(p->GetHandleName(1), "polygon node");
  EXPECT_EQ(p->GetHandleCursor(1), NodeHandleCursor);
  EXPECT_EQ(p->GetHandleDirection(hcBottomRight), (TPoint{8, 8}));
  p->EditNodes = 0;
  EXPECT_EQ(p->GetHandles(), BoxHandles());
  TAfxPolygonObj thin;
  thin.CreatePolygon({0, 0}, {1, 100});
  thin.UpdateBoundsFromNodes();
  // Without node handles the box handles are the ones left to show, and a box this narrow has
  // none.
  thin.EditNodes = 0;
  EXPECT_TRUE(thin.GetHandles().empty()) << "a polygon 1 unit wide shows no box handles";
  EXPECT_EQ(p->GetKindName(), "Polygon");
  p->PenWidth = 5;
  EXPECT_EQ(p->GetLineWidth(nullptr), 20) << "(5 div 2) x 10";
}

TEST(PolygonDrawing, AnOpenThinPolylineKeepsItsEndPixel)
{
  TViewFixture f;
  RegisterPolygonsForTest();
  auto p = std::make_unique<TAfxPolygonObj>();
  p->CreatePolygon({0, 0}, {50, 0});
  p->AddNode({50, 30});
  p->UpdateBoundsFromNodes();
  p->PenWidth = 0;
  p->PenStyle = spsSolid;
  p->Layer = 14;
  // This setting is shared and outlives the fixture, so it is put back as soon as the image has
  // been taken.
  DrawingState().LayerKeepsObjectColours[14] = true;
  f.doc->AddObjectToPage(&f.page(), std::move(p));
  const QImage image = f.Repaint();
  DrawingState().LayerKeepsObjectColours[14] = false;
  // The page's top-left is pixel (49, 34): (0,0)-(5,0)-(5,3) there.
  std::set<std::pair<int, int>> expected;
  for (int x = 0; x <= 5; ++x)
    expected.emplace(49 + x, 34);
  // Row 0 of this edge is the corner already listed above. Row 3 is the final pixel, which
  // GDI-style line drawing leaves out unless it is drawn separately.
  for (int y = 1; y <= 3; ++y)
    expected.emplace(54, 34 + y);
  std::set<std::pair<int, int>> drawn;
  // Limits the comparison to the area around the polygon, starting at the page's corner, so black
  // pixels elsewhere in the window do not count.
  for (const auto& px : PixelsOf(image, 0))
    if (px.first >= 49 && px.second >= 34 && px.first < 100 && px.second < 80) drawn.insert(px);
  EXPECT_EQ(drawn, expected) << PixelSetDifference(expected, drawn);
}

} // namespace
} // namespace tsx

namespace tsx {
namespace {

TEST(PolygonDrawing, AClosedHollowPolygonDrawsEveryEdgeOnce)
{
  TViewFixture f;
  RegisterPolygonsForTest();
  auto p = std::make_unique<TAfxPolygonObj>();
  p->CreatePolygon({0, 0}, {50, 0});
  p->AddNode({50, 30});
  p->AddNode({0, 30});
  p->UpdateBoundsFromNodes();
  p->SetClosed(true);
  p->PenWidth = 0;
  p->PenStyle = spsSolid;
  // With no fill the pixels inside must not be black; they are missing from the expected set, so a
  // filled one fails the comparison.
  p->BrushColour = clNone;
  p->Layer = 14;
  DrawingState().LayerKeepsObjectColours[14] = true;
  f.doc->AddObjectToPage(&f.page(), std::move(p));
  const QImage image = f.Repaint();
  DrawingState().LayerKeepsObjectColours[14] = false;
  std::set<std::pair<int, int>> expected;
  // At 10 units a pixel, the 50 by 30 rectangle covers 6 columns and 4 rows. The top and bottom
  // rows include the corners, so the sides add rows 1 and 2, making 16 pixels in all.
  for (int x = 0; x <= 5; ++x) {
    expected.emplace(49 + x, 34);
    expected.emplace(49 + x, 37);
  }
  for (int y = 1; y <= 2; ++y) {
    expected.emplace(49, 34 + y);
    expected.emplace(54, 34 + y);
  }
  std::set<std::pair<int, int>> drawn;
  for (const auto& px : PixelsOf(image, 0))
    if (px.first >= 49 && px.second >= 34 && px.first < 100 && px.second < 80) drawn.insert(px);
  EXPECT_EQ(drawn, expected) << PixelSetDifference(expected, drawn);
}

} // namespace
} // namespace tsx
