/*
 * Builds the one-line text dialog and installs it as the handler that asks for a text. The handler
 * starts the wait cursor, makes the form and runs it modally, and the first show ends the cursor.
 * On OK the edited characters go back into the caller's string; otherwise the string is left as it
 * was.
 */
#include "drawing/text/ui/edit_text_form.h"

#include "drawing/text/edit_text_dialog.h"
#include "drawing/text/text_style.h"
#include "framework/app/ctl3d.h"
#include "framework/app/dialog_counter.h"
#include "framework/app/form_placement.h"
#include "framework/app/message_box.h"
#include "framework/app/shell_look.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_edits.h"
#include "framework/controls/help_context.h"
#include "platform/text_codec.h"

#include <QApplication>
#include <QPointer>

namespace tsx {

namespace {

TAfxBitBtn* MakeButton(QWidget* parent, const char* name, const char* caption, TBitBtnKind kind,
                       QRect place)
{
  auto* button = new TAfxBitBtn(parent);
  button->setObjectName(name);
  button->SetKind(kind);
  button->setText(QString::fromLatin1(caption));
  button->setGeometry(place);
  return button;
}

} // namespace

TStdEditTextDlg::TStdEditTextDlg(QWidget* parent) : QDialog(parent)
{
  setObjectName("StdEditTextDlg");
  setWindowTitle("Edit Text");
  setFixedSize(272, 69);
  SetHelpContext(this, EditTextHelpContext);
  TextMemo = new TAfxEdit(this);
  TextMemo->setObjectName("TextMemo");
  TextMemo->setGeometry(8, 8, 256, 21);
  TextMemo->setMaxLength(int(TextCapacity));
  OKBtn = MakeButton(this, "OKBtn", "OK", bkOK, {24, 38, 73, 25});
  OKBtn->setDefault(true);
  CancelBtn = MakeButton(this, "CancelBtn", "Cancel", bkCancel, {104, 38, 73, 25});
  HelpBtn = MakeButton(this, "HelpBtn", "&Help", bkHelp, {184, 38, 73, 25});
  HelpBtn->SetTag(HelpButtonTag);
}

void TStdEditTextDlg::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  ApplyCtl3D(this);
  CentreOverMainForm(this);
  TextMemo->setFocus();
  ApplyDialogLook(this);
  // A form can be shown again after hiding, but the handler began the wait cursor once, so it may
  // be ended only once.
  if (!Shown) EndWaitCursor(); // begun while the form was made
  Shown = true;
  NoteDialogShown();
}

void TStdEditTextDlg::hideEvent(QHideEvent* event)
{
  NoteDialogHidden();
  QDialog::hideEvent(event);
}

void InstallEditTextDialog()
{
  SetEditTextDialogHandler([](std::string& text) {
    BeginWaitCursor();
    // exec runs an event loop in which the parent, and the form with it, can be destroyed.
    // QPointer then turns null, and the answer counts as cancelled.
    QPointer<TStdEditTextDlg> form = new TStdEditTextDlg(QApplication::activeWindow());
    form->TextMemo->setText(StringToQString(text));
    const int result = form->exec();
    if (!form) return false;
    if (!form->Shown) EndWaitCursor(); // never shown, so its show did not end it
    const bool ok = result == mrOk;
    if (ok) text = QStringToString(form->TextMemo->text());
    // exec only hides the form, so it is deleted here rather than left to its parent.
    delete form.data();
    return ok;
  });
}

} // namespace tsx
