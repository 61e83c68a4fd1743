// Imports one circuit without the user interface, as File > Import would with the built-in
// aliases, and prints "imported C components N nets in S s" (S: the import alone, the program's
// start-up left out); with --json the analysis as one JSON object instead, and with --out the
// whole conversion, its layout saved there (the flags: import_file_arguments.h). A command line it
// does not take gets the usage and exit status 2; a file the import refuses gets its message and
// exit status 1.
#include "framework/app/message_box.h"
#include "framework/app/path_utils.h"
#include "framework/document/document.h"
#include "import/croc_clip/circuit_tables.h"
#include "import/croc_clip/croc_clip_conversion.h"
#include "import/croc_clip/croc_clip_dialog.h"
#include "import/kinds/croc_clip_kind_registration.h"
#include "import/options/conversion_options.h"
#include "import_file_arguments.h"
#include "import_file_report.h"
#include "platform/ascii_case.h"
#include "shell/app/program_start.h"

#include <QApplication>

#include <chrono>
#include <cstdio>

using namespace tsx;

namespace {

// The conversion of the analysed circuit, its layout saved as `out`; false when no layout could
// be made or saved.
bool ConvertAndSave(const std::string& out, const std::optional<bool>& route)
{
  RunCrocClipDialog(); // without a dialog: the stored options as they are
  if (route) CrocodileClipsWorkingOptions().AutoRoute = *route;
  ImportCrocClipCircuit();
  TAfxDocument* layout = ActiveDocument();
  if (!layout) {
    std::fputs("import_file: the conversion made no layout\n", stderr);
    return false;
  }
  try {
    layout->SaveToFile(out, "", false, 0, false);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
  return true;
}

} // namespace

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::optional<TImportFileArguments> parsed =
      ParseImportFileArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed) {
    std::fputs(ImportFileUsage, stderr);
    return 2;
  }
  const TImportFileArguments& a = *parsed;
  // Qt reads options of its own from what it is given: only the name.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  InitProgramModules();
  ApplyBuiltInAliases();
  SetCrocClipDialogRunner({});
  SetMessageBoxHandler(
      [](const std::string& text, TMessageKind kind, TMessageButtons, int32_t, int, int) {
        if (kind == mkError || kind == mkWarning) std::fprintf(stderr, "%s\n", text.c_str());
        return int16_t(mrOk);
      });

  const std::string ext = UpperCaseKey(GetExtensionText(StripFolder(a.file)));
  if (ext == "ZQX") {
    std::fputs("import_file: exchange files are not supported yet\n", stderr);
    return 1;
  }
  if (ext != "CKT" && ext != "CYT" && ext != "CYP") {
    std::fputs("Invalid file extension. Tessarix can not import this file.\n", stderr);
    return 1;
  }

  const auto started = std::chrono::steady_clock::now();
  const TImportAnalysisReport report = AnalyseForReport(a.file);
  int components = 0;
  for (const TImportableComponent& c : ImportableComponents())
    components += c.Component->ImportEnabled ? 1 : 0;
  if (a.json) std::printf("%s\n", ImportAnalysisJson(report).c_str());
  if (!report.Accepted) {
    if (!a.json && report.Message) std::fprintf(stderr, "%s\n", report.Message->c_str());
    ResetCircuitTables();
    return 1;
  }
  if (!a.json && report.Message) std::fprintf(stderr, "%s\n", report.Message->c_str());
  const bool converted = !a.out || ConvertAndSave(*a.out, a.route);
  ResetCircuitTables();
  DocState().ActiveView = nullptr;
  if (!converted) return 1;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (!a.json) {
    if (report.Nets)
      std::printf("imported %d components %zu nets in %.3f s\n", components, report.Nets->size(),
                  seconds);
    else
      std::printf("imported %d components in %.3f s\n", components, seconds);
  }
  return 0;
}
