/*
 * Shows a two-column list whose check box is painted by a delegate and is not a Qt check state.
 * SetRow stores the checked flag in the first column's item, where both the painting and
 * RowChecked find it. A press and a release are paired through pressedBoxRow_ to make a toggle
 * request, and a double-click makes an edit request. A click never changes the flag here: the box
 * looks different only once the owner sets the row again.
 */
#include "import/ui/component_check_list.h"

#include "platform/text_codec.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace tsx {

namespace {

// Roles from Qt::UserRole upwards are free for applications, so Qt's own item handling does not
// act on this value.
constexpr int CheckedRole = Qt::UserRole + 1;

// The first column: the box, crossed by both diagonals when checked, then the name.
class TComponentNameDelegate : public QStyledItemDelegate
{
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Paints the whole cell without the base class, so the selection, the colours and the shortening
  // of long names must all be handled here.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override
  {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& pal = option.palette;
    painter->save();
    if (selected) painter->fillRect(r, pal.brush(QPalette::Highlight));
    // One less than the box size, because drawRect with a one-pixel pen covers a pixel more than
    // the given width: 12 draws 13. In a row 17 high the box starts (17 - 13) / 2 = 2 pixels down.
    const QRect box(r.left() + ComponentBoxLeft, r.top() + (r.height() - ComponentBoxSize) / 2,
                    ComponentBoxSize - 1, ComponentBoxSize - 1);
    painter->setPen(pal.color(QPalette::WindowText));
    painter->setBrush(pal.brush(QPalette::Base));
    painter->drawRect(box);
    if (index.data(CheckedRole).toBool()) {
      painter->drawLine(box.topLeft(), box.bottomRight());
      painter->drawLine(box.topRight(), box.bottomLeft());
    }
    const QVariant fore = index.data(Qt::ForegroundRole);
    // The selection colour wins over the row's own, so a grey name is not grey while its row is
    // selected.
    const QColor text = selected         ? pal.color(QPalette::HighlightedText)
                        : fore.isValid() ? fore.value<QBrush>().color()
                                         : pal.color(QPalette::WindowText);
    painter->setPen(text);
    const QRect textRect = r.adjusted(ComponentNameLeft, 0, 0, 0);
    painter->drawText(
        textRect, Qt::AlignLeft | Qt::AlignVCenter,
        option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, textRect.width()));
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.setHeight(std::max(s.height(), ComponentRowHeight));
    // The base size knows nothing of the box, so the space to the left of the name is added.
    s.setWidth(s.width() + ComponentNameLeft);
    return s;
  }
};

// The brush is taken from the palette at the time of the call and stored in the item, so a later
// palette change reaches a row when it is set again.
QBrush GreyOr(bool grey, const QPalette& pal)
{
  return grey ? pal.brush(QPalette::Disabled, QPalette::Text) : pal.brush(QPalette::Text);
}

} // namespace

TComponentCheckList::TComponentCheckList(QWidget* parent, const char* name,
                                         const QString& nameHeader, const QString& symbolHeader,
                                         int symbolLeft)
    : QTreeWidget(parent)
{
  setObjectName(name);
  setColumnCount(2);
  setHeaderLabels({nameHeader, symbolHeader});
  setRootIsDecorated(false);
  setIndentation(0);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegateForColumn(0, new TComponentNameDelegate(this));
  header()->setSectionsMovable(false);
  header()->resizeSection(0, symbolLeft);
  header()->setStretchLastSection(true);
}

// The item is added before it is filled because SetRow looks it up by position. Clearing also
// drops the selection, which updating a single row through SetRow keeps.
void TComponentCheckList::SetRows(const std::vector<TComponentRow>& rows)
{
  clear();
  for (size_t i = 0; i < rows.size(); ++i) {
    addTopLevelItem(new QTreeWidgetItem);
    SetRow(int(i), rows[i]);
  }
}

void TComponentCheckList::SetRow(int row, const TComponentRow& content)
{
  QTreeWidgetItem* item = topLevelItem(row);
  // A row outside the list gives a null item and is ignored.
  if (!item) return;
  item->setText(0, StringToQString(content.Name));
  item->setText(1, StringToQString(content.Symbol));
  item->setData(0, CheckedRole, content.Checked);
  item->setForeground(0, GreyOr(content.NameGrey, palette()));
  item->setForeground(1, GreyOr(content.SymbolGrey, palette()));
}

bool TComponentCheckList::RowChecked(int row) const
{
  const QTreeWidgetItem* item = topLevelItem(row);
  return item && item->data(0, CheckedRole).toBool();
}

int SelectedTreeRow(const QTreeWidget& list)
{
  const QList<QTreeWidgetItem*> selected = list.selectedItems();
  return selected.isEmpty() ? -1 : list.indexOfTopLevelItem(selected.front());
}

void TComponentCheckList::mousePressEvent(QMouseEvent* event)
{
  QTreeWidget::mousePressEvent(event);
  const QPoint at = event->position().toPoint();
  const QModelIndex index = indexAt(at);
  const bool plainLeft = event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier;
  // Measured from the first cell's visible left edge, so horizontal scrolling does not shift the
  // hit area: offsets up to 16 hit the box, 17 misses. A press that does not qualify resets the
  // row to -1.
  pressedBoxRow_ =
      index.isValid() && plainLeft &&
              at.x() - visualRect(index.siblingAtColumn(0)).left() < ComponentBoxHitWidth
          ? index.row()
          : -1;
}

// The release has to be on the pressed row but not on the box itself. The stored row is cleared
// before the signal, so a handler that opens a dialog or refills the list meets no leftover press.
void TComponentCheckList::mouseReleaseEvent(QMouseEvent* event)
{
  QTreeWidget::mouseReleaseEvent(event);
  const int row = pressedBoxRow_;
  pressedBoxRow_ = -1;
  if (row >= 0 && indexAt(event->position().toPoint()).row() == row) emit ToggleRequested(row);
}

// Double-clicking the box therefore toggles once, on the first release, and then asks to edit; the
// second release finds -1 and does nothing.
void TComponentCheckList::mouseDoubleClickEvent(QMouseEvent* event)
{
  // The second press of a double-click is no click on the box.
  pressedBoxRow_ = -1;
  const QModelIndex index = indexAt(event->position().toPoint());
  QTreeWidget::mouseDoubleClickEvent(event);
  if (index.isValid() && event->button() == Qt::LeftButton) emit EditRequested(index.row());
}

} // namespace tsx
