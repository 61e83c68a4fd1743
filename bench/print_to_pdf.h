#pragma once
// Printing without the user interface as File > Print does: a view of a document as the
// program's pictures show it, and the print dialog answered with a chosen style, writing a PDF.
#include "bom/print/ui/print_dialog.h"
#include "framework/app/afx_hook.h"
#include "framework/document/document.h"
#include "framework/print/print_job.h"
#include "framework/print/print_platform.h"
#include "framework/print/ui/qt_print_platform.h"
#include "framework/view/document_view.h"
#include "shell/document/tdocument.h"

#include <QListWidget>
#include <QPageLayout>
#include <QPrinter>

#include <memory>
#include <string>

namespace tsx {

// A view of the document's first page at the zoom the document was saved with, showing what
// the program's pictures show without a window (every layer but the backdrop and the real
// components, in the display style's colours), made the active view as a window's would be.
inline std::unique_ptr<TAfxDocumentView> ExportView(TAfxDocument& doc)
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
inline bool PrintToPdf(TAfxDocumentView& view, const std::string& pdf, int style)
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

} // namespace tsx
