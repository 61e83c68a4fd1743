/*
 * Builds a file dialog out of plain widgets and writes the chosen path back into the caller's
 * dialog object. Folder and drive choices go through ChangeFolder, which refills the folder list
 * and then the file list; a new filter refills the files alone. OK and a double click on a file
 * meet in OKBtnClick, which checks the typed name against the dialog's options and closes the form
 * only when they are met. The form keeps a reference to the dialog object, which must outlive it.
 */
#include "framework/forms/custom_dialog_form.h"

#include "framework/app/file_dialog.h"
#include "framework/app/message_box.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/help_context.h"
#include "platform/text_codec.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace tsx {

namespace {
// Empty parts are dropped, so "*.bmp;;*.dib" gives two patterns.
QStringList Patterns(const std::string& joined)
{
  return QString::fromStdString(joined).split(';', Qt::SkipEmptyParts);
}
} // namespace

TCustomDlgForm::TCustomDlgForm(TFileDialog& dialog, QWidget* parent)
    : QDialog(parent), Dialog(dialog)
{
  setObjectName("CustomDlgForm");
  auto* grid = new QGridLayout(this);

  auto* nameLabel = new QLabel("File &name:", this);
  edName = new QLineEdit("*.*", this);
  edName->setObjectName("edName");
  nameLabel->setBuddy(edName);
  lstFiles = new QListWidget(this);
  lstFiles->setObjectName("lstFiles");

  auto* foldersLabel = new QLabel("&Folders:", this);
  lblFolder = new QLabel(this);
  lblFolder->setObjectName("lblFolder");
  lstFolders = new QListWidget(this);
  lstFolders->setObjectName("lstFolders");
  foldersLabel->setBuddy(lstFolders);

  auto* typeLabel = new QLabel("List files of &type:", this);
  cboFilter = new QComboBox(this);
  cboFilter->setObjectName("cboFilter");
  typeLabel->setBuddy(cboFilter);
  auto* drivesLabel = new QLabel("&Drives:", this);
  cboDrives = new QComboBox(this);
  cboDrives->setObjectName("cboDrives");
  drivesLabel->setBuddy(cboDrives);

  OKBtn = new TAfxBitBtn(this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setText("OK");
  OKBtn->SetDefault(true);
  CancelBtn = new TAfxBitBtn(this);
  CancelBtn->setObjectName("CancelBtn");
  CancelBtn->SetKind(bkCancel);
  HelpBtn = new TAfxBitBtn(this);
  HelpBtn->setObjectName("HelpBtn");
  HelpBtn->SetKind(bkHelp);
  HelpBtn->SetTag(HelpButtonTag);

  grid->addWidget(nameLabel, 0, 0);
  grid->addWidget(edName, 1, 0);
  grid->addWidget(lstFiles, 2, 0);
  grid->addWidget(typeLabel, 3, 0);
  grid->addWidget(cboFilter, 4, 0);
  grid->addWidget(foldersLabel, 0, 1);
  grid->addWidget(lblFolder, 1, 1);
  grid->addWidget(lstFolders, 2, 1);
  grid->addWidget(drivesLabel, 3, 1);
  grid->addWidget(cboDrives, 4, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addWidget(HelpBtn);
  buttons->addStretch();
  grid->addLayout(buttons, 0, 2, 5, 1);

  // The combo is filled before its signal is connected, so FillFiles does not run while no folder
  // is set.
  for (const TFilterEntry& f : ParseDialogFilter(dialog.Filter))
    cboFilter->addItem(QString::fromStdString(f.description), Patterns(f.pattern));
  // FilterIndex counts from 1: a value of 2 picks the second row. A value out of range leaves the
  // combo's own choice.
  if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= cboFilter->count())
    cboFilter->setCurrentIndex(dialog.FilterIndex - 1);
  for (const QFileInfo& drive : QDir::drives())
    cboDrives->addItem(drive.absoluteFilePath());

  // OK is not a closing button here: it checks the name first.
  OKBtn->SetModalResult(0);
  connect(OKBtn, &QPushButton::clicked, this, &TCustomDlgForm::OKBtnClick);
  connect(cboFilter, &QComboBox::currentIndexChanged, this, [this] { FillFiles(); });
  // The activated signal comes from the user's choice alone, and also when the same drive is
  // picked again, which leads back to its root.
  connect(cboDrives, &QComboBox::activated, this,
          [this](int index) { ChangeFolder(cboDrives->itemText(index)); });
  // The ".." entry needs no special case: "/a/b/.." is cleaned to "/a" in ChangeFolder.
  connect(lstFolders, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ChangeFolder(QDir(folder_).filePath(item->text())); });
  connect(lstFiles, &QListWidget::currentTextChanged, this, [this](const QString& text) {
    // Clearing the list reports an empty text, which must not wipe out what the user typed.
    if (!text.isEmpty()) edName->setText(text);
  });
  connect(lstFiles, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    edName->setText(item->text());
    OKBtnClick();
  });

  // Comes last because it fills lists that depend on the widgets and the filter above.
  ChangeFolder(QDir::currentPath());
}

void TCustomDlgForm::ChangeFolder(const QString& folder)
{
  const QFileInfo info(folder);
  // A folder that can't be opened, such as a drive without a disk, leaves the present folder and
  // both lists as they were.
  if (!info.isDir()) return;
  folder_ = QDir::cleanPath(info.absoluteFilePath());
  lblFolder->setText(folder_);
  lstFolders->clear();
  QDir dir(folder_);
  // A root has no parent to go up to.
  if (!dir.isRoot()) lstFolders->addItem("..");
  lstFolders->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
  FillFiles();
}

void TCustomDlgForm::FillFiles()
{
  lstFiles->clear();
  // Without a filter entry the data is an empty list, and all files are shown.
  const QStringList patterns = cboFilter->currentData().toStringList();
  lstFiles->addItems(QDir(folder_).entryList(patterns.isEmpty() ? QStringList{"*"} : patterns,
                                             QDir::Files, QDir::Name));
}

void TCustomDlgForm::OKBtnClick()
{
  const std::string typed = edName->text().trimmed().toStdString();
  // A blank name or one with a wildcard, including the initial "*.*", keeps the dialog open
  // without a message.
  if (typed.empty() || typed.find('*') != std::string::npos) return;
  const QString plain =
      QString::fromStdString(ResolveTypedFileName(typed, folder_.toStdString(), ""));
  if (QFileInfo(plain).isDir()) {
    // A folder typed in the name field opens that folder, as the platform's dialog does.
    ChangeFolder(plain);
    edName->setText("*.*");
    return;
  }
  // The default extension comes in after the folder test, so it plays no part in recognising a
  // folder.
  const std::string path = ResolveTypedFileName(typed, folder_.toStdString(), Dialog.DefaultExt);
  const QFileInfo file(QString::fromStdString(path));
  const std::string shown = NativeTextToString(path);
  // The checks run from path to file to overwriting, and the first that fails returns with the
  // dialog still open for another try.
  if ((Dialog.Options & fdPathMustExist) && !file.dir().exists()) {
    ShowMessageBox(shown + "\nPath does not exist.\nPlease verify the correct path was given.",
                   mkWarning, mbOK);
    return;
  }
  if (Dialog.Kind == fdkOpen && (Dialog.Options & fdFileMustExist) && !file.isFile()) {
    ShowMessageBox(shown + "\nFile not found.\nPlease verify the correct file name was given.",
                   mkWarning, mbOK);
    return;
  }
  // The question is asked only if the conditions before it hold. Any answer but Yes returns to the
  // dialog.
  if (Dialog.Kind == fdkSave && (Dialog.Options & fdOverwritePrompt) && file.exists() &&
      ShowMessageBox(shown + " already exists.\nDo you want to replace it?", mkWarning,
                     mbYes | mbNo) != mrYes)
    return;
  // Written after all the checks, so cancelling leaves the caller's file name unchanged.
  Dialog.FileName = path;
  // OK has no modal result of its own, so the form must be closed here.
  done(Accepted);
}

} // namespace tsx
