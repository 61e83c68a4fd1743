#pragma once
// The spin button: two stacked arrow buttons beside an edit that step a value up or down. A press
// steps once, holding repeats after a pause; the wheel, the arrow keys and Page Up and Page Down
// step it too, over the spin button and in the edit it serves.
#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

namespace tsx {

// Holding a button down repeats its click, first after this pause and then at this interval.
constexpr int SpinRepeatDelay = 400, SpinRepeatInterval = 100; // ms
// Page Up and Page Down step this many times.
constexpr int SpinPageSteps = 10;
// A spin button is never narrower than this.
constexpr int MinSpinButtonWidth = 15;

// One of the two arrow buttons. Tag -1 points its arrow up, any other tag down.
class TTimerSpeedButton : public QAbstractButton
{
  Q_OBJECT

public:
  TTimerSpeedButton(int tag, QWidget* parent);
  int Tag() const { return tag_; }
  // The focus rectangle shows while the spin button has the keyboard focus.
  bool FocusRect = false;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  int tag_;
};

class TSpinButton : public QWidget
{
  Q_OBJECT

public:
  explicit TSpinButton(QWidget* parent = nullptr);

  TTimerSpeedButton* UpButton;
  TTimerSpeedButton* DownButton;
  TTimerSpeedButton* FocusedButton() const { return focused_; }

  // The edit the value lives in: it takes the focus when a button is pressed, and its wheel,
  // arrow and page keys step the value as well. Nil for none;
  // not: a destroyed edit unlinks itself.
  QWidget* FocusControl() const { return focusControl_.data(); }
  void SetFocusControl(QWidget* control);

  QSize sizeHint() const override;

signals:
  void OnUpClick();
  void OnDownClick();

protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  TTimerSpeedButton* focused_;
  QPointer<QWidget> focusControl_;
  int wheelRemainder_ = 0;

  void LayoutButtons();
  void ButtonPressed(TTimerSpeedButton* button);
  void SetFocusedButton(TTimerSpeedButton* button);
  // steps > 0 up, < 0 down, one click each.
  void Step(int steps);
  // The steps of a wheel turn; whole notches only, the rest kept for the next turn.
  int WheelSteps(const QWheelEvent& event);
  // Up, Down, Page Up and Page Down; false for any other key.
  bool StepKey(int key);
};

} // namespace tsx
