#include "framework/app/default_commands.h"

#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/print/print_job.h"
#include "framework/print/printer_page.h"

#include <exception>

// Printing the active view, the printer set-up and the preview.

namespace tsx {

void DefaultFilePrint(TAfxHook&)
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return;
  try {
    PrintDocumentView(*view);
  } catch (const std::exception& e) {
    // The job is already dropped; the user must know the pages did not print.
    ShowMessageBox(e.what(), mkError, mbOK);
  }
}

void DefaultFilePrintSetup(TAfxHook&)
{
  PrinterSetup();
  if (!PrinterAvailable()) ResetWaitCursor();
}

// The preview is reached by no command.
void DefaultFilePrintPreview(TAfxHook&) {}

} // namespace tsx
