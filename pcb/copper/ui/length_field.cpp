/*
 * Joins an edit and two repeating buttons into one field for a length, held in code as thousandths
 * of an inch. The text is the only state: reading parses it and stepping rewrites it. Value serves
 * where a bad text can be tolerated, Checked where it must be refused.
 */
#include "pcb/copper/ui/length_field.h"

#include "framework/app/message_box.h"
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
  // Room for the largest length the field steps to, "1.000".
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

namespace {
// The field's text as a length: "0" in front, so that ".5" reads as 0.5; empty reads as 0.010.
std::string LengthTextOf(const QLineEdit& edit)
{
  const std::string text = edit.text().toStdString();
  return text.empty() ? LengthToText(MinTrackWidth) : "0" + text;
}
} // namespace

int16_t TLengthField::Value() const
{
  return TextToLength(LengthTextOf(*Edit));
}

std::optional<int16_t> TLengthField::Checked(const std::string& what) const
{
  const TLengthReading r = ReadLengthText(LengthTextOf(*Edit));
  if (!r.error.empty()) {
    ShowMessageBox(r.error, mkError, mbCancel);
    return std::nullopt;
  }
  // Reached only with a readable text, so one bad entry does not raise two messages.
  if (!CheckCopperLength(r.thou, what)) return std::nullopt;
  return r.thou;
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
  // The sum is made in int and clamped before it is narrowed. 0.995 stepped up gives 1.000, not
  // 1.005, and a refused text, read as 0, becomes 0.010 in either direction.
  SetValue(int16_t(std::clamp(Value() + delta, int(MinTrackWidth), int(MaxTrackWidth))));
}

} // namespace tsx
