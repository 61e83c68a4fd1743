#pragma once
// The user settings list of a fresh scan: File > User Settings... chooses the setting to apply;
// Options > Customize > User Settings... also adds, updates and removes settings and can make the
// chosen one the setting in force at start-up.
#include "shell/options/user_setting_list.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;

namespace tsx {

class TAfxBitBtn;

constexpr int32_t ChooseUserSettingHelp = 1108;
constexpr int32_t ManageUserSettingsHelp = 1502;

enum TUserSettingsMode { usmChoose, usmManage };

class TBasicOptionsDlg : public QDialog
{
  Q_OBJECT

public:
  explicit TBasicOptionsDlg(TUserSettingsMode mode, QWidget* parent = nullptr);

  TUserSettingsMode Mode() const { return mode_; }
  // After OK: the setting to apply (a copy: a later scan replaces the list), and whether it is to
  // become the setting in force at start-up.
  std::optional<TOptionsItem> Chosen;
  bool MakeDefault = false;

  QLabel* lblPrompt;
  QListWidget* OptionsListBox;
  QLabel* lblDesc;
  TAfxBitBtn* BtnOK;
  TAfxBitBtn* BtnCancel;
  TAfxBitBtn* BtnHelp;
  TAfxBitBtn* BtnAdd;
  TAfxBitBtn* BtnUpdate;
  TAfxBitBtn* BtnRemove;
  QCheckBox* chkDefault;

  // The list refilled from UserSettingList(), nothing selected, the description emptied.
  void FillUserSettingList();

protected:
  void showEvent(QShowEvent* event) override;

private:
  // The listed setting of the selected row; nil for the grey row and when nothing is selected.
  const TOptionsItem* SelectedItem() const;
  bool NoneAvailableSelected() const;
  void OptionsListBoxClick();
  void BtnOKClick();
  void BtnAddClick();
  void BtnUpdateClick();
  void BtnRemoveClick();
  // After a change to the folder the dialog no longer cancels anything: Cancel becomes Close.
  void CancelBecomesClose();

  TUserSettingsMode mode_;
};

// File > User Settings...: a scan, the list, and the chosen setting applied.
void UserSettingsCommand();
// Options > Customize > User Settings...: after the options password, the same in manage mode.
void OptionsUserSettingsCommand();

} // namespace tsx
