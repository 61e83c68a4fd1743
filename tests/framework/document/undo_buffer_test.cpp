/*
 * Checks undo, redo and the routing snapshot by comparing the page's contents before and after.
 * StoreUndo is called before a change and keeps an image of the page as it then is; PerformUndo
 * replaces the page with one read from that image and keeps the replaced state, so calling it
 * again is redo. The snapshot is taken from the undo image and so depends on StoreUndo having run.
 * Pages are replaced as whole objects, so a pointer to a page or its objects must be fetched again
 * after each step.
 */
#include "framework/document/test_objects.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {
// Reads the first page afresh on each call, in object order, so it stays usable after undo has put
// another page there.
std::vector<TRect> BoundsOf(TAfxDocument* doc)
{
  std::vector<TRect> r;
  for (auto& o : doc->FirstPage()->Objects)
    r.push_back(o->Bounds);
  return r;
}
} // namespace

TEST(UndoBuffer, UndoAndRedoSwapThePage)
{
  TDocFixture f;
  f.Add({0, 0, 10, 10});
  TAfxUndoBuffer& undo = f.doc->UndoBuffer;
  EXPECT_EQ(GetUndoCaption(undo), "Can't Undo");
  EXPECT_FALSE(CanUndo(undo));

  ASSERT_TRUE(StoreUndo(f.doc, "Add Pad"));
  f.Add({20, 20, 30, 30});
  ASSERT_TRUE(StoreUndo(f.doc, "Move"));
  f.page().Objects[0]->Bounds = {5, 5, 15, 15};
  EXPECT_EQ(GetUndoCaption(undo), "&Undo Move") << "only the last command can be undone";

  TAfxDocumentPage* before = f.doc->FirstPage();
  ASSERT_TRUE(PerformUndo(undo));
  // The old pointer is only compared, never followed, because the page it names has been replaced.
  EXPECT_NE(f.doc->FirstPage(), before);
  EXPECT_EQ(BoundsOf(f.doc), (std::vector<TRect>{{0, 0, 10, 10}, {20, 20, 30, 30}}));
  EXPECT_EQ(GetUndoCaption(undo), "Redo (&u) Move");
  EXPECT_TRUE(f.doc->Modified);
  for (auto& o : f.doc->FirstPage()->Objects) {
    EXPECT_EQ(o->Document, f.doc);
    EXPECT_EQ(o->Page, f.doc->FirstPage());
  }

  // The same call now works as redo and brings back the moved rectangle; the caption then offers
  // undo again.
  ASSERT_TRUE(PerformUndo(undo));
  EXPECT_EQ(BoundsOf(f.doc), (std::vector<TRect>{{5, 5, 15, 15}, {20, 20, 30, 30}}));
  EXPECT_EQ(GetUndoCaption(undo), "&Undo Move");
}

// The pages that undo and redo replace are freed at the next idle moment; an object that owns
// another must not leave its child pointing at the freed page (the sanitizer build sees it).
TEST(UndoBuffer, ReplacedPagesLeaveNoOwnedObjectLinkedToThem)
{
  RegisterTestClasses();
  TDocFixture f;
  auto* box = f.Add<TTestBoxObj>({0, 0, 10, 10});
  box->Child = std::make_unique<TTestLinkObj>();
  box->Child->CreateRect({2, 2, 4, 4});
  // The child is held by the box and is not in the page's list, so the test sets its document and
  // page links by hand.
  box->Child->Document = f.doc;
  box->Child->Page = &f.page();
  ASSERT_TRUE(StoreUndo(f.doc, "Move"));
  ASSERT_TRUE(PerformUndo(f.doc->UndoBuffer));
  ASSERT_TRUE(PerformUndo(f.doc->UndoBuffer));
  // Frees the replaced pages now instead of at idle time, so a link still pointing at one of them
  // would be dangling in the checks below.
  FreeDeferredReleases();

  auto* restored = dynamic_cast<TTestBoxObj*>(f.page().Objects.at(0).get());
  ASSERT_TRUE(restored && restored->Child);
  EXPECT_EQ(restored->Child->Page, &f.page()) << "the child read back belongs to the new page";
  EXPECT_EQ(f.page().Objects.size(), 1u);
}

TEST(UndoBuffer, DisabledUndoKeepsNothing)
{
  TDocFixture f;
  f.doc->UndoEnabled = false;
  for (int i = 0; i < 3; ++i)
    StoreUndo(f.doc, "Delete");
  EXPECT_EQ(GetUndoCaption(f.doc->UndoBuffer), "Can't Undo");
}

TEST(UndoBuffer, SnapshotFollowsTheUndoImage)
{
  TDocFixture f;
  f.Add({0, 0, 10, 10});
  StoreSnapshot(f.doc);
  EXPECT_FALSE(HasSnapshot(f.doc->SnapshotBuffer)) << "no undo image, no snapshot";

  StoreUndo(f.doc, "Auto Route");
  // The snapshot copies the state from before the routing, so it does not contain the object added
  // next.
  StoreSnapshot(f.doc);
  EXPECT_TRUE(HasSnapshot(f.doc->SnapshotBuffer));
  f.Add({50, 50, 60, 60}); // the routed tracks
  // Restoring stores an undo image of its own first, which is why the caption names the removal
  // and the undo below brings the tracks back.
  ASSERT_TRUE(RestoreSnapshot(f.doc->SnapshotBuffer, true));
  EXPECT_EQ(BoundsOf(f.doc), (std::vector<TRect>{{0, 0, 10, 10}}));
  EXPECT_EQ(GetUndoCaption(f.doc->UndoBuffer), "&Undo Remove Track Routing");
  EXPECT_TRUE(HasSnapshot(f.doc->SnapshotBuffer)) << "the snapshot stays for another removal";
  ASSERT_TRUE(PerformUndo(f.doc->UndoBuffer));
  EXPECT_EQ(BoundsOf(f.doc), (std::vector<TRect>{{0, 0, 10, 10}, {50, 50, 60, 60}}));

  f.doc->UndoBuffer.Image.reset();
  StoreSnapshot(f.doc);
  EXPECT_FALSE(HasSnapshot(f.doc->SnapshotBuffer)) << "an earlier snapshot is cleared";
}

TEST(UndoBuffer, AnImageThatCannotBeStoredIsReported)
{
  TDocFixture f;
  RegisterFailingClass();
  TMessageRecorder messages(mrOk);
  f.Add<TTestFailingObj>({0, 0, 1, 1});
  EXPECT_FALSE(StoreUndo(f.doc, "Rotate"));
  EXPECT_EQ(GetUndoCaption(f.doc->UndoBuffer), "Can't Undo");
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_NE(messages.messages[0].find("Rotate"), std::string::npos);
}

TEST(UndoBuffer, AFailedRestoreLeavesTheDocumentAsItWas)
{
  TDocFixture f;
  TMessageRecorder messages;
  f.Add({0, 0, 10, 10});
  StoreUndo(f.doc, "Move");
  f.page().Objects[0]->Bounds = {1, 1, 2, 2};
  auto& bytes = f.doc->UndoBuffer.Image->Bytes();
  // With its last three bytes gone the image runs out while the page is being read. The copy on
  // the next line is made after the cut, so the later comparison expects the damaged image to be
  // kept unchanged.
  bytes.resize(bytes.size() - 3); // a damaged image
  const auto imageBefore = bytes;
  TAfxDocumentPage* page = f.doc->FirstPage();
  // Lowered so that a failed restore which marked the document as changed would show.
  f.doc->Modified = false;
  EXPECT_FALSE(PerformUndo(f.doc->UndoBuffer));
  EXPECT_EQ(f.doc->FirstPage(), page);
  EXPECT_EQ(BoundsOf(f.doc), (std::vector<TRect>{{1, 1, 2, 2}}));
  EXPECT_EQ(f.doc->UndoBuffer.Image->Bytes(), imageBefore);
  EXPECT_FALSE(f.doc->UndoBuffer.Redo);
  EXPECT_FALSE(f.doc->Modified);
  EXPECT_EQ(messages.messages.size(), 1u);
}

} // namespace tsx
