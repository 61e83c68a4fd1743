#pragma once
// A spin button that steps the number in its edit: each step reads the edit (an empty or
// unreadable edit counts as 1), steps it by one and writes it back clamped to the range; or steps
// the edit's text by a rule of the caller's (costs in hundredths).
#include "framework/controls/spin_button.h"

#include <functional>

class QLineEdit;

namespace tsx {

// The stepping rule, for any range.
int SteppedNumber(const QString& text, int delta, int minimum, int maximum);

class TNumberSpinButton : public TSpinButton
{
  Q_OBJECT

public:
  TNumberSpinButton(QLineEdit& edit, int minimum, int maximum, QWidget* parent);
  // rule: the text after one step up (+1) or down (-1).
  using TStepRule = std::function<QString(const QString& text, int delta)>;
  TNumberSpinButton(QLineEdit& edit, TStepRule rule, QWidget* parent);

private:
  QLineEdit& edit_;
  TStepRule rule_;
  void Step(int delta);
};

} // namespace tsx
