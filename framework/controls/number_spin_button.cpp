/*
 * Turns the up and down clicks of the base spin button into text changes: both constructors end in
 * one stored rule, and Step replaces the edit's text by what that rule returns.
 */
#include "framework/controls/number_spin_button.h"

#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace tsx {

int SteppedNumber(const QString& text, int delta, int minimum, int maximum)
{
  const QString t = text.trimmed();
  bool ok = true;
  const int value = t.isEmpty() ? 1 : t.toInt(&ok);
  // With a range of 1 to 10, an empty edit stepped up gives 1 + 1 = 2, and 10 stepped up stays 10.
  return std::clamp((ok ? value : 1) + delta, minimum, maximum);
}

TNumberSpinButton::TNumberSpinButton(QLineEdit& edit, int minimum, int maximum, QWidget* parent)
    : TNumberSpinButton(
          edit,
          [minimum, maximum](const QString& text, int delta) {
            return QString::number(SteppedNumber(text, delta, minimum, maximum));
          },
          parent)
{
}

TNumberSpinButton::TNumberSpinButton(QLineEdit& edit, TStepRule rule, QWidget* parent)
    : TSpinButton(parent), edit_(edit), rule_(std::move(rule))
{
  SetFocusControl(&edit);
  connect(this, &TSpinButton::OnUpClick, this, [this] { Step(1); });
  connect(this, &TSpinButton::OnDownClick, this, [this] { Step(-1); });
}

void TNumberSpinButton::Step(int delta)
{
  edit_.setText(rule_(edit_.text(), delta));
}

} // namespace tsx
