#pragma once
// The controls the three supplier database dialogs share: labels, length-limited edits, buttons
// and column lists placed at fixed 96-dpi positions, and the text conversion of their fields.
#include "framework/controls/afx_bit_btn.h"

#include <QRect>
#include <QString>

#include <initializer_list>
#include <string>
#include <utility>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QWidget;

namespace tsx {

QLabel* MakeSupplierLabel(QWidget* parent, const char* name, const char* text, QRect place);
// An edit that takes at most maxLength characters (each one byte of the document's code page).
QLineEdit* MakeSupplierEdit(QWidget* parent, const char* name, int maxLength, QRect place,
                            QLabel* label);
TAfxBitBtn* MakeSupplierButton(QWidget* parent, const char* name, TBitBtnKind kind,
                               const char* caption, QRect place);
// A list of rows with the given headings and column widths, selecting one whole row at a time.
QTreeWidget* MakeSupplierList(QWidget* parent, const char* name,
                              std::initializer_list<std::pair<const char*, int>> columns,
                              QRect place, QLabel* label);
// The edit's text in the document's code page.
std::string FieldText(const QLineEdit* edit);
void SetFieldText(QLineEdit* edit, const std::string& text);

} // namespace tsx
