/*
 * Shows the layer rows with a check square, a toolbar glyph and a name, and switches them by mouse
 * or Space. The flags live in the list's rows_, not in its items; the delegate reads them through
 * Printed while painting, so each change has to ask for a repaint. A mouse toggle spans two
 * events: the press records the row and the release acts only if it lands on the same one.
 */
#include "bom/print/ui/print_layer_list.h"

#include "framework/controls/button_glyph.h"
#include "pcb/copper/pcb_layers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace tsx {

namespace {

constexpr int CheckSquareLeft = 2;
constexpr int CheckSquareSize = 13;
// The Layers toolbar's button for the row's layer sits at 20 pixels; the name follows at 48.
constexpr int LayerGlyphLeft = 20;
constexpr int LayerNameLeft = 48;

// The list is both its parent, which deletes it, and the source of the row height and flags it
// paints.
class TLayerRowDelegate : public QStyledItemDelegate
{
public:
  explicit TLayerRowDelegate(TPrintLayerList& list) : QStyledItemDelegate(&list), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
  {
    return {option.rect.width(), list_.RowHeight()};
  }

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override
  {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& pal = option.palette;
    p->save();
    p->fillRect(r, selected ? pal.highlight() : pal.base());
    // An outline drawn with a one-pixel pen covers one pixel more than the rectangle's size, so 12
    // gives a square of 13.
    const QRect box(r.left() + CheckSquareLeft, r.top() + (r.height() - CheckSquareSize) / 2,
                    CheckSquareSize - 1, CheckSquareSize - 1);
    p->setPen(pal.color(QPalette::WindowText));
    p->setBrush(pal.base());
    p->drawRect(box);
    if (list_.Printed(index.row())) {
      // Drawn two pixels inside the square, so the cross stays clear of its frame.
      const QRect in = box.adjusted(2, 2, -2, -2);
      p->drawLine(in.topLeft(), in.bottomRight());
      p->drawLine(in.topRight(), in.bottomLeft());
    }
    // The button is found by pass, not by row: row 0 shows the button of pass 1.
    DrawToolbarItemGlyph(*p, QPoint(r.left() + LayerGlyphLeft, r.top() + (r.height() - 22) / 2),
                         LayerButtonCommand(PrintLayerRowPasses[size_t(index.row())]));
    p->setPen(pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
    p->drawText(r.adjusted(LayerNameLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                index.data(Qt::DisplayRole).toString());
    p->restore();
  }

private:
  TPrintLayerList& list_;
};

} // namespace

TPrintLayerList::TPrintLayerList(QWidget* parent) : QListWidget(parent)
{
  setUniformItemSizes(true);
  setItemDelegate(new TLayerRowDelegate(*this));
  for (int row = 0; row < PrintLayerRowCount; ++row)
    addItem(QString::fromLatin1(PrintLayerRowName(row)));
}

void TPrintLayerList::SetRows(const TPrintLayerRows& rows)
{
  rows_ = rows;
  // Any row may have changed, so the whole visible area is repainted.
  viewport()->update();
}

bool TPrintLayerList::Printed(int row) const
{
  // A row out of range counts as not printed, including the -1 of an invalid index.
  return row >= 0 && row < PrintLayerRowCount && rows_[size_t(row)];
}

void TPrintLayerList::SetPrinted(int row, bool printed)
{
  if (row < 0 || row >= PrintLayerRowCount) return;
  rows_[size_t(row)] = printed;
  RedrawRow(row);
}

void TPrintLayerList::SetRowHeight(int height)
{
  rowHeight_ = height;
  // The uniform item size is measured again.
  doItemsLayout();
}

void TPrintLayerList::RedrawRow(int row)
{
  // There is no item for a row out of range, and then nothing is redrawn.
  if (QListWidgetItem* i = item(row)) viewport()->update(visualItemRect(i));
}

void TPrintLayerList::mousePressEvent(QMouseEvent* event)
{
  const QPoint at = event->position().toPoint();
  toggleArmed_ = event->button() == Qt::LeftButton && at.x() <= PrintLayerToggleWidth;
  // A press below the last row records -1, which the release turns down.
  armedRow_ = toggleArmed_ ? indexAt(at).row() : -1;
  // The list still handles the press, so a click on the square also selects its row.
  QListWidget::mousePressEvent(event);
}

void TPrintLayerList::mouseReleaseEvent(QMouseEvent* event)
{
  QListWidget::mouseReleaseEvent(event);
  const bool armed = toggleArmed_;
  // Disarmed before any return, so one press gives one toggle at most.
  toggleArmed_ = false;
  if (!armed || event->button() != Qt::LeftButton) return;
  // A click is a press and a release on the same row.
  const int row = indexAt(event->position().toPoint()).row();
  if (row >= 0 && row == armedRow_) SetPrinted(row, !Printed(row));
}

void TPrintLayerList::keyPressEvent(QKeyEvent* event)
{
  // Space is used up here and does not reach the list's own key handling. With a modifier held, or
  // without a current row, it goes on to the list.
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && currentRow() >= 0) {
    SetPrinted(currentRow(), !Printed(currentRow()));
    return;
  }
  QListWidget::keyPressEvent(event);
}

} // namespace tsx
