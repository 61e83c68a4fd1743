/*
 * Shows the scanned user settings as rows of a list widget, or one grey row when there are none.
 * FillUserSettingRows stores in each row its place in UserSettingList(), with -1 for the grey row;
 * the delegate and the two row queries tell the rows apart by that number. Rows keep a copy of the
 * title but only the place of the setting, so the widget must be filled again after each scan.
 */
#include "shell/options/user_setting_rows.h"

#include "platform/text_codec.h"
#include "shell/options/user_setting_list.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>

#include <algorithm>

namespace tsx {

namespace {

constexpr int IndexRole = Qt::UserRole + 1; // the place in UserSettingList(), -1 for none
constexpr int RowHeight = 16;               // at 96 dots per inch
constexpr int IconLeft = 2, TitleLeft = 22, NoneLeft = 4;

QPixmap RenderIcon()
{
  QSvgRenderer svg{QStringLiteral(":/pictures/user_setting.svg")};
  if (!svg.isValid()) {
    qWarning("The user setting icon cannot be drawn");
    return {};
  }
  QPixmap pixmap(UserSettingIconSize, UserSettingIconSize);
  // A new pixmap has undefined contents; the transparent fill also lets the row's highlight show
  // around the picture.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  svg.render(&painter);
  return pixmap;
}

} // namespace

const QPixmap& UserSettingIcon()
{
  // Drawn on first use, since a pixmap needs the running application. A failed drawing is kept
  // too, so the warning comes once and the rows show no icon.
  static const QPixmap icon = RenderIcon();
  return icon;
}

void FillUserSettingRows(QListWidget& list)
{
  list.clear();
  // Filling again reuses the delegate. The list is made its parent because setItemDelegate does
  // not take ownership.
  if (!qobject_cast<TUserSettingRowDelegate*>(list.itemDelegate()))
    list.setItemDelegate(new TUserSettingRowDelegate(&list));
  list.setUniformItemSizes(true);
  const std::vector<TOptionsItem>& items = UserSettingList();
  for (size_t i = 0; i < items.size(); ++i) {
    auto* row = new QListWidgetItem(StringToQString(items[i].Title), &list);
    row->setData(IndexRole, int(i));
  }
  if (items.empty()) {
    auto* row = new QListWidgetItem(QString::fromLatin1(NoUserSettingsRow), &list);
    row->setData(IndexRole, -1);
  }
  // Disabling the list keeps the grey row from being chosen.
  list.setEnabled(!items.empty());
  list.setCurrentRow(-1);
  list.clearSelection();
}

int UserSettingRowIndex(const QListWidget& list, int row)
{
  const QListWidgetItem* item = list.item(row);
  if (!item) return -1;
  const int index = item->data(IndexRole).toInt();
  // The list may have shrunk since the rows were made: a stored 2 gives -1 once only two settings
  // remain.
  return index >= 0 && size_t(index) < UserSettingList().size() ? index : -1;
}

bool IsNoUserSettingsRow(const QListWidget& list, int row)
{
  const QListWidgetItem* item = list.item(row);
  // A row that does not exist answers false here, whereas UserSettingRowIndex gives -1 for both
  // cases.
  return item && item->data(IndexRole).toInt() < 0;
}

void TUserSettingRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
  const bool none = index.data(IndexRole).toInt() < 0;
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette& palette = option.palette;
  // The view paints its other rows with the same painter, so the pen and font set below must be
  // undone at the end.
  painter->save();
  painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
  int textLeft = NoneLeft;
  // The grey of the empty list's row, replaced below for a real setting.
  QColor colour = palette.color(QPalette::Disabled, QPalette::Text);
  if (!none) {
    const int top = option.rect.top() + (option.rect.height() - UserSettingIconSize) / 2;
    painter->drawPixmap(option.rect.left() + IconLeft, top, UserSettingIcon());
    textLeft = TitleLeft;
    colour = selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);
  }
  painter->setPen(colour);
  painter->setFont(option.font);
  painter->drawText(option.rect.adjusted(textLeft, 0, 0, 0),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
  if (option.state & QStyle::State_HasFocus) {
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    QStyleOptionFocusRect focus;
    // Copies only the common base part, such as state and palette, as the two option types differ.
    focus.QStyleOption::operator=(option);
    focus.rect = option.rect;
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
  }
  painter->restore();
}

QSize TUserSettingRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
  // Pixels per inch are fixed at 96 logical, so the height is the one at 96; a font taller than
  // the row still shows whole.
  const int height = std::max({RowHeight, UserSettingIconSize, option.fontMetrics.height() + 1});
  // The inherited width does not include the icon column, so a width of 100 becomes 122, matching
  // where paint starts the title.
  return {QStyledItemDelegate::sizeHint(option, index).width() + TitleLeft, height};
}

} // namespace tsx
