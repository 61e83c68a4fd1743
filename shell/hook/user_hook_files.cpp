// The hook's documents, files and printing: the default circuit behind New, the exchange-file
// import, the file dialogs' folder and the bill of materials' printing.
#include "framework/app/afx_app.h"
#include "framework/app/command_busy.h"
#include "framework/app/default_document.h"
#include "framework/app/ini_locations.h"
#include "framework/app/message_box.h"
#include "framework/app/parts_bin_refresh.h"
#include "framework/app/program_files.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/print/print_job.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "shell/hook/print_job.h"
#include "shell/hook/user_hook.h"
#include "shell/main_window/main_form.h"
#include "shell/main_window/startup_flags.h"
#include "shell/main_window/startup_services.h"
#include "shell/services/bom_services.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

#include <utility>

namespace tsx {

namespace {
QPointer<QDialog>& PrintDialog()
{
  static QPointer<QDialog> dialog;
  return dialog;
}

TPrintJobRunner& Runner()
{
  static TPrintJobRunner runner;
  return runner;
}

// [General] "FileDir" of CONFIG.INI, when set, is where every file dialog starts; else the
// folder of the last dialog confirmed, when there is one.
void StartInFolder(QFileDialog* dialog, const std::string& lastFolder)
{
  if (!dialog) return;
  std::string folder = TIniFile(ConfigIniPath()).ReadString("General", "FileDir", "");
  if (folder.empty()) folder = lastFolder;
  if (!folder.empty()) dialog->setDirectory(QString::fromStdString(folder));
}

// The folder of the file chosen (a name typed with its folder leaves the dialog's own folder
// where it was), else the dialog's folder.
std::string ConfirmedFolder(const QFileDialog* dialog, const std::string& previous)
{
  if (!dialog) return previous;
  const QStringList chosen = dialog->selectedFiles();
  if (chosen.isEmpty()) return dialog->directory().absolutePath().toStdString();
  // With nothing chosen the dialog names its folder itself.
  const QFileInfo file(chosen.front());
  return (file.isDir() ? file.absoluteFilePath() : file.absolutePath()).toStdString();
}

} // namespace

TPrintJobRunner SetPrintJobRunner(TPrintJobRunner runner)
{
  std::swap(Runner(), runner);
  return runner;
}

void RunPrintJob(const std::string& title, const std::function<void()>& pageLoop)
{
  if (Runner()) {
    Runner()(title, pageLoop);
    return;
  }
  // The framework's print job: one printer document, the page loop inside the status window.
  if (TAfxDocument* doc = ActiveDocument()) RunCustomPrintJob(*doc, title, pageLoop);
}

// ---- Documents and files -------------------------------------------------------------------

void TUserHook::ViewDocumentReplaced(TAfxDocumentView* view)
{
  if (view) BomServices().RefreshViewBillOfMaterials(*view);
}

void TUserHook::BeforeOpenDialog(QFileDialog* dialog, const std::string&, const std::string&)
{
  StartInFolder(dialog, lastDialogFolder_);
}

void TUserHook::BeforeSaveDialog(QFileDialog* dialog, const std::string&, const std::string&)
{
  StartInFolder(dialog, lastDialogFolder_);
}

void TUserHook::AfterOpenDialog(QFileDialog* dialog, const std::string&, const std::string&)
{
  lastDialogFolder_ = ConfirmedFolder(dialog, lastDialogFolder_);
}

void TUserHook::AfterSaveDialog(QFileDialog* dialog, const std::string&, const std::string&)
{
  lastDialogFolder_ = ConfirmedFolder(dialog, lastDialogFolder_);
}

void TUserHook::FileOpenCancelled()
{
  if (TipOfTheDayPending()) RequestTipOfTheDay();
}

void TUserHook::FileNew()
{
  if (IsCommandBusy()) return;
  bool loaded = false;
  {
    TCommandBusyScope busy;
    loaded = LoadDefaultDocument(true) != nullptr;
    if (!loaded) ShowMessageBox(DefaultDocumentUnusable, mkError, mbCancel);
  }
  // The blank document's command takes the busy mark itself, so the mark must be clear first.
  if (!loaded) TAfxHook::FileNew();
}

void TUserHook::OpenFile(const std::string& fileName)
{
  // The whole name: a cut one would name another file.
  if (QFileInfo(QString::fromStdString(fileName)).suffix().toUpper() == "ZQX") {
    ImportDesignAndMake(fileName, OpeningHandedOverFile);
    return;
  }
  // The framework's open: progress, the parts bin paused, and a failed load that has told the
  // user goes no further.
  TAfxHook::OpenFile(fileName);
}

// ---- Printing ------------------------------------------------------------------------------

void TUserHook::PrintPreviewStarted() {}
void TUserHook::PrintPreviewFinished() {}

QDialog* TUserHook::CreatePrintDialog()
{
  if (!PrintDialog()) PrintDialog() = BomServices().CreatePrintOptionsForm();
  return PrintDialog();
}

void TUserHook::ReleasePrintDialog()
{
  delete PrintDialog().data();
  PrintDialog() = nullptr;
}

void TUserHook::PrintCustom()
{
  TAfxDocumentView* view = ActiveDocumentView();
  TAfxDocument* doc = ActiveDocument();
  if (!view || !doc) return;
  TWaitCursorScope wait;
  RunPrintJob(ApplicationTitle() + " - " + NativeTextToString(doc->GetDisplayTitle()),
              [view] { BomServices().PrintBillOfMaterials(*view); });
}

void TUserHook::FilePrint()
{
  TAfxHook::FilePrint();
}

void TUserHook::PrintButton()
{
  BomServices().PrintWithoutDialog();
}

void TUserHook::PrintWithoutDialog(TAfxDocumentView* view)
{
  BomServices().SetUpPrintOptions(view);
}

} // namespace tsx
