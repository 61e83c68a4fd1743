#pragma once
// The options password's two dialogs: one asks for the password before an options dialog opens,
// the other sets, changes or clears it. Both work on the password's stored form (its hash): the
// typed text is compared through it and never kept.
#include <QDialog>

#include <string>

class QLabel;

namespace tsx {

class TAfxBitBtn;
class TAfxEdit;

class TAfxPasswordDlg : public QDialog
{
  Q_OBJECT

public:
  explicit TAfxPasswordDlg(QWidget* parent = nullptr);

  // The stored form of the password the user must type.
  std::string ExpectedPassword;
  QLabel* PasswordLabel;
  TAfxEdit* Password;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* BtnHelp;

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void OKBtnClick();
};

class TAfxEditPasswordDlg : public QDialog
{
  Q_OBJECT

public:
  explicit TAfxEditPasswordDlg(QWidget* parent = nullptr);

  // The stored form as edited here: empty when no password is set.
  std::string EditedPassword;
  // New passwords are cut to this many characters.
  int MaxLength = 32;
  QLabel* OldPasswordLabel;
  TAfxEdit* OldPassword;
  QLabel* NewPasswordLabel;
  TAfxEdit* NewPassword;
  QLabel* NewPasswordAgainLabel;
  TAfxEdit* NewPasswordAgain;
  TAfxBitBtn* ClearBtn;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* BtnHelp;

  void SetPairs(bool oldEnabled, bool newEnabled, bool againEnabled);

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void OKBtnClick();
  void ClearBtnClick();
};

// True at once while no password is set; otherwise asks for it (Cancel refuses access).
bool AskOptionsPassword(const std::string& stored);
// What every options dialog and default-settings command asks first.
bool CheckOptionsPassword();
// Runs the change dialog on the stored form; true (with the new stored form) when it closed
// with OK.
bool ShowEditPasswordDialog(std::string& stored, int maxLength);
// The password command: the change dialog, then CONFIG.INI when it can be written.
void SetOptionsPassword();

} // namespace tsx
