/*
 * Prints through Qt, with one QPrinter shared by the set-up dialog, the printing and the page
 * measurements. A choice made in Print Setup therefore carries over to the next BeginDocument and
 * to SystemPrinterPage. With no system printer the output turns to a PDF file, whose name the user
 * is asked for if none is set. Window calls are passed on to the single PrintStatusForm.
 */
#include "framework/print/ui/qt_print_platform.h"

#include "framework/controls/help_context.h"
#include "framework/print/printer_page.h"
#include "framework/print/ui/print_status_form.h"
#include "framework/print/ui/qt_printer_document.h"
#include "platform/text_codec.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <memory>

namespace tsx {

namespace {

std::unique_ptr<QPrinter>& PrinterSlot()
{
  static std::unique_ptr<QPrinter> printer;
  return printer;
}

// The printer goes with the application, before the print system's plugins unload.
void DestroyPrinter()
{
  PrinterSlot().reset();
}

bool HasSystemPrinter()
{
  return !QPrinterInfo::availablePrinters().isEmpty();
}

int Mm(qreal v)
{
  // Rounds to the nearest whole millimetre, so 209.9 becomes 210 where a plain cast would give
  // 209.
  return int(std::lround(v));
}

// A PDF file chosen in Print Setup stands for a printer, so that a machine without one can still
// print from File > Print.
bool HasChosenPdfFile()
{
  // Looks at the slot and not at ProgramPrinter(), so that asking does not create a printer.
  const std::unique_ptr<QPrinter>& printer = PrinterSlot();
  return printer && printer->outputFormat() == QPrinter::PdfFormat &&
         !printer->outputFileName().isEmpty();
}

std::optional<TPrinterPage> SystemPrinterPage()
{
  if (!HasSystemPrinter() && !HasChosenPdfFile()) return std::nullopt;
  const QPageLayout layout = ProgramPrinter().pageLayout();
  const QRectF full = layout.fullRect(QPageLayout::Millimeter);
  const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
  TPrinterPage page;
  page.sizeMm = {Mm(full.width()), Mm(full.height())};
  // Edges, not width and height: an A4 page with 5 mm margins gives {5, 5, 205, 292}.
  page.printableMm = {Mm(paint.left()), Mm(paint.top()), Mm(paint.right()), Mm(paint.bottom())};
  return page;
}

class TQtPrintPlatform : public TPrintPlatform
{
public:
  std::unique_ptr<TPrinterDocument> BeginDocument(const std::string& title) override
  {
    QPrinter& printer = ProgramPrinter();
    if (printer.outputFormat() == QPrinter::NativeFormat && !HasSystemPrinter())
      printer.setOutputFormat(QPrinter::PdfFormat);
    // Without a printer the pages go to a PDF file; the print dialog asks for its name.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
      QPrintDialog dialog(&printer, nullptr);
      // Accepting the dialog without naming a file counts as giving up too, and the null result
      // ends the job.
      if (dialog.exec() != QDialog::Accepted || printer.outputFileName().isEmpty()) return nullptr;
    }
    printer.setDocName(MessageToQString(title));
    return std::make_unique<TQtPrinterDocument>(printer);
  }

  int ShowModal(QDialog* form) override { return form ? form->exec() : 0; }

  void RunStatusWindow(const TPrintStatusText& text, const std::function<void()>& pageLoop) override
  {
    PrintStatusForm().Run(text, pageLoop);
  }

  void SetStatusText(const std::string& text) override
  {
    PrintStatusForm().SetPageText(StringToQString(text));
  }

  bool CancelRequested() override { return PrintStatusForm().CancelRequested(); }

  void PrinterSetup(const TPrintDialogSetup& setup) override
  {
    // The dialog edits the shared printer in place, so no result has to be copied back.
    QPrintDialog dialog(&ProgramPrinter(), nullptr);
    dialog.setWindowTitle("Print Setup");
    SetHelpContext(&dialog, setup.HelpContext);
    dialog.exec();
  }
};

} // namespace

QPrinter& ProgramPrinter()
{
  if (!PrinterSlot()) {
    // The static makes the clean-up register once, however often the slot is filled.
    static const bool cleanUp = (qAddPostRoutine(DestroyPrinter), true);
    (void)cleanUp;
    PrinterSlot() = std::make_unique<QPrinter>(QPrinter::HighResolution);
  }
  return *PrinterSlot();
}

void InstallQtPrintPlatform()
{
  InstallPrintPlatform(std::make_unique<TQtPrintPlatform>());
  // Installed together with the platform so that documents fit themselves to the same printer they
  // print on.
  SetPrinterPageSource(SystemPrinterPage);
}

} // namespace tsx
