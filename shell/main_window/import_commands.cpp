// File > Import...: a Crocodile Clips circuit or an exchange file, handed to its importer by the
// file's extension.
#include "framework/app/afx_hook.h"
#include "framework/app/ctl3d.h"
#include "framework/app/file_dialog.h"
#include "framework/app/message_box.h"
#include "framework/app/path_utils.h"
#include "framework/app/progress.h"
#include "import/croc_clip/circuit_analysis.h"
#include "platform/ascii_case.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/startup_services.h"
#include "shell/main_window/subsystem_commands.h"

#include <QMenu>

namespace tsx {

namespace {

constexpr int32_t ImportHelpContext = 1105;
constexpr const char* ImportSection = "Import";

// The extension decides, whatever its case: a name the importers do not know is refused before
// anything is read.
void ImportFileOfExtension(const std::string& fileName)
{
  const std::string ext = UpperCaseKey(GetExtensionText(StripFolder(fileName)));
  if (ext == "CKT" || ext == "CYT" || ext == "CYP") {
    ImportCrocClipFile(fileName);
  } else if (ext == "ZQX") {
    ImportDesignAndMake(fileName, false);
  } else {
    ShowMessageBox("Invalid file extension. Tessarix can not import this file.", mkError, mbCancel);
  }
}

void ImportFileCommand()
{
  std::string chosen;
  {
    const std::unique_ptr<TFileDialog> dialog = CreateOpenDialog();
    struct TStatusOff
    {
      ~TStatusOff() { ShowStatusText(""); }
    } statusOff;
    dialog->Title = "Import";
    dialog->Filter = "Crocodile Clips (*.ckt; *.cyt; *.cyp)|*.ckt;*.cyt;*.cyp|PCB Exchange "
                     "(*.zqx)|*.zqx";
    dialog->Options = fdHideReadOnly | fdShowHelp | fdPathMustExist | fdFileMustExist;
    dialog->HelpContext = ImportHelpContext;
    dialog->Ctl3D = CommonDialogCtl3D();
    TAfxHook& hook = ApplicationHook();
    hook.BeforeOpenDialog(dialog->Widget(), ImportSection, "");
    ShowStatusText("Select the file to be imported");
    if (!dialog->Execute()) return;
    hook.AfterOpenDialog(dialog->Widget(), ImportSection, "");
    chosen = dialog->FileName;
  }
  // The dialog is gone before the import opens windows of its own.
  ImportFileOfExtension(chosen);
}

} // namespace

void AddImportCommands(QMainWindow&)
{
  SetCommandHandler("FileImport", [] { ImportFileCommand(); });
}

} // namespace tsx
