/*
 * Edits the stored circuit diagram conversion options in a modal dialog that opens only after the
 * options password. Showing it loads the settings page from CircuitDiagramOptions, Default refills
 * the page with built-in values, and OK writes the page back to those options and then to the INI
 * file if that is writable. The selected page is kept in a global, so it outlives the dialog
 * object.
 */
#include "import/ui/options_circuit_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/ini_locations.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "framework/forms/password_dialogs.h"
#include "import/options/conversion_options.h"
#include "import/ui/conversion_settings_page.h"
#include "platform/ini_file.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtGlobal>

namespace tsx {

int16_t OptionsSchPage = OptionsSchSettingsPage;
bool OptionsSchFirstShow = true;

namespace {

constexpr const char* DefaultQuestion =
    "Restoring the default options will lose any custom settings. Do you wish to continue?";

} // namespace

TDlgOptionsSch::TDlgOptionsSch(QWidget* parent) : QDialog(parent)
{
  setObjectName("DlgOptionsSch");
  setWindowTitle("Options - Circuit Diagram");
  SetHelpContext(this, CircuitDiagramOptionsHelp);
  ManageDialogShowing(*this);
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  Label1 = new QLabel(
      "Choose exactly how circuit diagrams are to be made into PCB layouts by Tessarix.", this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  left->addWidget(Label1);
  Notebook = new QStackedWidget(this);
  Notebook->setObjectName("Notebook");
  // Added first so that the settings page gets index 1, the value of OptionsSchSettingsPage. The
  // notebook is switched by these constants, so the order of adding matters.
  auto* components = new QWidget(Notebook);
  components->setObjectName("ComponentsPage");
  Notebook->addWidget(components);
  Settings = new TConversionSettingsPage(Notebook);
  Notebook->addWidget(Settings);
  left->addWidget(Notebook, 1);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  BtnOK = MakeStyleButton(this, "BtnOK", bkOK, "OK", {});
  BtnOK->SetModalResult(mrNone); // closes only once the width is checked
  BtnOK->SetDefault(true);
  BtnCancel = MakeStyleButton(this, "BtnCancel", bkCancel, "Cancel", {});
  BtnCancel->SetModalResult(mrNone); // closes through reject, modal or not
  BtnHelp = MakeStyleButton(this, "BtnHelp", bkHelp, "&Help", {});
  BtnDefault = MakeStyleButton(this, "BtnDefault", bkCustom, "&Default", {});
  for (TAfxBitBtn* b : {BtnOK, BtnCancel, BtnHelp, BtnDefault})
    right->addWidget(b);
  right->addSpacing(12);
  optSettings = new QRadioButton("&Settings", this);
  optSettings->setObjectName("optSettings");
  optGeneral = new QRadioButton("&General", this);
  optGeneral->setObjectName("optGeneral");
  optGeneral->setVisible(false);
  right->addWidget(optSettings);
  right->addWidget(optGeneral);
  right->addStretch();
  layout->addLayout(right);

  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnDefault, &QPushButton::clicked, this, [this] { BtnDefaultClick(); });
  connect(optSettings, &QRadioButton::clicked, this, [this] { optSettingsClick(); });
}

// Fills the controls before the base class handles the event. While showing_ is set,
// optSettingsClick returns at once, so the loading cannot be taken for a choice by the user.
void TDlgOptionsSch::showEvent(QShowEvent* event)
{
  showing_ = true;
  Notebook->setCurrentIndex(OptionsSchPage);
  optSettings->setChecked(OptionsSchPage == OptionsSchSettingsPage);
  Settings->LoadCustomSettings(CircuitDiagramOptions());
  // Follows LoadCustomSettings here and in BtnDefaultClick, so the controls are updated from the
  // values just loaded; keep the two in this order.
  Settings->UpdateCustomControls();
  OptionsSchFirstShow = false;
  showing_ = false;
  QDialog::showEvent(event);
}

void TDlgOptionsSch::optSettingsClick()
{
  if (showing_) return;
  OptionsSchPage = OptionsSchSettingsPage;
  Notebook->setCurrentIndex(OptionsSchPage);
}

void TDlgOptionsSch::BtnDefaultClick()
{
  // Any answer other than Yes leaves the page as the user had it.
  if (ShowMessageBox(DefaultQuestion, mkQuestion, mbYes | mbNo) != mrYes) return;
  // The built-in options are the defaults; nothing is stored before OK.
  Settings->LoadCustomSettings(TConversionOptions{});
  Settings->UpdateCustomControls();
}

// The width is checked first, so a refused OK changes nothing. The options in memory are stored
// before the file is written, because WriteCircuitDiagramOptions is given only the INI file and
// not the page's values. A failed write is logged, and the dialog still closes with the new
// options in memory.
void TDlgOptionsSch::BtnOKClick()
{
  if (!Settings->CheckCustomWidth()) return;
  Settings->StoreCustomSettings(CircuitDiagramOptions());
  if (CheckConfigWritable()) {
    TWaitCursorScope wait;
    TIniFile ini(ConfigIniPath());
    if (!WriteCircuitDiagramOptions(ini))
      qWarning("The Circuit Diagram options could not be written to %s", ini.FileName().c_str());
  }
  accept();
}

// The wait cursor covers only the building of the dialog. It has to end before exec, which does
// not return until the user closes the dialog.
void OptionsCircuitCommand()
{
  if (!CheckOptionsPassword()) return;
  BeginWaitCursor();
  TDlgOptionsSch dialog(QApplication::activeWindow());
  EndWaitCursor();
  dialog.exec();
}

} // namespace tsx
