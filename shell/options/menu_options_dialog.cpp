/*
 * Lets the user switch menus and commands on and off, with the two lists changing the framework's
 * records directly while the live menus wait for OK. Each showing connects the lists to the
 * framework, fills them and puts the records back to their saved copies. OKClick applies the
 * records, makes them the new saved copies and writes them to the ini file, whereas reject
 * restores the saved copies. The first showing has to take those copies before it restores from
 * them.
 */
#include "shell/options/menu_options_dialog.h"

#include "framework/app/ini_locations.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_option_list_box.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "framework/controls/menu_options.h"
#include "framework/controls/options_dialog_support.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "shell/main_window/main_form.h"
#include "shell/options/customisation_dialog_parts.h"
#include "shell/options/interface_options.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tsx {

namespace {

// Points to the dialog without owning it; set on showing, cleared on hiding and on destruction.
TDlgOptionsMenu* Shown = nullptr;
// The saved copies are taken on the first showing since start-up.
bool ShownBefore = false;



} // namespace

TDlgOptionsMenu* ShownMenuOptionsDialog()
{
  return Shown;
}

TDlgOptionsMenu::TDlgOptionsMenu(QWidget* parent) : QDialog(parent)
{
  setObjectName("DlgOptionsMenu");
  setWindowTitle("Options - Customize Menus");
  SetHelpContext(this, MenuOptionsHelp);
  ManageDialogShowing(*this);
  auto* layout = new QHBoxLayout(this);

  auto* menus = new QVBoxLayout;
  MenusLabel = AddListCaption(*this, *menus, "MenusLabel", "&Menus:");
  MenusListBox = new TAfxOptionListBox(this);
  MenusListBox->setObjectName("MenusListBox");
  MenusListBox->setMinimumSize(170, 260);
  MenusLabel->setBuddy(MenusListBox);
  menus->addWidget(MenusListBox, 1);
  layout->addLayout(menus);

  auto* commands = new QVBoxLayout;
  CommandsLabel = AddListCaption(*this, *commands, "CommandsLabel", "C&ommands:");
  MenuCmdList = new TAfxListBox(this);
  MenuCmdList->setObjectName("MenuCmdList");
  MenuCmdList->setMinimumSize(240, 260);
  MenuCmdList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  CommandsLabel->setBuddy(MenuCmdList);
  commands->addWidget(MenuCmdList, 1);
  const TDescriptionParts description = AddDescription(*this, *commands);
  DescLabel = description.Caption;
  lblDesc = description.Text;
  layout->addLayout(commands, 1);

  const TCustomisationButtons buttons = AddCustomisationButtons(*this, *layout);
  BtnOK = buttons.OK;
  BtnCancel = buttons.Cancel;
  BtnHelp = buttons.Help;
  BtnDefault = buttons.Default;

  connect(BtnOK, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(BtnDefault, &QPushButton::clicked, this, [this] { DefaultClick(); });
}

TDlgOptionsMenu::~TDlgOptionsMenu()
{
  // Once the base destructors run, this class's hideEvent is no longer called, so the pointer is
  // cleared here as well. The test keeps another dialog's pointer intact.
  if (Shown == this) Shown = nullptr;
}

void TDlgOptionsMenu::showEvent(QShowEvent* event)
{
  Shown = this;
  // Comes before the filling, because FillDialogList is not told which lists to fill.
  InstallMenuOptionsHandlers(MenusListBox, MenuCmdList);
  // File cannot be made unavailable as a whole.
  MenusListBox->SetLockFirstItem(true);
  // Row 0 is File because the registry table begins with it; another first entry would be locked
  // in its place.
  MenusListBox->SetLockedIndex(0);
  TAfxOptionsMenuDetails::FillDialogList();
  SetOptionsRowHeight(*MenuCmdList, ScaledRowHeight(*this, MenuCommandRowHeight));
  SelectMenuDetails(0);
  if (!ShownBefore) {
    ShownBefore = true;
    // Taken once; from then on OKClick renews the copies.
    BackupMenuDetails();
  }
  // What an earlier Cancel left in the records goes.
  RestoreMenuDetails();
  // Selected again because the restore may have changed the records behind the rows shown.
  SelectMenuDetails(0);
  lblDesc->clear();
  MenusListBox->setFocus();
  QDialog::showEvent(event);
}

void TDlgOptionsMenu::hideEvent(QHideEvent* event)
{
  QDialog::hideEvent(event);
  if (Shown == this) Shown = nullptr;
}

void TDlgOptionsMenu::ShowDescription(bool ofSelectedItem)
{
  const TAfxOptionsMenuDetails* record = CurrentMenuDetails;
  lblDesc->setText(ofSelectedItem && record ? StringToQString(record->Description) : QString());
}

void TDlgOptionsMenu::OKClick()
{
  QWidget* main = MainForm;
  // The main window may be absent; both redraw calls make the same test, so that they stay paired.
  if (main) DisableRedraw(main);
  ApplyMenuOptions();
  if (main) EnableRedraw(main, true);
  // Done whether or not the file can be written: the applied choice holds for this run, and a
  // later Cancel returns to it.
  BackupMenuDetails();
  if (CheckConfigWritable()) {
    TWaitCursorScope wait;
    TIniFile ini(ConfigIniPath());
    WriteMenuOptions(ini);
  }
  accept();
}

// Escape and the window's close box come through here too, as QDialog routes both to reject.
void TDlgOptionsMenu::reject()
{
  // The lists changed the records directly: they go back to the last OK.
  RestoreMenuDetails();
  QDialog::reject();
}

void TDlgOptionsMenu::DefaultClick()
{
  if (ShowMessageBox(DefaultOptionsQuestion, mkQuestion, mbYes | mbNo) != mrYes) return;
  // Resets the records alone; the live menus follow on OK, and Cancel still brings the earlier
  // choice back.
  ResetMenuOptions();
  // The rows still show the check marks from before the reset.
  TAfxOptionsMenuDetails::FillDialogList();
  SelectMenuDetails(0);
  MenusListBox->setFocus();
  lblDesc->clear();
}

void ShowMenuOptionsDialog()
{
  BeginWaitCursor();
  TDlgOptionsMenu dialog(QApplication::activeWindow());
  EndWaitCursor();
  dialog.exec();
}

} // namespace tsx
