#pragma once
// Two small arrow buttons beside a number edit: each click (auto-repeating while held) reads the
// edit (an empty or unreadable edit counts as 1), steps it by one and writes it back clamped to
// the button's range; or steps the edit's text by a rule of the caller's (costs in hundredths).
#include <QWidget>

#include <functional>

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
  // rule: the text after one step up (+1) or down (-1).
  using TStepRule = std::function<QString(const QString& text, int delta)>;
  TNumberSpinButton(QLineEdit& edit, TStepRule rule, QWidget* parent);
  QToolButton* UpBtn;
  QToolButton* DownBtn;

private:
  QLineEdit& edit_;
  TStepRule rule_;
  void Step(int delta);
};

} // namespace tsx
