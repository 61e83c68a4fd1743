// The library, item and group property dialogs as a user works them: they open with the values
// passed in, keep to their lengths, and the Group... button picks a category from its own list.
#include "framework/controls/afx_bit_btn.h"
#include "library/dialogs/ui/library_item_group_dialog.h"
#include "library/dialogs/ui/library_item_properties_dialog.h"
#include "library/dialogs/ui/library_properties_dialog.h"
#include "library/ui/dialog_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>
#include <tuple>

namespace tsx {

namespace {
// Clicks the row as a user would.
void ClickRow(QListWidget& list, int row)
{
  // Item rectangles are in the viewport's coordinates, so the click goes to the viewport and not
  // to the list itself. The row must be laid out and in view for its centre to be hit.
  const QRect r = list.visualItemRect(list.item(row));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, r.center());
}
} // namespace

TEST(LibraryGroupDialog, RowsListCategoriesWithPcbLayoutAndCircuitDiagramSwapped)
{
  TCategoryTestHook hook;
  const struct
  {
    int16_t category;
    int row;
  } cases[] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}, {4, 4}, {7, 0} /* unknown: General */};
  // Categories 1 and 2 trade places, so category 1 opens on row 2 and category 2 on row 1, while
  // 0, 3 and 4 open on the row of their own number. Category 7 has no row and falls back to row 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    TAfxLibraryItemGroup dialog(nullptr, "Pick one.", c.category, {0, 0});
    dialog.show();
    EXPECT_EQ(dialog.GroupListBox->currentRow(), c.row);
    // A widget has keyboard focus only while its window is active, and the desktop may not
    // activate a test's window, so missing focus counts as a failure only in an active window.
    EXPECT_TRUE(dialog.GroupListBox->hasFocus() || !dialog.isActiveWindow());
  }
  TAfxLibraryItemGroup dialog(nullptr, "Pick one.", 1, {0, 0});
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Edit Group Category");
  EXPECT_EQ(dialog.LblInfo->text(), "Pick one.");
  ASSERT_EQ(dialog.GroupListBox->count(), 5);
  const char* names[] = {"General", "Circuit Diagram", "PCB Layout", "System Block", "Clip Art"};
  for (int row = 0; row < 5; ++row)
    EXPECT_EQ(dialog.GroupListBox->item(row)->text(), names[row]);
  EXPECT_GE(dialog.GroupListBox->visualItemRect(dialog.GroupListBox->item(0)).height(),
            GroupRowHeight);
  // These clicks check the mapping the other way round, from row to category. Only the two swapped
  // rows are tried, as there a plain copy of the row number would give the wrong category.
  ClickRow(*dialog.GroupListBox, 1);
  EXPECT_EQ(dialog.Group(), 2) << "the second row is Circuit Diagram";
  ClickRow(*dialog.GroupListBox, 2);
  EXPECT_EQ(dialog.Group(), 1);
}

TEST(LibraryGroupDialog, DoubleClickingARowChoosesItAndCancelChoosesNothing)
{
  TCategoryTestHook hook;
  auto step1 = WhenModalShows<TAfxLibraryItemGroup>([](TAfxLibraryItemGroup& d) {
    // The events follow a real double click: one full click that makes row 4 current, then the
    // double click on the same point and its release. OK is not pressed, so the double click alone
    // must close the dialog. The dialog opened on category 0, so the 4 can come only from the row
    // clicked.
    QListWidget& list = *d.GroupListBox;
    const QPoint p = list.visualItemRect(list.item(4)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, p);
  });
  EXPECT_EQ(RunLibraryGroupDialog(nullptr, "?", 0, {0, 0}), std::optional<int16_t>(4));
  auto step2 = WhenModalShows<TAfxLibraryItemGroup>([](TAfxLibraryItemGroup& d) {
    // Another row is picked before Cancel, so the empty answer shows that the pick is dropped and
    // not merely that nothing was chosen.
    ClickRow(*d.GroupListBox, 3);
    QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
  });
  EXPECT_EQ(RunLibraryGroupDialog(nullptr, "?", 0, {0, 0}), std::nullopt);
}

TEST(LibraryPropertiesDialog, OpensWithTheValuesAndKeepsToTheFieldLengths)
{
  TCategoryTestHook hook;
  const TLibraryPropertiesEdit values{"Resistors", "Me", "Carbon film", 1, "RES.LIB"};
  TAfxLibraryProperties dialog(values, nullptr);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Library Properties");
  EXPECT_EQ(dialog.LblFileName->text(), "RES.LIB");
  EXPECT_EQ(dialog.TitleEdit->text(), "Resistors");
  EXPECT_EQ(dialog.AuthorEdit->text(), "Me");
  EXPECT_EQ(dialog.DescEdit->text(), "Carbon film");
  EXPECT_EQ(dialog.lblIcon->text(), "PCB Layout Library");
  EXPECT_FALSE(dialog.imgIcon->pixmap().isNull());
  // The file name is shown in a label and cannot be edited here, yet it has to travel through the
  // dialog with the other values, so it is part of the comparison.
  const TLibraryPropertiesEdit back = dialog.Values();
  EXPECT_EQ(
      std::tie(back.title, back.author, back.description, back.category, back.fileName),
      std::tie(values.title, values.author, values.description, values.category, values.fileName))
      << "untouched controls give back what came in";
  const struct
  {
    QLineEdit* edit;
    int length;
  } edits[] = {{dialog.TitleEdit, 40}, {dialog.AuthorEdit, 40}, {dialog.DescEdit, 160}};
  for (const auto& e : edits) {
    SCOPED_TRACE(e.edit->objectName().toStdString());
    e.edit->clear();
    // Two hundred characters exceed even the longest limit, 160, so the resulting size is set by
    // the field and not by the input.
    QTest::keyClicks(e.edit, QString(200, 'x'));
    EXPECT_EQ(e.edit->text().size(), e.length);
  }
}

TEST(LibraryPropertiesDialog, GroupButtonPicksTheCategoryAndShowsIt)
{
  TCategoryTestHook hook;
  TAfxLibraryProperties dialog({"T", "", "", 1, "X.LIB"}, nullptr);
  dialog.show();
  // The expectations inside the step would prove nothing if the group dialog never opened. This
  // flag shows that the step ran.
  bool shown = false;
  auto step3 = WhenModalShows<TAfxLibraryItemGroup>(
      [](TAfxLibraryItemGroup& g) {
        EXPECT_EQ(g.LblInfo->text(),
                  "Choose a category to represent this library in the parts bin.");
        EXPECT_EQ(g.GroupListBox->currentRow(), 2) << "PCB Layout's row";
        // Row 1 stands for category 2, so the dialog that opened with category 1 must now report 2
        // and show the Circuit Diagram label.
        ClickRow(*g.GroupListBox, 1);
        QTest::mouseClick(g.OKBtn, Qt::LeftButton);
      },
      &shown);
  // The group dialog is modal and runs inside this click, so the step must be in place beforehand,
  // and the results can be checked as soon as the call returns.
  QTest::mouseClick(dialog.BtnIcon, Qt::LeftButton);
  EXPECT_TRUE(shown);
  EXPECT_EQ(dialog.Values().category, 2);
  EXPECT_EQ(dialog.lblIcon->text(), "Circuit Diagram Library");
  // Cancel in the group dialog keeps the category.
  auto step4 = WhenModalShows<TAfxLibraryItemGroup>([](TAfxLibraryItemGroup& g) {
    // Row 4 would give category 4 if Cancel applied it. The 2 expected afterwards is the earlier
    // pick, not the 1 the properties dialog opened with.
    ClickRow(*g.GroupListBox, 4);
    QTest::mouseClick(g.CancelBtn, Qt::LeftButton);
  });
  QTest::mouseClick(dialog.BtnIcon, Qt::LeftButton);
  EXPECT_EQ(dialog.Values().category, 2);
}

TEST(LibraryPropertiesDialog, RunAnswersTheEditedValuesAndNothingAfterCancel)
{
  TCategoryTestHook hook;
  const TLibraryPropertiesEdit values{"Old", "A", "D", 0, "A.LIB"};
  auto step5 = WhenModalShows<TAfxLibraryProperties>([](TAfxLibraryProperties& d) {
    // Typing goes in at the cursor, so the old title is selected first to be replaced. Otherwise
    // the new text would be joined to "Old".
    d.TitleEdit->selectAll();
    QTest::keyClicks(d.TitleEdit, "New title");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  auto edited = RunLibraryPropertiesDialog(values, nullptr);
  // Stops the test here if the dialog gave no answer, since the lines below read through the
  // optional.
  ASSERT_TRUE(edited);
  EXPECT_EQ(edited->title, "New title");
  EXPECT_EQ(edited->author, "A");
  auto step6 = WhenModalShows<TAfxLibraryProperties>([](TAfxLibraryProperties& d) {
    QTest::keyClicks(d.TitleEdit, "zzz");
    QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
  });
  EXPECT_FALSE(RunLibraryPropertiesDialog(values, nullptr));
}

TEST(LibraryItemPropertiesDialog, EditsNameDescriptionAndGroup)
{
  TCategoryTestHook hook;
  TAfxLibraryItemProperties dialog({"7400", "Quad NAND", 2});
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Library Item Properties");
  EXPECT_EQ(dialog.TitleEdit->text(), "7400");
  EXPECT_EQ(dialog.DescEdit->text(), "Quad NAND");
  EXPECT_EQ(dialog.lblIcon->text(), "Circuit Diagram Symbol");
  // Both fields stop at 32 characters, and 50 are typed. The loop leaves 32 times y in the name
  // field, which is what the check on the returned name expects further down.
  for (QLineEdit* edit : {dialog.TitleEdit, dialog.DescEdit}) {
    edit->clear();
    QTest::keyClicks(edit, QString(50, 'y'));
    EXPECT_EQ(edit->text().size(), 32);
  }
  auto step7 = WhenModalShows<TAfxLibraryItemGroup>([](TAfxLibraryItemGroup& g) {
    EXPECT_EQ(g.LblInfo->text(), "Choose a category to represent this item in the parts bin.");
    EXPECT_EQ(g.GroupListBox->currentRow(), 1) << "Circuit Diagram's row";
    // The item starts in group 2, shown on row 1. Clicking row 2 selects category 1, so both the
    // returned group and the label must change to PCB Layout.
    ClickRow(*g.GroupListBox, 2);
    QTest::mouseClick(g.OKBtn, Qt::LeftButton);
  });
  QTest::mouseClick(dialog.BtnIcon, Qt::LeftButton);
  const TItemPropertiesEdit back = dialog.Values();
  EXPECT_EQ(back.name, std::string(32, 'y'));
  EXPECT_EQ(back.group, 1);
  EXPECT_EQ(dialog.lblIcon->text(), "PCB Layout Symbol");
}

} // namespace tsx
