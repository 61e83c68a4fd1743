// Cut, Copy, Paste and Insert File as a user gives them: the Edit menu's shortcuts on the main
// window, within one document and between two, and what the system clipboard holds afterwards.
#include "shell_fixture.h"

#include "drawing/shapes/picture_obj.h"
#include "framework/app/clipboard_objects.h"
#include "framework/app/private_clipboard.h"
#include "framework/document/test_objects.h"
#include "framework/view/document_view.h"

#include <QClipboard>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>

namespace tsx {
namespace {

// Starts the program with the first of two saved documents open and its window active. The second
// stays on disk until a test opens it.
class ClipboardCommandsTest : public ShellFixture
{
protected:
  void SetUp() override
  {
    // Before the program's modules start: the test classes' registration resets the document
    // module, which the start then sets up with the program's own classes.
    RegisterTestClasses();
    ShellFixture::SetUp();
    firstPath = MakeDocument("first.zqz");
    secondPath = MakeDocument("second.zqz");
    TMainForm& f = Start({"-e"});
    f.OpenDocumentFile(firstPath);
    f.activateWindow();
    // Shortcuts fire only in the active window, so the key presses that the tests send would have
    // no effect before this wait succeeds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    first = ActiveDocument();
    ASSERT_NE(first, nullptr);
  }
  void TearDown() override
  {
    // The system clipboard is shared beyond a single test, so it is emptied here to keep one
    // test's copy from reaching the next.
    QGuiApplication::clipboard()->clear();
    ShellFixture::TearDown();
  }

  // The Edit menu's shortcuts, pressed on the main window; Paste follows the clipboard, so its
  // shortcut works without opening the menu first.
  void Press(Qt::Key key) { QTest::keyClick(form->windowHandle(), key, Qt::ControlModifier); }

  // A box and a link to it, both selected in the active view.
  std::pair<TAfxDocumentObj*, TTestLinkObj*> AddLinkedPair(TAfxDocument& doc)
  {
    auto box = std::make_unique<TAfxDocumentObj>();
    box->CreateRect({1000, 1000, 2000, 1500});
    // The box goes in before the link because the link needs the pointer this call returns. It
    // also fixes the page order the tests count on: on an empty page the box is object 0 and the
    // link object 1.
    TAfxDocumentObj* target = doc.AddObjectToPage(doc.FirstPage(), std::move(box));
    auto link = std::make_unique<TTestLinkObj>();
    link->CreateRect({3000, 1000, 4000, 1500});
    link->Target = target;
    auto* l = static_cast<TTestLinkObj*>(doc.AddObjectToPage(doc.FirstPage(), std::move(link)));
    TAfxDocumentView* view = ActiveDocumentView();
    // With false the object replaces the current selection and with true it joins it, so this
    // order leaves both selected.
    view->Select(target, false);
    view->Select(l, true);
    view->NotifySelectionChanged(); // the Edit commands follow the selection
    return {target, l};
  }

  // A snapshot in page order of pointers the page still owns. Pasted objects follow the existing
  // ones, so with two originals the copies are at 2 and 3. Take a new snapshot after a command
  // that adds or removes objects.
  static std::vector<TAfxDocumentObj*> Objects(TAfxDocument& doc)
  {
    std::vector<TAfxDocumentObj*> out;
    for (const auto& o : doc.FirstPage()->Objects)
      out.push_back(o.get());
    return out;
  }

  std::string firstPath, secondPath;
  // Borrowed from the program, which opened it; the fixture never deletes it.
  TAfxDocument* first = nullptr;
};

TEST_F(ClipboardCommandsTest, CopyAndPasteByKeyboardGiveLinkedCopiesOneSnapStepAway)
{
  auto [box, link] = AddLinkedPair(*first);
  TAfxDocumentView* view = ActiveDocumentView();
  // The grid is set before the copy because the paste offset is read straight after it: a spacing
  // of 500 in 5 divisions gives a step of 100 each way.
  view->GridSpacingX = view->GridSpacingY = 500;
  view->GridDivisionsX = view->GridDivisionsY = 5;
  Press(Qt::Key_C);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->hasFormat(PrivateClipboardMimeType)) << "our format is announced";
  EXPECT_TRUE(data->hasImage()) << "with a picture for other programs";
  const TPoint step = DocState().PasteOffset;
  EXPECT_EQ(step, TPoint(100, 100)) << "one snap step of the view";

  Press(Qt::Key_V);
  const auto objects = Objects(*first);
  ASSERT_EQ(objects.size(), 4u);
  auto* pastedLink = dynamic_cast<TTestLinkObj*>(objects[3]);
  ASSERT_NE(pastedLink, nullptr);
  // A link copied as it stands would still point to the original box, objects[0]. The paste has to
  // turn it to the new box.
  EXPECT_EQ(pastedLink->Target, objects[2]) << "the copy links to the copied box";
  // The box's left edge at 1000 comes out at 1100, and the link's at 3000 comes out at 3100.
  EXPECT_EQ(objects[2]->Bounds, OffsetRect(box->Bounds, step.x, step.y));
  EXPECT_EQ(objects[3]->Bounds, OffsetRect(link->Bounds, step.x, step.y));
  // The selection moves from the originals to the copies, in the order they were added.
  EXPECT_EQ(ActiveDocumentView()->Selection,
            (std::vector<TAfxDocumentObj*>{objects[2], objects[3]}));
  EXPECT_EQ(first->UndoBuffer.Caption, "Paste");

  Press(Qt::Key_Z);
  EXPECT_EQ(first->FirstPage()->Objects.size(), 2u) << "undo takes the paste back";
}

TEST_F(ClipboardCommandsTest, CopyingOnePictureOffersThePictureAndStillPastesTheObject)
{
  QImage bitmap(8, 4, QImage::Format_RGB32);
  bitmap.fill(Qt::blue);
  std::unique_ptr<TAfxDocumentObj> made = CreatePictureFromBitmap(bitmap);
  ASSERT_TRUE(made);
  made->CreateRect({1000, 1000, 1800, 1400});
  TAfxDocumentObj* picture = first->AddObjectToPage(first->FirstPage(), std::move(made));
  ActiveDocumentView()->Select(picture, false);
  ActiveDocumentView()->NotifySelectionChanged();
  Press(Qt::Key_C);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->hasFormat(PrivateClipboardMimeType)) << "the program's own format stays";
  ASSERT_TRUE(data->hasImage()) << "beside the picture itself";
  // The size must be the bitmap's own 8 by 4 pixels, not one taken from the object's 800 by 400
  // rectangle on the page.
  EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), bitmap.size());
  Press(Qt::Key_V);
  EXPECT_EQ(first->FirstPage()->Objects.size(), 2u) << "the paste makes a picture object";
  EXPECT_EQ(first->UndoBuffer.Caption, "Paste");
}

TEST_F(ClipboardCommandsTest, CutInOneDocumentPastesIntoAnotherWhereTheObjectsWere)
{
  auto [box, link] = AddLinkedPair(*first);
  // The rectangles are copied now because the cut takes both objects off the page, after which box
  // and link should no longer be followed.
  const TRect boxRect = box->Bounds, linkRect = link->Bounds;
  Press(Qt::Key_X);
  EXPECT_TRUE(first->FirstPage()->Objects.empty());
  EXPECT_EQ(first->UndoBuffer.Caption, "Cut");

  form->OpenDocumentFile(secondPath);
  TAfxDocument* second = ActiveDocument();
  ASSERT_NE(second, first);
  Press(Qt::Key_V);
  const auto objects = Objects(*second);
  ASSERT_EQ(objects.size(), 2u);
  // After a cut there is no snap step as there is after a copy: the box's left edge is at 1000
  // again, not 1100.
  EXPECT_EQ(objects[0]->Bounds, boxRect) << "Paste after Cut puts them back";
  EXPECT_EQ(objects[1]->Bounds, linkRect);
  auto* pastedLink = dynamic_cast<TTestLinkObj*>(objects[1]);
  ASSERT_NE(pastedLink, nullptr);
  // The link must point to the box in this document and not to the one cut from the first.
  EXPECT_EQ(pastedLink->Target, objects[0]);
  // Undo works on the active document, so this takes back the paste in the second and leaves the
  // cut in the first to be undone below.
  Press(Qt::Key_Z);
  EXPECT_TRUE(second->FirstPage()->Objects.empty());

  // Subwindows are listed in the order they were created, so the front one belongs to the document
  // opened in SetUp.
  form->MdiClient->setActiveSubWindow(form->MdiClient->subWindowList().front());
  ASSERT_EQ(ActiveDocument(), first);
  Press(Qt::Key_Z);
  EXPECT_EQ(first->FirstPage()->Objects.size(), 2u) << "undo of Cut gives the objects back";
}

TEST_F(ClipboardCommandsTest, InsertFileAddsTheFilesObjectsSelectedAsOneStepAndLeavesTheClipboard)
{
  // A file of a box and a link to it.
  const std::string insertPath = dir.filePath("parts.zqz").toStdString();
  {
    // Built and saved in a block of its own, so that this document is destroyed before the program
    // reads the file.
    std::unique_ptr<TAfxDocument> doc(TAfxDocument::CreateNew());
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    auto box = std::make_unique<TAfxDocumentObj>();
    box->CreateRect({500, 500, 900, 900});
    TAfxDocumentObj* target = doc->AddObjectToPage(doc->FirstPage(), std::move(box));
    auto link = std::make_unique<TTestLinkObj>();
    link->CreateRect({1000, 500, 1400, 900});
    link->Target = target;
    doc->AddObjectToPage(doc->FirstPage(), std::move(link));
    doc->SaveToFile(insertPath, "", false, 0, false);
  }
  FreeDeferredReleases();

  // The user's own copy, on both clipboards.
  auto [box, link] = AddLinkedPair(*first);
  // Replaces the selection of both objects with the link alone. The box is then copied only
  // because the link refers to it, which the last paste of this test relies on.
  ActiveDocumentView()->Select(link, false);
  ActiveDocumentView()->NotifySelectionChanged();
  Press(Qt::Key_C);
  // The bytes are copied out because the clipboard owns its QMimeData and may replace it, so a
  // pointer kept from here could not be relied on later.
  const QByteArray announced =
      QGuiApplication::clipboard()->mimeData()->data(PrivateClipboardMimeType);
  const TPoint offset = DocState().PasteOffset;

  first->InsertFile(insertPath);
  const auto objects = Objects(*first);
  ASSERT_EQ(objects.size(), 4u);
  // An inserted file keeps its own coordinates: the box stays at 500 and gets no paste offset.
  EXPECT_EQ(objects[2]->Bounds, TRect(500, 500, 900, 900)) << "where the file had it";
  auto* insertedLink = dynamic_cast<TTestLinkObj*>(objects[3]);
  ASSERT_NE(insertedLink, nullptr);
  EXPECT_EQ(insertedLink->Target, objects[2]);
  EXPECT_EQ(ActiveDocumentView()->Selection,
            (std::vector<TAfxDocumentObj*>{objects[2], objects[3]}));
  EXPECT_EQ(first->UndoBuffer.Caption, "Insert");
  // Were the flag still set, it would carry over into the Ctrl+V at the end of this test.
  EXPECT_FALSE(ClipboardCommandState().PasteIsInsert);

  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  EXPECT_EQ(data->data(PrivateClipboardMimeType), announced) << "the system clipboard is as it was";
  EXPECT_EQ(DocState().PasteOffset, offset);

  Press(Qt::Key_Z);
  EXPECT_EQ(first->FirstPage()->Objects.size(), 2u) << "one undo step takes the whole insert";
  // Pasting after the insert shows that the program's private copy has survived too, and not only
  // the bytes on the system clipboard.
  Press(Qt::Key_V);
  ASSERT_EQ(first->FirstPage()->Objects.size(), 4u) << "the link, and the box it links to";
  // The order is the reverse of the other pastes: the selected link comes first, at 2, and the box
  // it brought along follows at 3.
  auto* pastedLink = dynamic_cast<TTestLinkObj*>(first->FirstPage()->Objects[2].get());
  ASSERT_NE(pastedLink, nullptr) << "Paste still gives the user's copy";
  EXPECT_EQ(pastedLink->Target, first->FirstPage()->Objects[3].get());
}

} // namespace
} // namespace tsx
