// The group's record byte for byte, reading it back, the copy record, a resized group's record,
// and damaged records refused whole.
#include "drawing/groups/group_test_support.h"
#include "framework/stream/stream_primitives.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

// A group at (100, 200, 300, 400) with a child at (0, 0, 100, 50) on layer 14 and one at
// (100, 100, 200, 200) on layer 4.
std::unique_ptr<TAfxGroupObj> TwoChildGroup()
{
  auto g = MakeGroup({100, 200, 300, 400});
  AddChild(*g, {0, 0, 100, 50}, 14);
  AddChild(*g, {100, 100, 200, 200}, 4);
  // Brings the values that the group derives from its children up to date before the tests use it.
  g->UpdateFromChildren();
  return g;
}

Bytes Stored(TAfxDocumentObj& o)
{
  TMemoryStream s;
  // References are numbered within a streaming scope. Each call opens a new one, so storing the
  // same group twice gives the same indices and the bytes can be compared.
  TObjectStreamingScope scope;
  o.Store(s);
  return s.Bytes();
}

// Words are stored low byte first, so 0x2C, 0x01 is 300. A reference is padded to a multiple of
// four before a member's data: the first ends at offset 18 and takes two bytes, the second ends at
// 36 and takes none. In a flags word the low byte is the layer, 0x80 in the high byte marks the
// current form and 0x01 a member.
const Bytes TwoChildRecord = {
    0x34, 0xF8,                                     // class 0xF834
    0x64, 0x00, 0xC8, 0x00, 0x2C, 0x01, 0x90, 0x01, // bounds 100, 200, 300, 400
    0x12, 0x80,                                     // current form, layer 18
    0x02, 0x00,                                     // two children
    0x51, 0x14, 0x01, 0x00,                         // first child: class 5201, index 1
    0x00, 0x00,                                     // long padding at offset 18
    0x51, 0x14,                                     // its header
    0x00, 0x00, 0x00, 0x00, 0x64, 0x00, 0x32, 0x00, // relative bounds 0, 0, 100, 50
    0x0E, 0x81,                                     // current form, member, layer 14
    0x51, 0x14, 0x02, 0x00,                         // second child: index 2
    0x51, 0x14,                                     // no padding at offset 36
    0x64, 0x00, 0x64, 0x00, 0xC8, 0x00, 0xC8, 0x00, // 100, 100, 200, 200
    0x04, 0x81,                                     // member, layer 4
};

std::unique_ptr<TAfxGroupObj> ReadGroup(const Bytes& bytes)
{
  // Classes are found by the ids in the stream, so they have to be registered before anything is
  // read.
  RegisterGroupsForTest();
  TMemoryStream s(bytes);
  return ReadRootObject<TAfxGroupObj>(s);
}

TEST(GroupRecord, StoresItsChildrenAsOwnedReferences)
{
  auto g = TwoChildGroup();
  EXPECT_EQ(Stored(*g), TwoChildRecord);
}

TEST(GroupRecord, ReadsBackMembersRelativeInAFrameOfItsBounds)
{
  auto g = ReadGroup(TwoChildRecord);
  ASSERT_EQ(g->Children.size(), 2u);
  EXPECT_EQ(g->Bounds, (TRect{100, 200, 300, 400}));
  // The record has no field for the frame. It is worked out from the bounds on loading, 300 - 100
  // by 400 - 200, and that is why the members must be stored relative to a frame of exactly that
  // size.
  EXPECT_EQ(g->ReferenceSize(), (TPoint{200, 200})) << "the loaded bounds are the frame";
  EXPECT_EQ(g->Layer, AllLayers);
  // Line widths are not in the record either; a child read back has the default of 1, and the
  // group's minimum applies.
  EXPECT_EQ(g->MaxChildLineWidth, MinGroupLineWidth);
  const TRect rects[] = {{0, 0, 100, 50}, {100, 100, 200, 200}};
  const int layers[] = {14, 4};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    TAfxDocumentObj& c = *g->Children[i];
    EXPECT_TRUE(c.IsA(TTestChildObj::StaticClass()));
    EXPECT_EQ(c.Bounds, rects[i]);
    EXPECT_EQ(c.Layer, layers[i]);
    EXPECT_TRUE(c.GroupMember);
    EXPECT_EQ(c.Parent, g.get());
    EXPECT_EQ(c.Page, nullptr) << "a member has no page of its own";
  }
  EXPECT_EQ(Stored(*g), TwoChildRecord) << "written back unchanged";
}

TEST(GroupRecord, AMemberStoredWithoutItsFlagIsMarkedAsOneWhenRead)
{
  Bytes bytes = TwoChildRecord;
  // Offset 31 is the high byte of the first child's flags word, which was 0x81. Clearing the
  // member bit shows that the flag follows from being read inside a group, not from the stored
  // bit.
  bytes[31] = 0x80; // the first child's flags without the member bit
  auto g = ReadGroup(bytes);
  EXPECT_TRUE(g->Children[0]->GroupMember);
}

TEST(GroupRecord, NestedGroupsRoundTripThroughAPage)
{
  TDocFixture f;
  RegisterGroupsForTest();
  auto outer = MakeGroup({0, 0, 400, 200});
  auto inner = std::make_unique<TAfxGroupObj>();
  inner->CreateRect({200, 0, 400, 200});
  AddChild(*inner, {0, 0, 100, 100}, 8);
  AddChild(*outer, {0, 0, 100, 100}, 14);
  outer->AppendChild(std::move(inner));
  outer->UpdateFromChildren();
  f.doc->AddObjectToPage(&f.page(), std::move(outer));

  TMemoryStream s;
  {
    // The scope ends with the store, before the same stream is rewound and read.
    TObjectStreamingScope scope;
    f.page().Store(s);
  }
  s.SetPosition(0);
  auto page = ReadRootObject<TAfxDocumentPage>(s);
  ASSERT_EQ(page->Objects.size(), 1u);
  auto* back = dynamic_cast<TAfxGroupObj*>(page->Objects[0].get());
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->Children.size(), 2u);
  auto* innerBack = dynamic_cast<TAfxGroupObj*>(back->Children[1].get());
  ASSERT_NE(innerBack, nullptr);
  // The inner group's bounds stay relative to the outer one, just as a plain child's do, and its
  // Parent is the outer group that was read, not the one stored.
  EXPECT_EQ(innerBack->Bounds, (TRect{200, 0, 400, 200}));
  EXPECT_EQ(innerBack->Parent, back);
  ASSERT_EQ(innerBack->Children.size(), 1u);
  EXPECT_EQ(innerBack->Children[0]->Parent, innerBack);
}

TEST(GroupRecord, CopyRecordRoundTrips)
{
  auto g = TwoChildGroup();
  TMemoryStream s;
  {
    TObjectStreamingScope scope;
    g->StoreCopy(s);
  }
  // Copy record: bounds, layer word, five flag bytes; then the count and fresh references.
  const Bytes head = {0x64, 0x00, 0xC8, 0x00, 0x2C, 0x01, 0x90, 0x01, 0x12, 0x00, 0x00,
                      0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x51, 0x14, 0x01, 0x00};
  // Guards the next line, which would step past the end of a shorter record.
  ASSERT_GE(s.Bytes().size(), head.size());
  EXPECT_EQ(Bytes(s.Bytes().begin(), s.Bytes().begin() + long(head.size())), head);

  TDocFixture f;
  s.SetPosition(0);
  TAfxGroupObj back;
  {
    // Loading gets a scope of its own, since the references in the copy were numbered from 1
    // within the storing scope.
    TObjectStreamingScope scope;
    back.LoadCopy(s);
  }
  // Loading has to consume the copy exactly, or whatever followed it in a longer stream would be
  // read from the wrong place.
  EXPECT_EQ(s.Position(), s.Size());
  ASSERT_EQ(back.Children.size(), 2u);
  EXPECT_EQ(back.Children[1]->Bounds, (TRect{100, 100, 200, 200})) << "members are not offset";
  EXPECT_EQ(back.ReferenceSize(), (TPoint{200, 200}));
  EXPECT_EQ(back.Children[1]->Parent, &back);
}

TEST(GroupRecord, AResizedGroupStoresItsMembersInTheNewFrame)
{
  auto g = MakeGroup({0, 0, 200, 100});
  AddChild(*g, {0, 0, 100, 50});
  AddChild(*g, {100, 50, 200, 100});
  // Only the width doubles, so the members' horizontal edges double, 100 to 200 and 200 to 400,
  // and their heights stay. The frame follows the new size, which keeps stored members and bounds
  // in agreement.
  g->SetBounds({0, 0, 400, 100}, nullptr);
  EXPECT_EQ(g->ReferenceSize(), (TPoint{400, 100}));
  auto back = ReadGroup(Stored(*g));
  ASSERT_EQ(back->Children.size(), 2u);
  EXPECT_EQ(back->Children[0]->Bounds, (TRect{0, 0, 200, 50}));
  EXPECT_EQ(back->Children[1]->Bounds, (TRect{200, 50, 400, 100}));
  EXPECT_EQ(back->ReferenceSize(), (TPoint{400, 100}));
}

TEST(GroupRecord, AResizeStopsAtTheLargestFrameARecordHolds)
{
  auto g = MakeGroup({0, 0, 200, 100});
  AddChild(*g, {0, 0, 100, 50});
  AddChild(*g, {100, 50, 200, 100});
  // From -32600 to 200 is 32800 units, 33 more than the limit, so the left edge is held at 200 -
  // 32767 = -32567.
  g->SetBounds({-32600, 0, 200, 100}, nullptr);
  EXPECT_EQ(g->Bounds, (TRect{200 - 32767, 0, 200, 100})) << "the dragged edge stops";
  // One edge moves in each call, so it is clear which one must give way. With the top at -200, a
  // bottom of 32700 would make 32900 units, and it is held at -200 + 32767 = 32567.
  g->SetBounds({200 - 32767, -200, 200, 100}, nullptr);
  g->SetBounds({200 - 32767, -200, 200, 32700}, nullptr);
  EXPECT_EQ(g->Bounds, (TRect{200 - 32767, -200, 200, 32567})) << "the edge that stayed keeps";
  EXPECT_EQ(g->ReferenceSize(), (TPoint{32767, 32767}));
  auto back = ReadGroup(Stored(*g));
  EXPECT_EQ(back->Bounds, g->Bounds);
  EXPECT_EQ(back->Children[1]->Bounds, g->Children[1]->Bounds);
  EXPECT_EQ(Stored(*back), Stored(*g));
}

TEST(GroupRecord, DamagedRecordsAreRefused)
{
  RegisterGroupsForTest();
  const uint16_t pageId = uint16_t(StreamClassIdOf(TAfxDocumentPage::StaticClass()));
  // The group header and bounds, then what follows.
  const Bytes head(TwoChildRecord.begin(), TwoChildRecord.begin() + 12);
  auto with = [&](Bytes tail) {
    Bytes b = head;
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
  };
  const struct
  {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"a nil member", with({0x01, 0x00, 0xFF, 0xFF})},
      {"the group inside itself", with({0x01, 0x00, 0x34, 0xF8, 0x01, 0x00})},
      {"a member that is no drawable object",
       with({0x01, 0x00, uint8_t(pageId), uint8_t(pageId >> 8), 0x01, 0x00})},
      {"more members counted than stored", with({0x03, 0x00})},
      {"a count far beyond the record", with({0xFF, 0xFF, 0x51, 0x14})},
      {"a member owned twice",
       with({0x02, 0x00, 0x51, 0x14, 0x01, 0x00, 0x00, 0x00, 0x51, 0x14, 0,    0,
             0,    0,    10,   0,    10,   0,    0x0E, 0x81, 0x51, 0x14, 0x01, 0x00})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(ReadGroup(c.bytes), EAfxFileLoadFailed);
  }
  // Cuts run from just after the class header to one byte short of the full 48. The kind of
  // exception may depend on where the data ends, so any one is accepted.
  for (size_t n = 2; n < TwoChildRecord.size(); ++n) {
    SCOPED_TRACE("cut at " + std::to_string(n));
    EXPECT_ANY_THROW(ReadGroup(Bytes(TwoChildRecord.begin(), TwoChildRecord.begin() + long(n))));
  }
}

} // namespace
} // namespace tsx
