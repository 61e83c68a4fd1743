/*
 * Carries the import's settings to and from a separate options file. The Import and Export
 * functions run the dialogs and leave the file work to ReadCrocClipOptionsFile and
 * WriteCrocClipOptionsFile, which can also be called without a dialog. The [Export] ID ties the
 * two together: writing puts it in first, and reading checks it before the list is touched.
 */
#include "import/aliases/croc_clip_options_file.h"

#include "framework/app/afx_hook.h"
#include "framework/app/file_dialog.h"
#include "framework/app/menu_text.h"
#include "framework/app/message_box.h"
#include "import/aliases/component_alias_ini.h"
#include "import/aliases/croc_clip_settings.h"
#include "pcb/copper/pcb_defaults.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>

namespace tsx {

bool WriteCrocClipOptionsFile(const std::string& fileName, const TImportComponentList& list)
{
  // The temporary is made in the target's own folder, because the rename at the end cannot be
  // relied on to move a file between file systems.
  const QFileInfo target(QString::fromStdString(fileName));
  // A fresh file, never the old one rewritten: an overwritten file's other sections must not
  // survive into the export, and a failure part way must not leave half of it.
  QTemporaryFile temp(target.absoluteDir().filePath(target.fileName() + ".XXXXXX"));
  // Every early return below then deletes the unfinished file when temp goes out of scope.
  temp.setAutoRemove(true);
  if (!temp.open()) return false;
  // Opening is what creates the file and settles its unique name; it is closed again because
  // TIniFile works on it by name.
  temp.close();
  // Readable as any settings file, not only as a private temporary.
  temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                      QFileDevice::ReadOther);
  TIniFile ini(temp.fileName().toStdString());
  // A failed ID write stops here, before the settings are tried.
  const bool written =
      ini.WriteString("Export", "ID", CrocClipOptionsFileId) && SaveCrocClipSettings(ini, list);
  if (!written) return false;
  // Only now is the target's name touched, when all the content has been written.
  if (std::rename(temp.fileName().toStdString().c_str(),
                  target.absoluteFilePath().toStdString().c_str()) != 0)
    return false;
  // The file now belongs to the user under its final name, so the destructor must no longer remove
  // it.
  temp.setAutoRemove(false);
  return true;
}

namespace {

constexpr const char* OptionsFilter = "Options (*.zqo)|*.zqo";
constexpr const char* OptionsExtension = "zqo";
constexpr const char* DialogSection = "Export";

std::string NameWithoutFolder(const std::string& fileName)
{
  return QFileInfo(QString::fromStdString(fileName)).fileName().toStdString();
}

} // namespace

bool ReadCrocClipOptionsFile(const std::string& fileName, TImportComponentList& list)
{
  const TIniFile ini(fileName);
  // The whole ID must match, version part included; a file with another ID is refused before any
  // alias is read.
  if (ini.ReadString("Export", "ID", "") != CrocClipOptionsFileId) {
    const std::string name = NameWithoutFolder(fileName);
    ShowMessageBox("Unable to load options: File '" + DoubleAmpersands(NativeTextToString(name)) +
                       "' is not a valid Tessarix Options file",
                   mkError, mbCancel);
    return false;
  }
  // With apply off only the working records change, and the kinds' own records keep their values.
  LoadComponentAliases(ini, false, list);
  return true;
}

bool ImportCrocClipOptions(TImportComponentList& list)
{
  std::unique_ptr<TFileDialog> dialog = CreateOpenDialog();
  dialog->Title = "Import Crocodile Clips Options";
  dialog->Filter = OptionsFilter;
  dialog->DefaultExt = OptionsExtension;
  dialog->HelpContext = ImportCrocClipOptionsHelp;
  dialog->Options = fdHideReadOnly | fdShowHelp | fdFileMustExist;
  ApplicationHook().BeforeOpenDialog(dialog->Widget(), DialogSection, "");
  // A cancelled dialog leaves before the After call, so the hook hears only of accepted choices.
  // The caller gets false both for a cancel and for a refused file.
  if (!dialog->Execute()) return false;
  ApplicationHook().AfterOpenDialog(dialog->Widget(), DialogSection, "");
  return ReadCrocClipOptionsFile(dialog->FileName, list);
}

void ExportCrocClipOptions(const TImportComponentList& list)
{
  std::unique_ptr<TFileDialog> dialog = CreateSaveDialog();
  dialog->Title = "Export Crocodile Clips Options";
  dialog->Filter = OptionsFilter;
  dialog->DefaultExt = OptionsExtension;
  dialog->HelpContext = ExportCrocClipOptionsHelp;
  // The overwrite prompt matters because the write replaces an existing file whole, without
  // merging into it.
  dialog->Options = fdOverwritePrompt | fdHideReadOnly | fdShowHelp | fdPathMustExist;
  ApplicationHook().BeforeSaveDialog(dialog->Widget(), DialogSection, "");
  if (!dialog->Execute()) return;
  ApplicationHook().AfterSaveDialog(dialog->Widget(), DialogSection, "");
  if (!WriteCrocClipOptionsFile(dialog->FileName, list)) {
    ShowMessageBox("Unable to export options: File '" +
                       DoubleAmpersands(NativeTextToString(NameWithoutFolder(dialog->FileName))) +
                       "' could not be written",
                   mkError, mbCancel);
    return;
  }
  // Success is told only when the user's defaults ask for information messages; the failure box
  // above is shown regardless.
  if (PcbDefaults().InfoMessages)
    ShowMessageBox("Options successfully exported", mkInformation, mbOK);
}

} // namespace tsx
