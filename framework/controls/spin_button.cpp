/*
 * Builds a spin button from two auto-repeating buttons and turns clicks, keys and wheel turns into
 * OnUpClick and OnDownClick signals, one for each step. Input comes from the widget itself or,
 * through an event filter, from a linked focus control, so that an edit can be stepped while the
 * typing focus stays in it. One of the two buttons is always the focused one: it carries the focus
 * rectangle and answers the space bar.
 */
#include "framework/controls/spin_button.h"

#include "framework/app/shell_look.h"
#include "framework/controls/button_face.h"
#include "framework/controls/system_colours.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>
#include <QWheelEvent>

#include <algorithm>

namespace tsx {

namespace {

constexpr int UpButtonTag = -1, DownButtonTag = -2;
// One notch of a mouse wheel, in eighths of a degree.
constexpr int WheelNotch = 120;

} // namespace

TTimerSpeedButton::TTimerSpeedButton(int tag, QWidget* parent) : QAbstractButton(parent), tag_(tag)
{
  // While a button is held it repeats its clicked signal, and with it the step, after the delay
  // and then at each interval.
  setAutoRepeat(true);
  setAutoRepeatDelay(SpinRepeatDelay);
  setAutoRepeatInterval(SpinRepeatInterval);
  // The spin button decides where the focus goes when a button is pressed.
  setFocusPolicy(Qt::NoFocus);
}

void TTimerSpeedButton::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  const bool down = isDown();
  DrawAltButtonFace(p, TRect(0, 0, width(), height()), 1, NewShellLook ? bsNew : bsWin31, false,
                    down, false, true);
  // The arrow: a third of the button each way, pointing as the tag says.
  const int w = width() / 3, h = height() / 3;
  // A pressed button moves its arrow and focus rectangle one pixel right and down.
  const int shift = down ? 1 : 0;
  const int cx = (width() - 1) / 2 + shift, cy = height() / 2 + shift;
  const QPolygon arrow =
      tag_ == UpButtonTag
          ? QPolygon({{cx, cy - h / 2}, {cx - w / 2, cy + h / 2}, {cx + w / 2, cy + h / 2}})
          : QPolygon({{cx, cy + h / 2}, {cx - w / 2, cy - h / 2}, {cx + w / 2, cy - h / 2}});
  const auto drawArrow = [&p](const QPolygon& points, const QColor& colour) {
    p.setPen(colour);
    p.setBrush(colour);
    p.drawPolygon(points);
  };
  if (isEnabled()) {
    drawArrow(arrow, SysColour(scBtnText));
  } else {
    // A disabled arrow looks engraved: the highlight copy, one pixel off, must be drawn first so
    // that the shadow copy covers it.
    drawArrow(arrow.translated(1, 1), SysColour(scBtnHighlight));
    drawArrow(arrow, SysColour(scBtnShadow));
  }
  if (FocusRect) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(SysColour(scBtnText), 1, Qt::DotLine));
    p.drawRect(QRect(3 + shift, 3 + shift, width() - 7, height() - 7));
  }
}

TSpinButton::TSpinButton(QWidget* parent) : QWidget(parent)
{
  UpButton = new TTimerSpeedButton(UpButtonTag, this);
  UpButton->setObjectName("UpButton");
  DownButton = new TTimerSpeedButton(DownButtonTag, this);
  DownButton->setObjectName("DownButton");
  // Set before any focus or key event can arrive, as the handlers use this pointer without a null
  // test.
  focused_ = UpButton;
  setFocusPolicy(Qt::StrongFocus);
  resize(20, 25);
  connect(UpButton, &QAbstractButton::pressed, this, [this] { ButtonPressed(UpButton); });
  connect(DownButton, &QAbstractButton::pressed, this, [this] { ButtonPressed(DownButton); });
  connect(UpButton, &QAbstractButton::clicked, this, &TSpinButton::OnUpClick);
  connect(DownButton, &QAbstractButton::clicked, this, &TSpinButton::OnDownClick);
  LayoutButtons();
}

QSize TSpinButton::sizeHint() const
{
  return {20, 25};
}

void TSpinButton::SetFocusControl(QWidget* control)
{
  // The former control is released first, or its keys and wheel would still pass through this
  // filter. Null ends the link.
  if (focusControl_) focusControl_->removeEventFilter(this);
  focusControl_ = control;
  if (focusControl_) focusControl_->installEventFilter(this);
}

void TSpinButton::LayoutButtons()
{
  const int w = std::max(width(), MinSpinButtonWidth), h = height();
  // The resize can lead back here through resizeEvent; the nested call finds the width sufficient
  // and goes no further.
  if (w != width()) resize(w, h);
  if (NewShellLook) {
    // A height of 25 gives the upper button rows 1 to 11 and the lower one rows 12 to 23. Rows 0
    // and 24 and the last column stay free for the lines of paintEvent.
    const int upHeight = (h - 2) / 2;
    UpButton->setGeometry(0, 1, w - 1, upHeight);
    DownButton->setGeometry(0, upHeight + 1, w - 1, h - upHeight - 2);
  } else {
    // The two buttons share one pixel row.
    const int upHeight = h / 2;
    // With a height of 25 the upper button covers rows 0 to 11 and the lower one rows 11 to 24.
    UpButton->setGeometry(0, 0, w, upHeight);
    DownButton->setGeometry(0, upHeight - 1, w, h - upHeight + 1);
  }
}

void TSpinButton::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  LayoutButtons();
}

void TSpinButton::paintEvent(QPaintEvent*)
{
  if (!NewShellLook) return;
  QPainter p(this);
  p.setPen(SysColour(scWindowFrame));
  p.drawLine(0, 0, width() - 1, 0);
  p.setPen(GetFaceHighlightColour());
  p.drawLine(0, height() - 1, width() - 1, height() - 1);
  p.drawLine(width() - 1, 0, width() - 1, height() - 1);
}

// Hands the rectangle over in its present state, so changing buttons without the focus does not
// make it appear.
void TSpinButton::SetFocusedButton(TTimerSpeedButton* button)
{
  if (focused_ == button) return;
  const bool shown = focused_->FocusRect;
  focused_->FocusRect = false;
  focused_->update();
  focused_ = button;
  focused_->FocusRect = shown;
  focused_->update();
}

void TSpinButton::focusInEvent(QFocusEvent* event)
{
  QWidget::focusInEvent(event);
  focused_->FocusRect = true;
  focused_->update();
}

void TSpinButton::focusOutEvent(QFocusEvent* event)
{
  QWidget::focusOutEvent(event);
  focused_->FocusRect = false;
  focused_->update();
}

void TSpinButton::ButtonPressed(TTimerSpeedButton* button)
{
  const bool takesFocus = focusPolicy() & Qt::TabFocus;
  if (takesFocus) SetFocusedButton(button);
  // The focus stays in the edit once it is there, so that typing goes on where it was.
  QWidget* control = focusControl_;
  // The linked control gets the focus only if it can take it by Tab and is enabled and visible;
  // otherwise the spin button takes it itself.
  if (control && (control->focusPolicy() & Qt::TabFocus) && control->isEnabled() &&
      control->isVisible()) {
    if (!control->hasFocus()) control->setFocus(Qt::MouseFocusReason);
  } else if (takesFocus && !hasFocus()) {
    setFocus(Qt::MouseFocusReason);
  }
}

// Emits one signal per step, so a receiver that reads and rewrites a value, as TNumberSpinButton
// does, sees each intermediate one. Zero emits nothing.
void TSpinButton::Step(int steps)
{
  for (; steps > 0; --steps)
    emit OnUpClick();
  for (; steps < 0; ++steps)
    emit OnDownClick();
}

// Answers whether the key was used. The page keys step several times but leave the focused button
// as it is.
bool TSpinButton::StepKey(int key)
{
  switch (key) {
  case Qt::Key_Up:
    SetFocusedButton(UpButton);
    Step(1);
    return true;
  case Qt::Key_Down:
    SetFocusedButton(DownButton);
    Step(-1);
    return true;
  case Qt::Key_PageUp:
    Step(SpinPageSteps);
    return true;
  case Qt::Key_PageDown:
    Step(-SpinPageSteps);
    return true;
  default:
    return false;
  }
}

void TSpinButton::keyPressEvent(QKeyEvent* event)
{
  if (StepKey(event->key())) return;
  if (event->key() == Qt::Key_Space) {
    // A click by program also emits pressed, so ButtonPressed runs before the step.
    focused_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Keeps what is short of a full notch for the next event: two turns of 60 give 0 steps and then 1,
// and -180 gives -1 step with -60 left over.
int TSpinButton::WheelSteps(const QWheelEvent& event)
{
  wheelRemainder_ += event.angleDelta().y();
  const int steps = wheelRemainder_ / WheelNotch;
  wheelRemainder_ -= steps * WheelNotch;
  return steps;
}

void TSpinButton::wheelEvent(QWheelEvent* event)
{
  Step(WheelSteps(*event));
  event->accept();
}

void TSpinButton::changeEvent(QEvent* event)
{
  QWidget::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) {
    UpButton->update();
    DownButton->update();
  }
}

bool TSpinButton::eventFilter(QObject* watched, QEvent* event)
{
  // A disabled spin button leaves the control's events alone.
  if (watched != focusControl_ || !isEnabled()) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::Wheel) {
    Step(WheelSteps(*static_cast<QWheelEvent*>(event)));
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Combinations with Ctrl or Alt stay with the control, as do keys that StepKey does not use.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    return StepKey(key->key());
  }
  return QWidget::eventFilter(watched, event);
}

} // namespace tsx
