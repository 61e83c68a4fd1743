/*
 * Asks the user to confirm a conversion and returns whether they did. A runner function builds the
 * dialog, sets the mode (and the file name for an import) and only then calls exec, because
 * showEvent reads both to fill the texts and to make the custom form of that mode. The custom
 * form's settings go into the mode's working options when that form closes, so they are in place
 * before OK ends this dialog. OK itself is gated by a check that depends on the mode.
 */
#include "import/ui/basic_conversion_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/form_placement.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/path_utils.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "import/croc_clip/circuit_tables.h"
#include "import/make_pcb/make_pcb_dialog.h"
#include "import/options/conversion_options.h"
#include "import/ui/conversion_settings_page.h"
#include "import/ui/croc_clip_custom_dialog.h"
#include "import/ui/make_pcb_custom_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace tsx {

namespace {

// The check lives in a function-local static, built on first use, so it can be installed even
// while other globals are still being constructed.
TComponentsSelectedCheck& ComponentsSelected()
{
  static TComponentsSelectedCheck check;
  return check;
}

constexpr int TextColumnWidth = 330;
constexpr int ButtonWidth = 96;

QLabel* MakeText(QWidget* parent, const char* name)
{
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  return label;
}

} // namespace

// The swap leaves the previous check in the parameter, which is then returned. A caller can pass
// that value back later to restore it, and an empty function uninstalls the check.
TComponentsSelectedCheck SetComponentsSelectedCheck(TComponentsSelectedCheck check)
{
  std::swap(ComponentsSelected(), check);
  return check;
}

// Calling an empty std::function throws, so emptiness is tested first and counts as agreement.
bool CrocClipComponentsSelected()
{
  return !ComponentsSelected() || ComponentsSelected()();
}

TBasicCCDlg::TBasicCCDlg(QWidget* parent) : QDialog(parent)
{
  setObjectName("BasicCCDlg");
  ManageDialogShowing(*this);
  auto* layout = new QHBoxLayout(this);
  auto* texts = new QVBoxLayout;
  auto* file = new QHBoxLayout;
  Label3 = MakeText(this, "Label3");
  Label3->setText("Filename:");
  Label3->setWordWrap(false);
  LblFileName = MakeText(this, "LblFileName");
  file->addWidget(Label3);
  file->addWidget(LblFileName, 1);
  texts->addLayout(file);
  l1 = MakeText(this, "l1");
  l2 = MakeText(this, "l2");
  l3 = MakeText(this, "l3");
  l4 = MakeText(this, "l4");
  l5 = MakeText(this, "l5");
  // l3 and l4 head the paragraphs below them.
  for (QLabel* heading : {l3, l4}) {
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
  }
  // The paragraphs wrap within a column of their own; a heading sits apart from the text above.
  for (QLabel* l : {l1, l3, l2, l4, l5}) {
    // The labels are added in reading order, not by number: l3 is the heading of l2, and l4 that
    // of l5.
    l->setMinimumWidth(TextColumnWidth);
    if (l == l3 || l == l4) texts->addSpacing(6);
    texts->addWidget(l);
  }
  texts->addStretch();
  layout->addLayout(texts, 1);

  auto* buttons = new QVBoxLayout;
  OKBtn = MakeStyleButton(this, "OKBtn", bkOK, "&Make", {});
  OKBtn->SetModalResult(mrNone); // closes only once the mode's check agrees
  CancelBtn = MakeStyleButton(this, "CancelBtn", bkCancel, "Cancel", {});
  CancelBtn->SetModalResult(mrNone); // closes through reject, modal or not
  BtnCustom = MakeStyleButton(this, "BtnCustom", bkCustom, "&Custom...", {});
  BtnHelp = MakeStyleButton(this, "BtnHelp", bkHelp, "&Help", {});
  for (TAfxBitBtn* b : {OKBtn, CancelBtn, BtnCustom, BtnHelp}) {
    b->setFixedWidth(ButtonWidth);
    buttons->addWidget(b);
  }
  buttons->addStretch();
  layout->addLayout(buttons);
  layout->setSpacing(12);

  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnCustom, &QPushButton::clicked, this, [this] { BtnCustomClick(); });
}

// Runs at each showing and not in the constructor, since the runners set CrocClipMode after
// construction. Both branches set the same properties, so a dialog shown again in the other mode
// keeps no text of the first.
void TBasicCCDlg::ShowModeTexts()
{
  l2->setText("If you wish to decide exactly how the circuit and its components will be converted "
              "into a PCB layout, click on the Custom button.");
  l3->setText("Choosing the circuit layout:");
  if (CrocClipMode) {
    setWindowTitle("Crocodile Clips Import");
    OKBtn->setText("&Import");
    l1->setText("Tessarix has successfully analysed the Crocodile Clips circuit.");
    l4->setText("Importing the circuit:");
    l5->setText("Once you are ready, click on the Import button to import the Crocodile Clips "
                "circuit and for Tessarix to convert it into a PCB layout.");
    // A path ending in timer.ckt is shown as TIMER.CKT.
    LblFileName->setText(QString::fromStdString(StripFolder(FileName)).toUpper());
    SetHelpContext(this, CrocodileClipsHelpContext);
  } else {
    setWindowTitle("Make PCB");
    OKBtn->setText("&Make");
    l1->setText("Tessarix has successfully analysed the circuit diagram.");
    l4->setText("Converting the circuit:");
    l5->setText("Once you are ready, click on the Make button for Tessarix to translate the "
                "circuit diagram into a PCB layout.");
    LblFileName->clear();
    SetHelpContext(this, MakePcbHelpContext);
  }
  // A circuit diagram is the active document, not a file being read: no name to show.
  Label3->setVisible(CrocClipMode);
  LblFileName->setVisible(CrocClipMode);
}

void TBasicCCDlg::showEvent(QShowEvent* event)
{
  ShowModeTexts();
  if (CrocClipMode) {
    // The form is made once and reused, but its list and settings are filled again at each showing
    // in this mode, so they follow the current working options.
    if (!CCCustom) CCCustom = new TCustomCCDlg(this, this);
    CCCustom->FillComponentList();
    CCCustom->Settings->LoadCustomSettings(CrocodileClipsWorkingOptions());
  } else if (!SchCustom) {
    SchCustom = new TDlgSchCustom(this, this);
  }
  // The texts of the mode decide the height their wrapped lines need.
  layout()->activate();
  // The width stays and the height can only grow: if the wrapped texts need 260 pixels, a height
  // of 200 becomes 260 while 300 stays 300.
  resize(width(), std::max(height(), layout()->totalHeightForWidth(width())));
  QDialog::showEvent(event);
}

// A check that disagrees leaves the dialog open, so the user can change the settings and try
// again.
void TBasicCCDlg::OKBtnClick()
{
  const bool agreed = CrocClipMode ? CrocClipComponentsSelected() : MakePcbModeCheck();
  if (agreed) done(mrOk);
}

void TBasicCCDlg::BtnCustomClick()
{
  if (CrocClipMode) {
    if (!CCCustom) CCCustom = new TCustomCCDlg(this, this);
    CCCustom->exec();
    // The result of exec is not consulted, so the settings are stored even when the form was
    // closed by something other than its OK.
    CCCustom->Settings->StoreCustomSettings(CrocodileClipsWorkingOptions());
    return;
  }
  if (!SchCustom) SchCustom = new TDlgSchCustom(this, this);
  SchCustom->exec();
  // Whatever way the form closed, its settings are this conversion's.
  SchCustom->Settings->StoreCustomSettings(MakePcbWorkingOptions());
}

bool ShowMakePcbConversionDialog()
{
  BeginWaitCursor();
  UpdateMainWindowNow();
  // Without a main form the active window becomes the owner. That may be null too, and the dialog
  // then simply has no parent.
  QWidget* owner = MainFormWidget() ? MainFormWidget() : QApplication::activeWindow();
  TBasicCCDlg dialog(owner);
  dialog.CrocClipMode = false;
  EndWaitCursor();
  return dialog.exec() == mrOk;
}

bool ShowCrocClipConversionDialog()
{
  BeginWaitCursor();
  UpdateMainWindowNow();
  QWidget* owner = MainFormWidget() ? MainFormWidget() : QApplication::activeWindow();
  TBasicCCDlg dialog(owner);
  dialog.CrocClipMode = true;
  // Must be set before exec, because the showing inside exec copies it into the label. The wait
  // cursor likewise ends before exec, which blocks until the user answers.
  dialog.FileName = ImportFileName();
  EndWaitCursor();
  return dialog.exec() == mrOk;
}

} // namespace tsx
