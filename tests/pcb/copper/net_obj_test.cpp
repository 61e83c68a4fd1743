// Net connections: the diagonal their flips choose, the record and its versions, hits, handle
// drags and the reference ends that moved pads read.
#include "pcb/copper/net_obj.h"

#include "copper_fixture.h"
#include "framework/stream/stream_primitives.h"
#include "pcb/copper/net_display_service.h"
#include "pcb/copper/net_tool.h"
#include "pcb/copper/pcb_layers.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// Builds a net's record by hand, so that tests can feed the reader versions and lengths that the
// writer does not produce. The body holds what follows the flags word: routed, priority as a word,
// the zero byte, the version word and, from version 1, the route byte.
std::vector<uint8_t> NetRecord(TRect bounds, uint16_t flags, std::vector<uint8_t> body)
{
  TMemoryStream s;
  WriteStreamWord(s, NetClassId);
  WriteStreamWord(s, 1);
  WriteLongPadding(s);
  WriteStreamWord(s, NetClassId);
  WriteStreamRect(s, bounds);
  WriteStreamWord(s, flags);
  for (uint8_t b : body)
    WriteStreamByte(s, b);
  return s.Bytes();
}

// A record begins with a reference to object number 1, so each read gets a stream and a streaming
// scope of its own, and the scope must be open before the read starts.
std::unique_ptr<TNetObj> ReadNet(const std::vector<uint8_t>& bytes)
{
  TMemoryStream s(bytes);
  TObjectStreamingScope scope;
  return ReadOwnedStreamObject<TNetObj>(s);
}

} // namespace

TEST(NetObj, EndsFollowTheDirectionItWasDrawnIn)
{
  RegisterCopperClasses();
  // Handle 0 is the upper end of the line, whichever way it was drawn. FlipX is set when the
  // second point lies to the left and FlipY when it lies above. Equal flips give the diagonal from
  // top left to bottom right, and unequal flips the other: from (0, 100) to (100, 0) just FlipY is
  // set, so handle 0 is (100, 0).
  const struct
  {
    const char* name;
    TPoint a, b;
    TRect bounds;
    bool flipX, flipY;
    TPoint start, end;
  } cases[] = {
      {"up and left", {100, 100}, {0, 0}, {0, 0, 100, 100}, true, true, {0, 0}, {100, 100}},
      {"up and right", {0, 100}, {100, 0}, {0, 0, 100, 100}, false, true, {100, 0}, {0, 100}},
      {"down and right", {0, 0}, {100, 100}, {0, 0, 100, 100}, false, false, {0, 0}, {100, 100}},
      {"down and left", {100, 0}, {0, 100}, {0, 0, 100, 100}, true, false, {100, 0}, {0, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto net = CreateNetBetween(c.a, c.b);
    EXPECT_EQ(net->Bounds, c.bounds);
    EXPECT_EQ(net->FlipX, c.flipX);
    EXPECT_EQ(net->FlipY, c.flipY);
    EXPECT_EQ(net->Layer, NetLayer);
    EXPECT_TRUE(net->RouteAutomatically);
    EXPECT_EQ(net->GetHandlePoint(0), c.start);
    EXPECT_EQ(net->GetHandlePoint(1), c.end);
  }
  // Each turn or flip switches the diagonal, so a quarter turn and an extra flip cancel out.
  auto turned = CreateNetBetween({0, 0}, {100, 100});
  turned->QuarterTurns = 1;
  EXPECT_TRUE(turned->IsRising(false, false)) << "a quarter turn takes the other diagonal";
  EXPECT_FALSE(turned->IsRising(true, false)) << "and so does an extra flip";
}

TEST(NetObj, NearlyStraightEndsAreAligned)
{
  // One unit off the first point's x, on either side, is pulled onto it, while a difference of 2,
  // as in y below, is left alone. Just the second point is changed.
  TPoint b{1, 100};
  AlignNetEnds({0, 0}, b);
  EXPECT_EQ(b, (TPoint{0, 100}));
  b = {-1, 2};
  AlignNetEnds({0, 0}, b);
  EXPECT_EQ(b, (TPoint{0, 2}));
}

// Worked out by hand: the object record (class 1006, flags 0x8000 | layer 16 | flip x 0x400),
// then routed, priority, the zero byte, version 1 and route automatically.
TEST(NetObj, RecordBytes)
{
  RegisterCopperClasses();
  // The second point lies to the left and lower, so FlipX alone is set. With 0x8000 and layer 16
  // the flags word is 0x8410, stored low byte first.
  auto net = CreateNetBetween({300, 100}, {100, 200});
  net->Priority = 1;
  const std::vector<uint8_t> expected = {
      0xEE, 0x03, 0x01, 0x00,                         // reference: class 1006, new object 1
      0xEE, 0x03,                                     // the object's own header
      0x64, 0x00, 0x64, 0x00, 0x2C, 0x01, 0xC8, 0x00, // bounds (100, 100, 300, 200)
      0x10, 0x84,                                     // flags: current form, flip x, layer 16
      0x00,                                           // not routed
      0x01, 0x00,                                     // priority
      0x00,                                           // the zero byte
      0x01, 0x00,                                     // version 1
      0x01,                                           // route automatically
  };
  EXPECT_EQ(WrittenBytes([&](TStream& s) { WriteStreamObject(s, net.get()); }), expected);

  // The reader is given the hand-made bytes, so a mistake shared by writer and reader cannot hide.
  auto back = ReadNet(expected);
  EXPECT_EQ(back->Bounds, net->Bounds);
  EXPECT_TRUE(back->FlipX);
  EXPECT_EQ(back->Priority, 1);
  EXPECT_TRUE(back->RouteAutomatically);
  EXPECT_FALSE(back->Routed);

  // The copy form has no reference or class header. Its layer word is a bare 16, and the flips
  // that the record packs into the flags word become bytes of their own.
  const std::vector<uint8_t> copy = WrittenBytes([&](TStream& s) { net->StoreCopy(s); });
  const std::vector<uint8_t> expectedCopy = {
      0x64, 0x00, 0x64, 0x00, 0x2C, 0x01, 0xC8, 0x00, // bounds
      0x10, 0x00,                                     // layer word
      0x00, 0x00, 0x00, 0x01, 0x00,                   // group, locked, turns, flip x, flip y
      0x00, 0x01, 0x00, 0x00, 0x01,                   // routed, priority, zero, route auto
      0x00, 0x00,                                     // the closing word
  };
  EXPECT_EQ(copy, expectedCopy);
}

TEST(NetObj, VersionZeroHasNoRouteByteAndLaterVersionsAbort)
{
  RegisterCopperClasses();
  // The body is routed, priority 0, the zero byte and version 0, and it ends there. The reader
  // must not ask for a route byte.
  auto old = ReadNet(NetRecord({0, 0, 10, 10}, 0x8010, {1, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(old->Routed);
  EXPECT_FALSE(old->RouteAutomatically) << "a version-0 net keeps the fresh object's false";
  EXPECT_ANY_THROW(ReadNet(NetRecord({0, 0, 10, 10}, 0x8010, {0, 0, 0, 0, 2, 0, 1})));
  {
    // Load is called on the object itself to see the exact exception type. The stream therefore
    // starts at the bounds, without the reference and header that come before them in a full
    // record.
    TMemoryStream s;
    WriteStreamRect(s, {0, 0, 10, 10});
    WriteStreamWord(s, 0x8010);
    for (uint8_t b : {0, 0, 0, 0, 2, 0, 1}) // version 2
      WriteStreamByte(s, b);
    // Writing leaves the position at the end, so the stream is rewound before it is read.
    s.SetPosition(0);
    TObjectStreamingScope scope;
    TNetObj net;
    EXPECT_THROW(net.Load(s), EAbort) << "the silent abort";
  }
  // These three bytes hold just routed and priority, so the stream ends before the zero byte and
  // the version.
  EXPECT_ANY_THROW(ReadNet(NetRecord({0, 0, 10, 10}, 0x8010, {0, 0, 0}))) << "short record";

  TMemoryStream c;
  WriteStreamRect(c, {0, 0, 10, 10});
  WriteStreamWord(c, 16);
  // In order: five zero bytes from group to flip y, routed, two bytes of priority, the zero byte,
  // route automatically and the closing word. The rest matches the copy layout, so the closing
  // word alone causes the abort.
  for (uint8_t b : {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}) // closing word 0x0001
    WriteStreamByte(c, b);
  c.SetPosition(0);
  TNetObj pasted;
  EXPECT_THROW(pasted.LoadCopy(c), EAbort) << "a paste whose closing word is not 0";
}

TEST(NetObj, HitsTheLineAndRoutedNetsOnlyWhenShown)
{
  TCopperFixture f;
  auto* net = static_cast<TNetObj*>(
      f.doc->AddObjectToPage(&f.page(), CreateNetBetween({100, 100}, {500, 500})));
  const auto hit = [&](TPoint p) { return net->HitTest(p, net->Bounds, f.view, false, 16); };
  EXPECT_EQ(hit({300, 300}), HitInside);
  // This point lies inside the bounds but about 21 units from the line, so a hit on a sloping net
  // is judged by the line and not by its rectangle.
  EXPECT_EQ(hit({300, 330}), HitOutside);
  net->Routed = true;
  EXPECT_EQ(hit({300, 300}), HitOutside) << "routed nets are hidden from the pointer";
  // A level net has bounds of no height, so they are widened before the test. The limit is
  // inclusive: 15 units below hits and 16 misses.
  auto* flat = static_cast<TNetObj*>(
      f.doc->AddObjectToPage(&f.page(), CreateNetBetween({100, 700}, {500, 700})));
  EXPECT_EQ(flat->HitTest({300, 715}, flat->Bounds, f.view, false, 16), HitInside)
      << "a flat net: its bounds grown by 10 + 5";
  EXPECT_EQ(flat->HitTest({300, 716}, flat->Bounds, f.view, false, 16), HitOutside);
}

TEST(NetObj, DraggingAnEndReshapesTheNet)
{
  TCopperFixture f;
  auto* net = static_cast<TNetObj*>(
      f.doc->AddObjectToPage(&f.page(), CreateNetBetween({100, 100}, {500, 500})));
  // CanModify refuses changes while the nets are locked, so the lock is lifted before the drag.
  PcbDefaults().NetsLocked = false;
  net->BeginNodeDrag(1, f.view);
  // Handle 1 goes from (500, 500) to (50, 600), past the fixed end at x = 100. The bounds must
  // come out in order again, with 50 on the left, and the net must switch to the other diagonal,
  // or the fixed end would move.
  net->DragNode(1, {50, 600}, f.view);
  net->EndNodeDrag(1, f.view);
  EXPECT_EQ(net->Bounds, (TRect{50, 100, 100, 600}));
  EXPECT_EQ(net->GetHandlePoint(0), (TPoint{100, 100}));
  EXPECT_EQ(net->GetHandlePoint(1), (TPoint{50, 600})) << "the end went past the start";
  EXPECT_EQ(GetUndoCaption(f.doc->UndoBuffer), "&Undo Edit Net");
}

TEST(NetObj, LockedNetsCannotBeModified)
{
  RegisterCopperClasses();
  auto net = CreateNetBetween({0, 0}, {10, 10});
  PcbDefaults().NetsLocked = true;
  EXPECT_FALSE(net->CanModify());
  EXPECT_TRUE(net->IsHandleHollow(0));
  PcbDefaults().NetsLocked = false;
  EXPECT_TRUE(net->CanModify());
  EXPECT_FALSE(net->IsHandleHollow(0));
  // Checked with the lock off, so the refusal does not come from the lock.
  EXPECT_FALSE(net->CanChangeLayer());
  // No fixture tidies up here, so the changed lock setting is reset by hand.
  ResetPcbDefaults();
}

TEST(NetObj, SetReferenceRectRemembersTheEnds)
{
  RegisterCopperClasses();
  // This net runs from bottom left to top right, so its start is the top right corner. The current
  // ends begin equal to the reference ends, which means nothing has moved yet.
  auto net = CreateNetBetween({0, 100}, {100, 0});
  net->SetReferenceRect({0, 0, 100, 100});
  EXPECT_EQ(net->ReferenceStart, (TPoint{100, 0}));
  EXPECT_EQ(net->ReferenceEnd, (TPoint{0, 100}));
  EXPECT_EQ(net->CurrentStart, net->ReferenceStart);
  EXPECT_EQ(net->CurrentEnd, net->ReferenceEnd);
}

TEST(NetObj, PaintNetInColourRestoresTheViewsColour)
{
  TCopperFixture f;
  f.view->LayerColours[NetLayer] = 0x00123456;
  auto* net = static_cast<TNetObj*>(
      f.doc->AddObjectToPage(&f.page(), CreateNetBetween({100, 100}, {500, 100})));
  // Paints the net in the view's own colour first, so that the new colour seen below comes from
  // PaintNetInColour.
  f.Repaint();
  PaintNetInColour(*f.view, 0x000000FF, *net);
  // At ten units a pixel this is document point (300, 100), halfway along the net. The image is
  // read without another repaint.
  EXPECT_EQ(f.Image().pixel(30, 10), Rgb(0x000000FF)) << "drawn at once in the colour";
  EXPECT_EQ(f.view->LayerColours[NetLayer], 0x00123456);
}

// Drives the shared net tool with mouse events on a fresh view. The default tool is made current
// again in TearDown, which runs before the view in f is destroyed.
struct NetToolTest : ::testing::Test
{
  TCopperFixture f;
  TNetTool& tool = NetTool();
  void SetUp() override { TAfxTool::MakeCurrent(&tool); }
  void TearDown() override { TAfxTool::MakeCurrent(&DefaultTool()); }
  void Drag(TPoint from, TPoint to)
  {
    tool.MouseDown(f.view, mbLeft, 0, from.x, from.y);
    tool.MouseMove(f.view, 0, to.x, to.y);
    tool.MouseUp(f.view, mbLeft, 0, to.x, to.y);
  }
  std::vector<TNetObj*> Nets()
  {
    std::vector<TNetObj*> out;
    for (auto& o : f.page().Objects)
      if (auto* n = dynamic_cast<TNetObj*>(o.get())) out.push_back(n);
    return out;
  }
};

TEST_F(NetToolTest, DragDrawsANetAndOffersToUnlockTheNets)
{
  EXPECT_EQ(ToolHintText, NetStartHint);
  TMessageRecorder yes(mrYes);
  // The press, move and release are written out here, not sent through Drag, because the hint has
  // to be read between press and release.
  tool.MouseDown(f.view, mbLeft, 0, 500, 100);
  EXPECT_EQ(ToolHintText, NetEndHint);
  tool.MouseMove(f.view, 0, 100, 400);
  tool.MouseUp(f.view, mbLeft, 0, 100, 400);
  const auto nets = Nets();
  ASSERT_EQ(nets.size(), 1u);
  // Drawn from right to left, so the bounds are put in order and FlipX keeps the direction.
  EXPECT_EQ(nets[0]->Bounds, (TRect{100, 100, 500, 400}));
  EXPECT_TRUE(nets[0]->FlipX);
  EXPECT_FALSE(nets[0]->FlipY);
  EXPECT_EQ(nets[0]->GetHandlePoint(0), (TPoint{500, 100}));
  EXPECT_EQ(nets[0]->GetHandlePoint(1), (TPoint{100, 400}));
  // The defaults start with the nets locked, so finishing a net raises this question, and the
  // answer Yes lifts the lock.
  EXPECT_EQ(yes.messages, std::vector<std::string>{NetsLockedQuestion});
  EXPECT_FALSE(PcbDefaults().NetsLocked);
  EXPECT_EQ(f.view->Selection, (std::vector<TAfxDocumentObj*>{nets[0]}));
  EXPECT_EQ(GetUndoCaption(f.doc->UndoBuffer), "&Undo Net");
  EXPECT_EQ(ToolHintText, NetStartHint);
}

TEST_F(NetToolTest, ReleaseWherePressedMakesNothingButAFlatNetIsMade)
{
  TMessageRecorder no(mrNo);
  Drag({200, 200}, {200, 200});
  EXPECT_TRUE(Nets().empty());
  EXPECT_FALSE(f.doc->UndoBuffer.HasImage()) << "no undo step for nothing";
  // Just one dimension is zero here. A net is dropped when both ends meet, not when its bounds
  // have no area.
  Drag({200, 200}, {600, 200});
  ASSERT_EQ(Nets().size(), 1u);
  EXPECT_EQ(Nets()[0]->Bounds, (TRect{200, 200, 600, 200}));
  EXPECT_TRUE(PcbDefaults().NetsLocked) << "No keeps the nets locked";
}

TEST_F(NetToolTest, HiddenNetsAreOfferedAndChangesAreMarked)
{
  // A display service that starts with the nets hidden and counts the change notices.
  struct TDisplay : TNetDisplayService
  {
    bool shown = false;
    int changed = 0;
    bool ShowsNets(const TAfxDocumentView&) override { return shown; }
    void SetShowsNets(TAfxDocumentView&, bool on) override { shown = on; }
    void NetsChanged(TAfxDocument&) override { ++changed; }
  };
  auto owned = std::make_unique<TDisplay>();
  // Ownership passes to the installed service, so this pointer is good until the previous service
  // is put back at the end.
  TDisplay* display = owned.get();
  auto previous = InstallNetDisplayService(std::move(owned));
  {
    TMessageRecorder yes(mrYes);
    Drag({100, 100}, {300, 300});
    // The order matters: the user is asked to show the nets before being asked to unlock them.
    EXPECT_EQ(yes.messages, (std::vector<std::string>{NetsHiddenQuestion, NetsLockedQuestion}));
  }
  EXPECT_TRUE(display->shown);
  ASSERT_EQ(Nets().size(), 1u);
  Nets()[0]->SetBounds({100, 100, 400, 300}, f.view);
  // The count runs from the start of the test, so exactly one notice is allowed over both the
  // drawing and the reshaping.
  EXPECT_EQ(display->changed, 1) << "a reshaped net is marked for optimising";
  InstallNetDisplayService(std::move(previous));
}

} // namespace tsx
