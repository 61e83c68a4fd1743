/*
 * Checks what pasting from the system clipboard puts on the page: text becomes one object for each
 * line, a bitmap or metafile becomes a picture on layer 14. A test installs recording drawing
 * services, lets UpdateAcceptedPasteFormats decide again what can be pasted, fills the clipboard
 * and pastes through AfxApp or straight through the hook. It then looks at the page, the
 * selection, the undo buffer and the message boxes. The order matters: formats decided before the
 * services are in place would be those of the services before them.
 */
#include "hook_recorders.h"
#include "shell_fixture.h"

#include "framework/app/afx_hook.h"

#include "framework/app/afx_app.h"
#include "framework/app/private_clipboard.h"
#include "framework/document/test_objects.h"
#include "framework/view/document_view.h"
#include "shell/hook/user_hook.h"

#include <QClipboard>
#include <QMimeData>

#include <optional>
#include <string>
#include <vector>

namespace tsx {
namespace {

class UserHookPasteTest : public ShellFixture
{
protected:
  void SetUp() override
  {
    ShellFixture::SetUp();
    const std::string path = MakeDocument("board.zqz");
    Start({"-e"}).OpenDocumentFile(path);
    view = ActiveDocumentView();
    ASSERT_NE(view, nullptr);
    doc = view->GetDocument();
  }
  void TearDown() override
  {
    // The service scopes are locals of the tests and have ended by now, so the formats decided at
    // the end of this method no longer depend on a recorder.
    QGuiApplication::clipboard()->clear();
    ForgetChanges();
    ShellFixture::TearDown();
    // The drawing services of the next test decide again.
    UpdateAcceptedPasteFormats();
  }

  // The objects of the page in order, as the texts they hold.
  std::vector<std::string> Texts() const
  {
    // Objects of other kinds are passed over, so the result tells nothing about pictures on the
    // page.
    std::vector<std::string> texts;
    for (const auto& o : doc->FirstPage()->Objects)
      if (auto* t = dynamic_cast<THookTextObj*>(o.get())) texts.push_back(t->Text);
    return texts;
  }

  void PasteText(const QString& text)
  {
    QGuiApplication::clipboard()->setText(text);
    AfxApp.EditPaste();
  }

  // Lives in the fixture and so outlasts the drawing services that the tests create with it.
  TCallLog log;
  TAfxDocumentView* view = nullptr;
  TAfxDocument* doc = nullptr;
};

TEST_F(UserHookPasteTest, TextLinesBecomeTextObjects)
{
  TServiceScope<TRecordingDrawing> drawing(log);
  UpdateAcceptedPasteFormats();
  const QString longLine(300, 'x');
  QString fortyLines;
  for (int i = 0; i < 40; ++i)
    fortyLines += "line " + QString::number(i) + "\r\n";
  std::vector<std::string> first32;
  for (int i = 0; i < 32; ++i)
    first32.push_back("line " + std::to_string(i));

  // In the second case the character 0x7F parts "second" from "third" as a line break would, and
  // the tab before "second" leaves no trace in its text. The long line of 300 characters keeps its
  // first 255.
  const struct
  {
    const char* name;
    QString text;
    std::vector<std::string> objects;
  } cases[] = {
      {"one word", "word", {"word"}},
      {"empty lines make nothing",
       "first\r\n\r\n\n\tsecond\x7Fthird",
       {"first", "second", "third"}},
      {"at most 32 lines", fortyLines, first32},
      {"a long line is cut", longLine, {std::string(255, 'x')}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty page. The loop ends only because Delete takes the object off
    // the page's list.
    while (!doc->FirstPage()->Objects.empty())
      doc->FirstPage()->Objects.back()->Delete();
    PasteText(c.text);
    EXPECT_EQ(Texts(), c.objects);
    EXPECT_EQ(view->Selection.size(), c.objects.size()) << "every pasted object is selected";
    EXPECT_EQ(GetUndoCaption(doc->UndoBuffer), "&Undo Paste");
  }
}

TEST_F(UserHookPasteTest, LineBreaksAloneMakeNothingAndStoreNoUndo)
{
  TServiceScope<TRecordingDrawing> drawing(log);
  UpdateAcceptedPasteFormats();
  PasteText("\r\n\r\n\n");
  EXPECT_TRUE(doc->FirstPage()->Objects.empty());
  // The undo step must not be stored before it is known that some line makes an object; otherwise
  // Undo would offer to take back nothing.
  EXPECT_FALSE(doc->UndoBuffer.HasImage());
}

TEST_F(UserHookPasteTest, TextObjectsStackOneUnitApartFromTheInsertionPoint)
{
  TServiceScope<TRecordingDrawing> drawing(log);
  UpdateAcceptedPasteFormats();
  PasteText("one\ntwo\nthree");
  const auto& objects = doc->FirstPage()->Objects;
  ASSERT_EQ(objects.size(), 3u);
  // The window shows the desk around the page at its top left: the insertion point is the
  // page's corner, never a negative point.
  EXPECT_EQ(objects[0]->Bounds.TopLeft(), TPoint(0, 0));
  for (size_t i = 1; i < objects.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(objects[i]->Bounds.left, objects[0]->Bounds.left);
    EXPECT_EQ(objects[i]->Bounds.top, objects[i - 1]->Bounds.bottom + 1);
  }
  // Each text is 50 units high and the next starts one below it: 0 to 50, 51 to 101, 102 to 152.
  EXPECT_EQ(objects[2]->Bounds, TRect(0, 102, 50, 152)) << "sized to their text";
}

TEST_F(UserHookPasteTest, WithoutTextObjectsTextIsNotPasteable)
{
  // Drawing services that make no text and no pictures (the interface's own answers).
  struct TNoDrawingObjects : TDrawingServices
  {
    using Service = TDrawingServices;
  };
  // Held in an optional so that these services can be taken away in the middle of the test, before
  // the recording ones are installed, and not only at its end.
  std::optional<TServiceScope<TNoDrawingObjects>> none(std::in_place);
  UpdateAcceptedPasteFormats();
  QGuiApplication::clipboard()->setText("word");
  EXPECT_FALSE(ApplicationHook().CanPaste());
  // Called on the hook directly, past the question CanPaste answers, so PasteText itself has to
  // make nothing and store no undo.
  ApplicationHook().PasteText(view);
  EXPECT_TRUE(doc->FirstPage()->Objects.empty());
  EXPECT_FALSE(doc->UndoBuffer.HasImage());
  none.reset();

  TServiceScope<TRecordingDrawing> drawing(log);
  UpdateAcceptedPasteFormats();
  EXPECT_TRUE(ApplicationHook().CanPaste());
}

TEST_F(UserHookPasteTest, ABitmapBecomesTheOnlySelectedPictureOnTheGraphicDesignLayer)
{
  TServiceScope<TRecordingDrawing> drawing(log);
  UpdateAcceptedPasteFormats();
  TAfxDocumentObj* before =
      doc->AddObjectToPage(doc->FirstPage(), std::make_unique<THookTextObj>());
  // Selected beforehand, so that the test sees the paste replace the selection and not merely add
  // to it.
  view->Select(before, false);
  // With the layer showing there is nothing to ask, which the empty list of messages confirms
  // below.
  view->SetLayerVisible(14, true);
  QImage image(6, 4, QImage::Format_RGB32);
  image.fill(Qt::green);
  QGuiApplication::clipboard()->setImage(image);
  TMessageRecorder boxes;
  AfxApp.EditPaste();
  ASSERT_EQ(doc->FirstPage()->Objects.size(), 2u);
  auto* picture = dynamic_cast<THookPictureObj*>(doc->FirstPage()->Objects.back().get());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Source, "bitmap 6x4");
  EXPECT_EQ(picture->Layer, 14);
  EXPECT_EQ(view->Selection, std::vector<TAfxDocumentObj*>{picture});
  EXPECT_EQ(GetUndoCaption(doc->UndoBuffer), "&Undo Paste");
  EXPECT_TRUE(boxes.messages.empty()) << "the layer shows";
}

TEST_F(UserHookPasteTest, APictureOnAHiddenLayerOffersToShowIt)
{
  TServiceScope<TRecordingDrawing> drawing(log);
  UpdateAcceptedPasteFormats();
  const std::string question = "The picture has been placed automatically on the Graphic Design "
                               "layer which is currently hidden. Do you wish to display it now?";
  auto* data = new QMimeData;
  data->setData(MetafileMimeType, QByteArray(40, '\1'));
  // The clipboard takes ownership of the data, so it is not deleted here, and it serves both
  // rounds of the loop.
  QGuiApplication::clipboard()->setMimeData(data);
  for (const int16_t answer : {mrNo, mrYes}) {
    SCOPED_TRACE(answer);
    // Hidden again in each round, so the question comes up both times whatever the answer before
    // did.
    view->SetLayerVisible(14, false);
    TMessageRecorder boxes(answer);
    AfxApp.EditPaste();
    EXPECT_EQ(boxes.messages, std::vector<std::string>{question});
    EXPECT_EQ(view->IsLayerVisible(14), answer == mrYes);
  }
  // One picture from each round: answering No leaves the layer hidden but the picture stays
  // placed.
  ASSERT_EQ(doc->FirstPage()->Objects.size(), 2u);
  EXPECT_EQ(dynamic_cast<THookPictureObj&>(*doc->FirstPage()->Objects.back()).Source,
            "metafile of 40 bytes");
}

TEST_F(UserHookPasteTest, NoPictureObjectsNoPaste)
{
  TServiceScope<TRecordingDrawing> drawing(log);
  // Has to be set before the formats are decided, since the refusal in CanPaste rests on that
  // decision.
  drawing->makesPictures = false;
  UpdateAcceptedPasteFormats();
  QImage image(6, 4, QImage::Format_RGB32);
  image.fill(Qt::green);
  QGuiApplication::clipboard()->setImage(image);
  EXPECT_FALSE(ApplicationHook().CanPaste());
  ApplicationHook().PasteBitmap(view);
  EXPECT_TRUE(doc->FirstPage()->Objects.empty());
  EXPECT_FALSE(doc->UndoBuffer.HasImage());
}

} // namespace
} // namespace tsx
