/*
 * Runs the dialog that customises toolbars, working on shared toolbar records rather than on a
 * private copy. Showing it restores the records from their backup and fills the controls; OK moves
 * the ticks into the records, applies them, takes a new backup and writes the ini file, while
 * Cancel goes back to the backup. Rows of the toolbar list and records are matched by index
 * throughout, so both must keep the same order.
 */
#include "shell/options/toolbar_options_dialog.h"

#include "framework/app/ini_locations.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_option_list_box.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "framework/controls/options_dialog_support.h"
#include "framework/controls/toolbar_options.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "shell/main_window/main_form.h"
#include "shell/main_window/toolbar_positions.h"
#include "shell/main_window/tooltip_switch.h"
#include "shell/options/customisation_dialog_parts.h"
#include "shell/options/interface_options.h"
#include "shell/options/menu_options_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tsx {

namespace {

TDlgOptionsToolbar* Shown = nullptr;
// Held outside the dialog because ShowToolbarOptionsDialog makes a new object each time, and the
// first backup must be taken only once per run of the program.
bool ShownBefore = false;



// Each toolbar's row checked while the toolbar shows.
void CheckShownToolbars(TAfxOptionListBox& list)
{
  const std::vector<TAfxOptionsToolbarDetails*>& records = ToolbarDetailsList();
  // Stops at the shorter of the two: with 5 records and 4 rows, rows 0 to 3 are set. A record
  // without a toolbar or control leaves its row unchecked.
  for (size_t i = 0; i < records.size() && int(i) < list.count(); ++i) {
    const TAfxToolbar* toolbar = records[i]->Toolbar;
    list.SetChecked(int(i), toolbar && toolbar->Control && toolbar->Control->isVisible());
  }
  list.viewport()->update();
}

} // namespace

TDlgOptionsToolbar* ShownToolbarOptionsDialog()
{
  return Shown;
}

TDlgOptionsToolbar::TDlgOptionsToolbar(QWidget* parent) : QDialog(parent)
{
  setObjectName("DlgOptionsToolbar");
  setWindowTitle("Options - Customize Toolbars");
  SetHelpContext(this, ToolbarOptionsHelp);
  ManageDialogShowing(*this);
  auto* layout = new QHBoxLayout(this);

  auto* toolbars = new QVBoxLayout;
  ToolbarsLabel = AddListCaption(*this, *toolbars, "ToolbarsLabel", "&Toolbars:");
  ToolbarListBox = new TAfxOptionListBox(this);
  ToolbarListBox->setObjectName("ToolbarListBox");
  ToolbarListBox->setMinimumSize(150, 120);
  ToolbarsLabel->setBuddy(ToolbarListBox);
  toolbars->addWidget(ToolbarListBox, 1);
  optLargeButtons = new QCheckBox("&Large Buttons", this);
  optLargeButtons->setObjectName("optLargeButtons");
  toolbars->addWidget(optLargeButtons);
  OptToolTips = new QCheckBox("Show Tool&Tips", this);
  OptToolTips->setObjectName("OptToolTips");
  toolbars->addWidget(OptToolTips);
  layout->addLayout(toolbars);

  auto* buttonsColumn = new QVBoxLayout;
  ButtonsLabel = AddListCaption(*this, *buttonsColumn, "ButtonsLabel", "&Buttons:");
  ToolbarButtonListBox = new TAfxListBox(this);
  ToolbarButtonListBox->setObjectName("ToolbarButtonListBox");
  ToolbarButtonListBox->setMinimumSize(240, 300);
  ToolbarButtonListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ButtonsLabel->setBuddy(ToolbarButtonListBox);
  buttonsColumn->addWidget(ToolbarButtonListBox, 1);
  const TDescriptionParts description = AddDescription(*this, *buttonsColumn);
  DescLabel = description.Caption;
  lblDesc = description.Text;
  layout->addLayout(buttonsColumn, 1);

  const TCustomisationButtons buttons = AddCustomisationButtons(*this, *layout);
  BtnOK = buttons.OK;
  BtnCancel = buttons.Cancel;
  BtnHelp = buttons.Help;
  BtnDefault = buttons.Default;

  connect(BtnOK, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(BtnDefault, &QPushButton::clicked, this, [this] { DefaultClick(); });
}

TDlgOptionsToolbar::~TDlgOptionsToolbar()
{
  // Cleared only while it still points here, so a dialog shown later keeps its own entry.
  if (Shown == this) Shown = nullptr;
}

void TDlgOptionsToolbar::showEvent(QShowEvent* event)
{
  Shown = this;
  InstallToolbarOptionsHandlers(ToolbarListBox, ToolbarButtonListBox);
  TAfxOptionsToolbarDetails::FillDialogList();
  SetOptionsRowHeight(*ToolbarButtonListBox, ScaledRowHeight(*this, ToolbarButtonRowHeight));
  SelectToolbarDetails(0);
  OptToolTips->setChecked(ToolTipsShown());
  optLargeButtons->setChecked(LargeToolbarButtons);
  // The restore below needs a backup to read, so the first showing makes one from the records as
  // they stand. Later showings skip this and begin from the state of the last OK.
  if (!ShownBefore) {
    ShownBefore = true;
    BackupToolbarDetails();
  }
  RestoreToolbarDetails();
  // Comes after the restore so that the ticks follow what is on screen now: a toolbar hidden since
  // the last OK appears unticked, and pressing OK then stores it as unavailable.
  CheckShownToolbars(*ToolbarListBox);
  SelectToolbarDetails(0);
  lblDesc->clear();
  ToolbarListBox->setFocus();
  QDialog::showEvent(event);
}

void TDlgOptionsToolbar::hideEvent(QHideEvent* event)
{
  QDialog::hideEvent(event);
  if (Shown == this) Shown = nullptr;
}

void TDlgOptionsToolbar::ShowDescription(bool ofSelectedButton)
{
  const TAfxOptionsToolbarDetails* record = CurrentToolbarDetails;
  // Anything but a selected button with a current record empties the text, so no old description
  // lingers.
  lblDesc->setText(ofSelectedButton && record ? StringToQString(record->Description) : QString());
}

// Ticks and button size go in before ApplyToolbarOptions, and the backup comes after all changes
// so that a later Cancel returns to this state. Redrawing of the main window is held off
// meanwhile; both calls test the same pointer, so they stay paired.
void TDlgOptionsToolbar::OKClick()
{
  QMainWindow* main = MainForm;
  if (main) DisableRedraw(main);
  const bool large = optLargeButtons->isChecked();
  const std::vector<TAfxOptionsToolbarDetails*>& records = ToolbarDetailsList();
  for (size_t i = 0; i < records.size(); ++i)
    records[i]->ToolbarAvailable = ToolbarListBox->Checked(int(i));
  // Only a new size lays the glyphs out again.
  if (large != LargeToolbarButtons) SetToolbarButtonSize(large);
  ApplyToolbarOptions(false);
  SetToolTipsShown(OptToolTips->isChecked());
  HideEmptyToolbars();
  BackupToolbarDetails();
  if (main) EnableRedraw(main, true);
  // When the file cannot be written, the choices still hold for this session and the dialog closes
  // as usual. Positions are saved only if there is a main window.
  if (CheckConfigWritable()) {
    TWaitCursorScope wait;
    TIniFile ini(ConfigIniPath());
    SaveToolbarOptions(ini);
    if (main && !SaveToolbarPositions(*main, ini))
      qWarning("The toolbar positions could not be written");
  }
  accept();
}

void TDlgOptionsToolbar::reject()
{
  // The lists changed the records directly: they go back to the last OK.
  RestoreToolbarDetails();
  QDialog::reject();
}

// Resets the records and refills the lists, but the two check boxes merely change their ticks
// here; OKClick puts them into effect.
void TDlgOptionsToolbar::DefaultClick()
{
  if (ShowMessageBox(DefaultOptionsQuestion, mkQuestion, mbYes | mbNo) != mrYes) return;
  ResetToolbarOptions();
  const std::vector<TAfxOptionsToolbarDetails*>& records = ToolbarDetailsList();
  const auto current = std::find(records.begin(), records.end(), CurrentToolbarDetails);
  TAfxOptionsToolbarDetails::FillDialogList();
  // Keeps the user's place by position: if the third record was current, the difference is 2 and
  // row 2 is selected again. With no current record in the list, row 0 is taken.
  SelectToolbarDetails(current == records.end() ? 0 : int(current - records.begin()));
  OptToolTips->setChecked(true);
  optLargeButtons->setChecked(false);
  ToolbarListBox->setFocus();
  lblDesc->clear();
}

void ShowToolbarOptionsDialog()
{
  BeginWaitCursor();
  TDlgOptionsToolbar dialog(QApplication::activeWindow());
  // The wait cursor covers construction only. It must end before exec, which blocks until the
  // dialog closes and would otherwise leave the user working under it.
  EndWaitCursor();
  dialog.exec();
}

} // namespace tsx
