#include "shell/options/menu_options_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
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
#include "shell/options/interface_options.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace tsx {

namespace {

TDlgOptionsMenu* Shown = nullptr;
// The saved copies are taken on the first showing since start-up.
bool ShownBefore = false;

int ScaledRowHeight(const QWidget& w, int height)
{
  const QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
  return int(height * dpi / 96.0);
}

QLabel* AddLabel(QWidget* parent, QVBoxLayout* layout, const char* name, const char* caption)
{
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  label->setObjectName(name);
  layout->addWidget(label);
  return label;
}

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
  MenusLabel = AddLabel(this, menus, "MenusLabel", "&Menus:");
  MenusListBox = new TAfxOptionListBox(this);
  MenusListBox->setObjectName("MenusListBox");
  MenusListBox->setMinimumSize(170, 260);
  MenusLabel->setBuddy(MenusListBox);
  menus->addWidget(MenusListBox, 1);
  layout->addLayout(menus);

  auto* commands = new QVBoxLayout;
  CommandsLabel = AddLabel(this, commands, "CommandsLabel", "C&ommands:");
  MenuCmdList = new TAfxListBox(this);
  MenuCmdList->setObjectName("MenuCmdList");
  MenuCmdList->setMinimumSize(240, 260);
  MenuCmdList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  CommandsLabel->setBuddy(MenuCmdList);
  commands->addWidget(MenuCmdList, 1);
  DescLabel = AddLabel(this, commands, "DescLabel", "Description:");
  lblDesc = new QLabel(this);
  lblDesc->setObjectName("lblDesc");
  lblDesc->setWordWrap(true);
  lblDesc->setMinimumHeight(2 * fontMetrics().height() + 4);
  lblDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  commands->addWidget(lblDesc);
  layout->addLayout(commands, 1);

  auto* buttons = new QVBoxLayout;
  BtnOK = MakeStyleButton(this, "BtnOK", bkOK, "OK", {});
  BtnOK->SetModalResult(mrNone); // closes once the options are applied
  BtnOK->SetDefault(true);
  BtnCancel = MakeStyleButton(this, "BtnCancel", bkCancel, "Cancel", {});
  BtnCancel->SetModalResult(mrNone);
  BtnHelp = MakeStyleButton(this, "BtnHelp", bkHelp, "&Help", {});
  BtnDefault = MakeStyleButton(this, "BtnDefault", bkCustom, "&Default", {});
  for (TAfxBitBtn* b : {BtnOK, BtnCancel, BtnHelp, BtnDefault})
    buttons->addWidget(b);
  buttons->addStretch();
  layout->addLayout(buttons);

  connect(BtnOK, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnDefault, &QPushButton::clicked, this, [this] { DefaultClick(); });
}

TDlgOptionsMenu::~TDlgOptionsMenu()
{
  if (Shown == this) Shown = nullptr;
}

void TDlgOptionsMenu::showEvent(QShowEvent* event)
{
  Shown = this;
  InstallMenuOptionsHandlers(MenusListBox, MenuCmdList);
  // File cannot be made unavailable as a whole.
  MenusListBox->SetLockFirstItem(true);
  MenusListBox->SetLockedIndex(0);
  TAfxOptionsMenuDetails::FillDialogList();
  SetOptionsRowHeight(*MenuCmdList, ScaledRowHeight(*this, MenuCommandRowHeight));
  SelectMenuDetails(0);
  if (!ShownBefore) {
    ShownBefore = true;
    BackupMenuDetails();
  }
  // What an earlier Cancel left in the records goes.
  RestoreMenuDetails();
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
  if (main) DisableRedraw(main);
  ApplyMenuOptions();
  if (main) EnableRedraw(main, true);
  BackupMenuDetails();
  if (CheckConfigWritable()) {
    TWaitCursorScope wait;
    TIniFile ini(ConfigIniPath());
    WriteMenuOptions(ini);
  }
  accept();
}

void TDlgOptionsMenu::reject()
{
  // The lists changed the records directly: they go back to the last OK.
  RestoreMenuDetails();
  QDialog::reject();
}

void TDlgOptionsMenu::DefaultClick()
{
  if (ShowMessageBox(DefaultOptionsQuestion, mkQuestion, mbYes | mbNo) != mrYes) return;
  ResetMenuOptions();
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
