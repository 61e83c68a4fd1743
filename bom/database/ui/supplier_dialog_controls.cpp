/*
 * Builds the widgets of the supplier dialogs and converts their field text. Each factory creates
 * the widget as a child of the given parent, which then owns it, names and places it, and returns
 * a plain pointer that callers must not outlive. Edits and lists can take a label as an argument,
 * so that label has to be made first.
 */
#include "bom/database/ui/supplier_dialog_controls.h"

#include "framework/controls/afx_edits.h"
#include "framework/controls/list_header.h"
#include "platform/text_codec.h"

#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTreeWidget>

namespace tsx {

QLabel* MakeSupplierLabel(QWidget* parent, const char* name, const char* text, QRect place)
{
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(name);
  label->setGeometry(place);
  // Height decides the wrapping: a label 28 high breaks its text over lines, one 16 high stays on
  // a single line.
  label->setWordWrap(place.height() > 20);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QLineEdit* MakeSupplierEdit(QWidget* parent, const char* name, int maxLength, QRect place,
                            QLabel* label)
{
  auto* edit = new TAfxEdit(parent);
  edit->setObjectName(name);
  edit->setMaxLength(maxLength);
  edit->setGeometry(place);
  // The buddy link makes the label's mnemonic move the focus to this edit.
  if (label) label->setBuddy(edit);
  return edit;
}

TAfxBitBtn* MakeSupplierButton(QWidget* parent, const char* name, TBitBtnKind kind,
                               const char* caption, QRect place)
{
  auto* button = new TAfxBitBtn(parent);
  button->setObjectName(name);
  button->SetKind(kind);
  button->setText(QString::fromLatin1(caption));
  button->setGeometry(place);
  return button;
}

QTreeWidget* MakeSupplierList(QWidget* parent, const char* name,
                              std::initializer_list<std::pair<const char*, int>> columns,
                              QRect place, QLabel* label)
{
  auto* list = new QTreeWidget(parent);
  list->setObjectName(name);
  list->setGeometry(place);
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setColumnCount(int(columns.size()));
  QStringList headings;
  for (const auto& c : columns) headings << QString::fromLatin1(c.first);
  list->setHeaderLabels(headings);
  // Multiplying before dividing keeps the integer arithmetic exact enough: at 120 dots per inch a
  // width of 217 becomes 217 * 120 / 96 = 271, while 120 / 96 alone would truncate to 1.
  int column = 0;
  // The widths are given at 96 dots per inch.
  for (const auto& c : columns)
    list->setColumnWidth(column++, c.second * list->logicalDpiX() / 96);
  list->header()->setSectionsMovable(false);
  AttachHeader(*list);
  if (label) label->setBuddy(list);
  return list;
}

std::string FieldText(const QLineEdit* edit)
{
  return QStringToString(edit->text());
}

void SetFieldText(QLineEdit* edit, const std::string& text)
{
  edit->setText(StringToQString(text));
}

} // namespace tsx
