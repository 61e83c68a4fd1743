/*
 * Runs the two modal dialogs that guard and change the options password. The callers put the
 * stored hash into the dialog before exec, the OK and Clear handlers check the typed text against
 * it, and the dialog closes with mrOk only when the checks pass. The edit dialog works on its own
 * copy of the hash, which goes back to the caller only after success. Callers begin the wait
 * cursor before building a dialog and showEvent ends it, so the two must stay paired.
 */
#include "framework/forms/password_dialogs.h"

#include "framework/app/afx_hook.h"
#include "framework/app/ctl3d.h"
#include "framework/app/dialog_counter.h"
#include "framework/app/form_placement.h"
#include "framework/app/ini_locations.h"
#include "framework/app/message_box.h"
#include "framework/app/options_password.h"
#include "framework/app/shell_look.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_edits.h"
#include "framework/controls/help_context.h"
#include "platform/ini_file.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

namespace tsx {

namespace {

constexpr int32_t PasswordHelpContext = 1512, EditPasswordHelpContext = 1511;

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, QRect place)
{
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(name);
  label->setGeometry(place);
  return label;
}

// The label must exist already: making the edit its buddy lets the label's & shortcut move the
// focus here.
TAfxEdit* MakePasswordEdit(QWidget* parent, const char* name, QRect place, QLabel* label)
{
  auto* edit = new TAfxEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(place);
  edit->setMaxLength(OptionsPasswordInputMax);
  edit->setEchoMode(QLineEdit::Password);
  label->setBuddy(edit);
  return edit;
}

TAfxBitBtn* MakeButton(QWidget* parent, const char* name, TBitBtnKind kind, const char* caption,
                       QRect place)
{
  auto* button = new TAfxBitBtn(parent);
  button->setObjectName(name);
  button->SetKind(kind);
  button->setText(QString::fromLatin1(caption));
  button->setGeometry(place);
  return button;
}

// Old, new and repeated passwords all pass through this UTF-8 form, so comparisons work on the
// same bytes.
std::string Typed(const TAfxEdit* edit)
{
  return edit->text().toUtf8().toStdString();
}

void ShowError(const char* text)
{
  ShowMessageBox(text, mkError, mbCancel);
}

} // namespace

TAfxPasswordDlg::TAfxPasswordDlg(QWidget* parent) : QDialog(parent)
{
  setObjectName("AfxPasswordDlg");
  setWindowTitle("Password");
  setFixedSize(257, 97);
  SetHelpContext(this, PasswordHelpContext);
  PasswordLabel = MakeLabel(this, "PasswordLabel", "&Enter password:", {8, 12, 150, 16});
  Password = MakePasswordEdit(this, "Password", {8, 30, 150, 21}, PasswordLabel);
  OKBtn = MakeButton(this, "OKBtn", bkOK, "OK", {172, 8, 77, 25});
  // OK closes only once the password is right.
  OKBtn->SetModalResult(0);
  connect(OKBtn, &TAfxBitBtn::OnClick, this, &TAfxPasswordDlg::OKBtnClick);
  CancelBtn = MakeButton(this, "CancelBtn", bkCancel, "Cancel", {172, 37, 77, 25});
  BtnHelp = MakeButton(this, "BtnHelp", bkHelp, "&Help", {172, 66, 77, 25});
}

// The field is emptied at each showing, so no earlier attempt remains in it. NoteDialogShown here
// and NoteDialogHidden in hideEvent keep the dialog count balanced.
void TAfxPasswordDlg::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  ApplyCtl3D(this);
  CentreOverMainForm(this);
  Password->clear();
  Password->setFocus();
  ApplyDialogLook(this);
  EndWaitCursor();
  NoteDialogShown();
}

void TAfxPasswordDlg::hideEvent(QHideEvent* event)
{
  NoteDialogHidden();
  QDialog::hideEvent(event);
}

void TAfxPasswordDlg::OKBtnClick()
{
  if (!OptionsPasswordMatches(ExpectedPassword, Typed(Password))) {
    // The dialog stays open with the typed text in place, so the user can correct it or cancel.
    ShowError("Invalid password");
    return;
  }
  done(mrOk);
}

TAfxEditPasswordDlg::TAfxEditPasswordDlg(QWidget* parent) : QDialog(parent)
{
  setObjectName("AfxEditPasswordDlg");
  setWindowTitle("Change Password");
  setFixedSize(325, 137);
  SetHelpContext(this, EditPasswordHelpContext);
  OldPasswordLabel = MakeLabel(this, "OldPasswordLabel", "&Old Password:", {8, 13, 132, 16});
  OldPassword = MakePasswordEdit(this, "OldPassword", {144, 10, 90, 21}, OldPasswordLabel);
  NewPasswordLabel = MakeLabel(this, "NewPasswordLabel", "&New Password:", {8, 45, 132, 16});
  NewPassword = MakePasswordEdit(this, "NewPassword", {144, 42, 90, 21}, NewPasswordLabel);
  NewPasswordAgainLabel =
      MakeLabel(this, "NewPasswordAgainLabel", "New Password &Again:", {8, 77, 132, 16});
  NewPasswordAgain =
      MakePasswordEdit(this, "NewPasswordAgain", {144, 74, 90, 21}, NewPasswordAgainLabel);
  ClearBtn = MakeButton(this, "ClearBtn", bkCustom, "&Clear", {8, 106, 77, 25});
  ClearBtn->setEnabled(false);
  connect(ClearBtn, &TAfxBitBtn::OnClick, this, &TAfxEditPasswordDlg::ClearBtnClick);
  OKBtn = MakeButton(this, "OKBtn", bkOK, "OK", {242, 8, 77, 25});
  // With no modal result of its own the button cannot close the dialog; OKBtnClick does so after
  // its checks.
  OKBtn->SetModalResult(0);
  connect(OKBtn, &TAfxBitBtn::OnClick, this, &TAfxEditPasswordDlg::OKBtnClick);
  CancelBtn = MakeButton(this, "CancelBtn", bkCancel, "Cancel", {242, 37, 77, 25});
  BtnHelp = MakeButton(this, "BtnHelp", bkHelp, "&Help", {242, 74, 77, 25});

  // Typing the old password opens the new pair, and emptying it closes the new pair again. The
  // third pair follows the text of the second, so the fields open from top to bottom.
  connect(OldPassword, &QLineEdit::textChanged, this, [this] {
    SetPairs(true, !OldPassword->text().isEmpty(), !NewPassword->text().isEmpty());
    ClearBtn->setEnabled(!OldPassword->text().isEmpty());
  });
  // The old pair keeps its present state: it is off while no password is set, and typing a new one
  // must not turn it on.
  connect(NewPassword, &QLineEdit::textChanged, this,
          [this] { SetPairs(OldPassword->isEnabled(), true, !NewPassword->text().isEmpty()); });
}

// Each edit is switched together with its label, so a field that is off also looks off.
void TAfxEditPasswordDlg::SetPairs(bool oldEnabled, bool newEnabled, bool againEnabled)
{
  OldPassword->setEnabled(oldEnabled);
  OldPasswordLabel->setEnabled(oldEnabled);
  NewPassword->setEnabled(newEnabled);
  NewPasswordLabel->setEnabled(newEnabled);
  NewPasswordAgain->setEnabled(againEnabled);
  NewPasswordAgainLabel->setEnabled(againEnabled);
}

void TAfxEditPasswordDlg::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  ApplyCtl3D(this);
  ApplicationHook().PositionForm(this);
  const bool hasPassword = !EditedPassword.empty();
  // The text changes below must not re-enable the pairs: they are set after.
  OldPassword->blockSignals(true);
  NewPassword->blockSignals(true);
  OldPassword->clear();
  NewPassword->clear();
  // No handler listens to this edit, so its signals need no blocking.
  NewPasswordAgain->clear();
  OldPassword->blockSignals(false);
  NewPassword->blockSignals(false);
  // With a password set only the old pair is on; without one only the new pair is. This comes
  // before setFocus because Qt gives no focus to a disabled widget.
  SetPairs(hasPassword, !hasPassword, false);
  ClearBtn->setEnabled(false);
  (hasPassword ? OldPassword : NewPassword)->setFocus();
  ApplyDialogLook(this);
  EndWaitCursor();
  NoteDialogShown();
}

void TAfxEditPasswordDlg::hideEvent(QHideEvent* event)
{
  NoteDialogHidden();
  QDialog::hideEvent(event);
}

void TAfxEditPasswordDlg::OKBtnClick()
{
  // With no password set, this compares an empty stored form with the empty text of the disabled
  // field, so a first password can be set only if that pair counts as a match.
  if (!OptionsPasswordMatches(EditedPassword, Typed(OldPassword))) {
    ShowError("Old password invalid");
    return;
  }
  const std::string typed = Typed(NewPassword);
  if (!OptionsPasswordsEqual(typed, Typed(NewPasswordAgain))) {
    ShowError("New passwords do not match");
    return;
  }
  // Two empty fields pass the comparison above, so emptiness needs its own test; removing a
  // password is the Clear button's work.
  if (typed.empty()) {
    ShowError("No password has been entered");
    return;
  }
  // The cut counts QString units, not bytes: with MaxLength 32, thirty-two letters "é" are all
  // kept and hash as 64 bytes of UTF-8.
  EditedPassword = HashOptionsPassword(NewPassword->text().left(MaxLength).toUtf8().toStdString());
  ShowMessageBox("The password has now been set", mkInformation, mbOK);
  done(mrOk);
}

void TAfxEditPasswordDlg::ClearBtnClick()
{
  if (!OptionsPasswordMatches(EditedPassword, Typed(OldPassword))) {
    ShowError("Old password invalid");
    return;
  }
  // An empty stored form means that no password is set, so AskOptionsPassword then lets everyone
  // in without asking.
  EditedPassword.clear();
  ShowMessageBox("The password has now been cleared", mkInformation, mbOK);
  done(mrOk);
}

bool AskOptionsPassword(const std::string& stored)
{
  if (stored.empty()) return true;
  BeginWaitCursor();
  // The dialog's parent can delete it while exec runs; the QPointer then turns null and the delete
  // below has no effect.
  QPointer<TAfxPasswordDlg> form = new TAfxPasswordDlg(QApplication::activeWindow());
  form->ExpectedPassword = stored;
  const int result = form->exec();
  delete form.data();
  return result == mrOk;
}

bool CheckOptionsPassword()
{
  return AskOptionsPassword(OptionsPasswordHash);
}

bool ShowEditPasswordDialog(std::string& stored, int maxLength)
{
  BeginWaitCursor();
  QPointer<TAfxEditPasswordDlg> form = new TAfxEditPasswordDlg(QApplication::activeWindow());
  form->EditedPassword = stored;
  form->MaxLength = maxLength;
  const int result = form->exec();
  // The pointer is tested before EditedPassword is read, since the dialog may be gone. On Cancel
  // the caller's string keeps its old value.
  const bool ok = form && result == mrOk;
  if (ok) stored = form->EditedPassword;
  delete form.data();
  return ok;
}

void SetOptionsPassword()
{
  // The hash in memory changes at once; if CONFIG.INI cannot be written, the new password still
  // holds until the program ends. The 255 replaces the dialog's default limit of 32.
  if (!ShowEditPasswordDialog(OptionsPasswordHash, 255)) return;
  if (!CheckConfigWritable()) return;
  TIniFile ini(ConfigIniPath());
  if (!SaveOptionsPassword(ini)) qWarning("The options password could not be written");
}

} // namespace tsx
