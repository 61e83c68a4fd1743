/*
 * Reads a number from an edit, steps it and writes it back within a range; both arrow buttons go
 * through the same step with +1 or -1.
 */
#include "pcb/circuit/ui/number_spin_button.h"

#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace tsx {

int SteppedNumber(const QString& text, int delta, int minimum, int maximum)
{
  const QString t = text.trimmed();
  bool ok = true;
  // Empty or unreadable text, including a number too large for int, counts as 1. With range 1 to
  // 8, an empty edit steps up to 2, and down to 0, which clamps to 1.
  const int value = t.isEmpty() ? 1 : t.toInt(&ok);
  return std::clamp((ok ? value : 1) + delta, minimum, maximum);
}

TNumberSpinButton::TNumberSpinButton(QLineEdit& edit, int minimum, int maximum, QWidget* parent)
    : QWidget(parent), edit_(edit), minimum_(minimum), maximum_(maximum)
{
  UpBtn = new QToolButton(this);
  UpBtn->setObjectName("UpBtn");
  UpBtn->setArrowType(Qt::UpArrow);
  UpBtn->setAutoRepeat(true);
  DownBtn = new QToolButton(this);
  DownBtn->setObjectName("DownBtn");
  DownBtn->setArrowType(Qt::DownArrow);
  DownBtn->setAutoRepeat(true);
  connect(UpBtn, &QToolButton::clicked, this, [this] { Step(1); });
  connect(DownBtn, &QToolButton::clicked, this, [this] { Step(-1); });
}

void TNumberSpinButton::Step(int delta)
{
  edit_.setText(QString::number(SteppedNumber(edit_.text(), delta, minimum_, maximum_)));
}

} // namespace tsx
