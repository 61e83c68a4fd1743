#pragma once
// Putting the controls of a dialog laid out at fixed places: a name for the tests and the help,
// the place in the parent, and for a button its kind and caption.
#include "framework/controls/afx_bit_btn.h"

#include <QRect>

namespace tsx {

template <class T> T* PlaceControl(T* control, const char* name, QRect place)
{
  control->setObjectName(name);
  control->setGeometry(place);
  return control;
}

inline TAfxBitBtn* MakeBitBtn(QWidget* parent, const char* name, TBitBtnKind kind,
                              const char* caption, QRect place)
{
  auto* button = PlaceControl(new TAfxBitBtn(parent), name, place);
  button->SetKind(kind);
  button->setText(QString::fromLatin1(caption));
  return button;
}

} // namespace tsx
