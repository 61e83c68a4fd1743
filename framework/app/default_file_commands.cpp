/*
 * Runs the File commands on the active document or view, and opens further windows on a document
 * already shown. Steps an application may replace go back through the hook: Open ends in
 * hook.OpenFile, and Save on an unnamed document in hook.FileSaveAs. New, Save and New Window
 * return at once while another command is busy. Local structs with destructors undo the status
 * text, the window freeze and the parts bin suspension, so early returns and exceptions need no
 * clean-up of their own.
 */
#include "framework/app/default_commands.h"

#include "framework/app/afx_hook.h"
#include "framework/app/command_busy.h"
#include "framework/app/ctl3d.h"
#include "framework/app/file_dialog.h"
#include "framework/app/framework_strings.h"
#include "framework/app/main_window_close.h"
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

#include <algorithm>
#include <memory>

// The File commands and the insertion of a file's objects: new, open, close, save, the
// summary, exit, a new view of the active document.

namespace tsx {

namespace {

constexpr int32_t InsertFileHelpContext = 1415;

// A screen view of the registered view class, not yet attached.
std::unique_ptr<TAfxDocumentView> MakeView(const TAfxClass* viewClass)
{
  // With no registered class the plain TAfxDocumentView is made.
  const TAfxClass& cls = viewClass ? *viewClass : TAfxDocumentView::StaticClass();
  std::unique_ptr<TAfxPersistent> made(cls.create());
  // This test has to precede the static_cast below. On a mismatch the unique_ptr deletes the
  // instance as the exception leaves.
  if (!made || !made->IsA(TAfxDocumentView::StaticClass()))
    throw ETsxError("Not a document view class");
  return std::unique_ptr<TAfxDocumentView>(static_cast<TAfxDocumentView*>(made.release()));
}

// A document shows in at most this many windows.
constexpr int MaxDocumentViews = 4;

} // namespace

void DefaultFileNew(TAfxHook& hook)
{
  if (IsCommandBusy()) return;
  TCommandBusyScope busy;
  TWaitCursorScope wait;
  ShowStatusText("Creating new document...");
  SuspendPartsBinRefresh();
  BeginMdiClientFreeze();
  // Declared after busy and wait, so it is destroyed before them: the freeze ends and the parts
  // bin is released while the command still counts as busy.
  struct TFinally
  {
    ~TFinally()
    {
      EndMdiClientFreeze();
      ShowStatusText("");
      LeavePartsBinSuspend();
    }
  } finally;

  // Both pointers live outside the try so that the handler can tell how far creation got. If
  // nothing was made yet, both are null and the delete does nothing.
  TAfxDocument* doc = nullptr;
  TAfxDocumentView* attached = nullptr;
  try {
    const TDocumentClasses classes = GetDocumentClasses();
    doc = TAfxDocument::CreateNew();
    const TAfxClass& pageClass = classes.page ? *classes.page : TAfxDocumentPage::StaticClass();
    doc->AddPage(TAfxDocumentPage::CreateNew(pageClass, nullptr));
    std::unique_ptr<TAfxDocumentView> view = MakeView(classes.view);
    doc->AttachView(view.get());
    // Ownership is given up only once AttachView has returned. If it throws, the unique_ptr
    // deletes the view and the handler, finding attached still null, deletes the document.
    attached = view.release();
    // The window opens here; the only one is maximised by the main window that shows it.
    if (DocState().ScreenViewCreated) DocState().ScreenViewCreated(attached);
    attached->SetPage(doc->FirstPage());
    attached->Activate();
    UpdateMainWindowNow();
  } catch (const std::exception& e) {
    qWarning("New document failed: %s", e.what());
    // A second exception during clean-up is swallowed so that the message box below is still
    // reached.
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

void DefaultFileOpen(TAfxHook& hook)
{
  // The registered document class prepares the dialog; a bare instance of it is enough.
  const TDocumentClasses classes = GetDocumentClasses();
  const TAfxClass& docClass = classes.document ? *classes.document : TAfxDocument::StaticClass();
  std::unique_ptr<TAfxPersistent> made(docClass.create());
  if (!made || !made->IsA(TAfxDocument::StaticClass())) return;
  const std::unique_ptr<TAfxDocument> prototype(static_cast<TAfxDocument*>(made.release()));

  // Carries the answer out of the block, so that FileOpenCancelled runs only after the status text
  // is cleared and the dialog destroyed. OpenFile, by contrast, runs while the dialog object still
  // exists, because it reads the name from it.
  bool cancelled = false;
  {
    const std::unique_ptr<TFileDialog> dialog = CreateOpenDialog();
    struct TStatusOff
    {
      ~TStatusOff() { ShowStatusText(""); }
    } statusOff;
    dialog->Title = "Open";
    dialog->Ctl3D = CommonDialogCtl3D();
    hook.BeforeOpenDialog(dialog->Widget(), "Files", "");
    // Comes after the hook's call, so where both set the same property the document class has the
    // last word.
    prototype->SetupOpenDialog(*dialog);
    if (dialog->Execute()) {
      hook.AfterOpenDialog(dialog->Widget(), "Files", "");
      hook.OpenFile(dialog->FileName);
    } else {
      cancelled = true;
    }
  }
  if (cancelled) hook.FileOpenCancelled();
}

void DefaultOpenFile(TAfxHook& hook, const std::string& fileName)
{
  // The name is taken whole: a path cut short would name another file.
  UpdateMainWindowNow();
  SuspendPartsBinRefresh();
  struct TLeave
  {
    ~TLeave() { LeavePartsBinSuspend(); }
  } leave;
  TAfxDocument::TLoadOptions options;
  options.addToRecent = true;
  options.setFileName = true;
  options.createView = true;
  options.clearSummary = false;
  options.showProgress = true;
  // Only EAbort stops here. Other exceptions pass to the caller, and the parts bin suspension is
  // lifted as they unwind.
  try {
    TAfxDocument::LoadFromFile(fileName, options);
  } catch (const EAbort&) {
    // The load has told the user.
  }
}

void DefaultFileClose(TAfxHook& hook)
{
  TAfxDocument* doc = ActiveDocument();
  // CanClose is asked before anything closes, so a refusal leaves every view of the document open.
  if (doc && doc->CanClose()) doc->CloseViews();
}

void DefaultFileSave(TAfxHook& hook)
{
  if (IsCommandBusy()) return;
  TCommandBusyScope busy;
  TAfxDocument* doc = ActiveDocument();
  if (!doc) return;
  if (doc->GetFileName().empty()) {
    // The busy mark is still held during this call. DefaultFileSaveAs does not test it, and would
    // do nothing from here if it did.
    hook.FileSaveAs();
    return;
  }
  try {
    doc->SaveToFile(doc->GetFileName(), "", true, 0, true);
  } catch (const EAbort&) {
    // The save has told the user; the document stays modified.
  }
}

void DefaultFileSaveAs(TAfxHook& hook)
{
  TAfxDocument* doc = ActiveDocument();
  if (!doc) return;
  const std::unique_ptr<TFileDialog> dialog = CreateSaveDialog();
  struct TStatusOff
  {
    ~TStatusOff() { ShowStatusText(""); }
  } statusOff;
  dialog->Title = "Save As";
  hook.BeforeSaveDialog(dialog->Widget(), "Files", "");
  dialog->Ctl3D = CommonDialogCtl3D();
  doc->SetupSaveDialog(*dialog);
  // Cancelling returns before the hook's After call, so an application cannot rely on Before and
  // After coming in pairs. Open and Insert File behave the same way.
  if (!dialog->Execute()) return;
  UpdateMainWindowNow();
  hook.AfterSaveDialog(dialog->Widget(), "Files", "");
  try {
    doc->SaveToFile(dialog->FileName, "", true, 0, true);
  } catch (const EAbort&) {
    // The save has told the user; the old file is untouched.
  }
}

void DefaultFileSummaryInfo(TAfxHook& hook)
{
  if (TAfxDocument* doc = ActiveDocument()) doc->EditSummaryInfo();
}

void DefaultFileExit(TAfxHook& hook)
{
  CloseMainWindow();
}

void DefaultInsertFile(TAfxHook& hook)
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view || !view->Document) return;
  const std::unique_ptr<TFileDialog> dialog = CreateOpenDialog();
  struct TStatusOff
  {
    ~TStatusOff() { ShowStatusText(""); }
  } statusOff;
  dialog->Title = FrameworkString(fsInsertFile);
  dialog->Options = fdHideReadOnly | fdShowHelp | fdPathMustExist | fdFileMustExist;
  dialog->HelpContext = InsertFileHelpContext;
  dialog->Filter = "Tessarix (*.zqz)|*.zqz|PCB Template (*.zqt)|*.zqt";
  // Counted from 1, so this picks the first pair, *.zqz, in line with the preset name and the
  // default extension.
  dialog->FilterIndex = 1;
  dialog->FileName = "*.zqz";
  dialog->DefaultExt = "zqz";
  ShowStatusText("Select the file to be placed in the circuit");
  hook.BeforeOpenDialog(dialog->Widget(), "Files", "");
  if (!dialog->Execute()) return;
  UpdateMainWindowNow();
  hook.AfterOpenDialog(dialog->Widget(), "Files", "");
  // No handler surrounds this call: an exception from the insertion, EAbort included, goes on to
  // whoever ran the command.
  view->Document->InsertFile(dialog->FileName);
}

void DefaultWindowNew(TAfxHook& hook)
{
  if (IsCommandBusy()) return;
  TCommandBusyScope busy;
  const TDocumentClasses classes = GetDocumentClasses();
  TAfxDocumentView* active = ActiveDocumentView();
  if (!active || !active->Document) return;
  TAfxDocument* doc = active->Document;
  // Print views and null entries do not count towards the limit. With three screen views open the
  // command goes on and makes the fourth; with four it is refused.
  const auto screenViews =
      std::count_if(doc->Views.begin(), doc->Views.end(),
                    [](const TAfxDocumentView* v) { return v && !v->PrintMode; });
  if (screenViews >= MaxDocumentViews) {
    ShowMessageBox("Unable to create new view. The maximum number of views are already open for "
                   "this file.",
                   mkError, mbCancel);
    return;
  }

  TWaitCursorScope wait;
  ShowStatusText("Opening new view...");
  struct TFinally
  {
    // True only while the freeze is on. It is cleared just before the explicit EndMdiClientFreeze
    // below, so the destructor ends the freeze after an exception but never a second time after
    // success.
    bool frozen = false;
    ~TFinally()
    {
      if (frozen) EndMdiClientFreeze();
      ShowStatusText("");
      LeavePartsBinSuspend();
    }
  } finally;
  try {
    active->SaveDocumentSettings();
    SuspendPartsBinRefresh();
    BeginMdiClientFreeze();
    finally.frozen = true;
    std::unique_ptr<TAfxDocumentView> view = MakeView(classes.view);
    doc->AttachView(view.get());
    TAfxDocumentView* attached = view.release();
    if (DocState().ScreenViewCreated) DocState().ScreenViewCreated(attached);
    // The new window starts on the page the active view shows, not on the first page as a new
    // document does.
    attached->SetPage(active->Page);
    finally.frozen = false;
    EndMdiClientFreeze();
    UpdateMainWindowNow();
  } catch (const std::exception& e) {
    // Unlike DefaultFileNew, a failure here is only logged; no message box appears.
    qWarning("New view failed: %s", e.what());
    ResetWaitCursor();
  }
}

} // namespace tsx
