#pragma once
// Printing a document view: the print-options step, the printer document and the page loop run
// inside the print status window, and the application's own page loops run in the same window.
#include "framework/print/print_info.h"
#include "platform/types.h"

#include <functional>
#include <string>

namespace tsx {

class TAfxDocument;
class TAfxDocumentView;
class TPrinterDocument;

struct TPrintUnitState
{
  TAfxDocument* PrintDocument = nullptr;
  // The job being set up or printed, and the view it prints.
  TAfxPrintInfo* CurrentPrintJob = nullptr;
  TAfxDocumentView* CurrentPrintView = nullptr;
  // The printer document of the running job; nil outside one.
  TPrinterDocument* CurrentPrinter = nullptr;
  std::function<void()> PrintPageLoop;
  bool HookedPrintOptions = false;
  bool PrintDeferredToHook = false;
  TPoint DefaultPrintOffset;
};
TPrintUnitState& PrintUnit();
void InitPrintUnit();

// Prints one view. A page that fails ends the job and the failure passes on (ETsxError with the
// text for the user); a print the user cancels simply stops.
void PrintDocumentView(TAfxDocumentView& view);
// The print-options step; false cancels the job.
bool ShowPrintDialog(TAfxPrintInfo& job);
// Runs procedure with HookedPrintOptions set, so that printing asks the hook instead of showing
// the print-options form.
void RunWithHookedPrintOptions(const std::function<void(void*)>& procedure, void* argument);
void DeferPrintToHook();
// The printer set-up dialog, then the active document is fitted to the printer's page.
void PrinterSetup();
// Shows the status window for the document and runs PrintPageLoop inside it.
void RunPrintStatusForm(TAfxDocument& document);
void SetPrintStatusText(const std::string& text);
// The framework's page loop over CurrentPrintJob.
void PrintViewPages();
// Runs an application's page loop as one printer document titled title, inside the status
// window. False when no printer took the job or the user cancelled it; failures pass on.
bool RunCustomPrintJob(TAfxDocument& document, const std::string& title,
                       const std::function<void()>& pageLoop);

} // namespace tsx
