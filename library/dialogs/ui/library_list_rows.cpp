/*
 * Builds the rows of the grouped library lists, loads them into a list widget or a combo box, and
 * paints them. BrowseLibraryRows and AddTargetLibraryRows produce plain rows, which
 * FillLibraryRows stores as item text plus two data roles. RowLibrary, IsHeaderRow and the
 * delegate later read those same roles back. The rows carry bare library pointers and own nothing,
 * so a list has to be refilled before a library it shows is destroyed.
 */
#include "library/dialogs/ui/library_list_rows.h"

#include "library/dialogs/ui/library_categories.h"
#include "library/manager/library_manager.h"
#include "platform/text_codec.h"

#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tsx {

namespace {

// Qt leaves the roles from UserRole upwards to the application. Filling, lookup and painting must
// agree on these two.
constexpr int LibraryRole = Qt::UserRole;
constexpr int HeaderRole = Qt::UserRole + 1;
constexpr int FolderGlyphSize = 15;

TAfxLibrary* LibraryOf(const QVariant& v)
{
  // An item without this role yields an invalid variant, which converts to 0 and so to a null
  // pointer.
  return reinterpret_cast<TAfxLibrary*>(v.value<quintptr>());
}

QPixmap MakeFolderGlyph()
{
  QPixmap glyph(FolderGlyphSize, FolderGlyphSize);
  // A new pixmap has undefined content, so it is cleared before anything is drawn.
  glyph.fill(Qt::transparent);
  QPainter p(&glyph);
  p.setPen(QColor(0x80, 0x80, 0x00));
  p.setBrush(QColor(0xFF, 0xFF, 0x80));
  // The tab, then the body.
  p.drawRect(1, 2, 5, 2);
  // With a one-pixel pen drawRect covers one pixel more than its width and height: the body spans
  // x 1 to 13 and y 4 to 12, inside the 15 pixels. Its top edge falls on the tab's bottom edge at
  // y 4.
  p.drawRect(1, 4, 12, 8);
  return glyph;
}

} // namespace

std::vector<TLibraryListRow> BrowseLibraryRows(int16_t category)
{
  std::vector<TLibraryListRow> rows;
  for (const int16_t c : CategoryListOrder) {
    const std::vector<TAfxLibrary*>& libraries = LibraryState().CategoryLists[size_t(c)];
    // An empty category is skipped before its header is added, so no header stands without
    // libraries.
    if (libraries.empty() || (category != AllCategories && category != c)) continue;
    rows.push_back({CategoryName(c), nullptr, true});
    for (TAfxLibrary* library : libraries)
      rows.push_back({StringToQString(library->Title), library, false});
  }
  return rows;
}

std::vector<TLibraryListRow> AddTargetLibraryRows()
{
  // Comes first because the rows take copies of the titles.
  RefreshLibraryTitles();
  std::vector<TLibraryListRow> rows;
  for (const int16_t c : CategoryListOrder) {
    bool headed = false;
    // The whole list is scanned once per category, which keeps its order within each group. A
    // library whose category is not in CategoryListOrder gets no row.
    for (const auto& library : LibraryState().AllLibraries) {
      if (!library->Shown || library->Category != c) continue;
      // The header waits for the first match: two shown libraries in a category give three rows,
      // none gives no row at all.
      if (!headed) rows.push_back({CategoryName(c), nullptr, true});
      headed = true;
      rows.push_back({StringToQString(library->Title), library.get(), false});
    }
  }
  // This row is neither a header nor a library, so a caller must test RowLibrary for null rather
  // than rely on IsHeaderRow.
  if (rows.empty()) rows.push_back({"(None Available)", nullptr, false});
  return rows;
}

const QPixmap& FolderGlyph()
{
  // Made on the first call and then kept; a QPixmap needs the GUI application to exist by then.
  static const QPixmap glyph = MakeFolderGlyph();
  return glyph;
}

TAfxLibrary* RowLibrary(const QListWidget& list, int row)
{
  const QListWidgetItem* item = row >= 0 ? list.item(row) : nullptr;
  return item ? LibraryOf(item->data(LibraryRole)) : nullptr;
}

TAfxLibrary* RowLibrary(const QComboBox& combo, int row)
{
  return row >= 0 && row < combo.count() ? LibraryOf(combo.itemData(row, LibraryRole)) : nullptr;
}

bool IsHeaderRow(const QListWidget& list, int row)
{
  const QListWidgetItem* item = row >= 0 ? list.item(row) : nullptr;
  return item && item->data(HeaderRole).toBool();
}

bool IsHeaderRow(const QComboBox& combo, int row)
{
  return row >= 0 && row < combo.count() && combo.itemData(row, HeaderRole).toBool();
}

void FillLibraryRows(QListWidget& list, const std::vector<TLibraryListRow>& rows)
{
  list.clear();
  for (const TLibraryListRow& r : rows) {
    // Passing the list as parent appends the item and gives the list its ownership; clear deletes
    // it later.
    auto* item = new QListWidgetItem(r.text, &list);
    item->setData(LibraryRole, quintptr(r.library));
    item->setData(HeaderRole, r.header);
  }
}

void FillLibraryRows(QComboBox& combo, const std::vector<TLibraryListRow>& rows)
{
  combo.clear();
  for (const TLibraryListRow& r : rows) {
    combo.addItem(r.text);
    // addItem has just appended the row, so its index is count() - 1.
    combo.setItemData(combo.count() - 1, quintptr(r.library), LibraryRole);
    combo.setItemData(combo.count() - 1, r.header, HeaderRole);
  }
}

TLibraryRowDelegate::TLibraryRowDelegate(QObject* parent, int textTop)
    : QStyledItemDelegate(parent), TextTop(textTop)
{
}

void TLibraryRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
  const QRect r = option.rect;
  const bool selected = option.state & QStyle::State_Selected;
  const bool enabled = option.state & QStyle::State_Enabled;
  const QPalette& pal = option.palette;
  painter->fillRect(r, selected ? pal.highlight() : pal.base());
  // Disabled wins over selected when the text colour is chosen.
  painter->setPen(!enabled   ? pal.color(QPalette::Disabled, QPalette::Text)
                  : selected ? pal.highlightedText().color()
                             : pal.text().color());
  // drawText takes the baseline, not the top: with a row top of 32, a TextTop of 1 and an ascent
  // of 12 it is 45.
  const int baseline = r.top() + TextTop + QFontMetrics(option.font).ascent();
  const QString text = index.data().toString();
  if (!enabled) {
    painter->drawText(r.left() + 4, baseline, text);
  } else if (index.data(HeaderRole).toBool()) {
    // Centres a 16-pixel box: a row of 20 puts the glyph 2 pixels down, and a row under 16 keeps
    // it at the top instead of above the row.
    painter->drawPixmap(r.left() + 2, r.top() + std::max(0, (r.height() - 16) / 2), FolderGlyph());
    painter->drawText(r.left() + 22, baseline, text);
  } else {
    painter->drawText(r.left() + 34, baseline, text);
  }
}

QSize TLibraryRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
  // The width that paint needs: the indent of the row's kind, the text and a small margin.
  const QFontMetrics fm(option.font);
  const bool enabled = index.flags() & Qt::ItemIsEnabled;
  // The indents must match those in paint. A header whose text is 60 wide asks for 22 + 60 + 4 =
  // 86.
  const int indent = !enabled ? 4 : index.data(HeaderRole).toBool() ? 22 : 34;
  return {indent + fm.horizontalAdvance(index.data().toString()) + 4,
          std::max(LibraryRowHeight, fm.height())};
}

} // namespace tsx
