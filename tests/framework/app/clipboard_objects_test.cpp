// The program's own store of copied objects: records in the process, links kept, pastes made
// fresh each time and moved by the paste offset, damaged records refused before anything changes.
#include "framework/app/clipboard_objects.h"

#include "framework/document/document_page.h"
#include "framework/document/test_objects.h"
#include "framework/stream/stream_primitives.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tsx {
namespace {

// The paste offset for one test.
struct TPasteOffsetScope
{
  // Taken by the member initializer, which runs before the constructor body overwrites the global
  // offset.
  TPoint previous = DocState().PasteOffset;
  explicit TPasteOffsetScope(TPoint p) { DocState().PasteOffset = p; }
  ~TPasteOffsetScope() { DocState().PasteOffset = previous; }
};

// The pointers follow the page's order and do not own anything, so comparing two such lists checks
// both identity and order.
std::vector<TAfxDocumentObj*> PageObjects(TAfxDocumentPage& page)
{
  std::vector<TAfxDocumentObj*> out;
  for (const auto& o : page.Objects)
    out.push_back(o.get());
  return out;
}

// Two pastes from one copy must be independent of each other and of the originals, while layer and
// lock state come through unchanged.
TEST(PrivateClipboardStore, EveryPasteMakesFreshObjectsMovedByThePasteOffset)
{
  TDocFixture f;
  TAfxDocumentObj* a = f.Add({100, 100, 200, 150}, 3);
  TAfxDocumentObj* b = f.Add({300, 100, 400, 150}, 5);
  a->Locked = true;
  TAfxClipboard clipboard;
  CopyObjectsToClipboard(clipboard, {a, b});
  ASSERT_EQ(clipboard.Objects.size(), 2u);
  // Each paste adds this offset to the recorded rectangle, so 100 becomes 191 and 200 becomes 291.
  TPasteOffsetScope offset({91, 91});

  const auto first = clipboard.PasteFromClipboard(*f.doc, nullptr);
  const auto second = clipboard.PasteFromClipboard(*f.doc, nullptr);
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 2u);
  // Two originals and two pastes of two objects each make six.
  EXPECT_EQ(f.page().Objects.size(), 6u);
  EXPECT_EQ(first[0]->Bounds, TRect(191, 191, 291, 241));
  EXPECT_EQ(first[1]->Bounds, TRect(391, 191, 491, 241));
  // The offset does not add up over repeated pastes, since each starts again from the record and
  // not from the previous copy.
  EXPECT_EQ(second[0]->Bounds, first[0]->Bounds) << "the second set lands on the first";
  EXPECT_NE(second[0], first[0]);
  EXPECT_EQ(first[0]->Layer, 3);
  EXPECT_TRUE(first[0]->Locked);
  EXPECT_EQ(first[1]->Layer, 5);
  EXPECT_EQ(first[0]->Document, f.doc);
  EXPECT_EQ(first[0]->Page, &f.page());
  EXPECT_EQ(a->Bounds, TRect(100, 100, 200, 150)) << "the copied objects stay as they were";
  // The entry's pointer is overwritten by each paste, so it cannot be used to find the copies of
  // an earlier one.
  EXPECT_EQ(clipboard.Objects[0]->PastedCopy, second[0]) << "entries name the latest paste";
  EXPECT_EQ(clipboard.Objects[1]->PastedCopy, second[1]);
  EXPECT_TRUE(f.doc->JunctionsOutOfDate);
}

TEST(PrivateClipboardStore, LinksAndOwnedChildrenArriveInTheOtherDocument)
{
  TAfxClipboard clipboard;
  {
    // The fixture lives only in this block. After it no pointer into the source document may be
    // followed, so the paste has to work from the recorded data.
    TDocFixture source;
    auto* box = source.Add<TTestBoxObj>({0, 0, 100, 100});
    auto child = std::make_unique<TAfxDocumentObj>();
    child->CreateRect({10, 10, 20, 20});
    // The child is not added to the page itself, so its membership, document and page are set by
    // hand before the box takes ownership.
    child->GroupMember = true;
    child->Document = source.doc;
    child->Page = &source.page();
    box->Child = std::move(child);
    auto* target = source.Add({500, 500, 600, 600});
    auto* link = source.Add<TTestLinkObj>({200, 0, 300, 100});
    link->Target = target;
    auto* linkToChild = source.Add<TTestLinkObj>({200, 200, 300, 300});
    // This target has no place of its own in the copied list. The link can be resolved only
    // through the box that owns the child.
    linkToChild->Target = box->Child.get();
    // The link comes first: its target is met through the link before its own entry.
    CopyObjectsToClipboard(clipboard, {link, box, target, linkToChild});
  } // the source document closes: the store keeps its copies
  TDocFixture f;
  TPasteOffsetScope offset({5, 5});
  const auto pasted = clipboard.PasteFromClipboard(*f.doc, nullptr);
  // Four, not five: the owned child arrives inside its box and is not returned as a separate
  // object.
  ASSERT_EQ(pasted.size(), 4u);
  auto* link = dynamic_cast<TTestLinkObj*>(pasted[0]);
  auto* box = dynamic_cast<TTestBoxObj*>(pasted[1]);
  auto* linkToChild = dynamic_cast<TTestLinkObj*>(pasted[3]);
  ASSERT_TRUE(link && box && box->Child && linkToChild);
  EXPECT_EQ(link->Target, pasted[2]) << "the link names the pasted copy, not the original";
  EXPECT_EQ(linkToChild->Target, box->Child.get());
  // Only the box moves by 5. The child's rectangle stays at 10, 10, 20, 20 although its owner now
  // starts at 5, 5.
  EXPECT_EQ(box->Child->Bounds, TRect(10, 10, 20, 20)) << "a group member keeps its rectangle";
  EXPECT_EQ(box->Bounds, TRect(5, 5, 105, 105));
  EXPECT_EQ(box->Child->Document, f.doc);
  EXPECT_EQ(box->Child->Page, &f.page());
  // The page was empty before the paste, so its whole content must be the returned objects, in the
  // same order.
  EXPECT_EQ(PageObjects(f.page()), pasted);
}

TEST(PrivateClipboardStore, AnObjectThatACopiedOneLinksToTravelsWithIt)
{
  TDocFixture f;
  TAfxDocumentObj* target = f.Add({0, 0, 10, 10});
  auto* link = f.Add<TTestLinkObj>({20, 0, 30, 10});
  link->Target = target;
  f.Add({40, 0, 50, 10}); // not linked, not copied
  TAfxClipboard clipboard;
  CopyObjectsToClipboard(clipboard, {link});
  // Only the link was asked for, but its target is taken along as a second entry. Without it the
  // pasted link would have nothing in the store to name.
  ASSERT_EQ(clipboard.Objects.size(), 2u);
  const auto pasted = clipboard.PasteFromClipboard(*f.doc, nullptr);
  ASSERT_EQ(pasted.size(), 2u);
  // The target follows the link that brought it in, hence index 1.
  EXPECT_EQ(static_cast<TTestLinkObj*>(pasted[0])->Target, pasted[1]);
  EXPECT_EQ(pasted[1]->Bounds, target->Bounds);
}

TEST(PrivateClipboardStore, AnObjectListedTwiceIsCopiedOnce)
{
  TDocFixture f;
  TAfxDocumentObj* a = f.Add({0, 0, 10, 10});
  TAfxClipboard clipboard;
  // The repeated pointer and the null are both passed over, which leaves one entry.
  CopyObjectsToClipboard(clipboard, {a, a, nullptr});
  EXPECT_EQ(clipboard.Objects.size(), 1u);
  EXPECT_EQ(clipboard.PasteFromClipboard(*f.doc, nullptr).size(), 1u);
}

TEST(PrivateClipboardStore, ADamagedRecordChangesNothing)
{
  TDocFixture f;
  // Two objects give a count that can be falsified in both directions, to 9 and to 1.
  f.Add({0, 0, 10, 10});
  f.Add({20, 0, 30, 10});
  const auto original = PageObjects(f.page());
  TAfxClipboard clean;
  CopyObjectsToClipboard(clean, original);
  // The page header: class word, empty name and origin, then the object count.
  clean.Stream.SetPosition(0);
  // The reads move the stream position, so they must follow the order in which the header was
  // written.
  EXPECT_EQ(ReadStreamWord(clean.Stream), StreamClassIdOf(TAfxDocumentPage::StaticClass()));
  EXPECT_EQ(ReadCompactString(clean.Stream, 255), "");
  EXPECT_EQ(ReadStreamPoint(clean.Stream), TPoint(0, 0));
  // Noted after the header and before the count is read. The count is a two-byte word, so the
  // first object's class word begins at CountAt + 2.
  const size_t CountAt = size_t(clean.Stream.Position());
  EXPECT_EQ(ReadStreamWord(clean.Stream), 2) << "the record counts the copied objects";
  const struct
  {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
  } cases[] = {
      {"cut short", [](std::vector<uint8_t>& b) { b.resize(b.size() - 3); }},
      {"count above the records", [CountAt](std::vector<uint8_t>& b) { b[CountAt] = 9; }},
      {"count below the entries", [CountAt](std::vector<uint8_t>& b) { b[CountAt] = 1; }},
      {"unknown object class", [CountAt](std::vector<uint8_t>& b) { b[CountAt + 2] = 0x77; }},
      {"not a page", [](std::vector<uint8_t>& b) { b[0] = 0x77; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case copies afresh, because the damage is written straight into the store's own bytes.
    TAfxClipboard clipboard;
    CopyObjectsToClipboard(clipboard, original);
    c.damage(clipboard.Stream.Bytes());
    EXPECT_THROW(clipboard.PasteFromClipboard(*f.doc, nullptr), ETsxError);
    // The same pointers in the same order show that no half-read object was added and no original
    // was replaced.
    EXPECT_EQ(PageObjects(f.page()), original);
    // The streaming mark has to be cleared on the way out of the exception too, or it would still
    // stand after the failed paste.
    EXPECT_FALSE(DocState().ClipboardStreaming);
  }
}

TEST(PrivateClipboardStore, ACopyThatFailsLeavesTheStoreEmpty)
{
  RegisterFailingClass();
  TDocFixture f;
  TAfxDocumentObj* a = f.Add({0, 0, 10, 10});
  auto* bad = f.Add<TTestFailingObj>({0, 0, 10, 10});
  TAfxClipboard clipboard;
  // The store is filled first, so that finding it empty later proves the failed copy dropped the
  // earlier content and did not keep it or half of the new.
  CopyObjectsToClipboard(clipboard, {a});
  EXPECT_THROW(CopyObjectsToClipboard(clipboard, {a, bad}), ETsxError);
  EXPECT_FALSE(clipboard.HasClipboardObjects());
  EXPECT_FALSE(DocState().ClipboardStreaming);
  // Pasting from an empty store is no error: it returns an empty list and does not throw.
  EXPECT_TRUE(clipboard.PasteFromClipboard(*f.doc, nullptr).empty());
}

} // namespace
} // namespace tsx
