// Loads a document and writes one output without the user interface, as the export commands
// would, and prints "wrote BYTES bytes in S s" (the flags: export_file_arguments.h). A command
// line it does not take gets the usage and exit status 2; a file that cannot be loaded or an
// output that cannot be written gets the program's message and exit status 1.
#include "bom/database/supplier_database_file.h"
#include "bom/export/export_file.h"
#include "bom/export/cadcam_text.h"
#include "bom/export/export_by_extension.h"
#include "bom/output/ui/bom_options_dialog.h"
#include "bom/print/ui/print_dialog.h"
#include "export_file_arguments.h"
#include "framework/app/afx_hook.h"
#include "framework/app/date_time_text.h"
#include "framework/app/message_box.h"
#include "framework/document/document.h"
#include "framework/print/print_job.h"
#include "framework/print/print_platform.h"
#include "framework/print/ui/qt_print_platform.h"
#include "framework/view/document_view.h"
#include "pcb/copper/pcb_defaults.h"
#include "shell/app/program_start.h"
#include "shell/document/tdocument.h"

#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QPageLayout>
#include <QPrinter>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using namespace tsx;

// A view of the document's first page at the zoom the document was saved with, showing what
// the program's pictures show without a window (every layer but the backdrop and the real
// components, in the display style's colours), made the active view as a window's would be.
std::unique_ptr<TAfxDocumentView> ExportView(TAfxDocument& doc)
{
  std::unique_ptr<TAfxDocumentView> view = TAfxDocumentView::CreatePrintView();
  view->Document = &doc;
  view->Page = doc.FirstPage();
  if (auto* d = dynamic_cast<TDocument*>(&doc)) view->Zoom = d->Settings.Zoom;
  view->LayerVisible.fill(true);
  view->LayerVisible[1] = view->LayerVisible[13] = false;
  view->TakeDisplaySwitches(nullptr);
  TAfxHook& hook = ApplicationHook();
  hook.GetDisplayStyleSettings(view.get(), hook.GetViewDisplayStyle(view.get()));
  DocState().ActiveView = view.get();
  return view;
}

// The program's printer with the print dialog answered: the dialog shows as File > Print shows
// it, the style is chosen in its list and OK pressed; everything else is the program's printer.
class TChosenStylePrintPlatform : public TPrintPlatform
{
public:
  TChosenStylePrintPlatform(TPrintPlatform& printer, int style) : printer_(printer), style_(style)
  {
  }
  bool DocumentBegan = false;
  std::unique_ptr<TPrinterDocument> BeginDocument(const std::string& title) override
  {
    std::unique_ptr<TPrinterDocument> document = printer_.BeginDocument(title);
    DocumentBegan = document != nullptr;
    return document;
  }
  int ShowModal(QDialog* form) override
  {
    auto* dialog = qobject_cast<TDlgPrint*>(form);
    if (!dialog) return 0;
    dialog->show();
    dialog->StyleList->setCurrentRow(style_);
    dialog->ApplyPrintDialog();
    dialog->hide();
    return dialog->result();
  }
  void RunStatusWindow(const TPrintStatusText& text, const std::function<void()>& pageLoop) override
  {
    printer_.RunStatusWindow(text, pageLoop);
  }
  void SetStatusText(const std::string& text) override { printer_.SetStatusText(text); }
  bool CancelRequested() override { return printer_.CancelRequested(); }

private:
  TPrintPlatform& printer_;
  int style_;
};

// File > Print of the view in the print style (the dialog's list index) to the PDF file, on an
// A4 page. True when the file is complete; a failure passes on with the program's message.
bool PrintToPdf(TAfxDocumentView& view, const std::string& pdf, int style)
{
  InstallQtPrintPlatform();
  QPrinter& printer = ProgramPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf));
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  std::unique_ptr<TPrintPlatform> qt = InstallPrintPlatform(nullptr);
  auto chosen = std::make_unique<TChosenStylePrintPlatform>(*qt, style);
  TChosenStylePrintPlatform& platform = *chosen;
  InstallPrintPlatform(std::move(chosen));
  struct TRestore
  {
    std::unique_ptr<TPrintPlatform>& qt;
    ~TRestore() { InstallPrintPlatform(std::move(qt)); }
  } restore{qt};
  PrintDocumentView(view);
  return platform.DocumentBegan;
}

} // namespace

int main(int argc, char** argv)
{
  const auto started = std::chrono::steady_clock::now();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::optional<TExportFileArguments> parsed =
      ParseExportFileArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed) {
    std::fputs(ExportFileUsage, stderr);
    return 2;
  }
  // Qt reads options of its own (-style among them) from what it is given: only the name.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  InitProgramModules();
  SetMessageBoxHandler(
      [](const std::string& text, TMessageKind kind, TMessageButtons, int32_t, int, int) {
        if (kind == mkError || kind == mkWarning) std::fprintf(stderr, "%s\n", text.c_str());
        return int16_t(mrOk);
      });
  PcbDefaults().InfoMessages = false;
  // A bill of materials is priced and written as the program's own export would write it.
  ReadStartupSupplierDatabase();
  LoadBoMOptions();

  TAfxDocument* doc = nullptr;
  try {
    doc = TAfxDocument::LoadFromFile(parsed->document, {});
  } catch (const std::exception& e) {
    if (*e.what()) std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  if (!doc) return 1;
  const std::unique_ptr<TAfxDocumentView> view = ExportView(*doc);
  bool written = false;
  try {
    if (parsed->print) {
      written = PrintToPdf(*view, parsed->output, parsed->printStyle);
    } else if (parsed->cadcam) {
      const std::string text = CadCamText(*doc, DateTimeText());
      written = WriteExportFile(parsed->output, std::vector<uint8_t>(text.begin(), text.end()));
    } else {
      written = ExportByExtension(parsed->output, *doc);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
  }
  DocState().ActiveView = nullptr;
  if (!written) return 1;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("wrote %lld bytes in %.3f s\n",
              static_cast<long long>(QFileInfo(QString::fromStdString(parsed->output)).size()),
              seconds);
  return 0;
}
