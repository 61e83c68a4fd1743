#pragma once
// The simplified file dialog's form: a name field, the folder's files and subfolders, the drives
// and the file types. OK answers a full path; it asks before replacing a file, insists on an
// existing file where the dialog wants one, and adds the dialog's default extension.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace tsx {

class TAfxBitBtn;
class TFileDialog;

class TCustomDlgForm : public QDialog
{
  Q_OBJECT

public:
  explicit TCustomDlgForm(TFileDialog& dialog, QWidget* parent = nullptr);

  // Shows the folder's files and subfolders; a folder that does not exist is ignored.
  void ChangeFolder(const QString& folder);
  QString Folder() const { return folder_; }

  void OKBtnClick();

  TFileDialog& Dialog;
  QLineEdit* edName;
  QLabel* lblFolder;
  QListWidget* lstFolders;
  QListWidget* lstFiles;
  QComboBox* cboFilter;
  QComboBox* cboDrives;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;

private:
  void FillFiles();
  QString folder_;
};

} // namespace tsx
