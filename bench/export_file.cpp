// Loads a document and writes one output without the user interface, as the export commands
// would, and prints "wrote BYTES bytes in S s" (the flags: export_file_arguments.h). A command
// line it does not take gets the usage and exit status 2; a file that cannot be loaded or an
// output that cannot be written gets the program's message and exit status 1.
#include "bom/database/supplier_database_file.h"
#include "bom/export/export_file.h"
#include "bom/export/cadcam_text.h"
#include "bom/export/export_by_extension.h"
#include "bom/output/ui/bom_options_dialog.h"
#include "export_file_arguments.h"
#include "framework/app/date_time_text.h"
#include "framework/app/message_box.h"
#include "pcb/copper/pcb_defaults.h"
#include "print_to_pdf.h"
#include "shell/app/program_start.h"

#include <QApplication>
#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <memory>

using namespace tsx;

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
