#include "pcb/copper/ui/length_field.h"

#include "pcb/copper/pcb_units.h"

#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

namespace tsx {

TLengthField::TLengthField(QWidget* parent, const char* name) : QObject(parent)
{
  Edit = new QLineEdit(parent);
  Edit->setObjectName(name);
  Edit->setMaxLength(5);
  Edit->setMaximumWidth(64);
  Up = new QToolButton(parent);
  Up->setObjectName(QString(name) + "Up");
  Up->setArrowType(Qt::UpArrow);
  Up->setAutoRepeat(true);
  Down = new QToolButton(parent);
  Down->setObjectName(QString(name) + "Down");
  Down->setArrowType(Qt::DownArrow);
  Down->setAutoRepeat(true);
  connect(Up, &QToolButton::clicked, this, [this] { Step(+10); });
  connect(Down, &QToolButton::clicked, this, [this] { Step(-10); });
}

int16_t TLengthField::Value() const
{
  const std::string text = Edit->text().toStdString();
  return TextToLength(text.empty() ? LengthToText(MinTrackWidth) : "0" + text);
}

void TLengthField::SetValue(int16_t thou)
{
  Edit->setText(QString::fromStdString(LengthToText(thou)));
}

void TLengthField::SetEnabled(bool on)
{
  Edit->setEnabled(on);
  Up->setEnabled(on);
  Down->setEnabled(on);
}

void TLengthField::Step(int delta)
{
  SetValue(int16_t(std::clamp(Value() + delta, int(MinTrackWidth), int(MaxTrackWidth))));
}

} // namespace tsx
