// Wires and junction dots as objects: how they are made, squared up, stored, read back, refused
// when damaged, drawn, hit and turned, and when they mark the junctions out of date.
#include "pcb/circuit/wire_obj.h"

#include "../copper/copper_images.h"
#include "../copper/copper_records.h"
#include "pcb/circuit/junction_obj.h"
#include "wire_fixture.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// Asks NodePosition instead of reading Path.Nodes, so a wire that holds document points and one
// that holds offsets from its bounds can be compared with the same expected list.
std::vector<TPoint> Positions(const TWireObj& w)
{
  std::vector<TPoint> out;
  for (int i = 0; i < w.NodeCount(); ++i)
    out.push_back(w.NodePosition(i));
  return out;
}

// The L-shaped wire of the record tests: (100, 200) to (300, 200) to (300, 260).
std::unique_ptr<TWireObj> LWire()
{
  return MakeWire({{100, 200}, {300, 200}, {300, 260}});
}

} // namespace

// The bounds are put in order, but the nodes keep the order they were given in: the wire still
// starts at (300, 50) although its bounds start at (100, 50).
TEST(WireObj, CreateWireBetweenGivesTheWireDefaults)
{
  RegisterCircuitClasses();
  auto w = CreateWireBetween({300, 50}, {100, 80});
  EXPECT_EQ(w->Bounds, (TRect{100, 50, 300, 80})) << "normalised";
  EXPECT_EQ(w->Layer, 15);
  EXPECT_EQ(w->Width, 10);
  EXPECT_EQ(w->DrawingWidth, 1) << "10 thou is one width unit";
  EXPECT_TRUE(w->Path.NodesAbsolute);
  EXPECT_FALSE(w->Path.PendingLastNode);
  EXPECT_EQ(w->Path.ActiveNode, NoActiveNode);
  EXPECT_EQ(w->Path.Extent, (TSize{1, 1}));
  EXPECT_EQ(Positions(*w), (std::vector<TPoint>{{300, 50}, {100, 80}}));
  EXPECT_EQ(ObjectKindOf(*w), TObjectKind::Wire);

  // Both ends on one point would give empty bounds. RecalcBounds widens them to one unit each way,
  // while the two nodes and the segment between them remain.
  auto dot = CreateWireBetween({40, 40}, {40, 40});
  dot->RecalcBounds(nullptr, true, 0);
  EXPECT_EQ(dot->NodeCount(), 2);
  EXPECT_EQ(dot->Bounds, (TRect{40, 40, 41, 41})) << "a wire of one point is 1 x 1";
  EXPECT_EQ(dot->SegmentCount(), 1);
}

// Two ends are brought into line when they differ by less than 20 on an axis, or by less than 2 in
// the fine mode, and both then take the smaller coordinate. If both differences are short, the
// smaller one is removed: (50, 50) to (60, 45) is 10 by 5, so y becomes 45 and the 10 along x
// survives.
TEST(WireObj, StraightenSegmentSquaresEndsNearAnAxis)
{
  RegisterCircuitClasses();
  TWireObj w;
  const struct
  {
    const char* name;
    TPoint a, b;
    bool coarse;
    TPoint wantA, wantB;
  } cases[] = {
      {"15 apart, coarse: vertical", {100, 100}, {115, 300}, true, {100, 100}, {100, 300}},
      {"20 apart is not less than 20", {100, 100}, {120, 300}, true, {100, 100}, {120, 300}},
      {"the smaller x wins", {115, 100}, {100, 300}, true, {100, 100}, {100, 300}},
      {"19 apart on y: horizontal", {10, 59}, {400, 40}, true, {10, 40}, {400, 40}},
      {"fine: 1 apart squares", {100, 100}, {101, 300}, false, {100, 100}, {100, 300}},
      {"fine: 2 apart stays", {100, 100}, {102, 300}, false, {100, 100}, {102, 300}},
      {"short on both axes: squared across its run, never a point",
       {50, 50},
       {60, 45},
       true,
       {50, 45},
       {60, 45}},
      {"short on both axes and running down", {50, 50}, {45, 60}, true, {45, 50}, {45, 60}},
      {"a short horizontal joint keeps its length",
       {1000, 1000},
       {1015, 1000},
       true,
       {1000, 1000},
       {1015, 1000}},
      {"a diagonal stays", {0, 0}, {100, 100}, true, {0, 0}, {100, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // StraightenSegment changes the points it is given, so it works on copies of the constant row.
    TPoint a = c.a, b = c.b;
    w.StraightenSegment(a, b, c.coarse, nullptr);
    EXPECT_EQ(a, c.wantA);
    EXPECT_EQ(b, c.wantB);
  }
}

// Segments are squared in order, each from where the one before left its end. Node 1 goes from
// (300, 119) to (300, 100), then to (281, 100); the second step slides it along the row y 100, so
// the first segment stays horizontal. The extent follows from the new bounds: 281 - 100 = 181 and
// 400 - 100 = 300.
TEST(WireObj, RecalcBoundsSquaresAHandDrawnWire)
{
  RegisterCircuitClasses();
  auto w = MakeWire({{100, 100}, {300, 119}, {281, 400}});
  EXPECT_EQ(Positions(*w), (std::vector<TPoint>{{100, 100}, {281, 100}, {281, 400}}))
      << "the first segment squares onto y 100, then the second, 19 off vertical, onto x 281";
  EXPECT_EQ(w->Bounds, (TRect{100, 100, 281, 400}));
  EXPECT_EQ(w->Path.Extent, (TSize{181, 300}));
}

// Worked out by hand: the object record (class 1007, bounds, flags word 0x8000 | layer 15), the
// node count, the nodes relative to the bounds, drawing width 1 and width 10.
TEST(WireObj, RecordBytes)
{
  RegisterCircuitClasses();
  auto w = LWire();
  const Bytes expected = {
      0xEF, 0x03,                                     // class id 1007
      0x64, 0x00, 0xC8, 0x00, 0x2C, 0x01, 0x04, 0x01, // bounds (100, 200, 300, 260)
      0x0F, 0x80,                                     // flags: current form, layer 15
      0x03, 0x00,                                     // three nodes
      0x00, 0x00, 0x00, 0x00,                         // (0, 0)
      0xC8, 0x00, 0x00, 0x00,                         // (200, 0)
      0xC8, 0x00, 0x3C, 0x00,                         // (200, 60)
      0x01, 0x00,                                     // drawing width 1
      0x0A, 0x00,                                     // width 10 thou
  };
  // Words are stored low byte first: 300 is 0x012C and appears as 2C 01, and the flags word 0x800F
  // as 0F 80.
  EXPECT_EQ(WrittenBytes([&](TStream& s) { w->Store(s); }), expected);

  // The copy form has no class id and no 0x8000 bit in its layer word. In exchange it carries five
  // bytes of group, lock, turns and flips that the record leaves out; the nodes and widths are the
  // same in both.
  const Bytes expectedCopy = {
      0x64, 0x00, 0xC8, 0x00, 0x2C, 0x01, 0x04, 0x01, // bounds
      0x0F, 0x00,                                     // layer word
      0x00, 0x00, 0x00, 0x00, 0x00,                   // group, locked, turns, flip x, flip y
      0x03, 0x00,                                     // three nodes
      0x00, 0x00, 0x00, 0x00, 0xC8, 0x00, 0x00, 0x00,
      0xC8, 0x00, 0x3C, 0x00, 0x01, 0x00, 0x0A, 0x00, // widths
  };
  EXPECT_EQ(CopyBytes(*w), expectedCopy);
}

// Comparing positions alone would miss a lost layer or width, so the wire read back is also
// written again and must give the same bytes. This holds for the record and for the copy form,
// each with its own reader.
TEST(WireObj, RecordsReadBackToTheSameWire)
{
  RegisterCircuitClasses();
  auto w = LWire();
  auto back = ReadRecord<TWireObj>(RecordBytes(*w));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Positions(*back), Positions(*w));
  EXPECT_EQ(back->Path.Extent, (TSize{200, 60})) << "the extent is the bounds' size";
  EXPECT_FALSE(back->Path.NodesAbsolute);
  EXPECT_EQ(back->Path.ActiveNode, NoActiveNode);
  EXPECT_EQ(RecordBytes(*back), RecordBytes(*w));

  auto copy = ReadCopy<TWireObj>(CopyBytes(*w));
  EXPECT_EQ(Positions(*copy), Positions(*w));
  EXPECT_EQ(CopyBytes(*copy), CopyBytes(*w));
}

TEST(WireObj, DamagedRecordsAreRefused)
{
  RegisterCircuitClasses();
  const Bytes good = RecordBytes(*LWire());
  // The count sits before three nodes and two widths at the end of the record.
  const size_t countAt = good.size() - (3 * 4 + 2 * 2) - 2;
  // Guards the offset worked out above: 12 bytes of nodes, 4 of widths and 2 of count put it 18
  // bytes before the end. If the layout changes, the test stops here instead of damaging some
  // other field.
  ASSERT_EQ(good[countAt], 3);
  // Overwrites the count, low byte first, and leaves the rest of the record intact, so the count
  // is the one thing wrong with it. 0xFFFF is -1 when read as a signed word.
  auto withCount = [&](uint16_t count) {
    Bytes b = good;
    b[countAt] = uint8_t(count & 0xFF);
    b[countAt + 1] = uint8_t(count >> 8);
    return b;
  };
  // With a count of 5 the nodes would need 20 bytes and the widths 4 more, but 16 bytes follow the
  // count. The last row keeps a good count and loses 3 of the 4 width bytes, so the nodes can be
  // read and the widths cannot.
  const struct
  {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"201 nodes", withCount(201)},
      {"a negative count", withCount(0xFFFF)},
      {"more nodes than the record holds", withCount(5)},
      {"cut short in the widths", Bytes(good.begin(), good.end() - 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_ANY_THROW(ReadRecord<TWireObj>(c.bytes));
  }
}

// A dot stores neither its centre nor its radius. The point comes back from the bounds, 480 + 20 =
// 500 and 280 + 20 = 300, so the bounds must keep their size of 40.
TEST(WireObj, JunctionRecordIsTheObjectRecordAlone)
{
  RegisterCircuitClasses();
  auto j = CreateJunctionAt({500, 300});
  EXPECT_EQ(j->Bounds, (TRect{480, 280, 520, 320})) << "the point +- 20";
  EXPECT_EQ(j->Layer, 17);
  const Bytes expected = {
      0xF1, 0x03,                                     // class id 1009
      0xE0, 0x01, 0x18, 0x01, 0x08, 0x02, 0x40, 0x01, // bounds (480, 280, 520, 320)
      0x11, 0x80,                                     // flags: current form, layer 17
  };
  EXPECT_EQ(WrittenBytes([&](TStream& s) { j->Store(s); }), expected);
  const Bytes expectedCopy = {
      0xE0, 0x01, 0x18, 0x01, 0x08, 0x02, 0x40, 0x01, // bounds
      0x11, 0x00,                                     // layer word
      0x00, 0x00, 0x00, 0x00, 0x00,                   // group, locked, turns, flip x, flip y
  };
  EXPECT_EQ(CopyBytes(*j), expectedCopy);
  auto back = ReadRecord<TWireJunctionObj>(RecordBytes(*j));
  EXPECT_EQ(back->Bounds, j->Bounds);
  EXPECT_EQ(RecordBytes(*back), RecordBytes(*j));
}

TEST(WireObj, EditsMarkTheJunctionsOutOfDate)
{
  TWireFixture f;
  // The move sets the wire's own bounds again, so the flag must be raised even where nothing
  // changes place. The node drag is checked after the whole sequence of begin, drag and end.
  const struct
  {
    const char* name;
    void (*edit)(TWireObj&);
  } cases[] = {
      {"turned left", [](TWireObj& w) { w.RotateLeft(); }},
      {"turned right", [](TWireObj& w) { w.RotateRight(); }},
      {"turned half", [](TWireObj& w) { w.Rotate180(); }},
      {"flipped", [](TWireObj& w) { w.Flip(true, false); }},
      {"moved", [](TWireObj& w) { w.SetReferenceRect(w.Bounds); }},
      {"node dragged",
       [](TWireObj& w) {
         w.BeginNodeDrag(0, nullptr);
         w.DragNode(0, {10, 10}, nullptr);
         w.EndNodeDrag(0, nullptr);
       }},
      {"deleted", [](TWireObj& w) { w.Delete(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new wire for each row, because the edits change it and the last one deletes it.
    TWireObj* w = f.AddWire({{100, 100}, {300, 100}, {300, 300}});
    // Cleared after the wire is added, so that adding it cannot be what raised the flag.
    f.doc->JunctionsOutOfDate = false;
    c.edit(*w);
    EXPECT_TRUE(f.doc->JunctionsOutOfDate);
  }
  TWireObj* w = f.AddWire({{100, 100}, {300, 100}});
  f.doc->JunctionsOutOfDate = false;
  TMemoryStream s;
  w->StoreCopy(s);
  // StoreCopy leaves the stream at its end; without going back to the start LoadCopy would find
  // nothing to read.
  s.SetPosition(0);
  w->LoadCopy(s);
  EXPECT_TRUE(f.doc->JunctionsOutOfDate) << "a pasted wire";
}

// The wire runs along y 200 and is tested straight below its middle, so the offset is the distance
// from its line. The normal mode reaches 6 units and the view mode 25; each pair of rows stands on
// both sides of that limit.
TEST(WireObj, HitToleranceIsWiderThanATracksOutsideTheNormalMode)
{
  TWireFixture f;
  TWireObj* w = f.AddWire({{100, 200}, {500, 200}});
  const struct
  {
    uint8_t mode;
    int offset;
    THandleCode want;
  } cases[] = {
      {dmNormal, 6, HitInside},
      {dmNormal, 7, HitOutside}, // one width unit: 5 + 1
      {dmView, 25, HitInside},
      {dmView, 26, HitOutside}, // 10 + 15
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " at " + std::to_string(c.offset));
    f.view->DrawMode = c.mode;
    EXPECT_EQ(w->HitTest({300, 200 + c.offset}, w->Bounds, f.view, false, 15), c.want);
  }
  f.view->DrawMode = dmNormal;
  EXPECT_EQ(w->GetHandleName(0), "wire");
  EXPECT_EQ(w->GetKindName(), "Wire");
}

// The point tested is the dot's exact centre on its own layer, with the flag both ways, so neither
// distance nor layer can be the reason for the miss.
TEST(WireObj, JunctionIsNeverHitNorSelected)
{
  TWireFixture f;
  TWireJunctionObj* j = f.AddDot({300, 300});
  EXPECT_EQ(j->HitTest({300, 300}, j->Bounds, f.view, false, 17), HitOutside);
  EXPECT_EQ(j->HitTest({300, 300}, j->Bounds, f.view, true, 17), HitOutside);
  // The wire passes through the dot and gives the rectangle something to pick. Without it an empty
  // selection would not show that the rectangle had worked at all.
  TWireObj* w = f.AddWire({{100, 300}, {500, 300}});
  j->Select(f.view, false);
  EXPECT_TRUE(f.view->Selection.empty());
  f.view->SelectInRect({0, 0, 1000, 800}, false);
  EXPECT_EQ(f.view->Selection, (std::vector<TAfxDocumentObj*>{w}))
      << "the rectangle leaves the dot";
  EXPECT_EQ(j->GetHandles(), (THandleSet{hcBottomRight, hcBottomLeft, hcTopRight, hcTopLeft}));
  EXPECT_TRUE(j->IsHandleHollow(hcTopLeft));
  EXPECT_EQ(j->GetKindName(), "Junction");
}

TEST(WireObj, WireIsOnePixelInTheCircuitColourAndTheDotIsFilled)
{
  TWireFixture f;
  constexpr TColor Line = 0x00008000, Dot = 0x000000FF;
  // Desk and page share one colour, so a background pixel reads as '.' whichever of the two
  // painted it.
  f.view->DeskColour = PageWhite;
  f.view->LayerColours[15] = Line;
  // The dot's layer gets the wire's colour, so the red inside the dot cannot have come from the
  // layer colours.
  f.view->LayerColours[17] = Line;
  f.AddWire({{20, 20}, {120, 20}, {120, 70}});
  f.AddDot({300, 50});
  const QImage image = f.Repaint();
  // Ten units make a pixel: (20, 20) to (120, 20) covers columns 2 to 12 of row 2, eleven pixels
  // because the end counts too, and the second segment goes down column 12 to row 7.
  EXPECT_EQ(ImageText(image, {0, 0, 14, 9}, {{PageWhite, '.'}, {Line, '#'}}), "..............\n"
                                                                              "..............\n"
                                                                              "..###########.\n"
                                                                              "............#.\n"
                                                                              "............#.\n"
                                                                              "............#.\n"
                                                                              "............#.\n"
                                                                              "............#.\n"
                                                                              "..............\n")
      << "one pixel wide, with its end pixel";
  // The dot's bounds (280, 30, 320, 70) fall on pixels 28 to 32 across and 3 to 7 down. The part
  // compared starts at (27, 2), which leaves a clear pixel all round and would show a circle drawn
  // too large.
  EXPECT_EQ(ImageText(image, {27, 2, 34, 9}, {{PageWhite, '.'}, {Line, '#'}, {Dot, 'o'}}),
            ".......\n"
            "...#...\n"
            "..#o#..\n"
            ".#ooo#.\n"
            "..#o#..\n"
            "...#...\n"
            ".......\n")
      << "a dot of 40 units, 4 pixels: a circle in the line colour filled red";
}

} // namespace tsx
