/*
 * Paints list rows with a check box and turns mouse presses into selection, a click signal and a
 * toggle. The press handler notes whether the box area was hit, lets the base list handle the
 * press, then calls Click, which emits OnClick and toggles last. The check states live in a fixed
 * array indexed by row number, and the delegate reads them back when it paints.
 */
#include "framework/controls/afx_option_list_box.h"

#include "framework/app/message_box.h"
#include "framework/controls/system_colours.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace tsx {

namespace {

class TOptionRowDelegate : public QStyledItemDelegate
{
public:
  explicit TOptionRowDelegate(TAfxOptionListBox* list) : QStyledItemDelegate(list), list_(list) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override
  {
    const QRect r = option.rect;
    const QString text = index.data().toString();
    // A disabled list shows no boxes, so its text moves left to 4. Otherwise the box covers pixels
    // 2 to 14 and the text starts at 19.
    const QPoint textAt(r.left() + (list_->isEnabled() ? 19 : 4), r.top() + 2);
    const QRect textRect(textAt, QPoint(r.right(), r.bottom()));
    if (!list_->isEnabled()) {
      p->fillRect(r, option.palette.color(QPalette::Disabled, QPalette::Base));
      p->setPen(option.palette.color(QPalette::Disabled, QPalette::Text));
      p->drawText(textRect, Qt::AlignLeft | Qt::AlignTop, text);
      return;
    }
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(r, selected ? SysColour(scHighlight) : SysColour(scWindow));
    const QColor ink = selected ? SysColour(scHighlightText) : SysColour(scWindowText);
    p->setPen(ink);
    p->drawText(textRect, Qt::AlignLeft | Qt::AlignTop, text);
    // Centres the 13-pixel box in the row: a row 17 high puts it 2 pixels below the top.
    DrawOptionCheckBox(*p, QPoint(r.left() + 2, r.top() + (r.height() - 13) / 2),
                       list_->Checked(index.row()));
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    const QSize s = QStyledItemDelegate::sizeHint(option, index);
    // Adds the 19 pixels the text is shifted by, and keeps at least one pixel above and below the
    // box.
    return {s.width() + 19, std::max(s.height() + 2, 15)};
  }

private:
  TAfxOptionListBox* list_;
};

} // namespace

void DrawOptionCheckBox(QPainter& painter, QPoint at, bool checked)
{
  const QRect box(at, QSize(13, 13));
  painter.setBrush(Qt::NoBrush);
  // With a one-pixel pen drawRect reaches one pixel past the rectangle's size, so 12 x 12 is
  // passed to cover 13 x 13.
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  if (!checked) return;
  const QRect in = box.adjusted(1, 1, -2, -2);
  painter.drawLine(in.topLeft(), in.bottomRight());
  painter.drawLine(in.topRight(), in.bottomLeft());
}

TAfxOptionListBox::TAfxOptionListBox(QWidget* parent) : TAfxListBox(parent)
{
  setItemDelegate(new TOptionRowDelegate(this));
}

bool TAfxOptionListBox::Checked(int row) const
{
  return row >= 0 && row < OptionListRows && checked_[size_t(row)];
}

void TAfxOptionListBox::SetChecked(int row, bool on)
{
  if (row < 0 || row >= OptionListRows) return;
  checked_[size_t(row)] = on;
  // The state is kept even when the list has no such row yet; then there is nothing to repaint.
  if (QListWidgetItem* it = item(row)) update(indexFromItem(it));
}

void TAfxOptionListBox::mousePressEvent(QMouseEvent* event)
{
  // Set before the base class handles the press, so the flag already holds for this click if that
  // changes the selection.
  checkClick_ = event->button() == Qt::LeftButton && event->position().x() <= 17;
  TAfxListBox::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint())) Click();
}

void TAfxOptionListBox::Click()
{
  // Read before OnClick is sent, so the toggle stays with this row even if a handler selects
  // another.
  const int row = currentRow();
  // currentRow is -1 when no row is current, so -1 must be ruled out before the comparison.
  const bool locked = (row == 0 && lockFirstItem_) || (lockedIndex_ != -1 && lockedIndex_ == row);
  if (locked && checkClick_) {
    checkClick_ = false;
    ShowMessageBox("You cannot disable this item", mkInformation, mbOK);
    emit OnClick();
    return;
  }
  emit OnClick();
  // Tested only after the signal, because a handler may have cleared the flag to keep the box
  // unchanged.
  if (checkClick_) {
    SetChecked(row, !Checked(row));
    checkClick_ = false;
  }
}

} // namespace tsx
