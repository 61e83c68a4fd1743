/*
 * Runs one dialog in two modes over the list that ScanUserSettings() leaves in UserSettingList().
 * The commands at the end scan first and then show the dialog; its handlers work on the selected
 * row, and OK leaves a copy in Chosen, which is applied after the dialog has closed. Add, Update
 * and Remove act while the dialog is still open, so leaving it by Cancel does not undo them. A
 * pointer got from SelectedItem() holds only until the next scan, so handlers copy the item before
 * they go on to anything that may scan.
 */
#include "shell/options/user_settings_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "framework/forms/password_dialogs.h"
#include "platform/text_codec.h"
#include "shell/options/general_options.h"
#include "shell/options/user_setting_add_form.h"
#include "shell/options/user_setting_file.h"
#include "shell/options/user_setting_rows.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <string>

namespace tsx {

namespace {

// Returns nothing, so that a handler can write "return Refuse(...)": the message is shown, the
// handler ends and the dialog stays open.
void Refuse(const std::string& text)
{
  ShowMessageBox(text, mkError, mbCancel);
}

// Only Yes lets the caller go on; any other result of the box counts as a no.
bool Confirmed(const std::string& text)
{
  return ShowMessageBox(text, mkQuestion, mbYes | mbNo) == mrYes;
}

} // namespace

// Both modes build every control, and choose mode only hides four of them. The member pointers are
// therefore valid in either mode.
TBasicOptionsDlg::TBasicOptionsDlg(TUserSettingsMode mode, QWidget* parent)
    : QDialog(parent), mode_(mode)
{
  const bool manage = mode == usmManage;
  setObjectName("BasicOptionsDlg");
  setWindowTitle(manage ? "Options - User Settings" : "User Settings");
  SetHelpContext(this, manage ? ManageUserSettingsHelp : ChooseUserSettingHelp);
  ManageDialogShowing(*this);
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  lblPrompt = new QLabel(manage ? "Choose which interface settings you wish to be made available "
                                  "to the user:"
                                : "Choose the required interface setting from the available list "
                                  "below:",
                         this);
  lblPrompt->setObjectName("lblPrompt");
  lblPrompt->setWordWrap(true);
  left->addWidget(lblPrompt);
  OptionsListBox = new QListWidget(this);
  OptionsListBox->setObjectName("OptionsListBox");
  OptionsListBox->setMinimumSize(280, 160);
  OptionsListBox->setSelectionMode(QAbstractItemView::SingleSelection);
  left->addWidget(OptionsListBox, 1);
  lblDesc = new QLabel(this);
  lblDesc->setObjectName("lblDesc");
  lblDesc->setWordWrap(true);
  lblDesc->setFrameShape(QFrame::StyledPanel);
  lblDesc->setFrameShadow(QFrame::Sunken);
  lblDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblDesc->setMinimumHeight(64);
  left->addWidget(lblDesc);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  BtnOK = MakeStyleButton(this, "BtnOK", bkOK, "OK", {});
  BtnOK->SetModalResult(mrNone); // closes only once the choice is checked
  BtnOK->SetDefault(true);
  BtnCancel = MakeStyleButton(this, "BtnCancel", bkCancel, "Cancel", {});
  BtnHelp = MakeStyleButton(this, "BtnHelp", bkHelp, "&Help", {});
  BtnAdd = MakeStyleButton(this, "BtnAdd", bkCustom, "&Add...", {});
  BtnUpdate = MakeStyleButton(this, "BtnUpdate", bkCustom, "&Update...", {});
  BtnRemove = MakeStyleButton(this, "BtnRemove", bkCustom, "&Remove", {});
  chkDefault = new QCheckBox("&Default", this);
  chkDefault->setObjectName("chkDefault");
  for (TAfxBitBtn* b : {BtnOK, BtnCancel, BtnHelp})
    right->addWidget(b);
  right->addSpacing(12);
  for (TAfxBitBtn* b : {BtnAdd, BtnUpdate, BtnRemove})
    right->addWidget(b);
  right->addSpacing(8);
  right->addWidget(chkDefault);
  right->addStretch();
  layout->addLayout(right);
  for (QWidget* w : {static_cast<QWidget*>(BtnAdd), static_cast<QWidget*>(BtnUpdate),
                     static_cast<QWidget*>(BtnRemove), static_cast<QWidget*>(chkDefault)})
    w->setVisible(manage);

  // Both signals are needed: currentRowChanged follows the keyboard, itemClicked catches a click
  // on the row that is already current. One click may raise both, which does no harm as the
  // handler only rewrites the description.
  connect(OptionsListBox, &QListWidget::itemClicked, this, [this] { OptionsListBoxClick(); });
  connect(OptionsListBox, &QListWidget::currentRowChanged, this, [this] { OptionsListBoxClick(); });
  // A double click goes through the button, so it meets the same checks as OK.
  connect(OptionsListBox, &QListWidget::itemDoubleClicked, this, [this] { BtnOK->click(); });
  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  connect(BtnAdd, &QPushButton::clicked, this, [this] { BtnAddClick(); });
  connect(BtnUpdate, &QPushButton::clicked, this, [this] { BtnUpdateClick(); });
  connect(BtnRemove, &QPushButton::clicked, this, [this] { BtnRemoveClick(); });
}

// The rows are filled at showing, from the scan made before the dialog was built. The grey row
// leaves the list disabled, and a disabled list cannot take the focus, hence the test.
void TBasicOptionsDlg::showEvent(QShowEvent* event)
{
  FillUserSettingList();
  QDialog::showEvent(event);
  if (OptionsListBox->isEnabled()) OptionsListBox->setFocus();
}

void TBasicOptionsDlg::FillUserSettingList()
{
  FillUserSettingRows(*OptionsListBox);
  // Emptied here because the refill leaves nothing selected and need not raise a signal that would
  // do it.
  lblDesc->clear();
}

// The result points into UserSettingList(): use it at once or copy it.
const TOptionsItem* TBasicOptionsDlg::SelectedItem() const
{
  const QListWidgetItem* row = OptionsListBox->currentItem();
  // In Qt the current row need not be a selected one, so both are tested; otherwise a row that is
  // not highlighted could be taken as the choice.
  if (!row || !row->isSelected()) return nullptr;
  const int index = UserSettingRowIndex(*OptionsListBox, OptionsListBox->currentRow());
  // The -1 of the grey row must be caught before the cast, which would turn it into a huge index.
  return index < 0 ? nullptr : &UserSettingList()[size_t(index)];
}

// SelectedItem() answers nil for the grey row as well as for no selection. Handlers ask here first
// when the two cases need different messages.
bool TBasicOptionsDlg::NoneAvailableSelected() const
{
  const QListWidgetItem* row = OptionsListBox->currentItem();
  return row && row->isSelected() &&
         IsNoUserSettingsRow(*OptionsListBox, OptionsListBox->currentRow());
}

void TBasicOptionsDlg::OptionsListBoxClick()
{
  const TOptionsItem* item = SelectedItem();
  lblDesc->setText(item ? StringToQString(item->Description) : QString());
}

// Choose mode insists on a listed setting. Manage mode insists on one only when the default box is
// ticked, as there must be something to make the default.
void TBasicOptionsDlg::BtnOKClick()
{
  const TOptionsItem* item = SelectedItem();
  if (mode_ == usmChoose) {
    if (NoneAvailableSelected()) return Refuse("No custom settings are currently available");
    if (!item) return Refuse("No custom setting selected");
    Chosen = *item;
    return accept();
  }
  if (chkDefault->isChecked()) {
    if (!item)
      return Refuse("No custom setting selected. Select the custom setting you wish to be made "
                    "the default when Tessarix first loads.");
    Chosen = *item;
    MakeDefault = true;
    return accept();
  }
  // In manage mode OK without a selection is valid: the dialog is accepted with Chosen empty, and
  // RunUserSettingsDialog() then applies nothing.
  if (item) Chosen = *item;
  accept();
}

void TBasicOptionsDlg::CancelBecomesClose()
{
  MakeCloseButton(*BtnCancel);
}

void TBasicOptionsDlg::BtnAddClick()
{
  TFormOptionAdd naming(oaAdding, this);
  const bool stored = naming.exec() == QDialog::Accepted;
  // A failed write scanned the folder too: the rows follow the list as it is now.
  FillUserSettingList();
  if (stored) CancelBecomesClose();
}

void TBasicOptionsDlg::BtnUpdateClick()
{
  if (NoneAvailableSelected()) return Refuse("No custom settings are currently available");
  const TOptionsItem* selected = SelectedItem();
  if (!selected) return Refuse("No custom setting selected to update");
  // A copy, since the list may be scanned anew while the naming form is open, which would leave
  // the pointer dangling.
  const TOptionsItem item = *selected;
  if (!Confirmed("Setting '" + item.Title +
                 "' is about to be updated with the current interface settings. Do you wish to "
                 "continue?"))
    return;
  TFormOptionAdd naming(oaUpdating, this);
  // completeBaseName() drops the folder and the last suffix only: "dir/my.set.ini" gives "my.set".
  naming.SetValues(QFileInfo(QString::fromStdString(item.FileName)).completeBaseName(), item.Title,
                   item.Description);
  const bool stored = naming.exec() == QDialog::Accepted;
  FillUserSettingList();
  if (stored) CancelBecomesClose();
}

void TBasicOptionsDlg::BtnRemoveClick()
{
  const TOptionsItem* selected = SelectedItem();
  if (!selected)
    return Refuse("No setting selected. You need to choose one of the settings to be removed.");
  // Copied because the scan below replaces the list, while the title and file name are still
  // needed for the messages after it.
  const TOptionsItem item = *selected;
  if (!Confirmed("Setting '" + item.Title + "' is about to be deleted. Do you wish to continue?"))
    return;
  // The result is kept and reported only after the scan and the refill, so that the rows behind
  // the message already show what the folder holds.
  const bool removed = QFile::remove(QString::fromStdString(item.FileName));
  {
    // The inner block ends the wait cursor before a message box can open.
    TWaitCursorScope wait;
    ScanUserSettings();
  }
  FillUserSettingList();
  CancelBecomesClose();
  if (!removed) {
    // The file stays listed: say so rather than report a success.
    qWarning("User setting %s could not be removed", item.FileName.c_str());
    return Refuse("Unable to remove setting '" + item.Title + "'.");
  }
  ShowInformationMessage("Setting successfully removed");
}

namespace {

// The scan must come before the dialog, whose rows are filled from its result. The wait cursor
// covers the scan and the building and is ended before exec(), which waits for the user.
void RunUserSettingsDialog(TUserSettingsMode mode)
{
  BeginWaitCursor();
  ScanUserSettings();
  TBasicOptionsDlg dialog(mode, QApplication::activeWindow());
  EndWaitCursor();
  // Both tests are needed: an accepted dialog may still carry no choice in manage mode.
  if (dialog.exec() != QDialog::Accepted || !dialog.Chosen) return;
  ApplyUserSetting(*dialog.Chosen, dialog.MakeDefault);
}

} // namespace

void UserSettingsCommand()
{
  RunUserSettingsDialog(usmChoose);
}

// The password comes first: when it is refused there is neither a scan nor a dialog.
void OptionsUserSettingsCommand()
{
  if (!CheckOptionsPassword()) return;
  RunUserSettingsDialog(usmManage);
}

} // namespace tsx
