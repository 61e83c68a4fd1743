// File > Export... (a bitmap, a metafile or an NC drill file, chosen by the name's extension) and
// File > Make > Output to CAD/CAM... and Export NC Drill... for the active document.
#include "bom/export/cadcam_clipboard.h"
#include "bom/export/export_by_extension.h"
#include "bom/export/nc_drill.h"
#include "framework/app/afx_hook.h"
#include "framework/app/file_dialog.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/path_utils.h"
#include "framework/document/document.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/services/bom_columns.h"

#include <QMainWindow>
#include <QMenu>

#include <functional>

namespace tsx {

namespace {

constexpr int32_t ExportHelpContext = 1106;
constexpr int32_t NcDrillHelpContext = 1042;
constexpr const char* ExportSection = "Export";

// The description, " (*.", the extension and ")|*." with the extension, after a "|" when the
// filter holds entries already.
void AddExportFilter(TFileDialog& dialog, const std::string& description, const std::string& ext)
{
  if (!dialog.Filter.empty()) dialog.Filter += "|";
  dialog.Filter += description + " (*." + ext + ")|*." + ext;
}

struct TExportFilter
{
  const char* description;
  const char* ext;
};
constexpr TExportFilter ExportFilters[] = {
    {"Bitmap", "bmp"}, {"Bill of Materials", "csv"}, {"Metafile", "wmf"}, {"NC Drill", "drl"}};

// Runs the dialog with the hook's folder handling; a confirmed name without an extension is
// refused. The writer gets the name after the main window has been repainted.
void RunExportDialog(TFileDialog& dialog, const std::function<void(const std::string&)>& write)
{
  TAfxHook& hook = ApplicationHook();
  hook.BeforeSaveDialog(dialog.Widget(), ExportSection, "");
  if (!dialog.Execute()) return;
  if (GetExtensionText(StripFolder(dialog.FileName)).empty()) {
    ShowMessageBox("No file extension specified. You must include a suitable extension.", mkError,
                   mbCancel);
    return;
  }
  UpdateMainWindowNow();
  write(dialog.FileName);
  hook.AfterSaveDialog(dialog.Widget(), ExportSection, "");
}

void FileExportClick()
{
  TAfxDocument* doc = ActiveDocument();
  if (!doc) return;
  const std::unique_ptr<TFileDialog> dialog = CreateSaveDialog();
  dialog->Title = "Export";
  dialog->HelpContext = ExportHelpContext;
  dialog->Options = fdOverwritePrompt | fdHideReadOnly;
  for (const TExportFilter& f : ExportFilters)
    AddExportFilter(*dialog, f.description, f.ext);
  auto* view = dynamic_cast<TDocumentView*>(ActiveDocumentView());
  dialog->FilterIndex = view && view->Mode == BillOfMaterialsMode ? 2 : 1;
  dialog->DefaultExt = ExportFilters[dialog->FilterIndex - 1].ext;
  const TShownColumns shown = ShownBoMColumns(view ? BoMGridOf(*view) : nullptr);
  RunExportDialog(*dialog,
                  [doc, shown](const std::string& path) { ExportByExtension(path, *doc, shown); });
}

void MakeDrillCommand()
{
  TAfxDocument* doc = ActiveDocument();
  if (!doc) return;
  const std::unique_ptr<TFileDialog> dialog = CreateSaveDialog();
  dialog->Title = "Export NC Drill";
  dialog->HelpContext = NcDrillHelpContext;
  dialog->Options = fdOverwritePrompt | fdHideReadOnly;
  AddExportFilter(*dialog, "NC Drill", "drl");
  RunExportDialog(*dialog, [doc](const std::string& path) { WriteNcDrill(path, *doc); });
}

} // namespace

void AddExportCommands(QMainWindow&)
{
  SetCommandHandler("FileExport", [] { FileExportClick(); });
  SetCommandHandler("FileMakeCadCam", [] {
    if (TAfxDocument* doc = ActiveDocument()) MakeCadCamCommand(*doc);
  });
  SetCommandHandler("FileMakeNCDrill", [] { MakeDrillCommand(); });
}

} // namespace tsx
