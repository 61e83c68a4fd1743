/*
 * Takes a print job from its set-up to the last page, keeping the running job's links in the one
 * state behind PrintUnit(). PrintDocumentView lets the document prepare the job, opens a printer
 * document and sets PrintViewPages as the page loop; RunCustomPrintJob opens one for a loop of the
 * caller. Both then show the status window, which calls back into PrintPageLoop, so job, printer
 * and loop must be in place by then. Scope objects clear the links and abort an unfinished printer
 * document on every way out, exceptions included.
 */
#include "framework/print/print_job.h"

#include "framework/app/afx_app.h"
#include "framework/app/afx_hook.h"
#include "framework/app/framework_strings.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/print/print_platform.h"
#include "framework/view/document_view.h"
#include "platform/exceptions.h"
#include "platform/muldiv.h"
#include "platform/text_codec.h"

#include <QtGlobal>

#include <memory>

namespace tsx {

namespace {

// Document units per inch: a unit is a thirty-sixth of a millimetre.
const int DocumentUnitsPerInch = MulDiv(36, 2540, 100);

const char* const UnknownPrinter = "<unknown printer>";
const char* const UnknownPort = "<unknown port>";

TPrintStatusText StatusTextFor(const TAfxDocument* document, const TPrinterDocument* printer)
{
  TPrintStatusText t;
  t.document = document ? NativeTextToString(document->GetDisplayTitle()) : std::string();
  const std::string device = printer ? printer->DeviceName() : std::string();
  const std::string port = printer ? printer->PortName() : std::string();
  t.printer = device.empty() ? UnknownPrinter : NativeTextToString(device);
  t.port = port.empty() ? UnknownPort : FrameworkString(fsPrinterOn) + NativeTextToString(port);
  return t;
}

void ShowStatusWindow(TAfxDocument* document)
{
  auto& st = PrintUnit();
  PrintPlatform().RunStatusWindow(StatusTextFor(document, st.CurrentPrinter), [&st] {
    if (st.PrintPageLoop) st.PrintPageLoop();
  });
}

// Clears the running job's links whether the job ends, is cancelled or fails.
struct TJobScope
{
  // Keeps the address of the caller's job, so the job must be declared before this scope and
  // outlive it.
  explicit TJobScope(TAfxPrintInfo& job) { PrintUnit().CurrentPrintJob = &job; }
  ~TJobScope()
  {
    auto& st = PrintUnit();
    st.CurrentPrintJob = nullptr;
    st.CurrentPrintView = nullptr;
    st.CurrentPrinter = nullptr;
    st.PrintPageLoop = nullptr;
  }
  TJobScope(const TJobScope&) = delete;
  TJobScope& operator=(const TJobScope&) = delete;
};

// Abandons a printer document that a failure left open.
struct TPrinterScope
{
  explicit TPrinterScope(TPrinterDocument& p) : printer(p) { PrintUnit().CurrentPrinter = &p; }
  ~TPrinterScope()
  {
    // False after EndDoc or an earlier Abort, so a finished document is left alone and none is
    // abandoned twice.
    if (printer.Printing()) printer.Abort();
  }
  TPrinterScope(const TPrinterScope&) = delete;
  TPrinterScope& operator=(const TPrinterScope&) = delete;
  TPrinterDocument& printer;
};

} // namespace

TPrintUnitState& PrintUnit()
{
  static TPrintUnitState state;
  return state;
}

void InitPrintUnit()
{
  // Also wipes the links of a running job, so call it only between jobs.
  PrintUnit() = TPrintUnitState();
}

void PrintDocumentView(TAfxDocumentView& view)
{
  auto& st = PrintUnit();
  TAfxPrintInfo job;
  job.View = &view;
  st.PrintDocument = view.Document;
  struct TFinally
  {
    // Declared ahead of the other scopes, so it runs after them, on early returns and failures
    // too.
    ~TFinally()
    {
      ShowStatusText("");
      ResetWaitCursor();
    }
  } finally;
  TJobScope jobScope(job);
  TAfxDocument* document = view.Document;
  if (!document || !document->BeginPrint(job)) return;
  // Read after BeginPrint, so a deferral asked for by then takes effect: the hook prints and no
  // printer document is opened.
  if (st.PrintDeferredToHook) {
    ApplicationHook().PrintCustom();
    return;
  }
  TWaitCursorScope wait;
  std::unique_ptr<TPrinterDocument> printer = PrintPlatform().BeginDocument(
      ApplicationTitle() + " - " + NativeTextToString(document->GetDisplayTitle()));
  if (!printer) return;
  // Declared after printer, so it is destroyed first and can still call Abort on a live object.
  TPrinterScope printerScope(*printer);
  job.Canvas = &printer->Canvas();
  job.PrintOffset = st.DefaultPrintOffset;
  st.CurrentPrintView = &view;
  st.PrintPageLoop = PrintViewPages;
  ShowStatusWindow(document);
}

bool ShowPrintDialog(TAfxPrintInfo& job)
{
  if (job.NoDialog) return true;
  auto& st = PrintUnit();
  TAfxHook& hook = ApplicationHook();
  try {
    // Drops a deferral left from an earlier job; DeferPrintToHook can set it again while the
    // options are being chosen.
    st.PrintDeferredToHook = false;
    if (st.HookedPrintOptions) {
      hook.PrintWithoutDialog(job.View);
      return true;
    }
    QDialog* form = hook.CreatePrintDialog();
    struct TRelease
    {
      TAfxHook& hook;
      // Runs on OK, on cancel, for a null form and after an exception from ShowModal alike.
      ~TRelease() { hook.ReleasePrintDialog(); }
    } release{hook};
    if (!form) return false;
    BeginWaitCursor();
    const int result = PrintPlatform().ShowModal(form);
    UpdateMainWindowNow();
    return result == mrOk;
  } catch (const std::exception& e) {
    // A failure here counts as a cancelled print: it goes to the log and the caller just gets
    // false.
    qWarning("Print options failed: %s", e.what());
    return false;
  }
}

void RunWithHookedPrintOptions(const std::function<void(void*)>& procedure, void* argument)
{
  struct TFlag
  {
    TFlag() { PrintUnit().HookedPrintOptions = true; }
    ~TFlag() { PrintUnit().HookedPrintOptions = false; }
  } flag;
  procedure(argument);
}

void DeferPrintToHook()
{
  PrintUnit().PrintDeferredToHook = true;
}

void PrinterSetup()
{
  TPrintDialogSetup setup;
  if (ActiveDocumentView() && ActiveDocument()) ActiveDocument()->SetupPrintDialog(setup);
  PrintPlatform().PrinterSetup(setup);
  UpdateMainWindowNow();
  // Runs whatever the user answered, as the platform reports no result; the active document is
  // asked for anew because a modal dialog ran in between.
  if (ActiveDocumentView() && ActiveDocument()) ActiveDocument()->FitToPrinterPage();
}

void RunPrintStatusForm(TAfxDocument& document)
{
  // This wait-cursor level is still open on return; RunCustomPrintJob ends it with its TEnd.
  BeginWaitCursor();
  PrintUnit().PrintDocument = &document;
  ShowStatusWindow(&document);
}

void SetPrintStatusText(const std::string& text)
{
  PrintPlatform().SetStatusText(text);
}

void PrintViewPages()
{
  auto& st = PrintUnit();
  TAfxPrintInfo* job = st.CurrentPrintJob;
  TPrinterDocument* printer = st.CurrentPrinter;
  TAfxDocument* document = st.CurrentPrintView ? st.CurrentPrintView->Document : nullptr;
  Q_ASSERT(job && printer); // PrintDocumentView sets them up before the window runs this loop
  if (!job || !printer || !document) return;
  job->DeviceResolution = printer->Resolution();
  // With DeviceResolution this gives the scale: at 600 pixels per inch, 457 units come to 300
  // pixels.
  job->UnitsPerInch = {DocumentUnitsPerInch, DocumentUnitsPerInch};
  job->PrintOffset = st.DefaultPrintOffset;
  job->PrintableSize = printer->PrintableSize();
  job->Canvas = &printer->Canvas();
  if (!printer->Printing() || PrintPlatform().CancelRequested()) {
    if (printer->Printing()) printer->Abort();
    return;
  }
  document->StartPrintJob(*job);
  // Taken after StartPrintJob, so a range the document sets there counts.
  const int from = job->FromPage, to = job->ToPage;
  // From 3 to 1 gives -1 and prints pages 3, 2, 1; from 2 to 2 gives 0 and prints one page.
  const int step = from == to ? 0 : from < to ? 1 : -1;
  for (int page = from;; page += step) {
    if (page != from) {
      // Between pages the user may stop the print; what printed so far is dropped with it.
      if (PrintPlatform().CancelRequested()) {
        printer->Abort();
        return;
      }
      printer->NewPage();
    }
    job->CurrentPage = int16_t(page);
    SetPrintStatusText(FrameworkString(fsPage) + std::to_string(page));
    try {
      document->PrintPage(*job);
    } catch (const std::exception& e) {
      // A half-printed job is worth nothing: drop it and say which page failed.
      printer->Abort();
      throw ETsxError("Unable to print page " + std::to_string(page) + " of '" +
                      NativeTextToString(document->GetDisplayTitle()) + "': " + e.what());
    }
    if (step == 0 || page == to) break;
  }
  if (printer->Printing()) printer->EndDoc();
  // Reached only when the whole range went through; a cancelled or failed job skips it.
  document->EndPrintJob(*job);
}

bool RunCustomPrintJob(TAfxDocument& document, const std::string& title,
                       const std::function<void()>& pageLoop)
{
  auto& st = PrintUnit();
  TAfxPrintInfo job;
  TJobScope jobScope(job);
  TWaitCursorScope wait;
  std::unique_ptr<TPrinterDocument> printer = PrintPlatform().BeginDocument(title);
  if (!printer) return false;
  TPrinterScope printerScope(*printer);
  job.Canvas = &printer->Canvas();
  job.DeviceResolution = printer->Resolution();
  job.UnitsPerInch = {DocumentUnitsPerInch, DocumentUnitsPerInch};
  job.PrintableSize = printer->PrintableSize();
  job.PrintOffset = st.DefaultPrintOffset;
  bool printed = false;
  // Captures locals by reference, so it must not outlive this call; jobScope drops it at the end.
  // An exception from pageLoop skips EndDoc, and printerScope then aborts the document.
  st.PrintPageLoop = [&] {
    if (PrintPlatform().CancelRequested()) return;
    pageLoop();
    if (printer->Printing()) printer->EndDoc();
    printed = true;
  };
  // The status window's own wait-cursor level ends with the job.
  struct TEnd
  {
    ~TEnd() { EndWaitCursor(); }
  } end;
  RunPrintStatusForm(document);
  return printed;
}

} // namespace tsx
