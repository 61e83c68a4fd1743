/*
 * Shows the export format and currency as two lists and carries out the dialog's buttons. The
 * lists are filled from the option tables in order, so a list index is the option value itself. OK
 * copies the indexes into the shared options, tells the program when the currency changed, then
 * saves. The database buttons and the currency notice go through callbacks kept for the whole
 * program, which must be installed before the dialog is built for its buttons to be enabled.
 */
#include "bom/output/ui/bom_options_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/ini_locations.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "framework/forms/password_dialogs.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tsx {

namespace {

constexpr int32_t OptionsBoMHelpContext = 1506;

// The callbacks belong to the program rather than to a dialog, so one installation serves each
// dialog opened later.
struct TBoMOptionsActions
{
  std::function<void()> currencyChanged, editDatabase, updateDatabase;
};
TBoMOptionsActions& Actions()
{
  static TBoMOptionsActions actions;
  return actions;
}

void Run(const std::function<void()>& action)
{
  // An empty std::function throws when called, so an unset action is skipped.
  if (action) action();
}

QLabel* Text(QWidget* parent, const char* text)
{
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

} // namespace

void SetBoMOptionsActions(std::function<void()> currencyChanged, std::function<void()> editDatabase,
                          std::function<void()> updateDatabase)
{
  // Replaces all three at once; an empty argument clears the action set before.
  Actions() = {std::move(currencyChanged), std::move(editDatabase), std::move(updateDatabase)};
}

TDlgOptionsBoM::TDlgOptionsBoM(QWidget* parent) : QDialog(parent)
{
  setObjectName("DlgOptionsBoM");
  setWindowTitle("Options - Bill of Materials");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      Text(this, "Choose exactly how Tessarix's Bill of Materials spreadsheet should operate."));

  gb1 = new QGroupBox("Component Supplier Database", this);
  gb1->setObjectName("gb1");
  auto* db = new QVBoxLayout(gb1);
  db->addWidget(Text(gb1, "To update the component supplier database from an update disk, click "
                          "on the Disk... button."));
  db->addWidget(
      Text(gb1, "To customize the component supplier database, click on the Edit... button."));
  auto* dbButtons = new QHBoxLayout;
  BtnDBDisk = MakeStyleButton(gb1, "BtnDBDisk", bkCustom, "D&isk...", {});
  BtnDBEdit = MakeStyleButton(gb1, "BtnDBEdit", bkCustom, "&Edit...", {});
  dbButtons->addWidget(BtnDBDisk);
  dbButtons->addWidget(BtnDBEdit);
  dbButtons->addStretch();
  db->addLayout(dbButtons);
  layout->addWidget(gb1);

  auto* grpBoM = new QGroupBox("Export", this);
  grpBoM->setObjectName("grpBoM");
  auto* exportForm = new QFormLayout(grpBoM);
  exportForm->addRow(Text(grpBoM, "Specify the format of the exported spreadsheet data."));
  cboBoMExport = new QComboBox(grpBoM);
  cboBoMExport->setObjectName("cboBoMExport");
  // Items must keep the table's order, since the index is stored as the format.
  for (const char* name : BoMExportFormatNames)
    cboBoMExport->addItem(name);
  auto* exportLabel = new QLabel("Export &Format:", grpBoM);
  exportLabel->setBuddy(cboBoMExport);
  exportForm->addRow(exportLabel, cboBoMExport);
  layout->addWidget(grpBoM);

  auto* gb3 = new QGroupBox("Currency", this);
  gb3->setObjectName("gb3");
  auto* currencyForm = new QFormLayout(gb3);
  currencyForm->addRow(Text(gb3, "Specify the currency format used for costing."));
  cboCurrency = new QComboBox(gb3);
  cboCurrency->setObjectName("cboCurrency");
  for (const TCurrencyFormat& f : CurrencyFormats)
    cboCurrency->addItem(StringToQString(f.name));
  auto* currencyLabel = new QLabel("&Currency Format:", gb3);
  currencyLabel->setBuddy(cboCurrency);
  currencyForm->addRow(currencyLabel, cboCurrency);
  layout->addWidget(gb3);

  auto* row = new QHBoxLayout;
  BtnOK = MakeStyleButton(this, "BtnOK", bkOK, "OK", {});
  BtnOK->SetModalResult(mrNone); // closes once the options are saved
  BtnCancel = MakeStyleButton(this, "BtnCancel", bkCancel, "Cancel", {});
  BtnHelp = MakeStyleButton(this, "BtnHelp", bkHelp, "&Help", {});
  BtnDefault = MakeStyleButton(this, "BtnDefault", bkCustom, "&Default", {});
  for (auto* b : {BtnOK, BtnCancel, BtnHelp, BtnDefault})
    row->addWidget(b);
  layout->addLayout(row);

  // Clamped so that an out-of-range option selects the default rather than no item.
  cboBoMExport->setCurrentIndex(ClampExportFormat(BoMOptions().ExportFormat));
  cboCurrency->setCurrentIndex(ClampCurrencyFormat(BoMOptions().CurrencyFormat));
  // Connected after the lists have their values.
  connect(BtnOK, &QPushButton::clicked, this, &TDlgOptionsBoM::OKClick);
  connect(BtnDefault, &QPushButton::clicked, this, &TDlgOptionsBoM::DefaultClick);
  // The action is looked up at the click, not captured when the dialog is built.
  connect(BtnDBDisk, &QPushButton::clicked, this, [] { Run(Actions().updateDatabase); });
  connect(BtnDBEdit, &QPushButton::clicked, this, [] {
    // The wait cursor lasts until the edit action returns.
    TWaitCursorScope wait;
    Run(Actions().editDatabase);
  });
  // Decided once, here; an action installed while the dialog is open does not enable its button.
  BtnDBDisk->setEnabled(bool(Actions().updateDatabase));
  BtnDBEdit->setEnabled(bool(Actions().editDatabase));
  ManageDialogShowing(*this);
}

void TDlgOptionsBoM::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  BtnOK->setFocus();
  // Ends the wait cursor that OptionsBoMCommand began, now that the dialog is on screen.
  EndWaitCursor();
}

void TDlgOptionsBoM::DefaultClick()
{
  if (ShowMessageBox("Restoring the default options will lose any custom settings. Do you wish "
                     "to continue?",
                     mkQuestion, mbYes | mbNo) != mrYes)
    return;
  // Only the lists change. The options in force stay as they are until OK, so Cancel still undoes
  // this.
  cboBoMExport->setCurrentIndex(DefaultExportFormat);
  cboCurrency->setCurrentIndex(DefaultCurrencyFormat);
}

void TDlgOptionsBoM::OKClick()
{
  // Taken before the assignments, as the only way left to tell whether the currency changed.
  const int before = BoMOptions().CurrencyFormat;
  // An index of -1, nothing selected, becomes the default.
  BoMOptions().ExportFormat = ClampExportFormat(cboBoMExport->currentIndex());
  BoMOptions().CurrencyFormat = ClampCurrencyFormat(cboCurrency->currentIndex());
  // Runs after both options are set, because whatever it rebuilds reads the currency from
  // BoMOptions. Choosing the same currency again rebuilds nothing.
  if (BoMOptions().CurrencyFormat != before) Run(Actions().currencyChanged);
  // When the settings file cannot be written, the new options still hold for this session and the
  // dialog still closes.
  if (CheckConfigWritable()) {
    TWaitCursorScope wait;
    TIniFile ini(ConfigIniPath());
    WriteBoMOptions(ini, BoMOptions());
  }
  // BtnOK has no modal result of its own, so this call is what closes the dialog.
  done(mrOk);
}

int OptionsBoMCommand()
{
  // The password comes before the wait cursor, so a refusal leaves no cursor to restore.
  if (!CheckOptionsPassword()) return mrCancel;
  // Covers the building of the dialog; showEvent ends it.
  BeginWaitCursor();
  return RunStyleDialog(new TDlgOptionsBoM(QApplication::activeWindow()), OptionsBoMHelpContext,
                        OptionsBoMHelpContext);
}

void LoadBoMOptions()
{
  // Replaces the whole set, so it belongs before anything changes an option in memory.
  BoMOptions() = ReadBoMOptions(TIniFile(ConfigIniPath()));
}

} // namespace tsx
