/*
 * Checks how object references go out to a stream and come back: a first reference carries class,
 * index and the full record, a later one only class and index. A TObjectStreamingScope holds the
 * tables that number the objects met, so the direct writes and link reads are made while one is
 * open, and several tests watch those tables as objects die or scopes nest. Whole pages are stored
 * and read again to see that links land on the object the page owns. The last part feeds
 * hand-built damaged pages to the reader and queries the class registry.
 */
#include "framework/document/test_objects.h"

#include <gtest/gtest.h>

namespace tsx {

using Bytes = std::vector<uint8_t>;

class ObjectReferences : public testing::Test
{
protected:
  // Reading finds a class by its id, so the test classes are registered before each test. The call
  // repeats within a run and has to tolerate that.
  void SetUp() override { RegisterTestClasses(); }
};

// A null reference is a single word with no index after it, so a reader must test for 0xFFFF
// before it goes on to an index.
TEST_F(ObjectReferences, NilIsTheWordMinusOne)
{
  TMemoryStream s;
  TObjectStreamingScope scope;
  WriteStreamObject(s, nullptr);
  EXPECT_EQ(s.Bytes(), (Bytes{0xFF, 0xFF}));
}

// The first write takes 16 bytes: 4 for class and index, 2 for the record's header, 8 for the rect
// and 2 for the flags. The second finds the object in the open scope's tables and adds just the
// 4-byte reference.
TEST_F(ObjectReferences, SecondReferenceIsClassAndIndexOnly)
{
  TAfxDocumentObj obj;
  obj.CreateRect({1, 2, 3, 4});
  TMemoryStream s;
  {
    TObjectStreamingScope scope;
    WriteStreamObject(s, &obj);
    const int64_t first = s.Size();
    WriteStreamObject(s, &obj);
    EXPECT_EQ(s.Size() - first, 4);
  }
  // 1C FC 01 00, padding to 6 (4 mod 4 = 0: none), header 1C FC, rect, flags, then 1C FC 01 00.
  const Bytes expected = {0x1C, 0xFC, 0x01, 0x00, 0x1C, 0xFC, 1,    0,    2,    0,
                          3,    0,    4,    0,    0x00, 0x80, 0x1C, 0xFC, 0x01, 0x00};
  EXPECT_EQ(s.Bytes(), expected);
}

// The target is added first, so the page list writes its record and both links go out as
// back-references to it.
TEST_F(ObjectReferences, SharedLinkReadsBackAsOneObject)
{
  TDocFixture f;
  auto* target = f.Add({0, 0, 10, 10});
  auto* a = f.Add<TTestLinkObj>({20, 0, 30, 10});
  auto* b = f.Add<TTestLinkObj>({40, 0, 50, 10});
  a->Target = target;
  b->Target = target;
  TMemoryStream s;
  {
    // One scope spans the whole store, because an index means something only within the tables
    // that gave it.
    TObjectStreamingScope scope;
    f.page().Store(s);
  }
  s.SetPosition(0);
  auto page = ReadRootObject<TAfxDocumentPage>(s);
  ASSERT_EQ(page->Objects.size(), 3u);
  auto* ra = dynamic_cast<TTestLinkObj*>(page->Objects[1].get());
  auto* rb = dynamic_cast<TTestLinkObj*>(page->Objects[2].get());
  ASSERT_TRUE(ra && rb);
  EXPECT_EQ(ra->Target, page->Objects[0].get());
  EXPECT_EQ(rb->Target, page->Objects[0].get());
  // The page is destroyed first, so that anything its teardown defers is freed by the next call
  // and not left for a later test.
  page.reset();
  FreeDeferredReleases();
}

// An object freed during a save can leave its address to a new object; the new one must be
// written whole, not as a back-reference to the freed one.
TEST_F(ObjectReferences, AFreedObjectsAddressIsNeverWrittenAsABackReference)
{
  // Placement new into one buffer gives both objects the same address for certain, which the heap
  // would do only by chance. In return each destructor has to be called by hand.
  alignas(TTestLinkObj) unsigned char storage[sizeof(TTestLinkObj)];
  TMemoryStream s;
  TObjectStreamingScope scope;
  auto* first = new (storage) TTestLinkObj;
  first->CreateRect({1, 2, 3, 4});
  WriteStreamObject(s, first);
  // Runs while the scope is open: nothing else between the two objects can tell the tables to drop
  // this address.
  first->~TTestLinkObj();

  auto* second = new (storage) TTestLinkObj;
  second->CreateRect({5, 6, 7, 8});
  EXPECT_FALSE(IsStreamObjectKnown(second));
  const int64_t before = s.Size();
  WriteStreamObject(s, second);
  EXPECT_GT(s.Size() - before, 4) << "written with its record, as a new object";
  second->~TTestLinkObj();
}

// A bracket opened inside another (a clipboard read while a document saves) numbers its objects
// from the start, and the outer bracket's back-references still hold once it ends.
TEST_F(ObjectReferences, ANestedBracketHasTablesOfItsOwn)
{
  TAfxDocumentObj outer, inner;
  outer.CreateRect({1, 2, 3, 4});
  inner.CreateRect({5, 6, 7, 8});
  TMemoryStream s;
  TObjectStreamingScope scope;
  WriteStreamObject(s, &outer);
  {
    TObjectStreamingScope nested;
    EXPECT_FALSE(IsStreamObjectKnown(&outer)) << "the outer bracket's objects are not reachable";
    // Both scopes give index 1 of the same class, so in one shared stream the two references would
    // read alike.
    TMemoryStream n;
    WriteStreamObject(n, &inner);
    EXPECT_EQ(StreamObjectIndex(&inner, false), 1) << "numbered from the start";
  }
  EXPECT_TRUE(IsStreamObjectKnown(&outer));
  EXPECT_FALSE(IsStreamObjectKnown(&inner)) << "nothing of the nested bracket stays";
  const int64_t before = s.Size();
  WriteStreamObject(s, &outer);
  EXPECT_EQ(s.Size() - before, 4) << "a back-reference to the first object";
}

// An object met by an outer bracket and freed inside a nested one is forgotten by both.
TEST_F(ObjectReferences, AnObjectFreedInsideANestedBracketIsForgottenOutside)
{
  alignas(TTestLinkObj) unsigned char storage[sizeof(TTestLinkObj)];
  TMemoryStream s;
  TObjectStreamingScope scope;
  auto* first = new (storage) TTestLinkObj;
  first->CreateRect({1, 2, 3, 4});
  WriteStreamObject(s, first);
  {
    TObjectStreamingScope nested;
    // The outer scope met this object, yet it dies while the nested one is in force, so forgetting
    // has to reach past the innermost tables.
    first->~TTestLinkObj();
  }
  auto* second = new (storage) TTestLinkObj;
  second->CreateRect({5, 6, 7, 8});
  EXPECT_FALSE(IsStreamObjectKnown(second));
  second->~TTestLinkObj();
}

// An object met by both brackets is numbered afresh inside the nested one and gets its outer
// number back when that ends; freed inside, it is forgotten by both.
TEST_F(ObjectReferences, AnObjectMetByBothBracketsKeepsItsOuterNumber)
{
  // In the outer scope a becomes 1 and b becomes 2. Writing only b inside the nested scope makes
  // it 1 there, so a mix-up of the two tables would show.
  TAfxDocumentObj a, b;
  a.CreateRect({1, 2, 3, 4});
  b.CreateRect({5, 6, 7, 8});
  TMemoryStream s;
  TObjectStreamingScope scope;
  WriteStreamObject(s, &a);
  WriteStreamObject(s, &b);
  {
    TObjectStreamingScope nested;
    TMemoryStream n;
    WriteStreamObject(n, &b);
    EXPECT_EQ(StreamObjectIndex(&b, false), 1) << "numbered from the start inside";
    EXPECT_FALSE(IsStreamObjectKnown(&a));
  }
  EXPECT_EQ(StreamObjectIndex(&b, false), 2) << "the outer number comes back";
  // The way from index to object has to be restored along with the way from object to index.
  EXPECT_EQ(StreamObjectAt(TAfxDocumentObj::StaticClass(), 2), &b);

  alignas(TTestLinkObj) unsigned char storage[sizeof(TTestLinkObj)];
  auto* first = new (storage) TTestLinkObj;
  first->CreateRect({1, 2, 3, 4});
  WriteStreamObject(s, first);
  // Noted while the object lives, so that the old number can still be looked up after its
  // destructor has run.
  const int outerIndex = StreamObjectIndex(first, false);
  {
    TObjectStreamingScope nested;
    TMemoryStream n;
    WriteStreamObject(n, first);
    first->~TTestLinkObj();
  }
  EXPECT_EQ(StreamObjectAt(TTestLinkObj::StaticClass(), outerIndex), nullptr)
      << "no back-reference reaches the freed object";
  auto* second = new (storage) TTestLinkObj;
  second->CreateRect({5, 6, 7, 8});
  EXPECT_FALSE(IsStreamObjectKnown(second)) << "its address names no object met";
  second->~TTestLinkObj();
}

TEST_F(ObjectReferences, LinkWrittenBeforeItsOwnerResolvesToTheOwnedObject)
{
  // The link comes first in the list, so the linked object's full record travels with the link
  // and the page list's own reference is the back-reference.
  TDocFixture f;
  // The order of the Add calls is the order of the list: the link gets position 0 and its target
  // position 1.
  auto* a = f.Add<TTestLinkObj>({20, 0, 30, 10});
  auto* target = f.Add({0, 0, 10, 10});
  a->Target = target;
  TMemoryStream s;
  {
    TObjectStreamingScope scope;
    f.page().Store(s);
  }
  s.SetPosition(0);
  auto page = ReadRootObject<TAfxDocumentPage>(s);
  ASSERT_EQ(page->Objects.size(), 2u);
  EXPECT_EQ(static_cast<TTestLinkObj*>(page->Objects[0].get())->Target, page->Objects[1].get());
  page.reset();
  FreeDeferredReleases();
}

// Two full records go out, the second through the copy call, then a short reference. The last one
// leads back to the first record only if the copy leaves the object's own number alone.
TEST_F(ObjectReferences, FreshCopyIsAnIndependentObject)
{
  TAfxDocumentObj obj;
  obj.CreateRect({5, 5, 6, 6});
  TMemoryStream s;
  {
    TObjectStreamingScope scope;
    WriteStreamObject(s, &obj);
    WriteStreamObjectCopy(s, &obj);
    WriteStreamObject(s, &obj); // back-reference to the first index
  }
  s.SetPosition(0);
  TObjectStreamingScope scope;
  auto first = ReadOwnedStreamObject<TAfxDocumentObj>(s);
  // Reads must follow the order of the writes, and the true argument goes with the record written
  // as a copy.
  auto copy = ReadOwnedStreamObject<TAfxDocumentObj>(s, true);
  // A link is a plain pointer: first keeps the ownership.
  TAfxDocumentObj* again = ReadStreamLink<TAfxDocumentObj>(s);
  EXPECT_NE(first.get(), copy.get());
  EXPECT_EQ(copy->Bounds, first->Bounds);
  EXPECT_EQ(again, first.get());
}

// Damaged object graphs: each must be refused, with every object made on the way freed (the
// sanitizer build checks for leaks).
TEST_F(ObjectReferences, DamagedGraphsAreRefused)
{
  // Pads by the position mod 4, then writes the class id, the way a record starts. At position 2
  // that means two filler bytes.
  auto header = [](TMemoryStream& s, uint16_t id) {
    WriteLongPadding(s);
    WriteStreamWord(s, id);
  };
  // In the flags word 0x8000 marks the one-word form, and the low bits hold the layer, here 0.
  auto objectBody = [](TMemoryStream& s) {
    WriteStreamRect(s, {0, 0, 1, 1});
    WriteStreamWord(s, 0x8000);
  };
  // A root page has no class and index in front, so a stream starts right with this header. The
  // count is only a claim: nothing here ties it to the number of objects a case writes afterwards.
  auto pageHead = [&](TMemoryStream& s, uint16_t count) {
    header(s, 64538);
    WriteCompactString(s, "");
    WriteStreamPoint(s, {0, 0});
    WriteStreamWord(s, count);
  };
  struct Case
  {
    const char* name;
    std::function<void(TMemoryStream&)> build;
  };
  const Case cases[] = {
      {"same object owned twice by the page",
       [&](TMemoryStream& s) {
         pageHead(s, 2);
         WriteStreamWord(s, 64540);
         WriteStreamWord(s, 1);
         header(s, 64540);
         objectBody(s);
         // The same class and index again with no record after them, so this entry names the
         // object the page already owns. Two owners would free it twice.
         WriteStreamWord(s, 64540);
         WriteStreamWord(s, 1);
       }},
      {"box owning itself",
       [&](TMemoryStream& s) {
         pageHead(s, 1);
         WriteStreamWord(s, TestBoxId);
         WriteStreamWord(s, 1);
         header(s, TestBoxId);
         objectBody(s);
         WriteStreamWord(s, TestBoxId); // child: back-reference to the box itself
         WriteStreamWord(s, 1);
       }},
      {"link to an object nothing owns",
       [&](TMemoryStream& s) {
         // The page lists one object, the link. The linked object's record travels with it, but no
         // list takes that object, so nothing would free it.
         pageHead(s, 1);
         WriteStreamWord(s, TestLinkId);
         WriteStreamWord(s, 1);
         header(s, TestLinkId);
         objectBody(s);
         WriteStreamWord(s, 64540);
         WriteStreamWord(s, 1);
         header(s, 64540);
         objectBody(s);
       }},
      {"page list naming a page",
       [&](TMemoryStream& s) {
         pageHead(s, 1);
         WriteStreamWord(s, 64538);
         WriteStreamWord(s, 2);
         pageHead(s, 0);
       }},
      {"reference naming one class, record another",
       [&](TMemoryStream& s) {
         // The reference promises TestLinkId while the header after it says 64538. Going by the
         // reference alone would treat a page as a link object.
         pageHead(s, 1);
         WriteStreamWord(s, TestLinkId);
         WriteStreamWord(s, 1);
         header(s, 64538);
         WriteCompactString(s, "");
         WriteStreamPoint(s, {0, 0});
         WriteStreamWord(s, 0);
       }},
      {"layer out of range",
       [&](TMemoryStream& s) {
         // The flags word is 0x8013: the high bit selects the one-word form and the low bits give
         // layer 19.
         pageHead(s, 1);
         WriteStreamWord(s, 64540);
         WriteStreamWord(s, 1);
         header(s, 64540);
         WriteStreamRect(s, {0, 0, 1, 1});
         WriteStreamWord(s, 0x8000 | 19);
       }},
      {"old flags form with a wild layer",
       [&](TMemoryStream& s) {
         // Without the high bit the word is the layer itself, here 0x1234 or 4660, and five single
         // bytes follow it.
         pageHead(s, 1);
         WriteStreamWord(s, 64540);
         WriteStreamWord(s, 1);
         header(s, 64540);
         WriteStreamRect(s, {0, 0, 1, 1});
         WriteStreamWord(s, 0x1234);
         for (int i = 0; i < 5; ++i)
           WriteStreamByte(s, 0);
       }},
      {"old flags form with five quarter turns",
       [&](TMemoryStream& s) {
         // The layer is an ordinary 3 here, so the refusal has to come from the third flag byte,
         // the 5.
         pageHead(s, 1);
         WriteStreamWord(s, 64540);
         WriteStreamWord(s, 1);
         header(s, 64540);
         WriteStreamRect(s, {0, 0, 1, 1});
         WriteStreamWord(s, 3);
         const uint8_t flags[] = {0, 0, 5, 0, 0};
         for (uint8_t b : flags)
           WriteStreamByte(s, b);
       }},
      {"object count beyond the data", [&](TMemoryStream& s) { pageHead(s, 60000); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TMemoryStream s;
    c.build(s);
    s.SetPosition(0);
    EXPECT_THROW(ReadRootObject<TAfxDocumentPage>(s), ETsxError);
    FreeDeferredReleases();
  }
}

// The reader has to stop at the reference itself: no record follows it in this stream.
TEST_F(ObjectReferences, UnknownClassIsTheSilentAbort)
{
  TMemoryStream s;
  WriteStreamWord(s, 4321);
  WriteStreamWord(s, 1);
  s.SetPosition(0);
  TObjectStreamingScope scope;
  EXPECT_THROW(ReadStreamLink<TAfxDocumentObj>(s), EAbort);
}

// The two lookups fail differently: an id without a class gives null, a class without an id gives
// -1.
TEST_F(ObjectReferences, RegistryLookups)
{
  EXPECT_EQ(StreamClassIdOf(TAfxDocumentObj::StaticClass()), 64540);
  EXPECT_EQ(StreamClassById(64537), &TAfxDocument::StaticClass());
  EXPECT_EQ(StreamClassById(12), nullptr);
  EXPECT_EQ(StreamClassIdOf(TAfxPersistent::StaticClass()), -1);
}

} // namespace tsx
