/*
 * Runs the tip window from creation to the saved check box. Both entry points lead to
 * ShowTipsWindow, which raises the wait cursor, builds the form and puts a tip in it before the
 * modal run starts. Showing the form copies the start-up option from GeneralOptions into the check
 * box and ends the wait cursor; hiding it compares the two again and stores a difference in memory
 * and in the configuration file. GeneralOptions is thus the state shared between one showing and
 * the next.
 */
#include "shell/presentation/tip_of_the_day_form.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/form_placement.h"
#include "framework/app/ini_locations.h"
#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "framework/controls/modal_run.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "shell/options/general_options.h"
#include "shell/presentation/presentation_pictures.h"
#include "shell/presentation/tip_index.h"
#include "shell/presentation/tip_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tsx {

namespace {

// The panel behind the tip, and the tip label with it.
const QColor TipPanelColour(255, 255, 223);
// The window sits this far below the centre of the main window (at 96 dots per inch).
constexpr int TipWindowDrop = 24;

} // namespace

TTaskVorbelForm::TTaskVorbelForm(QWidget* parent) : QDialog(parent)
{
  setObjectName("TaskVorbelForm");
  setWindowTitle("Tip of the Day");
  SetHelpContext(this, TipOfTheDayHelpContext);
  auto* grid = new QGridLayout(this);

  auto* panel = new QFrame(this);
  panel->setObjectName("PanelTip");
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setAutoFillBackground(true);
  QPalette yellow = panel->palette();
  yellow.setColor(QPalette::Window, TipPanelColour);
  yellow.setColor(QPalette::WindowText, Qt::black);
  panel->setPalette(yellow);
  auto* inside = new QGridLayout(panel);
  inside->setContentsMargins(10, 10, 12, 10);
  inside->setHorizontalSpacing(12);
  imgBulb = new QLabel(panel);
  imgBulb->setObjectName("imgBulb");
  imgBulb->setPixmap(TipPicture());
  inside->addWidget(imgBulb, 0, 0, 2, 1, Qt::AlignTop);
  LblDidYouKnow = new QLabel("Did you know...", panel);
  LblDidYouKnow->setObjectName("LblDidYouKnow");
  QFont big = LblDidYouKnow->font();
  big.setPointSizeF(big.pointSizeF() * 1.5);
  big.setBold(true);
  LblDidYouKnow->setFont(big);
  inside->addWidget(LblDidYouKnow, 0, 1);
  LblTip = new QLabel(panel);
  LblTip->setObjectName("LblTip");
  LblTip->setTextFormat(Qt::PlainText);
  LblTip->setWordWrap(true);
  LblTip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The fixed size keeps the window from growing or shrinking as short and long tips follow each
  // other.
  LblTip->setFixedSize(300, 96);
  inside->addWidget(LblTip, 1, 1);
  grid->addWidget(panel, 0, 0);

  auto* buttons = new QVBoxLayout;
  BtnNextTip = MakeStyleButton(this, "BtnNextTip", bkCustom, "&Next Tip", {});
  BtnNextTip->SetDefault(true);
  BtnClose = MakeStyleButton(this, "BtnClose", bkClose, "&Close", {});
  BtnClose->SetCancel(true);
  BtnHelp = MakeStyleButton(this, "BtnHelp", bkHelp, "&Help", {});
  for (auto* b : {BtnNextTip, BtnClose, BtnHelp})
    buttons->addWidget(b);
  buttons->addStretch();
  grid->addLayout(buttons, 0, 1);
  chkShow = new QCheckBox("&Show Tips next time you start Tessarix", this);
  chkShow->setObjectName("chkShow");
  grid->addWidget(chkShow, 1, 0, 1, 2);

  connect(BtnNextTip, &QPushButton::clicked, this, &TTaskVorbelForm::NextTip);
  ManageDialogShowing(*this, false);
}

void TTaskVorbelForm::NextTip()
{
  // Each call uses up a tip, because TakeNextTip moves the stored number on. The text comes as
  // Windows-1252 bytes and has to be converted before the label can show it.
  LblTip->setText(StringToQString(GetTipText(TakeNextTip())));
}

void TTaskVorbelForm::showEvent(QShowEvent* event)
{
  // Read again at each showing, so that hideEvent compares against the option this showing began
  // with.
  chkShow->setChecked(GeneralOptions.StartupVorbel);
  QDialog::showEvent(event);
  CentreOverControlWithOffset(this, MainFormWidget(), 0, TipWindowDrop);
  BtnNextTip->setFocus();
  // Balances the BeginWaitCursor in ShowTipsWindow, which makes no matching call itself.
  EndWaitCursor();
}

void TTaskVorbelForm::hideEvent(QHideEvent* event)
{
  QDialog::hideEvent(event);
  const bool show = chkShow->isChecked();
  // An unchanged box leaves at once without asking whether the file is writable. When it is not
  // writable, the option in memory also keeps its old value, so memory and file stay in step.
  if (show == GeneralOptions.StartupVorbel || !CheckConfigWritable()) return;
  GeneralOptions.StartupVorbel = show;
  TWaitCursorScope wait;
  TIniFile(ConfigIniPath()).WriteBool(GeneralSection, "StartupVorbel", show);
}

void ShowTipsWindow()
{
  ShowStatusText("");
  BeginWaitCursor();
  auto* form = new TTaskVorbelForm(QApplication::activeWindow());
  // Must come before the modal run: the constructor leaves the tip label empty.
  form->NextTip();
  RunModalAndRelease(form, [] { ShowStatusText(""); });
}

void TipOfTheDayCommand()
{
  ShowTipsWindow();
}

void ShowTipsWindowAtStartup()
{
  ShowTipsWindow();
}

} // namespace tsx
