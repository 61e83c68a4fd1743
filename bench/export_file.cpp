// Loads a document and writes one output without the user interface, as the export commands
// would, and prints "wrote BYTES bytes in S s" (the flags: export_file_arguments.h). A command
// line it does not take gets the usage and exit status 2; a file that cannot be loaded or an
// output that cannot be written gets the program's message and exit status 1.
#include "bom/export/export_file.h"
#include "bom/export/cadcam_text.h"
#include "bom/export/export_by_extension.h"
#include "export_file_arguments.h"
#include "framework/app/afx_hook.h"
#include "framework/app/date_time_text.h"
#include "framework/app/message_box.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "pcb/copper/pcb_defaults.h"
#include "shell/app/program_start.h"
#include "shell/document/tdocument.h"

#include <QApplication>
#include <QFileInfo>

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
  QApplication app(argc, argv);
  InitProgramModules();
  SetMessageBoxHandler(
      [](const std::string& text, TMessageKind kind, TMessageButtons, int32_t, int, int) {
        if (kind == mkError || kind == mkWarning) std::fprintf(stderr, "%s\n", text.c_str());
        return int16_t(mrOk);
      });
  PcbDefaults().InfoMessages = false;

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
    if (parsed->cadcam) {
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
