/*
 * Checks objects, pages and documents in memory: the flags word, bounds and layer changes, copies,
 * deletion, hit order, view captions, titles and the question on closing. Most tests take a
 * document with one page from TDocFixture, add objects and look at the resulting state. Modified
 * is cleared just before a step whose marking is tested, since earlier steps may have set it.
 * PasteOffset and ActiveView in DocState are shared between tests and are reset by the tests that
 * set them.
 */
#include "framework/document/test_objects.h"
#include "framework/view/document_view.h"

#include <gtest/gtest.h>

namespace tsx {

TEST(DocumentObject, FlagsWordOfTheCurrentForm)
{
  TAfxDocumentObj o;
  o.CreateRect({0, 0, 1, 1});
  o.Layer = 15;
  o.Locked = true;
  o.FlipX = true;
  o.QuarterTurns = 2;
  EXPECT_EQ(o.FlagsWord(), 0xA60F);
}

// Corners are put in order before the comparison, so {10, 20, 0, 0} equals the present {0, 0, 10,
// 20}. 40000 is held at 32767; cut to 16 bits it would become -25536.
TEST(DocumentObject, SetBoundsOnlyMarksRealChanges)
{
  TDocFixture f;
  auto* o = f.Add({0, 0, 10, 20});
  f.doc->Modified = false;
  o->SetBounds({10, 20, 0, 0}, nullptr);
  EXPECT_FALSE(f.doc->Modified) << "the same rectangle in reverse corner order is no change";
  o->SetBounds({0, 0, 40000, 5}, nullptr);
  EXPECT_TRUE(f.doc->Modified);
  EXPECT_EQ(o->Bounds, (TRect{0, 0, 32767, 5})) << "clamped, never wrapped";

  auto* member = f.Add({0, 0, 1, 1});
  member->GroupMember = true;
  f.doc->Modified = false;
  member->SetBounds({3, 3, 4, 4}, nullptr);
  member->SetLayer(9);
  EXPECT_EQ(member->Bounds, (TRect{3, 3, 4, 4}));
  EXPECT_EQ(member->Layer, 9);
  EXPECT_FALSE(f.doc->Modified) << "a group member leaves marking to its group";
}

// The offset is added on loading: 10 + 100 gives 110 and 10 - 50 gives -40. A group member ignores
// it and keeps its stored place.
TEST(DocumentObject, PastedCopyMovesUnlessGroupMember)
{
  DocState().PasteOffset = {100, -50};
  for (bool member : {false, true}) {
    TAfxDocumentObj o;
    o.CreateRect({10, 10, 20, 20});
    o.GroupMember = member;
    TMemoryStream s;
    o.StoreCopy(s);
    EXPECT_EQ(s.Size(), 8 + 2 + 5);
    // Writing leaves the position at the end, so the stream is rewound before reading.
    s.SetPosition(0);
    TAfxDocumentObj back;
    back.LoadCopy(s);
    EXPECT_EQ(back.Bounds, member ? TRect(10, 10, 20, 20) : TRect(110, -40, 120, -30));
  }
  DocState().PasteOffset = {};
}

TEST(DocumentObject, DeleteLeavesThePageAndTheSelection)
{
  TDocFixture f;
  auto* a = f.Add({0, 0, 1, 1});
  auto* b = f.Add({2, 2, 3, 3});
  TAfxDocumentView view;
  // The view is not attached to the document, so ActiveView is the link this test sets up for
  // Delete. It is cleared at the end because the view lives on the stack.
  DocState().ActiveView = &view;
  view.Select(a, false);
  a->Delete();
  EXPECT_TRUE(view.Selection.empty());
  ASSERT_EQ(f.page().Objects.size(), 1u);
  EXPECT_EQ(f.page().Objects[0].get(), b);
  DocState().ActiveView = nullptr;
}

// With AllLayers the search runs from high layers to low. With a single layer it also meets
// objects that are on all layers, and the later one in the page's order wins. The width 1 moves
// the right edge from 100 to 101, which itself is outside.
TEST(DocumentPage, ObjectAtSearchesHighLayersFirstAndHonoursTheFilter)
{
  TDocFixture f;
  auto* low = f.Add({0, 0, 100, 100}, 4);
  auto* high = f.Add({0, 0, 100, 100}, 15);
  auto* everywhere = f.Add({200, 0, 300, 100}, AllLayers);
  auto* top = f.Add({200, 0, 300, 100}, 8);
  TAfxDocumentView view;
  view.LayerVisible.fill(true);
  EXPECT_EQ(f.page().ObjectAt(&view, {50, 50}, AllLayers), high);
  EXPECT_EQ(f.page().ObjectAt(&view, {50, 50}, 4), low);
  EXPECT_EQ(f.page().ObjectAt(&view, {50, 50}, 8), nullptr);
  EXPECT_EQ(f.page().ObjectAt(&view, {250, 50}, AllLayers), everywhere)
      << "an object on every layer is met on layer 17 first";
  EXPECT_EQ(f.page().ObjectAt(&view, {250, 50}, 8), top) << "drawn last wins within a layer";
  view.LayerVisible[15] = false;
  EXPECT_EQ(f.page().ObjectAt(&view, {50, 50}, AllLayers), low);
  EXPECT_EQ(f.page().ObjectAt(&view, {100, 50}, AllLayers), low)
      << "hit width widens the rectangle";
  EXPECT_EQ(f.page().ObjectAt(&view, {101, 50}, AllLayers), nullptr) << "right edge excluded";
}

TEST(Document, ViewCaptionsCountTheViews)
{
  TDocFixture f;
  f.doc->FileName = "/home/user/Board.zqz";
  auto* v1 = new TAfxDocumentView;
  auto* v2 = new TAfxDocumentView;
  f.doc->AttachView(v1);
  EXPECT_EQ(v1->Caption, "Board.zqz");
  f.doc->AttachView(v2);
  EXPECT_EQ(v1->Caption, "Board.zqz 1:2");
  EXPECT_EQ(v2->Caption, "Board.zqz 2:2");
  v2->Release();
  EXPECT_EQ(v1->Caption, "Board.zqz");
  // The last view takes the document with it.
  TAfxDocument* doc = f.doc;
  // The fixture gets a fresh document because releasing v1 destroys the old one. After that doc is
  // just compared with the list, never followed.
  f.doc = TAfxDocument::CreateNew();
  v1->Release();
  EXPECT_EQ(std::count(DocState().DocumentList.begin(), DocState().DocumentList.end(), doc), 0);
}

TEST(Document, TitlesAndCloseQuestion)
{
  TDocFixture f;
  EXPECT_EQ(f.doc->GetDisplayTitle(), "Untitled");
  f.doc->DisplayTitle = "Default";
  EXPECT_EQ(f.doc->GetDisplayTitle(), "Default");
  EXPECT_EQ(f.doc->GetFileTitle(), "Untitled");
  EXPECT_TRUE(f.doc->CanClose());
  f.doc->SetModified();
  {
    TMessageRecorder answer(mrCancel);
    EXPECT_FALSE(f.doc->CanClose());
    ASSERT_EQ(answer.messages.size(), 1u);
    EXPECT_EQ(answer.messages[0],
              "File 'Default' has been modified but not saved. Do you wish to save it now?");
  }
  {
    TMessageRecorder answer(mrNo);
    EXPECT_TRUE(f.doc->CanClose());
  }
  {
    // Yes tries to save, and CanClose then goes by whether the document is still modified.
    TMessageRecorder answer(mrYes);
    EXPECT_FALSE(f.doc->CanClose()) << "no file name and no save dialog: still modified";
  }
}

TEST(Document, NewDocumentDefaults)
{
  TDocFixture f;
  EXPECT_TRUE(f.doc->PageFitsPrinter);
  EXPECT_EQ(f.doc->DocumentFlag3, 1);
  EXPECT_EQ(f.doc->PageSize, (TPoint{210 * 36, 297 * 36})) << "fitted to the printer page";
  EXPECT_EQ(DocState().LastCreatedDocument, f.doc);
  // An empty page gives an empty rectangle, but that is not joined into the later union: the top
  // comes out as 10, where starting from zeros would give 0.
  EXPECT_EQ(f.doc->GetPageObjectsBounds(), TRect());
  f.Add({10, 10, 20, 20});
  f.Add({-5, 15, 0, 40});
  EXPECT_EQ(f.doc->GetPageObjectsBounds(), (TRect{-5, 10, 20, 40}));
}

} // namespace tsx
