#pragma once
// The grouped library lists of the Browse and Add to Library dialogs: a category's header row
// (a folder glyph and the category's name) above the libraries of that category.
#include <QString>
#include <QStyledItemDelegate>

#include <cstdint>
#include <vector>

class QListWidget;
class QComboBox;

namespace tsx {

class TAfxLibrary;

// A header row names its category and has no library; so has the "(None Available)" row.
struct TLibraryListRow
{
  QString text;
  TAfxLibrary* library = nullptr;
  bool header = false;
  bool operator==(const TLibraryListRow&) const = default;
};

// The Browse dialog's rows: for each category in list order whose listed libraries are not
// empty, when `category` is it or AllCategories, a header and its libraries.
std::vector<TLibraryListRow> BrowseLibraryRows(int16_t category);
// The Add to Library dialog's rows: every shown library, sorted by title, under its category's
// header; the single row "(None Available)" when there is none.
std::vector<TLibraryListRow> AddTargetLibraryRows();

// Row height of both lists: 16 at 96 dots per inch, never below 16.
constexpr int LibraryRowHeight = 16;

// The library a list or combo row carries; nil for a header row or no row.
TAfxLibrary* RowLibrary(const QListWidget& list, int row);
TAfxLibrary* RowLibrary(const QComboBox& combo, int row);
bool IsHeaderRow(const QListWidget& list, int row);
bool IsHeaderRow(const QComboBox& combo, int row);
void FillLibraryRows(QListWidget& list, const std::vector<TLibraryListRow>& rows);
void FillLibraryRows(QComboBox& combo, const std::vector<TLibraryListRow>& rows);

// Draws a row as the grouped lists do: a header's folder glyph at x + 2 and its name at
// x + 22, a library's title at x + 34; a disabled combo's text at x + 4 without a glyph.
class TLibraryRowDelegate : public QStyledItemDelegate
{
public:
  // `textTop` is the text's distance from the row's top.
  TLibraryRowDelegate(QObject* parent, int textTop);
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
  int TextTop;
};

// The 15 x 15 folder glyph of a header row, on a transparent ground.
const QPixmap& FolderGlyph();

} // namespace tsx
