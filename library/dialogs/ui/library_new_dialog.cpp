/*
 * Asks for the file name of a new library and closes with OK only after every check and a
 * confirmation. OKBtnClick runs the sequence: it takes the typed name, has PathFor turn it into a
 * path, and looks for that file with LibraryFileExists. Refuse reports a bad name and returns the
 * user to the edit. RunNewLibraryDialog returns the name alone, so creating the library is left to
 * its caller.
 */
#include "library/dialogs/ui/library_new_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/menu_text.h"
#include "framework/app/message_box.h"
#include "framework/app/path_utils.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "library/dialogs/ui/library_dialog_controls.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <exception>

namespace tsx {

namespace {
constexpr int NewLibraryHelpContext = 1601;
} // namespace

bool LibraryFileExists(const std::string& path)
{
  const QFileInfo info(QString::fromStdString(path));
  if (info.exists()) return true;
  // A library folder copied from a system that ignores case may spell the name otherwise.
  const QString name = info.fileName();
  // Hidden and system files are listed too, since they also occupy the name. A missing folder
  // lists nothing and the answer is false.
  for (const QString& entry : info.dir().entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

TAfxLibraryNew::TAfxLibraryNew(TLibraryPathFor pathFor, QWidget* parent)
    : QDialog(parent), PathFor(std::move(pathFor))
{
  ManageDialogShowing(*this, true);
  setObjectName("AfxLibraryNew");
  setWindowTitle("New Library");
  setFixedSize(335, 101);
  SetHelpContext(this, NewLibraryHelpContext);
  QLabel* info = MakeDialogLabel(
      this, "LblInfo",
      "Enter the name of the file that will be used to store the items in this library.",
      {8, 8, 210, 44});
  info->setWordWrap(true);
  // The length limit is given to the edit here; OKBtnClick does not test the length again.
  Directory = MakeCaptionedEdit(this, "Directory", "&Name:", LibraryNameLength, {8, 64, 44, 16},
                                {56, 60, 90, 21});
  MakeDialogLabel(this, nullptr, "(max 8 chars)", {152, 64, 90, 16});
  OKBtn = MakeStyleButton(this, "OKBtn", bkOK, "OK", {248, 8, 80, 25});
  // OK closes the dialog itself once the name has passed.
  OKBtn->SetModalResult(mrNone);
  CancelBtn = MakeStyleButton(this, "CancelBtn", bkCancel, "Cancel", {248, 38, 80, 25});
  HelpBtn = MakeStyleButton(this, "HelpBtn", bkHelp, "&Help", {248, 68, 80, 25});
  connect(OKBtn, &TAfxBitBtn::OnClick, this, [this] { OKBtnClick(); });
}

std::string TAfxLibraryNew::Name() const
{
  return Directory->text().toStdString();
}

void TAfxLibraryNew::Refuse(const std::string& message)
{
  // The focus moves after the message is closed, so the user can correct the name at once.
  ShowMessageBox(message, mkError, mbCancel);
  Directory->setFocus();
}

void TAfxLibraryNew::OKBtnClick()
{
  const std::string name = Name();
  // PathFor is reached only by a name that is not empty and has passed IsValidFileName.
  if (name.empty()) return Refuse("You must supply a library name");
  if (!IsValidFileName(name)) return Refuse("Invalid library name");
  // PathFor may throw. The click then ends with a logged warning and, as done is not called, the
  // dialog stays open.
  try {
    if (LibraryFileExists(PathFor(name)))
      return Refuse("Library name '" + NativeTextToString(name) + "' already in use");
  } catch (const std::exception& e) {
    qWarning("New library: %s", e.what());
    return;
  }
  // Any answer but Yes leaves the dialog open with the name still in the edit.
  if (ShowMessageBox("Are you sure you wish to create new library '" +
                         DoubleAmpersands(NativeTextToString(name)) +
                         "'?",
                     mkQuestion, mbYes | mbNo) == mrYes)
    done(mrOk);
}

std::optional<std::string> RunNewLibraryDialog(TLibraryPathFor pathFor)
{
  // pathFor is moved into the form, so this function can serve for one creation only; a second
  // form would receive a moved-from function.
  return RunLibraryDialog([&] { return new TAfxLibraryNew(std::move(pathFor)); },
                          [](const TAfxLibraryNew& form) { return form.Name(); });
}

} // namespace tsx
