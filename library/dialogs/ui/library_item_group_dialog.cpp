/*
 * Shows the categories as rows with images and answers the one picked. Rows follow
 * CategoryListOrder, so CategoryRow translates both ways: showEvent turns the given category into
 * a row, and Group turns the selected row back. The category itself is stored with each row for
 * the delegate, which uses it to find the image.
 */
#include "library/dialogs/ui/library_item_group_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/form_placement.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "library/dialogs/ui/library_categories.h"
#include "library/dialogs/ui/library_dialog_controls.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace tsx {

namespace {

constexpr int GroupHelpContext = 1616;
constexpr int CategoryImageSize = 32;

// A category's row: its 32 x 32 image at the left, vertically centred, and its name.
class TGroupRowDelegate : public QStyledItemDelegate
{
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Paints the whole row without the base class, so the background and the selection colours have
  // to be set here too.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override
  {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& p = option.palette;
    painter->fillRect(r, selected ? p.highlight() : p.base());
    const auto category = int16_t(index.data(Qt::UserRole).toInt());
    // With rows 34 high and images 32 high, the image sits (34 - 32) / 2 = 1 pixel below the row's
    // top. A category without an image still shows its name at the same indent.
    if (const QImage* image = CategoryImage(category))
      painter->drawImage(QPoint(r.left() + 4, r.top() + (r.height() - CategoryImageSize) / 2),
                         *image);
    painter->setPen(selected ? p.highlightedText().color() : p.text().color());
    const QFontMetrics metrics(option.font);
    // drawText takes the baseline, so adding the ascent puts the top of the text 11 pixels below
    // the row's top. The indent of 48 clears the image, which ends at 4 + 32 = 36.
    painter->drawText(r.left() + 48, r.top() + 11 + metrics.ascent(), index.data().toString());
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
  {
    return {option.rect.width(), GroupRowHeight};
  }
};

} // namespace

TAfxLibraryItemGroup::TAfxLibraryItemGroup(QWidget* caller, const QString& prompt, int16_t group,
                                           TPoint offset)
    : QDialog(caller), Caller(caller), GroupIn(group), Offset(offset)
{
  ManageDialogShowing(*this, false);
  setObjectName("AfxLibraryItemGroup");
  setWindowTitle("Edit Group Category");
  setFixedSize(308, 236);
  SetHelpContext(this, GroupHelpContext);
  LblInfo = new QLabel(prompt, this);
  LblInfo->setObjectName("LblInfo");
  LblInfo->setWordWrap(true);
  LblInfo->setGeometry(8, 8, 292, 30);
  GroupLabel = new QLabel("&Group:", this);
  GroupLabel->setGeometry(8, 44, 200, 16);
  GroupListBox = new QListWidget(this);
  GroupListBox->setObjectName("GroupListBox");
  // Five rows of 34 plus 4 make 174 pixels, so a change to the number of categories has to change
  // this height too.
  GroupListBox->setGeometry(8, 62, 200, 5 * GroupRowHeight + 4);
  GroupListBox->setItemDelegate(new TGroupRowDelegate(GroupListBox));
  GroupListBox->setUniformItemSizes(true);
  GroupLabel->setBuddy(GroupListBox);
  for (int16_t category : CategoryListOrder) {
    auto* row = new QListWidgetItem(CategoryName(category), GroupListBox);
    row->setData(Qt::UserRole, category);
  }
  OKBtn = MakeStyleButton(this, "OKBtn", bkOK, "OK", {220, 62, 80, 25});
  CancelBtn = MakeStyleButton(this, "CancelBtn", bkCancel, "Cancel", {220, 94, 80, 25});
  HelpBtn = MakeStyleButton(this, "HelpBtn", bkHelp, "&Help", {220, 126, 80, 25});
  // accept() closes with QDialog::Accepted, while RunLibraryDialog compares with mrOk. The double
  // click counts as OK because the two values are equal.
  connect(GroupListBox, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
}

int16_t TAfxLibraryItemGroup::Group() const
{
  const int row = GroupListBox->currentRow();
  // Covers a call before the first showing, when no row is selected yet.
  if (row < 0 || row >= LibraryCategoryCount) return GroupIn;
  // The order swaps categories 1 and 2, so the same lookup undoes itself: row 1 gives category 2,
  // and row 2 gives category 1.
  return CategoryRow(int16_t(row));
}

void TAfxLibraryItemGroup::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  PlaceNearControl(this, Caller, Offset.x, Offset.y);
  // A category outside 0..4 selects row 0, so OK then answers 0 rather than the value passed in.
  GroupListBox->setCurrentRow(CategoryRow(GroupIn));
  GroupListBox->setFocus();
}

// The lambda captures the arguments by reference, which is sound because the dialog has run and
// been freed before this call returns.
std::optional<int16_t> RunLibraryGroupDialog(QWidget* caller, const QString& prompt, int16_t group,
                                             TPoint offset)
{
  return RunLibraryDialog([&] { return new TAfxLibraryItemGroup(caller, prompt, group, offset); },
                          [](const TAfxLibraryItemGroup& form) { return form.Group(); });
}

} // namespace tsx
