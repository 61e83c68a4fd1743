#pragma once
// The rows of the two template lists, drawn by the lists themselves: the blank-circuit row, the
// Templates folder row, one row per template, and the grey row shown when there is none. Each
// row knows its kind and, for a template, its place in the template list.
#include <QStyledItemDelegate>

class QLabel;
class QListWidget;
class QWidget;

namespace tsx {

enum TTemplateRowKind { trNoTemplate, trFolder, trTemplate, trNoneAvailable };

// The list of the two template forms, and the sunken boxes below it that describe the row.
QListWidget* MakeTemplateListBox(QWidget* parent);
QLabel* MakeTemplateInfoLabel(QWidget* parent, const char* name, int minimumHeight);

// Row 0 of the New dialog, then the folder row and the templates (or "(None available)").
void FillTemplateRows(QListWidget& list, bool withBlankRow);
TTemplateRowKind TemplateRowKind(const QListWidget& list, int row);
// The row's place in TemplateList(), or -1 for a row that is no template.
int TemplateRowIndex(const QListWidget& list, int row);

// Folder glyph at 2 and text at 22, template glyph at 20 and text at 40, the blank row's text at
// 4; text one pixel below the row's top; rows 16 pixels high at 96 dots per inch, never less.
class TTemplateRowDelegate : public QStyledItemDelegate
{
  Q_OBJECT

public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace tsx
