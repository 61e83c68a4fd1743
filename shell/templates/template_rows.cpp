/*
 * Builds, reads back and paints the rows of the template lists. Filling stores a kind and a
 * template position in each item; the two query functions read them for the forms, and the
 * delegate uses the kind to pick indent, glyph and colour. Positions refer to TemplateList() as it
 * was when the rows were made, so a list must be filled again after a scan: an old position may be
 * in range and yet mean another template.
 */
#include "shell/templates/template_rows.h"

#include "platform/text_codec.h"
#include "shell/templates/template_list.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace tsx {

namespace {

// Values above Qt::UserRole keep clear of Qt's own roles, such as DisplayRole, which holds the
// row's text.
constexpr int KindRole = Qt::UserRole + 1;
constexpr int IndexRole = Qt::UserRole + 2;
constexpr int RowHeight = 16; // at 96 dots per inch
constexpr int GlyphSize = 16;

void AddRow(QListWidget& list, const QString& text, TTemplateRowKind kind, int index)
{
  // Giving the list as parent appends the row and makes the list its owner, so clear() deletes it.
  auto* row = new QListWidgetItem(text, &list);
  row->setData(KindRole, int(kind));
  row->setData(IndexRole, index);
}

} // namespace

QListWidget* MakeTemplateListBox(QWidget* parent)
{
  auto* list = new QListWidget(parent);
  list->setObjectName("TemplateListBox");
  list->setMinimumSize(260, 180);
  return list;
}

QLabel* MakeTemplateInfoLabel(QWidget* parent, const char* name, int minimumHeight)
{
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setFrameShape(QFrame::StyledPanel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setMinimumHeight(minimumHeight);
  return label;
}

// With two templates and the blank row, rows 0 to 3 store the positions -1, -1, 0 and 1. Without
// the blank row the first template is row 1, so callers should ask TemplateRowIndex rather than
// count rows.
void FillTemplateRows(QListWidget& list, bool withBlankRow)
{
  list.clear();
  // A new list has Qt's default delegate, so the cast fails and ours is installed; later fills
  // keep it. The view does not own its delegate, hence the list is passed as parent to delete it.
  if (!list.itemDelegate() || !qobject_cast<TTemplateRowDelegate*>(list.itemDelegate()))
    list.setItemDelegate(new TTemplateRowDelegate(&list));
  list.setUniformItemSizes(true);
  if (withBlankRow) AddRow(list, QStringLiteral("No template"), trNoTemplate, -1);
  AddRow(list, QStringLiteral("Templates"), trFolder, -1);
  const std::vector<TTemplateItem>& items = TemplateList();
  for (size_t i = 0; i < items.size(); ++i)
    AddRow(list, StringToQString(items[i].Title), trTemplate, int(i));
  if (items.empty()) AddRow(list, QStringLiteral("(None available)"), trNoneAvailable, -1);
}

// A row that does not exist, such as -1 when nothing is selected, answers trNoneAvailable, so
// callers need no test of their own.
TTemplateRowKind TemplateRowKind(const QListWidget& list, int row)
{
  const QListWidgetItem* item = list.item(row);
  return item ? TTemplateRowKind(item->data(KindRole).toInt()) : trNoneAvailable;
}

int TemplateRowIndex(const QListWidget& list, int row)
{
  const QListWidgetItem* item = list.item(row);
  if (!item || TemplateRowKind(list, row) != trTemplate) return -1;
  const int index = item->data(IndexRole).toInt();
  // Checked against the present size, because the list may have shrunk since the rows were filled.
  return index >= 0 && size_t(index) < TemplateList().size() ? index : -1;
}

// Draws the whole row itself, background included, without the base class. The painter is shared
// with the other rows, so its pen and font are put back at the end.
void TTemplateRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
  const auto kind = TTemplateRowKind(index.data(KindRole).toInt());
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette& palette = option.palette;
  painter->save();
  painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
  const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
  int textLeft = 4;
  if (kind == trFolder || kind == trTemplate) {
    const int glyphLeft = kind == trFolder ? 2 : 20;
    textLeft = kind == trFolder ? 22 : 40;
    const QIcon glyph =
        style->standardIcon(kind == trFolder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
    // Centres the glyph in the row: a row 20 pixels high leaves (20 - 16) / 2 = 2 pixels above it.
    const int top = option.rect.top() + (option.rect.height() - GlyphSize) / 2;
    glyph.paint(painter, option.rect.left() + glyphLeft, top, GlyphSize, GlyphSize, Qt::AlignCenter,
                selected ? QIcon::Selected : QIcon::Normal);
  } else if (kind == trNoneAvailable) {
    textLeft = 22;
  }
  QColor colour =
      selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);
  // Comes after the selection colour on purpose: the placeholder row stays grey even when it is
  // selected.
  if (kind == trNoneAvailable) colour = palette.color(QPalette::Disabled, QPalette::Text);
  painter->setPen(colour);
  painter->setFont(option.font);
  const QRect text = option.rect.adjusted(textLeft, 1, 0, 0);
  painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    // Copies just the QStyleOption part the two option types share, such as state and palette.
    focus.QStyleOption::operator=(option);
    focus.rect = option.rect;
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
  }
  painter->restore();
}

QSize TTemplateRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
  // Pixels per inch are fixed at 96 logical, so the height is the one at 96, never less; a font
  // taller than the row still shows whole.
  const int height = std::max({RowHeight, GlyphSize, option.fontMetrics.height() + 1});
  // The extra 40 is the left offset of a template's text, the largest indent paint uses. For the
  // height, a font 13 pixels high gives max(16, 16, 14) = 16, and one of 19 gives 20.
  return {QStyledItemDelegate::sizeHint(option, index).width() + 40, height};
}

} // namespace tsx
