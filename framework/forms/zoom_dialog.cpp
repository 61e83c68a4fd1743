/*
 * Runs the zoom dialog for the active view and applies the chosen percentage to it. The radio
 * buttons, the spin button and the percent edit all meet in DialogZoom: SetZoomDialogPercent
 * writes a value to every control, and ReadZoomDialogPercent takes it back from the edit. The
 * dialog is built on first use and kept for later ones, loading the active view's zoom at each
 * showing. The view itself changes only after OK.
 */
#include "framework/forms/zoom_dialog.h"

#include "framework/app/ctl3d.h"
#include "framework/app/dialog_counter.h"
#include "framework/app/form_placement.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/progress.h"
#include "framework/app/shell_look.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_edits.h"
#include "framework/controls/dialog_controls.h"
#include "framework/controls/help_context.h"
#include "framework/controls/spin_button.h"
#include "framework/document/document.h"
#include "framework/forms/document_form.h"
#include "framework/view/document_view.h"
#include "platform/number_text.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>

namespace tsx {

int16_t DialogZoom = 100;

namespace {

// The longest text the edit takes: "400%".
constexpr int PercentEditMaxLength = 4;

struct TScaleButton
{
  QRadioButton* TAfxZoomDlg::*Field;
  const char* Name;
  const char* Caption;
  int16_t Percent;
};

// Percent decides what a button does, whatever its field is called: Zoom150 stands for 200. The
// constructor lays the buttons out in this order, 24 pixels apart.
constexpr TScaleButton ScaleButtons[] = {
    {&TAfxZoomDlg::Zoom200, "Zoom200", "&400%", 400},
    {&TAfxZoomDlg::Zoom150, "Zoom150", "&200%", 200},
    {&TAfxZoomDlg::Zoom100, "Zoom100", "&100%", 100},
    {&TAfxZoomDlg::Zoom75, "Zoom75", "&75%", 75},
    {&TAfxZoomDlg::Zoom33, "Zoom33", "&33%", 33},
};

// The main window owns the dialog and deletes it; the pointer then turns null and ShowZoomDialog
// makes a new one.
QPointer<TAfxZoomDlg>& Form()
{
  static QPointer<TAfxZoomDlg> form;
  return form;
}

QWidget* ViewWindow(TAfxDocumentView& view)
{
  auto* form = dynamic_cast<TAfxDocumentForm*>(view.Form);
  return form ? form->GetViewPort()->viewport() : nullptr;
}

} // namespace

TAfxZoomDlg::TAfxZoomDlg(QWidget* parent) : QDialog(parent)
{
  setObjectName("AfxZoomDlg");
  setWindowTitle("Zoom");
  setFixedSize(232, 190);
  SetHelpContext(this, ZoomDialogHelpContext);

  ScaleGroup = new QGroupBox("Scale", this);
  ScaleGroup->setObjectName("ScaleGroup");
  ScaleGroup->setGeometry(8, 6, 131, 176);
  int y = 20;
  for (const TScaleButton& b : ScaleButtons) {
    auto* radio = new QRadioButton(b.Caption, ScaleGroup);
    radio->setObjectName(b.Name);
    radio->setGeometry(14, y, 100, 20);
    radio->installEventFilter(this);
    const int16_t percent = b.Percent;
    // clicked is sent for the user's choice but not for setChecked, so SetZoomDialogPercent can
    // set the buttons without calling itself.
    connect(radio, &QRadioButton::clicked, this,
            [this, percent] { SetZoomDialogPercent(percent); });
    this->*b.Field = radio;
    y += 24;
  }
  PercentLabel = new QLabel("&Percent:", ScaleGroup);
  PercentLabel->setObjectName("PercentLabel");
  PercentLabel->setGeometry(14, 145, 52, 17);
  PercentEdit = new TAfxEdit(ScaleGroup);
  PercentEdit->setObjectName("PercentEdit");
  PercentEdit->setGeometry(68, 143, 40, 21);
  PercentEdit->setMaxLength(PercentEditMaxLength);
  PercentLabel->setBuddy(PercentEdit);
  PercentSpinButton = new TSpinButton(ScaleGroup);
  PercentSpinButton->setObjectName("PercentSpinButton");
  PercentSpinButton->setGeometry(108, 143, 16, 21);
  PercentSpinButton->SetFocusControl(PercentEdit);
  connect(PercentSpinButton, &TSpinButton::OnUpClick, this, [this] {
    // The edit is read first, so that the step starts from what was typed: "150" and a click up
    // give 151.
    ReadZoomDialogPercent();
    SetZoomDialogPercent(DialogZoom + 1);
  });
  connect(PercentSpinButton, &TSpinButton::OnDownClick, this, [this] {
    ReadZoomDialogPercent();
    SetZoomDialogPercent(DialogZoom - 1);
  });

  OKBtn = MakeBitBtn(this, "OKBtn", bkOK, "OK", {148, 12, 77, 23});
  CancelBtn = MakeBitBtn(this, "CancelBtn", bkCancel, "Cancel", {148, 40, 77, 23});
  HelpBtn = MakeBitBtn(this, "HelpBtn", bkHelp, "&Help", {148, 76, 77, 23});
  HelpBtn->SetTag(HelpButtonTag);
}

// Clamps the value to MinZoom and MaxZoom and brings the controls into line. At 120 no button
// matches, so all five end up unchecked and only the edit shows the value.
void TAfxZoomDlg::SetZoomDialogPercent(int percent)
{
  const int16_t value = int16_t(std::clamp(percent, int(MinZoom), int(MaxZoom)));
  for (const TScaleButton& b : ScaleButtons) {
    QRadioButton* radio = this->*b.Field;
    // Exclusive buttons cannot all be off: unchecking the last one needs the group let go.
    radio->setAutoExclusive(false);
    radio->setChecked(b.Percent == value);
    radio->setAutoExclusive(true);
  }
  PercentEdit->setText(QString::number(value) + "%");
  DialogZoom = value;
}

// The leading zero keeps a lone "%" readable: it becomes "0%", then "0". "75%" becomes "075%" and
// gives 75, an empty edit gives 25, and text that is no number gives 0. Four characters allow at
// most 9999, which fits int16_t. There is no clamping here.
void TAfxZoomDlg::ReadZoomDialogPercent()
{
  std::string text = PercentEdit->text().toStdString();
  if (text.empty()) text = "25";
  text = "0" + text;
  if (text.back() == '%') text.pop_back();
  DialogZoom = int16_t(StrToIntDef(text, 0));
}

void TAfxZoomDlg::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  ApplyCtl3D(this);
  CentreOverMainForm(this);
  // Replaces whatever a cancelled run left in DialogZoom; without an active view the controls keep
  // their last values.
  if (TAfxDocumentView* view = ActiveDocumentView()) SetZoomDialogPercent(view->Zoom);
  PercentEdit->setFocus();
  PercentEdit->selectAll();
  ApplyDialogLook(this);
  EndWaitCursor();
  NoteDialogShown();
}

void TAfxZoomDlg::hideEvent(QHideEvent* event)
{
  NoteDialogHidden();
  QDialog::hideEvent(event);
}

bool TAfxZoomDlg::eventFilter(QObject* watched, QEvent* event)
{
  // A double click on a scale chooses it and confirms the dialog.
  if (event->type() == QEvent::MouseButtonDblClick && qobject_cast<QRadioButton*>(watched)) {
    // The click comes before OK because it writes the scale's percentage into the edit, which
    // ShowZoomDialog reads after the dialog closes.
    static_cast<QRadioButton*>(watched)->click();
    OKBtn->click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

TAfxZoomDlg* ZoomDialogForm()
{
  return Form().data();
}

void ShowZoomDialog()
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return;
  BeginWaitCursor(); // ended when the dialog shows
  if (!Form()) Form() = new TAfxZoomDlg(MainFormWidget());
  TAfxZoomDlg* form = Form();
  ShowStatusText("Choose the scale then click on OK");
  const int result = form->exec();
  ShowStatusText("");
  if (result != mrOk || !form) return;
  // Text typed without leaving the edit has not reached DialogZoom yet, so it is fetched here.
  form->ReadZoomDialogPercent();
  // The view may have closed while the dialog was up.
  view = ActiveDocumentView();
  // An unchanged zoom ends here, which spares the view a needless redraw.
  if (!view || DialogZoom == view->Zoom) return;
  QWidget* window = ViewWindow(*view);
  // Drawing is off while the zoom changes. Both the normal path and the catch must switch it on
  // again, or the window would stay frozen after an exception.
  DisableRedraw(window);
  try {
    view->SetZoom(DialogZoom);
  } catch (...) {
    EnableRedraw(window, true);
    throw;
  }
  EnableRedraw(window, true);
}

} // namespace tsx
