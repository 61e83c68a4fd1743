#pragma once
// Two small arrow buttons beside a number edit: each click (auto-repeating while held) reads the
// edit (an empty or unreadable edit counts as 1), steps it by one and writes it back clamped to
// the button's range.
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace tsx {

// The stepping rule, for any range.
int SteppedNumber(const QString& text, int delta, int minimum, int maximum);

class TNumberSpinButton : public QWidget
{
  Q_OBJECT

public:
  TNumberSpinButton(QLineEdit& edit, int minimum, int maximum, QWidget* parent);
  QToolButton* UpBtn;
  QToolButton* DownBtn;

private:
  QLineEdit& edit_;
  int minimum_, maximum_;
  void Step(int delta);
};

} // namespace tsx
