// Imports one circuit without the user interface, as File > Import would with the built-in
// aliases, and prints "imported C components N nets in S s" (S: the import alone, the program's
// start-up left out); with --json the analysis as one JSON object instead, and with --out the
// whole conversion, its layout saved there (the flags: import_file_arguments.h). A command line it
// does not take gets the usage and exit status 2; a file the import refuses gets its message and
// exit status 1.
#include "framework/app/message_box.h"
#include "framework/app/path_utils.h"
#include "framework/app/program_files.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "import/croc_clip/circuit_tables.h"
#include "import/croc_clip/croc_clip_conversion.h"
#include "import/croc_clip/croc_clip_conversion_state.h"
#include "import/croc_clip/croc_clip_net_list.h"
#include "import/croc_clip/croc_clip_dialog.h"
#include "import/design_and_make/design_and_make_import.h"
#include "import/kinds/croc_clip_kind_registration.h"
#include "import/options/conversion_options.h"
#include "library/manager/library_manager.h"
#include "pcb/conversion/conversion_progress.h"
#include "pcb/circuit/symbol_obj.h"
#include "import_file_arguments.h"
#include "import_file_report.h"
#include "platform/ascii_case.h"
#include "shell/app/program_start.h"

#include <QApplication>

#include <chrono>
#include <cstdio>

using namespace tsx;

namespace {

bool SaveDocument(TAfxDocument& document, const std::string& file);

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
  // A layout without one component is the import's failure, whatever else it holds.
  bool placed = false;
  if (const TAfxDocumentPage* page = layout->FirstPage())
    for (const auto& object : page->Objects)
      placed = placed || dynamic_cast<const TAfxSymbolObj*>(object.get()) != nullptr;
  if (!placed) {
    std::fputs("import_file: no component was imported\n", stderr);
    return false;
  }
  return SaveDocument(*layout, out);
}

// The layout's file name for an exchange file's circuit diagram: beside it, "-circuit" added.
std::string CircuitFileBeside(const std::string& layout)
{
  const size_t dot = layout.rfind('.');
  const size_t slash = layout.find_last_of("/\\");
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? layout.substr(0, dot) : layout) + "-circuit.zqz";
}

bool SaveDocument(TAfxDocument& document, const std::string& file)
{
  try {
    document.SaveToFile(file, "", false, 0, false);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
  return true;
}

// An exchange file: its circuit diagram and layout made as File > Import makes them, the layout
// saved as `out` and the circuit diagram beside it.
int ImportExchangeFile(const TImportFileArguments& a)
{
  using import_file_detail::Quoted;
  const auto started = std::chrono::steady_clock::now();
  TDesignAndMakeDocuments made = ImportDesignAndMakeDocuments(a.file);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (a.json) {
    std::printf("{\"result\":%s,\"message\":%s}\n", made.Imported ? "\"accepted\"" : "\"refused\"",
                made.Message.empty() ? "null" : Quoted(MessageToQString(made.Message)).c_str());
  } else if (!made.Message.empty()) {
    std::fprintf(stderr, "%s\n", made.Message.c_str());
  }
  if (!made.Imported) return 1;
  bool saved = true;
  if (a.out) {
    if (made.Layout) saved = SaveDocument(*made.Layout, *a.out) && saved;
    if (made.Circuit) saved = SaveDocument(*made.Circuit, CircuitFileBeside(*a.out)) && saved;
  }
  if (!a.json)
    std::printf("imported %s%s%s in %.3f s\n", made.Circuit ? "a circuit diagram" : "",
                made.Circuit && made.Layout ? " and " : "", made.Layout ? "a layout" : "", seconds);
  return saved ? 0 : 1;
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
  // The libraries beside the program, as the program reads them at start-up.
  SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());
  LoadAllLibraries();
  BuildListedLibraries();
  // Nobody watches the progress panel.
  SetConversionPause([](int) {});
  SetCrocClipDialogRunner({});
  SetMessageBoxHandler(
      [](const std::string& text, TMessageKind kind, TMessageButtons, int32_t, int, int) {
        if (kind == mkError || kind == mkWarning) std::fprintf(stderr, "%s\n", text.c_str());
        return int16_t(mrOk);
      });

  const std::string ext = UpperCaseKey(GetExtensionText(StripFolder(a.file)));
  if (ext == "ZQX") return ImportExchangeFile(a);
  if (ext != "CKT" && ext != "CYT" && ext != "CYP") {
    std::fputs("Invalid file extension. Tessarix can not import this file.\n", stderr);
    return 1;
  }

  const auto started = std::chrono::steady_clock::now();
  TImportAnalysisReport report = AnalyseForReport(a.file);
  if (report.Accepted) {
    // The nets as the net list's first pass leaves them on the terminals.
    TCrocClipConversion scratch;
    GenerateCrocClipNetList(scratch);
    report.Nets = NetGroupsOfTerminals();
  }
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
  if (!a.json)
    std::printf("imported %d components %zu nets in %.3f s\n", components,
                report.Nets ? report.Nets->size() : size_t(0), seconds);
  return 0;
}
