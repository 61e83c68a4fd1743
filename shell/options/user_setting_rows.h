#pragma once
// The rows of the user settings list, drawn by the list itself: one per listed setting, with the
// settings icon, or the single grey row "(None Available)" when there is none.
#include <QPixmap>
#include <QStyledItemDelegate>

class QListWidget;

namespace tsx {

constexpr const char* NoUserSettingsRow = "(None Available)";
constexpr int UserSettingIconSize = 16;

// Drawn once from the SVG source the program embeds; empty (and logged) when it cannot be drawn.
const QPixmap& UserSettingIcon();

// The titles of UserSettingList() in its order, or the grey row, which leaves the list disabled;
// nothing selected.
void FillUserSettingRows(QListWidget& list);
// The row's place in UserSettingList(), or -1 for the grey row and for no row.
int UserSettingRowIndex(const QListWidget& list, int row);
bool IsNoUserSettingsRow(const QListWidget& list, int row);

// The icon at 2 pixels, centred vertically, on the selection colour when selected; the title at
// 22; the grey row's text at 4. Rows 16 pixels high at 96 dots per inch, never less.
class TUserSettingRowDelegate : public QStyledItemDelegate
{
  Q_OBJECT

public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace tsx
