/*
 * Gives dialogs their common look and keeps the count of shown dialogs balanced.
 * ManageDialogShowing attaches a filter that centres the dialog if asked, applies the look and
 * reports each show and hide. InstallShellLook registers ApplyShellLookToForm as the shell look
 * handler, which adjusts a form's fonts, buttons and combo boxes once, guided by the widgets'
 * tags. A shared canvas pointer serves owner-drawn text.
 */
#include "framework/controls/dialog_look.h"

#include "framework/app/dialog_counter.h"
#include "framework/app/form_placement.h"
#include "framework/app/shell_look.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_edits.h"
#include "platform/canvas.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QVariant>

namespace tsx {

namespace {

constexpr int KeepBoldTag = -1;      // a label or memo stays bold; a radio button fits its text
constexpr int RaisedComboTag = -999; // a combo box moves up one pixel

void Regular(QWidget* w)
{
  QFont f = w->font();
  if (!f.bold()) return;
  f.setBold(false);
  w->setFont(f);
}

// Watches one dialog and belongs to it, so it is destroyed with it. The shown_ flag pairs every
// NoteDialogShown with one NoteDialogHidden, even when show events repeat.
class TDialogShowing : public QObject
{
public:
  TDialogShowing(QWidget& dialog, bool centre) : QObject(&dialog), centre_(centre) {}
  bool eventFilter(QObject* watched, QEvent* e) override
  {
    auto* dialog = static_cast<QWidget*>(watched);
    if (e->type() == QEvent::Show && !shown_) {
      shown_ = true;
      if (centre_) CentreOverMainForm(dialog);
      ApplyDialogLook(dialog);
      NoteDialogShown();
    } else if (e->type() == QEvent::Hide && shown_) {
      shown_ = false;
      NoteDialogHidden();
    }
    // The event is passed on, so the dialog still handles it itself.
    return false;
  }
  ~TDialogShowing() override
  {
    // Covers a dialog destroyed without a hide event, which would otherwise stay counted.
    if (shown_) NoteDialogHidden();
  }

private:
  bool centre_;
  bool shown_ = false;
};

// One pointer for the whole program, null until SetOwnerDrawCanvas is called; the canvas is not
// owned here.
TCanvas*& OwnerDrawCanvas()
{
  static TCanvas* canvas = nullptr;
  return canvas;
}

} // namespace

int WidgetTag(const QWidget* widget)
{
  // Bit buttons hold their tag themselves; other widgets use a dynamic property, which reads 0
  // when it was never set.
  if (auto* b = qobject_cast<const TAfxBitBtn*>(widget)) return b->Tag();
  return widget ? widget->property("Tag").toInt() : 0;
}

void SetWidgetTag(QWidget* widget, int tag)
{
  if (auto* b = qobject_cast<TAfxBitBtn*>(widget))
    b->SetTag(tag);
  else if (widget)
    widget->setProperty("Tag", tag);
}

void ApplyShellLookToForm(QWidget* form)
{
  // The form's own tag marks it as done and loses its former value. Without this check a second
  // call would widen the combo boxes again.
  if (!form || WidgetTag(form) == ShellLookAppliedTag) return;
  SetWidgetTag(form, ShellLookAppliedTag);
  const bool shell = NewShellLook;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    const int tag = WidgetTag(w);
    // The first matching branch wins, so the framework's combo box must be tested before the plain
    // QComboBox.
    if (auto* b = qobject_cast<TAfxBitBtn*>(w)) {
      b->SetStyle(bsWin31);
    } else if (qobject_cast<QLabel*>(w)) {
      if (shell && tag != KeepBoldTag) Regular(w);
    } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w) ||
               qobject_cast<QGroupBox*>(w)) {
      if (shell) Regular(w);
    } else if (auto* combo = qobject_cast<TAfxComboBox*>(w)) {
      if (shell) {
        Regular(w);
        QRect g = combo->geometry();
        // Widens the combo by one pixel on each side: left 10, width 100 becomes left 9, width
        // 102. The raised tag moves top and bottom together, so the height stays.
        g.adjust(-1, tag == RaisedComboTag ? -1 : 0, 1, tag == RaisedComboTag ? -1 : 0);
        combo->setGeometry(g);
      }
    } else if (qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w)) {
      if (shell) Regular(w);
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
      if (tag == KeepBoldTag) {
        if (shell) Regular(w);
        // Measured after the font change so the width fits the final font, and without the "&",
        // which is not drawn as a character.
        QString text = radio->text();
        text.remove('&');
        radio->resize(radio->fontMetrics().horizontalAdvance(text) + 18, radio->height());
      }
    } else if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
      if (shell && tag != KeepBoldTag) Regular(w);
    }
  }
  form->setAttribute(Qt::WA_AlwaysShowToolTips);
  if (shell) Regular(form);
}

void InstallShellLook()
{
  SetShellLookHandler(ApplyShellLookToForm);
}

void ManageDialogShowing(QWidget& dialog, bool centre)
{
  // Call it once per dialog, since a second filter would count the same showing again.
  dialog.installEventFilter(new TDialogShowing(dialog, centre));
}

void MakeCloseButton(TAfxBitBtn& button)
{
  // Saved and put back because SetKind may set both to suit the kind.
  const bool isDefault = button.Default(), isCancel = button.Cancel();
  button.SetKind(bkClose);
  button.SetDefault(isDefault);
  button.SetCancel(isCancel);
}

void SetOwnerDrawCanvas(TCanvas* canvas)
{
  OwnerDrawCanvas() = canvas;
}

void PrepareOwnerDrawText()
{
  // Does nothing while no canvas is set.
  if (TCanvas* c = OwnerDrawCanvas()) {
    c->SetFontColor(0);
    c->SetBkMode(bkTransparent);
  }
}

} // namespace tsx
