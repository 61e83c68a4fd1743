/*
 * Makes one dialog control per call: creates it on the given parent, names it, places it and
 * returns it. The Qt parent owns and deletes it, so callers only keep the pointer.
 */
#include "pcb/circuit/ui/circuit_dialog_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace tsx {

QLabel* MakeDialogLabel(QWidget* parent, const char* name, const char* caption, QRect place)
{
  // Latin-1 turns each caption byte into one character, so a byte above 127 is not read as part of
  // a UTF-8 sequence.
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setWordWrap(true);
  return label;
}

QLineEdit* MakeDialogEdit(QWidget* parent, const char* name, int maxLength, QRect place)
{
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  // Limits setText as well as typing: a longer text is cut.
  edit->setMaxLength(maxLength);
  edit->setGeometry(place);
  return edit;
}

QRadioButton* MakeDialogRadio(QWidget* parent, const char* name, const char* caption, QRect place)
{
  auto* radio = new QRadioButton(QString::fromLatin1(caption), parent);
  radio->setObjectName(name);
  radio->setGeometry(place);
  return radio;
}

TAfxBitBtn* MakeDialogButton(QWidget* parent, const char* name, TBitBtnKind kind,
                             const char* caption, QRect place)
{
  auto* button = new TAfxBitBtn(parent);
  button->setObjectName(name);
  button->SetKind(kind);
  button->setText(QString::fromLatin1(caption));
  button->setGeometry(place);
  return button;
}

} // namespace tsx
