#pragma once
// "Add User Setting" / "Update User Setting": the name, title and description under which the
// current interface is stored as a user setting; the menus and toolbars dialogs can be opened from
// here to adjust the interface first. OK writes the setting and closes.
#include <QDialog>

#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace tsx {

class TAfxBitBtn;

enum TOptionAddMode { oaAdding, oaUpdating };

class TFormOptionAdd : public QDialog
{
  Q_OBJECT

public:
  explicit TFormOptionAdd(TOptionAddMode mode, QWidget* parent = nullptr);

  // The values the form starts with: a file name without folder and extension, and the texts in
  // the document's character set.
  void SetValues(const QString& name, const std::string& title, const std::string& description);
  // The file the name gives in the Options folder (a native path).
  std::string SettingPath() const;

  QLabel* Label1;
  QLabel* NameLabel;
  QLineEdit* Directory;
  QLabel* MaxLabel;
  QLabel* TitleLabel;
  QLineEdit* Title;
  QLabel* DescLabel;
  QLineEdit* Desc;
  QGroupBox* GroupSettings;
  QLabel* SettingsLabel;
  TAfxBitBtn* BtnMenu;
  TAfxBitBtn* BtnToolbar;
  TAfxBitBtn* BtnOK;
  TAfxBitBtn* BtnCancel;
  TAfxBitBtn* BtnHelp;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void BtnOKClick();

  TOptionAddMode mode_;
};

} // namespace tsx
