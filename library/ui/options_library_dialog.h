#pragma once
// "Options - Library": which libraries users see, the lock against changes and how the parts
// bin's tiles are drawn. Nothing is applied before OK; OK applies everything and saves the
// [Library] section and the headers of the libraries whose availability changed.
#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tsx {

class TAfxBitBtn;

constexpr int32_t LibraryOptionsHelp = 1509;

class TDlgOptionsLib : public QDialog
{
  Q_OBJECT

public:
  explicit TDlgOptionsLib(QWidget* parent = nullptr);

  QListWidget* LibraryList;
  QCheckBox* OptLibLock;
  QComboBox* cboIcon;
  QPushButton* OKBtn;
  QPushButton* BtnCancel;
  TAfxBitBtn* HelpBtn;
  QPushButton* DefaultBtn;
  // Set by every edit in the dialog; Cancel then asks before the edits are lost.
  bool Modified = false;

  void done(int result) override;

private:
  void FillList();
  void LibraryListClick(QListWidgetItem* row);
  void DefaultBtnClick();
  void OKBtnClick();
  bool filling_ = false;
};

// Options > Customize > Library...: after the options password, the dialog, modally.
void OptionsLibraryCommand();

} // namespace tsx
