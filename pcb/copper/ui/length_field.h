#pragma once
// A length in inches typed into an edit of at most five characters, with the spin button beside
// it that steps the length by 0.010" within 0.010" and 1.000".
#include <QObject>

#include <cstdint>
#include <optional>
#include <string>

class QLineEdit;
class QToolButton;
class QWidget;

namespace tsx {

class TLengthField : public QObject
{
  Q_OBJECT

public:
  // The edit and its buttons are children of the parent; `name` names the edit, and the buttons
  // are `name` followed by "Up" and "Down".
  TLengthField(QWidget* parent, const char* name);

  QLineEdit* Edit;
  QToolButton* Up;
  QToolButton* Down;

  // The text with "0" in front (so ".5" reads as 0.5), or 0.010" when empty; a refused length
  // has shown its message and reads as 0.
  int16_t Value() const;
  // Value, refused with one message (error, Cancel) when the length reader or the copper limits
  // of 10..1000 refuse it; `what` names the field in the limits' message.
  std::optional<int16_t> Checked(const std::string& what) const;
  void SetValue(int16_t thou);
  void SetEnabled(bool on);
  // The spin button's step: the value moved by ten thou, kept within 10..1000.
  void Step(int delta);
};

} // namespace tsx
