// The Edit commands on the active view: Cut, Copy, Paste of the program's own objects, Delete,
// the z-order commands and Lock, each with its undo caption.
#include "framework/app/afx_hook.h"
#include "framework/app/clipboard_objects.h"
#include "framework/app/default_commands.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/private_clipboard.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/view_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tsx {
namespace {

// A hook whose commands are the framework's defaults and which notes what they ask of it.
class TEditHook : public TAfxHook
{
public:
  // Kept in call order, so a test can check the sequence as well as the calls themselves.
  std::vector<std::string> calls;
  void ObjectsInserted(TAfxDocument*) override { calls.push_back("ObjectsInserted"); }
  void CommandsChanged() override { calls.push_back("CommandsChanged"); }
  void NumberPastedSymbols(const std::vector<TAfxDocumentObj*>& pasted) override
  {
    // The count goes into the text, which lets one string show both that the call came and how
    // many objects it was given.
    calls.push_back("NumberPastedSymbols " + std::to_string(pasted.size()));
  }
  void PasteBitmap(TAfxDocumentView*) override { calls.push_back("PasteBitmap"); }
  void PasteText(TAfxDocumentView*) override { calls.push_back("PasteText"); }
};

// The fixture's view active, one document window as far as the commands can tell, and the
// recording hook installed as the application's (a hook installs itself when made).
struct TEditFixture : TViewFixture
{
  // Made after the base fixture and before the constructor body, so it is already the
  // application's hook when the view is activated.
  TEditHook hook;
  TMainWindowHandlers previousHandlers;
  TEditFixture()
  {
    view->Activate();
    previousHandlers = SetMainWindowHandlers({});
    TMainWindowHandlers handlers = previousHandlers;
    handlers.DocumentWindowCount = [] { return 1; };
    SetMainWindowHandlers(handlers);
    // One division of 100 makes the snap step 100, so a copy taken with this grid is pasted 100 to
    // the right and 100 down.
    view->GridSpacingX = view->GridSpacingY = 100;
    view->GridDivisionsX = view->GridDivisionsY = 1;
  }
  ~TEditFixture()
  {
    SetMainWindowHandlers(previousHandlers);
    QGuiApplication::clipboard()->clear();
  }
  // The null call empties the selection and the others add to it, so the selection keeps the order
  // of the list. An empty list leaves nothing selected.
  void SelectOnly(std::initializer_list<TAfxDocumentObj*> objects)
  {
    view->Select(nullptr, false);
    for (TAfxDocumentObj* o : objects)
      view->Select(o, true);
  }
  // The list follows the page's z-order, with the backmost object first and the frontmost last.
  std::vector<TAfxDocumentObj*> Objects()
  {
    std::vector<TAfxDocumentObj*> out;
    for (const auto& o : page().Objects)
      out.push_back(o.get());
    return out;
  }
};

// The step is spacing divided by divisions, rounded: 914 / 10 = 91.4 gives 91, 1000 / 3 gives 333
// and 5 / 2 = 2.5 gives 3. Zero divisions count as one, so the whole spacing is used and nothing
// is divided by zero.
TEST(DefaultEditCopy, SetsThePasteOffsetToOneSnapStep)
{
  TEditFixture f;
  TAfxDocumentObj* a = f.Add({0, 0, 10, 10});
  f.SelectOnly({a});
  const struct
  {
    const char* name;
    int16_t spacing, divisions;
    TPoint offset;
  } cases[] = {
      {"ten subdivisions", 914, 10, {91, 91}}, {"one subdivision", 914, 1, {914, 914}},
      {"no subdivisions", 914, 0, {914, 914}}, {"rounded to nearest", 1000, 3, {333, 333}},
      {"halves away from zero", 5, 2, {3, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.view->GridSpacingX = f.view->GridSpacingY = c.spacing;
    f.view->GridDivisionsX = f.view->GridDivisionsY = c.divisions;
    // The offset is fixed at the time of the copy, so the new grid takes effect only through this
    // call.
    DefaultEditCopy(f.hook);
    EXPECT_EQ(DocState().PasteOffset.x, c.offset.x);
    EXPECT_EQ(DocState().PasteOffset.y, c.offset.y);
  }
}

TEST(DefaultEditCopy, AnnouncesTheProgramsFormatWithAPictureAndKeepsTheObjects)
{
  TEditFixture f;
  TAfxDocumentObj* a = f.Add({0, 0, 100, 100});
  f.SelectOnly({a});
  // Text is placed first so that its absence afterwards shows the copy replaced the clipboard's
  // content and did not add to it.
  QGuiApplication::clipboard()->setText("before");
  DefaultEditCopy(f.hook);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->hasFormat(PrivateClipboardMimeType));
  EXPECT_TRUE(data->hasImage()) << "other programs can paste a picture";
  // Having the image format is only a promise. Asking for the data makes sure a real picture comes
  // out.
  EXPECT_FALSE(qvariant_cast<QImage>(data->imageData()).isNull()) << "drawn when asked for";
  EXPECT_FALSE(data->hasText()) << "the copy replaces what was there";
  EXPECT_TRUE(ClipboardOffersPrivateFormat());
  EXPECT_EQ(AfxClipboard().Objects.size(), 1u);
  EXPECT_EQ(f.hook.calls, (std::vector<std::string>{"ObjectsInserted", "CommandsChanged"}));
}

TEST(DefaultEditCopyAndCut, WithNothingSelectedWarnAndLeaveTheClipboard)
{
  TEditFixture f;
  TAfxDocumentObj* a = f.Add({0, 0, 100, 100});
  f.SelectOnly({a});
  // Fills the store with one object, so that the refused commands have something they could
  // wrongly discard.
  DefaultEditCopy(f.hook);
  f.SelectOnly({});
  TMessageRecorder box;
  DefaultEditCopy(f.hook);
  DefaultEditCut(f.hook);
  EXPECT_EQ(box.messages, (std::vector<std::string>{"No objects were selected to copy",
                                                    "No objects were selected to cut"}));
  EXPECT_EQ(AfxClipboard().Objects.size(), 1u);
  EXPECT_EQ(f.Objects(), std::vector<TAfxDocumentObj*>{a});
  // A refused Cut must not store an undo step either, for there would be nothing to undo.
  EXPECT_FALSE(f.doc->UndoBuffer.HasImage());
}

TEST(DefaultEditPaste, PastesCopiesOneSnapStepAwaySelectedAsOneUndoStep)
{
  TEditFixture f;
  TAfxDocumentObj* a = f.Add({0, 0, 100, 100});
  TAfxDocumentObj* b = f.Add({200, 0, 300, 100});
  f.SelectOnly({a, b});
  DefaultEditCopy(f.hook);
  // Drops the calls noted by the copy, leaving those of the paste alone.
  f.hook.calls.clear();
  DefaultEditPaste(f.hook);
  ASSERT_EQ(f.page().Objects.size(), 4u);
  // Pasted objects go behind the two originals in the list, in the order they were copied, hence
  // indices 2 and 3.
  TAfxDocumentObj* pa = f.page().Objects[2].get();
  TAfxDocumentObj* pb = f.page().Objects[3].get();
  EXPECT_EQ(pa->Bounds, TRect(100, 100, 200, 200));
  EXPECT_EQ(pb->Bounds, TRect(300, 100, 400, 200));
  // The pasted copies replace the originals as the selection.
  EXPECT_EQ(f.view->Selection, (std::vector<TAfxDocumentObj*>{pa, pb}));
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Paste");
  // The hook is asked once for the whole paste with both objects, not once per object.
  EXPECT_EQ(f.hook.calls, std::vector<std::string>{"NumberPastedSymbols 2"});
  ASSERT_FALSE(f.view->Notified.empty());
  EXPECT_EQ(f.view->Notified.back(), std::make_pair(true, size_t(2)));

  UndoLastCommand(f.doc->UndoBuffer);
  EXPECT_EQ(f.doc->FirstPage()->Objects.size(), 2u) << "undo takes the pasted objects away";
}

TEST(DefaultEditPaste, ADamagedStoreChangesNothingAndKeepsTheLastUndoStep)
{
  TEditFixture f;
  TAfxDocumentObj* a = f.Add({0, 0, 100, 100});
  f.SelectOnly({a});
  DefaultEditCopy(f.hook);
  // Gives the buffer a caption of its own. If the failing paste stored its step too early, "Paste"
  // would stand here and the user's last step would be lost.
  ASSERT_TRUE(StoreUndo(f.doc, "Move"));
  std::vector<uint8_t>& bytes = AfxClipboard().Stream.Bytes();
  // Two bytes short, the last record runs out of data while it is being read.
  bytes.resize(bytes.size() - 2);
  EXPECT_THROW(DefaultEditPaste(f.hook), ETsxError) << "the command boundary reports it";
  EXPECT_EQ(f.Objects(), std::vector<TAfxDocumentObj*>{a});
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Move") << "the user's last step can still be undone";
  EXPECT_EQ(f.view->Selection, std::vector<TAfxDocumentObj*>{a});
  // The store belongs to the process and outlives the fixture, so the damaged bytes are thrown
  // away here.
  AfxClipboard().ClearClipboardData();
}

TEST(DefaultEditPaste, AnotherProgramsClipboardGoesToItsOwnFormats)
{
  TEditFixture f;
  TAfxDocumentObj* a = f.Add({0, 0, 100, 100});
  f.SelectOnly({a});
  // The store keeps this object through all the cases. What decides is whether the system
  // clipboard still carries this program's own offer.
  DefaultEditCopy(f.hook);
  const struct
  {
    const char* name;
    // A function and not an object, because the clipboard takes ownership of the data and each
    // case needs its own.
    std::function<QMimeData*()> data;
    std::vector<std::string> calls;
  } cases[] = {
      {"text",
       [] {
         auto* d = new QMimeData;
         d->setText("words");
         return d;
       },
       {"PasteText"}},
      {"our format from another running instance",
       [] {
         auto* d = new QMimeData;
         // The format name matches, yet the offer is not counted as this program's, because its
         // objects are not in this process's store. Paste then falls back to the picture that came
         // with it.
         d->setData(PrivateClipboardMimeType, "1");
         QImage image(2, 2, QImage::Format_RGB32);
         image.fill(Qt::red);
         d->setImageData(image);
         return d;
       },
       {"PasteBitmap"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QGuiApplication::clipboard()->setMimeData(c.data());
    f.hook.calls.clear();
    EXPECT_FALSE(ClipboardOffersPrivateFormat());
    DefaultEditPaste(f.hook);
    EXPECT_EQ(f.hook.calls, c.calls);
    EXPECT_EQ(f.page().Objects.size(), 1u) << "the stored objects are not pasted";
  }
}

// Cut removes the originals, so a paste has no need to step aside from them and the offset is
// zero, unlike after Copy.
TEST(DefaultEditCut, RemovesTheSelectionAndPasteAfterCutPutsItBack)
{
  TEditFixture f;
  TAfxDocumentObj* a = f.Add({0, 0, 100, 100});
  TAfxDocumentObj* keep = f.Add({500, 500, 600, 600});
  f.SelectOnly({a});
  DefaultEditCut(f.hook);
  EXPECT_EQ(f.Objects(), std::vector<TAfxDocumentObj*>{keep});
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Cut");
  EXPECT_TRUE(f.view->Selection.empty());
  // The mark is only for the duration of the command and must be down again when it returns.
  EXPECT_FALSE(ClipboardCommandState().CutInProgress);
  EXPECT_EQ(DocState().PasteOffset.x, 0);
  EXPECT_EQ(DocState().PasteOffset.y, 0);

  DefaultEditPaste(f.hook);
  ASSERT_EQ(f.page().Objects.size(), 2u);
  // The object returns to its old rectangle but not to its old place in the z-order: it was first
  // and now comes after the one that stayed.
  EXPECT_EQ(f.page().Objects[1]->Bounds, TRect(0, 0, 100, 100)) << "back where it was";

  UndoLastCommand(f.doc->UndoBuffer); // the paste
  ASSERT_EQ(f.doc->FirstPage()->Objects.size(), 1u);
  DefaultEditDelete(f.hook); // nothing selected: nothing stored
  // The caption outlives the undo. A Delete that stored a step without a selection would have
  // changed it to "Delete".
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Paste");
}

// A component symbol in miniature: it keeps its labels, which tell it when they go.
class TTestOwnerObj : public TAfxDocumentObj
{
public:
  // Plain pointers without ownership, since the page owns the labels as it does any other object.
  std::vector<TAfxDocumentObj*> Labels;
  std::vector<std::string>* log = nullptr;
  // Taking the label off the list matters, because the destructor writes to every label still on
  // it.
  void RemoveLabel(TAfxDocumentObj* label) override
  {
    std::erase(Labels, label);
    if (log) log->push_back("owner told");
  }
  // Labels that outlive their owner get their link cleared, so they do not call into an object
  // that is gone.
  ~TTestOwnerObj() override
  {
    for (TAfxDocumentObj* l : Labels)
      l->LabelOwner = nullptr;
  }
};

// Owner and label point at each other, so neither order of the selection may leave one calling the
// other after its end. In the owner-first case, deleting straight down the list would clear the
// link before the label goes, and the log would stay empty.
TEST(DefaultEditDelete, ALabelGoesWithItsOwnerInEitherOrder)
{
  const struct
  {
    const char* name;
    bool labelFirst;
  } cases[] = {{"label listed after its owner", false}, {"label listed first", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TEditFixture f;
    // Kept outside the owner, which no longer exists when the log is checked.
    std::vector<std::string> log;
    auto* owner = f.Add<TTestOwnerObj>({0, 0, 100, 100});
    owner->log = &log;
    TAfxDocumentObj* label = f.Add({0, 110, 100, 130});
    // Stands between owner and label in the selection, so the pair is not handled correctly merely
    // for being neighbours.
    TAfxDocumentObj* other = f.Add({300, 0, 400, 100});
    TAfxDocumentObj* stays = f.Add({600, 0, 700, 100});
    label->LabelOwner = owner;
    owner->Labels = {label};
    if (c.labelFirst)
      f.SelectOnly({label, other, owner});
    else
      f.SelectOnly({owner, other, label});
    DefaultEditDelete(f.hook);
    EXPECT_EQ(f.Objects(), std::vector<TAfxDocumentObj*>{stays});
    EXPECT_EQ(log, std::vector<std::string>{"owner told"}) << "told while it still exists";
    EXPECT_EQ(f.doc->UndoBuffer.Caption, "Delete");
    EXPECT_TRUE(f.view->Selection.empty());
  }
}

// The end of the list is the front. Moved objects keep their order among themselves: bringing a
// and b forward in a, b, c gives c, a, b, and sending b back then gives b, c, a.
TEST(DefaultEditZOrder, MovesTheSelectionAndStoresItsStepEvenWithNothingSelected)
{
  TEditFixture f;
  TAfxDocumentObj* a = f.Add({0, 0, 10, 10});
  TAfxDocumentObj* b = f.Add({0, 0, 10, 10});
  TAfxDocumentObj* c = f.Add({0, 0, 10, 10});
  // Unlike Delete and Lock, these commands store their step before asking whether anything is
  // selected, and the order stays as it was.
  f.SelectOnly({});
  DefaultEditBringToFront(f.hook);
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Bring To Front");
  DefaultEditSendToBack(f.hook);
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Send To Back");
  EXPECT_EQ(f.Objects(), (std::vector<TAfxDocumentObj*>{a, b, c}));

  f.SelectOnly({a, b});
  DefaultEditBringToFront(f.hook);
  EXPECT_EQ(f.Objects(), (std::vector<TAfxDocumentObj*>{c, a, b}));
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Bring To Front");
  f.SelectOnly({b});
  DefaultEditSendToBack(f.hook);
  EXPECT_EQ(f.Objects(), (std::vector<TAfxDocumentObj*>{b, c, a}));
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Send To Back");
}

TEST(DefaultLockSelection, LocksAndUnlocksTheSelectionAsUndoableSteps)
{
  TEditFixture f;
  TAfxDocumentObj* a = f.Add({0, 0, 10, 10});
  TAfxDocumentObj* b = f.Add({20, 0, 30, 10});
  f.SelectOnly({});
  DefaultLockSelection(f.hook);
  EXPECT_FALSE(f.doc->UndoBuffer.HasImage()) << "nothing selected, nothing stored";
  f.SelectOnly({a});
  // Cleared after the setup, so that the mark found later can come only from the Lock command.
  f.doc->Modified = false;
  DefaultLockSelection(f.hook);
  EXPECT_TRUE(a->Locked);
  EXPECT_FALSE(b->Locked);
  EXPECT_TRUE(f.doc->Modified);
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Lock");
  DefaultUnlockSelection(f.hook);
  EXPECT_FALSE(a->Locked);
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Unlock");
  UndoLastCommand(f.doc->UndoBuffer);
  // Looked up again through the document, not through the pointers taken before the undo.
  ASSERT_EQ(f.doc->FirstPage()->Objects.size(), 2u);
  EXPECT_TRUE(f.doc->FirstPage()->Objects[0]->Locked) << "undo of Unlock locks again";
}

TEST(DefaultLockSelection, ASelectionThatIsAlreadySoStoresNoUndoStep)
{
  TEditFixture f;
  TAfxDocumentObj* a = f.Add({0, 0, 10, 10});
  // Set directly and not by command, so no undo step exists before the test begins.
  a->Locked = true;
  f.SelectOnly({a});
  f.doc->Modified = false;
  // Nothing would change, so neither an undo step nor the modified mark may appear.
  DefaultLockSelection(f.hook);
  EXPECT_TRUE(a->Locked);
  EXPECT_FALSE(f.doc->UndoBuffer.HasImage());
  EXPECT_FALSE(f.doc->Modified);
  DefaultUnlockSelection(f.hook);
  EXPECT_FALSE(a->Locked);
  // The second Unlock finds nothing locked and must store nothing. The caption cannot show this,
  // as both steps would be called "Unlock", but the undo can: a second step would hold the
  // unlocked state and bring that back.
  DefaultUnlockSelection(f.hook);
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Unlock");
  UndoLastCommand(f.doc->UndoBuffer);
  EXPECT_TRUE(f.doc->FirstPage()->Objects[0]->Locked) << "the step is the one that unlocked";
}

} // namespace
} // namespace tsx
