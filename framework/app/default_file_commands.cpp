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

// The File commands and the insertion of a file's objects: new, open, close, save, the
// summary, exit, a new view of the active document.

namespace tsx {

namespace {

// A screen view of the registered view class, not yet attached.
std::unique_ptr<TAfxDocumentView> MakeView(const TAfxClass* viewClass)
{
  const TAfxClass& cls = viewClass ? *viewClass : TAfxDocumentView::StaticClass();
  std::unique_ptr<TAfxPersistent> made(cls.create());
  if (!made || !made->IsA(TAfxDocumentView::StaticClass()))
    throw ETsxError("Not a document view class");
  return std::unique_ptr<TAfxDocumentView>(static_cast<TAfxDocumentView*>(made.release()));
}

} // namespace

void DefaultFileNew(TAfxHook& hook)
{
  if (IsCommandBusy()) return;
  TCommandBusyScope busy;
  TWaitCursorScope wait;
  ShowStatusText("Creating new document...");
  SuspendPartsBinRefresh();
  BeginMdiClientFreeze();
  struct TFinally
  {
    ~TFinally()
    {
      EndMdiClientFreeze();
      ShowStatusText("");
      LeavePartsBinSuspend();
    }
  } finally;

  TAfxDocument* doc = nullptr;
  TAfxDocumentView* attached = nullptr;
  try {
    const TDocumentClasses classes = GetDocumentClasses();
    doc = TAfxDocument::CreateNew();
    const TAfxClass& pageClass = classes.page ? *classes.page : TAfxDocumentPage::StaticClass();
    doc->AddPage(TAfxDocumentPage::CreateNew(pageClass, nullptr));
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
void DefaultFileExit(TAfxHook& hook) {}
void DefaultInsertFile(TAfxHook& hook) {}
void DefaultWindowNew(TAfxHook& hook) {}

} // namespace tsx
