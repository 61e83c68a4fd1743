/*
 * Gives the platform's edit controls a shared frame and palette. Each control switches off its
 * platform frame where it has one, lets the base class paint, and then calls PaintEditFrame over
 * the result. The look is read at each painting for the frame, but the colours are fixed when
 * ApplyEditColours runs in a constructor.
 */
#include "framework/controls/afx_edits.h"

#include "framework/app/shell_look.h"
#include "framework/controls/button_face.h"
#include "framework/controls/system_colours.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace tsx {

namespace {
int ScrollBarWidth()
{
  return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}
} // namespace

// Must be called while the widget is handling its own paint event, with no other painter active on
// it. Under the new look a combo box gets a two-pixel bevel, and a list box the same closed frame
// as efPlain.
void PaintEditFrame(QWidget* widget, TEditFrameKind kind)
{
  QPainter p(widget);
  const int w = widget->width(), h = widget->height();
  const QColor frame = SysColour(scWindowFrame);
  const QColor faceHighlight = GetFaceHighlightColour();
  if (kind == efComboBox && NewShellLook) {
    TRect r(0, 0, w, h);
    Frame3D(p, r, SysColour(scBtnShadow), SysColour(scBtnHighlight));
    Frame3D(p, r, frame, faceHighlight);
    return;
  }
  if (kind != efPlain && !NewShellLook) {
    // The frame stops short of the scroll bar or the drop-down button.
    const int right = w - ScrollBarWidth();
    // At width 100 with a 17-pixel scroll bar, the top and bottom lines cover x 0 to 82, and no
    // right line is drawn.
    p.fillRect(0, 0, 1, h, frame);
    p.fillRect(0, 0, right, 1, frame);
    p.fillRect(0, h - 1, right, 1, faceHighlight);
    return;
  }
  p.fillRect(0, 0, 1, h, frame);
  p.fillRect(0, 0, w, 1, frame);
  p.fillRect(0, h - 1, w, 1, faceHighlight);
  p.fillRect(w - 1, 0, 1, h, faceHighlight);
}

void ApplyEditColours(QWidget* widget)
{
  QPalette pal = widget->palette();
  pal.setColor(QPalette::Active, QPalette::Base, SysColour(scWindow));
  pal.setColor(QPalette::Inactive, QPalette::Base, SysColour(scWindow));
  pal.setColor(QPalette::Active, QPalette::Text, SysColour(scWindowText));
  pal.setColor(QPalette::Inactive, QPalette::Text, SysColour(scWindowText));
  pal.setColor(QPalette::Disabled, QPalette::Base,
               NewShellLook ? SysColour(scBtnFace) : SysColour(scWindow));
  pal.setColor(QPalette::Disabled, QPalette::Text,
               NewShellLook ? SysColour(scBtnShadow) : SysColour(scGrayText));
  widget->setPalette(pal);
}

TAfxEdit::TAfxEdit(QWidget* parent) : QLineEdit(parent)
{
  setFrame(false);
  // Keeps the text clear of the one-pixel frame painted over the edit.
  setTextMargins(2, 1, 2, 1);
  ApplyEditColours(this);
}

void TAfxEdit::paintEvent(QPaintEvent* event)
{
  QLineEdit::paintEvent(event);
  PaintEditFrame(this, efPlain);
}

TAfxMemo::TAfxMemo(QWidget* parent) : QPlainTextEdit(parent)
{
  setFrameShape(QFrame::NoFrame);
  setViewportMargins(1, 1, 1, 1);
  ApplyEditColours(this);
}

// In a scroll area paintEvent serves the viewport, so the outer edge has to be painted from the
// widget's own Paint event. The viewport margins leave that one pixel free.
bool TAfxMemo::event(QEvent* event)
{
  const bool done = QPlainTextEdit::event(event);
  if (event->type() == QEvent::Paint) PaintEditFrame(this, efPlain);
  return done;
}

TAfxListBox::TAfxListBox(QWidget* parent) : QListWidget(parent)
{
  setFrameShape(QFrame::NoFrame);
  setViewportMargins(1, 1, 1, 1);
}

// Takes the first row's height for all rows. Ten rows of 16 in a list 160 high already count as
// overflowing.
bool TAfxListBox::ItemsOverflow() const
{
  if (count() == 0) return false;
  return sizeHintForRow(0) * count() >= height();
}

bool TAfxListBox::event(QEvent* event)
{
  const bool done = QListWidget::event(event);
  if (event->type() == QEvent::Paint) PaintEditFrame(this, ItemsOverflow() ? efListBox : efPlain);
  return done;
}

TAfxComboBox::TAfxComboBox(QWidget* parent) : QComboBox(parent)
{
  ApplyEditColours(this);
}

void TAfxComboBox::paintEvent(QPaintEvent* event)
{
  QComboBox::paintEvent(event);
  PaintEditFrame(this, efComboBox);
}

} // namespace tsx
