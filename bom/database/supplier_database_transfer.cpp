/*
 * Lets the user pick a file for the supplier database and passes it on by its extension to the
 * database save, the text report or the replacement of the current database. Both dialogs run in
 * the same order: set up, the hook's Before call, Execute, and after an accepted choice the hook's
 * After call with the same key. The file functions report their own failures, so none are handled
 * here.
 */
#include "bom/database/supplier_database_transfer.h"

#include "bom/database/supplier_database_file.h"
#include "bom/database/supplier_report.h"
#include "framework/app/afx_hook.h"
#include "framework/app/file_dialog.h"
#include "framework/app/message_box.h"
#include "framework/app/path_utils.h"
#include "framework/app/progress.h"
#include "pcb/copper/pcb_defaults.h"
#include "platform/ascii_case.h"

namespace tsx {

namespace {

// Where the hook remembers each dialog's folder.
constexpr const char* UpdateFolderKey = "BoMDisk";
// A key of its own keeps the export folder apart from the update folder.
constexpr const char* ExportFolderKey = "BoMExport";
constexpr const char* DefaultFolder = "A:\\";

// The folder is stripped first so that a dot in a folder name cannot pass for an extension. The
// result has no dot: "parts.zqd" gives "ZQD".
std::string UpperExtension(const std::string& path)
{
  return UpperCaseKey(GetExtensionText(StripFolder(path)));
}

} // namespace

void ExportSupplierDatabaseTo(const std::string& path)
{
  const std::string ext = UpperExtension(path);
  if (ext == "ZQD") {
    // A failed save throws, so the success message below is reached only with the file in place.
    // The report branch shows none because WriteSupplierReport has its own.
    SaveSupplierDatabaseAs(path);
    if (PcbDefaults().InfoMessages)
      ShowMessageBox("Component supplier database successfully exported", mkInformation, mbOK);
  } else if (ext == "TXT") {
    WriteSupplierReport(path, CurrentSupplierDatabase());
  } else {
    ShowMessageBox("Invalid file extension.\n\nTessarix can only export Component Supplier "
                   "Database files using the extension '.ZQD'.",
                   mkError, mbCancel);
  }
}

void ExportSupplierDatabase()
{
  const std::unique_ptr<TFileDialog> dialog = CreateSaveDialog();
  dialog->Title = "Export Component Supplier Database";
  dialog->Filter = "Database (*.zqd)|*.zqd|Report (*.txt)|*.txt";
  dialog->HelpContext = ExportSupplierDatabaseHelpContext;
  // The overwrite question is asked only by the dialog; the functions that write replace an
  // existing file without asking.
  dialog->Options = fdOverwritePrompt | fdHideReadOnly | fdShowHelp;
  TAfxHook& hook = ApplicationHook();
  hook.BeforeSaveDialog(dialog->Widget(), ExportFolderKey, DefaultFolder);
  ShowStatusText("Select the name of the file to export the supplier database as");
  const bool chosen = dialog->Execute();
  // Cleared before the test for a cancelled dialog so that both ways out leave no hint behind.
  ShowStatusText("");
  if (!chosen) return;
  hook.AfterSaveDialog(dialog->Widget(), ExportFolderKey, DefaultFolder);
  ExportSupplierDatabaseTo(dialog->FileName);
}

void UpdateSupplierDatabase()
{
  const std::unique_ptr<TFileDialog> dialog = CreateOpenDialog();
  dialog->Title = "Update Component Supplier Database";
  dialog->Filter = "Database (*.zqd)|*.zqd";
  dialog->HelpContext = UpdateSupplierDatabaseHelpContext;
  dialog->Options = fdHideReadOnly | fdShowHelp | fdPathMustExist | fdFileMustExist;
  TAfxHook& hook = ApplicationHook();
  hook.BeforeOpenDialog(dialog->Widget(), UpdateFolderKey, DefaultFolder);
  ShowStatusText("Select the required supplier database file");
  const bool chosen = dialog->Execute();
  ShowStatusText("");
  if (!chosen) return;
  hook.AfterOpenDialog(dialog->Widget(), UpdateFolderKey, DefaultFolder);
  // The filter does not bind a typed name, so the extension is tested again before anything is
  // loaded.
  if (UpperExtension(dialog->FileName) != "ZQD") {
    ShowMessageBox("Invalid file extension.\n\nTessarix can only read Component Supplier Database "
                   "files with the extension '.ZQD'.",
                   mkError, mbCancel);
    return;
  }
  ReplaceSupplierDatabase(dialog->FileName);
}

} // namespace tsx
