#pragma once
// The controls the circuit dialogs place by hand: each made on its parent at a fixed place, with
// the object name tests and the help find it by and a caption in the program's own bytes.
#include "framework/controls/afx_bit_btn.h"

#include <QRect>

class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace tsx {

QLabel* MakeDialogLabel(QWidget* parent, const char* name, const char* caption, QRect place);
QLineEdit* MakeDialogEdit(QWidget* parent, const char* name, int maxLength, QRect place);
QRadioButton* MakeDialogRadio(QWidget* parent, const char* name, const char* caption, QRect place);
TAfxBitBtn* MakeDialogButton(QWidget* parent, const char* name, TBitBtnKind kind,
                             const char* caption, QRect place);

} // namespace tsx
