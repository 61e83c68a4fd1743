/*
 * Holds the stock behaviour behind the hook's commands. New builds a document, its first page and
 * a view, in that order, and takes them down again when a step throws. Undo, Paste, Select All and
 * Clear Selection work on the active document or view and return quietly when there is none. Both
 * selection commands change the objects first and then notify the view once.
 */
#include "framework/app/default_commands.h"

#include "framework/app/afx_hook.h"
#include "framework/app/command_busy.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/parts_bin_refresh.h"
#include "framework/app/private_clipboard.h"
#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "platform/exceptions.h"

#include <QtGlobal>

#include <memory>

// The commands that need the clipboard exchange, printing, dialogs and help find nothing to act
// on until those are linked in, and return.

namespace tsx {

namespace {

// A screen view of the registered view class, not yet attached.
std::unique_ptr<TAfxDocumentView> MakeView(const TAfxClass* viewClass)
{
  const TAfxClass& cls = viewClass ? *viewClass : TAfxDocumentView::StaticClass();
  std::unique_ptr<TAfxPersistent> made(cls.create());
  // The class is checked while made still owns the object, so a wrong one is freed when the
  // exception leaves; the cast below relies on this check.
  if (!made || !made->IsA(TAfxDocumentView::StaticClass()))
    throw ETsxError("Not a document view class");
  return std::unique_ptr<TAfxDocumentView>(static_cast<TAfxDocumentView*>(made.release()));
}

// An object on every layer counts as soon as it shows on one visible layer.
bool OnVisibleLayer(TAfxDocumentView& view, TAfxDocumentObj& obj)
{
  // An object on a single layer must pass both tests, the layer's visibility and its own
  // IsOnLayer. For AllLayers the loop tries 0 to LayerCount - 1: with only layer 2 visible,
  // IsOnLayer is asked for layer 2 alone and decides the answer.
  const int layer = obj.GetLayer();
  if (layer != AllLayers) return view.IsLayerVisible(layer) && obj.IsOnLayer(&view, layer);
  for (int l = 0; l < LayerCount; ++l)
    if (view.IsLayerVisible(l) && obj.IsOnLayer(&view, l)) return true;
  return false;
}

} // namespace

void DefaultFileNew(TAfxHook& hook)
{
  // Tested before the scope below is made, since that scope's destructor would clear the mark the
  // outer command still needs.
  if (IsCommandBusy()) return;
  TCommandBusyScope busy;
  TWaitCursorScope wait;
  ShowStatusText("Creating new document...");
  SuspendPartsBinRefresh();
  BeginMdiClientFreeze();
  // Declared after busy and wait, so it is destroyed before them: drawing, status text and parts
  // bin come back while the command still counts as busy. It runs on success and after a caught
  // failure alike.
  struct TFinally
  {
    ~TFinally()
    {
      EndMdiClientFreeze();
      ShowStatusText("");
      LeavePartsBinSuspend();
    }
  } finally;

  // Both live outside the try so that the handler can tell how far the work got.
  TAfxDocument* doc = nullptr;
  TAfxDocumentView* attached = nullptr;
  try {
    const TDocumentClasses classes = GetDocumentClasses();
    doc = TAfxDocument::CreateNew();
    const TAfxClass& pageClass = classes.page ? *classes.page : TAfxDocumentPage::StaticClass();
    doc->AddPage(TAfxDocumentPage::CreateNew(pageClass, nullptr));
    // The unique_ptr keeps the view until AttachView has returned. If attaching throws, unwinding
    // deletes the view, attached is still null, and the handler deletes the document itself.
    std::unique_ptr<TAfxDocumentView> view = MakeView(classes.view);
    doc->AttachView(view.get());
    attached = view.release();
    // The window opens here; the only one is maximised by the main window that shows it.
    if (DocState().ScreenViewCreated) DocState().ScreenViewCreated(attached);
    attached->SetPage(doc->FirstPage());
    attached->Activate();
    UpdateMainWindowNow();
  } catch (const std::exception& e) {
    qWarning("New document failed: %s", e.what());
    // An exception from the clean-up is swallowed here, or the user would never see the message
    // below. If CreateNew itself threw, doc is null and the delete does nothing.
    try {
      // The document goes with its last view.
      if (attached)
        attached->Release();
      else
        delete doc;
    } catch (...) {
    }
    ShowMessageBox("Unable to create new document", mkError, mbCancel);
  }
}

void DefaultFileOpen(TAfxHook& hook) {}
void DefaultOpenFile(TAfxHook& hook, const std::string& fileName) {}
void DefaultFileClose(TAfxHook& hook) {}
void DefaultFileSave(TAfxHook& hook) {}
void DefaultFileSaveAs(TAfxHook& hook) {}
void DefaultFileSummaryInfo(TAfxHook& hook) {}
void DefaultFilePrint(TAfxHook& hook) {}
void DefaultFilePrintSetup(TAfxHook& hook) {}
void DefaultFilePrintPreview(TAfxHook& hook) {}
void DefaultFileExit(TAfxHook& hook) {}

void DefaultEditUndo(TAfxHook& hook)
{
  // With no document window open the active document is not even asked for.
  if (DocumentWindowCount() <= 0) return;
  if (TAfxDocument* doc = ActiveDocument()) UndoLastCommand(doc->UndoBuffer);
}

void DefaultEditCut(TAfxHook& hook) {}
void DefaultEditCopy(TAfxHook& hook) {}

void DefaultEditPaste(TAfxHook& hook)
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return;
  // The first format present wins; the program's own objects join this once the clipboard
  // exchange is linked in.
  switch (FirstOfferedForeignFormat()) {
  case ffText:
    hook.PasteText(view);
    break;
  case ffBitmap:
    hook.PasteBitmap(view);
    break;
  case ffMetafile:
    hook.PasteMetafile(view);
    break;
  case ffNone:
    ShowMessageBox("No objects available to paste", mkWarning, mbOK);
    break;
  }
}

void DefaultEditDelete(TAfxHook& hook) {}

void DefaultEditSelectAll(TAfxHook& hook)
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return;
  // The selection is not cleared first, and objects on hidden layers are passed over. Without a
  // page the loop is skipped, but the view is still notified.
  if (TAfxDocumentPage* page = view->GetPage())
    for (const auto& obj : page->Objects)
      if (OnVisibleLayer(*view, *obj)) obj->Select(view, true);
  view->NotifySelectionChanged();
}

void DefaultEditClearSelection(TAfxHook& hook)
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return;
  // A null object with false empties the view's selection, the same call PasteAsCommand makes
  // before it adds objects.
  view->Select(nullptr, false);
  view->NotifySelectionChanged();
}

void DefaultEditBringToFront(TAfxHook& hook) {}
void DefaultEditSendToBack(TAfxHook& hook) {}
void DefaultSetSnapToGrid(TAfxHook& hook, bool on) {}
void DefaultSetGridVisible(TAfxHook& hook, bool on) {}
void DefaultSetLayerVisible(TAfxHook& hook, int16_t layer, bool on) {}
void DefaultSetViewQuality(TAfxHook& hook, bool on) {}
void DefaultZoomDialog(TAfxHook& hook) {}
void DefaultSetZoom(TAfxHook& hook, int16_t percent) {}
void DefaultLockSelection(TAfxHook& hook) {}
void DefaultUnlockSelection(TAfxHook& hook) {}
void DefaultInsertFile(TAfxHook& hook) {}
void DefaultWindowNew(TAfxHook& hook) {}
void DefaultWindowCascade(TAfxHook& hook) {}
void DefaultWindowTileHorizontally(TAfxHook& hook) {}
void DefaultWindowTileVertically(TAfxHook& hook) {}
void DefaultWindowArrangeIcons(TAfxHook& hook) {}
void DefaultHelpContents(TAfxHook& hook) {}
void DefaultHelpSearch(TAfxHook& hook) {}
void DefaultHelpUsingHelp(TAfxHook& hook) {}

} // namespace tsx
