/*
 * Runs the default New, Paste, Select All, Clear Selection and Undo commands through a hook and
 * checks what they do to the active view, the document list and the messages shown. For Paste the
 * recording hook stands at the end of the path: the command looks at the system clipboard, picks
 * one accepted format and calls the matching hook method, which only notes the call. Clipboard,
 * document state, window handlers and accepted formats are shared by the whole process. Small
 * scope objects therefore put handlers and formats back when they end, and the paste tests clear
 * the clipboard behind them.
 */
#include "framework/app/default_commands.h"

#include "framework/app/afx_hook.h"
#include "framework/app/command_busy.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/private_clipboard.h"
#include "framework/view/view_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tsx {
namespace {

// A hook that records which paste its commands chose.
class TPasteRecorder : public TAfxHook
{
public:
  // The overrides do not call the base class, so a recorded paste leaves the document as it was.
  std::vector<std::string> calls;
  void PasteText(TAfxDocumentView*) override { calls.push_back("text"); }
  void PasteBitmap(TAfxDocumentView*) override { calls.push_back("bitmap"); }
  void PasteMetafile(TAfxDocumentView*) override { calls.push_back("metafile"); }
};

// One document window as far as the commands can tell.
class TOneDocumentWindow
{
public:
  TOneDocumentWindow()
  {
    // Setting an empty set is the way to get hold of the current one. A copy with just the window
    // count replaced is then installed, so the other handlers keep working.
    previous_ = SetMainWindowHandlers({});
    TMainWindowHandlers handlers = previous_;
    handlers.DocumentWindowCount = [] { return 1; };
    SetMainWindowHandlers(handlers);
  }
  ~TOneDocumentWindow() { SetMainWindowHandlers(previous_); }

private:
  TMainWindowHandlers previous_;
};

// The accepted foreign formats for the test's lifetime.
class TAcceptedFormats
{
public:
  // The call installs the new formats and returns the old ones, which is why it can sit in the
  // initializer of the member that restores them.
  explicit TAcceptedFormats(TForeignFormats f) : previous_(SetAcceptedForeignFormats(f)) {}
  ~TAcceptedFormats() { SetAcceptedForeignFormats(previous_); }

private:
  TForeignFormats previous_;
};

// An object on every layer that shows only on one of them.
class TShowsOnOneLayer : public TAfxDocumentObj
{
public:
  int shownOn = 0;
  // The answer ignores the object's own layer. An object placed on AllLayers can therefore still
  // be hidden when only other layers are visible.
  bool IsOnLayer(TAfxDocumentView*, int layer) override { return layer == shownOn; }
};

// The caller gets a raw pointer that must go to the clipboard's setMimeData, which takes ownership
// of it.
QMimeData* ClipboardData(bool text, bool bitmap, bool metafile)
{
  auto* data = new QMimeData;
  if (text) data->setText("words");
  if (bitmap) {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    data->setImageData(image);
  }
  if (metafile) data->setData(MetafileMimeType, QByteArray("\xD7\xCD\xC6\x9A", 4));
  return data;
}

// The order of preference is text, bitmap, metafile, and a format that is offered but not accepted
// is skipped. With text and bitmap offered and only pictures accepted, the bitmap is pasted.
TEST(DefaultEditPaste, TakesTheFirstAcceptedFormatTheClipboardOffers)
{
  TViewFixture f;
  f.view->Activate();
  TPasteRecorder hook;
  const struct
  {
    const char* name;
    bool text, bitmap, metafile;
    TForeignFormats accepted;
    std::vector<std::string> calls;
    std::vector<std::string> messages;
  } cases[] = {
      {"text only", true, false, false, AllForeignFormats, {"text"}, {}},
      {"text wins over pictures", true, true, true, AllForeignFormats, {"text"}, {}},
      {"bitmap wins over metafile", false, true, true, AllForeignFormats, {"bitmap"}, {}},
      {"metafile", false, false, true, AllForeignFormats, {"metafile"}, {}},
      {"text not accepted", true, true, false, ffBitmap | ffMetafile, {"bitmap"}, {}},
      {"nothing accepted", true, false, false, ffBitmap, {}, {"No objects available to paste"}},
      {"empty clipboard",
       false,
       false,
       false,
       AllForeignFormats,
       {},
       {"No objects available to paste"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives for one round of the loop, so each case starts again from the formats that were set
    // before the test.
    TAcceptedFormats accepted(c.accepted);
    QGuiApplication::clipboard()->setMimeData(ClipboardData(c.text, c.bitmap, c.metafile));
    // The hook is shared by all the cases, unlike the message recorder, which is new each time.
    hook.calls.clear();
    TMessageRecorder box;
    DefaultEditPaste(hook);
    EXPECT_EQ(hook.calls, c.calls);
    EXPECT_EQ(box.messages, c.messages);
  }
  QGuiApplication::clipboard()->clear();
}

TEST(DefaultEditPaste, DoesNothingWithoutAnActiveView)
{
  TPasteRecorder hook;
  // With no view to paste into the command stays silent even though text is on offer. The message
  // about nothing to paste needs an active view.
  DocState().ActiveView = nullptr;
  QGuiApplication::clipboard()->setText("words");
  TMessageRecorder box;
  DefaultEditPaste(hook);
  EXPECT_TRUE(hook.calls.empty());
  EXPECT_TRUE(box.messages.empty());
  QGuiApplication::clipboard()->clear();
}

TEST(ClipboardOffersPasteableFormat, CountsOnlyAcceptedFormats)
{
  QGuiApplication::clipboard()->setText("words");
  {
    TAcceptedFormats accepted(AllForeignFormats);
    EXPECT_TRUE(ClipboardOffersPasteableFormat());
  }
  {
    TAcceptedFormats accepted(ffBitmap | ffMetafile);
    EXPECT_FALSE(ClipboardOffersPasteableFormat()) << "text that no object can hold";
  }
  QGuiApplication::clipboard()->clear();
}

TEST(DefaultEditSelectAll, SelectsWhatShowsOnVisibleLayers)
{
  TViewFixture f;
  f.view->Activate();
  // All layers are hidden first so that layer 3 is the only one that can let an object into the
  // selection.
  f.view->LayerVisible.fill(false);
  f.view->LayerVisible[3] = true;
  TAfxDocumentObj* visible = f.Add({0, 0, 10, 10}, 3);
  f.Add({20, 0, 30, 10}, 4);
  auto* everywhere = f.Add<TShowsOnOneLayer>({40, 0, 50, 10}, AllLayers);
  everywhere->shownOn = 3;
  // On AllLayers as well, but it shows only on hidden layer 4, so it must stay out. A test of the
  // layer number alone would let it in.
  f.Add<TShowsOnOneLayer>({60, 0, 70, 10}, AllLayers)->shownOn = 4;
  TAfxHook hook;
  DefaultEditSelectAll(hook);
  EXPECT_EQ(f.view->Selection, (std::vector<TAfxDocumentObj*>{visible, everywhere}))
      << "hidden layers keep their objects out, also those on every layer";
  ASSERT_FALSE(f.view->Notified.empty());
  // The view is told whether anything is selected and how many objects: true and 2 here, false and
  // 0 after clearing.
  EXPECT_EQ(f.view->Notified.back(), (std::pair<bool, size_t>{true, 2}));

  DefaultEditClearSelection(hook);
  EXPECT_TRUE(f.view->Selection.empty());
  EXPECT_EQ(f.view->Notified.back(), (std::pair<bool, size_t>{false, 0}));
}

TEST(DefaultEditUndo, UndoesOnlyWithADocumentWindow)
{
  TViewFixture f;
  f.view->Activate();
  f.Add({0, 0, 10, 10});
  // The stored state holds one object. The second is added afterwards, so a working undo brings
  // the page back from two to one.
  ASSERT_TRUE(StoreUndo(f.doc, "Add"));
  f.Add({20, 20, 30, 30});
  TAfxHook hook;
  DefaultEditUndo(hook);
  EXPECT_EQ(f.doc->FirstPage()->Objects.size(), 2u) << "no document window: nothing happens";
  TOneDocumentWindow window;
  DefaultEditUndo(hook);
  EXPECT_EQ(f.doc->FirstPage()->Objects.size(), 1u);
  FreeDeferredReleases();
}

TEST(DefaultFileNew, MakesAnActiveDocumentWithPageAndView)
{
  RegisterTestClasses();
  TAfxHook hook;
  // The document list is shared by the process, so the checks compare with this count and do not
  // assume an empty list.
  const size_t before = DocState().DocumentList.size();
  {
    // While this scope holds the busy mark, New returns without making anything. The mark falls
    // when the block ends, which is checked before the real run.
    TCommandBusyScope busy;
    DefaultFileNew(hook);
    EXPECT_EQ(DocState().DocumentList.size(), before) << "nothing while another New runs";
  }
  EXPECT_FALSE(IsCommandBusy());
  DefaultFileNew(hook);
  ASSERT_EQ(DocState().DocumentList.size(), before + 1);
  EXPECT_FALSE(IsCommandBusy()) << "the busy mark is cleared again";
  TAfxDocument* doc = DocState().DocumentList.back();
  ASSERT_NE(doc->FirstPage(), nullptr);
  ASSERT_EQ(doc->Views.size(), 1u);
  EXPECT_EQ(ActiveDocumentView(), doc->Views.front());
  EXPECT_EQ(doc->Views.front()->GetPage(), doc->FirstPage());
  // Releasing the document's only view also takes the document off the list, so the test leaves
  // the list as it found it.
  doc->Views.front()->Release();
  EXPECT_EQ(DocState().DocumentList.size(), before);
}

TEST(DefaultFileNew, ReportsAFailureAndLeavesNoDocument)
{
  RegisterTestClasses();
  // The page class is put in the view's place, so New fails at the view. Whatever it has made by
  // then must be gone again from the list.
  const TDocumentClasses saved = GetDocumentClasses();
  // A view class that makes no view.
  SetDocumentClasses(
      {saved.document, saved.page, &TAfxDocumentPage::StaticClass(), saved.formControl});
  TAfxHook hook;
  const size_t before = DocState().DocumentList.size();
  TMessageRecorder box;
  DefaultFileNew(hook);
  // Put back before the checks, so the tests that follow get the proper view class whatever the
  // checks find.
  SetDocumentClasses(saved);
  EXPECT_EQ(box.messages, std::vector<std::string>{"Unable to create new document"});
  EXPECT_EQ(DocState().DocumentList.size(), before);
  EXPECT_FALSE(IsCommandBusy());
}

} // namespace
} // namespace tsx
