// The Add to Library dialog as a user works it: which library is offered first, where the item
// can go, and what the dialog hands back.
#include "framework/controls/afx_bit_btn.h"
#include "library/dialogs/ui/library_add_file_dialog.h"
#include "library/dialogs/ui/library_list_rows.h"
#include "library/ui/window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace tsx {

namespace {

// Works the dialog through its widgets, with Qt Test clicks, against one library with two items
// and one without. SetUp makes both and then rebuilds the list of libraries; the tests vary the
// current library and the library passed to the dialog. The outcome is read from the widgets, from
// Choice, or from the struct that RunAddToLibraryDialog fills. A null insertBefore stands for the
// end of the library.
struct AddDialog : LibraryWindowFixture
{
  TDocFixture part;
  TAfxLibrary* full = nullptr;  // Circuit Diagram, two items
  TAfxLibrary* empty = nullptr; // General, no items
  void SetUp() override
  {
    LibraryWindowFixture::SetUp();
    part.Add({0, 0, 10, 10});
    full = MakeLibrary("FULL", "Full", {part.doc, part.doc});
    full->Category = 2;
    full->Items[1]->Description = "second";
    empty = MakeLibrary("EMPTY", "Empty");
    empty->Category = 0;
    // Comes after the categories are set, so that the list groups the libraries by them.
    BuildListedLibraries();
  }
  static QStringList Rows(const QComboBox& combo)
  {
    QStringList rows;
    for (int i = 0; i < combo.count(); ++i)
      rows << (IsHeaderRow(combo, i) ? "# " : "") + combo.itemText(i);
    return rows;
  }
};

} // namespace

TEST_F(AddDialog, WithoutACurrentLibraryTheChosenLibraryIsOffered)
{
  TAfxLibraryAddFile dialog(false, nullptr);
  dialog.show();
  EXPECT_FALSE(dialog.optPartsBin->isEnabled());
  EXPECT_TRUE(dialog.optLib->isChecked());
  EXPECT_EQ(dialog.optLib->text(), "Add to &Library:");
  EXPECT_EQ(dialog.l3->text(),
            "Choose how the currently selected circuit is to be added to the component library.");
  EXPECT_EQ(Rows(*dialog.LibList),
            QStringList({"# General", "Empty", "# Circuit Diagram", "Full"}));
  EXPECT_EQ(dialog.LibList->currentIndex(), 1) << "the first library under the first header";
  EXPECT_TRUE(dialog.LibList->isEnabled());
}

TEST_F(AddDialog, ALibraryWithoutItemsCanOnlyTakeTheItemAtItsEnd)
{
  LibraryState().CurrentLibrary = empty;
  TAfxLibraryAddFile dialog(false, nullptr);
  dialog.show();
  EXPECT_TRUE(dialog.optPartsBin->isChecked()) << "the parts bin is preferred from the main window";
  EXPECT_EQ(dialog.lBin->text(), "Empty");
  EXPECT_TRUE(dialog.lBin->isEnabled());
  EXPECT_FALSE(dialog.LibList->isEnabled());
  EXPECT_TRUE(dialog.optAtEnd->isChecked());
  EXPECT_FALSE(dialog.optInsert->isEnabled());
  EXPECT_EQ(dialog.cboInsert->currentText(), "(None Available)");
  EXPECT_FALSE(dialog.cboInsert->isEnabled());
  // Switching to the library with items offers its items.
  ClickRadio(dialog.optLib);
  EXPECT_FALSE(dialog.lBin->isEnabled());
  EXPECT_TRUE(dialog.LibList->isEnabled());
  // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the test emits
  // it to let the dialog react. Row 3 is Full, after two headers and Empty.
  dialog.LibList->setCurrentIndex(3);
  emit dialog.LibList->activated(3);
  EXPECT_TRUE(dialog.optInsert->isEnabled());
  EXPECT_FALSE(dialog.cboInsert->isEnabled()) << "until Insert Before is chosen";
  ClickRadio(dialog.optInsert);
  EXPECT_TRUE(dialog.cboInsert->isEnabled());
  ASSERT_EQ(dialog.cboInsert->count(), 2);
  EXPECT_EQ(dialog.cboInsert->itemText(1), "item 1 second");
  dialog.cboInsert->setCurrentIndex(1);
  const TAddToLibraryChoice choice = dialog.Choice();
  EXPECT_FALSE(choice.toPartsBin);
  EXPECT_EQ(choice.library, full);
  EXPECT_EQ(choice.insertBefore, full->Items[1].get());
  ClickRadio(dialog.optAtEnd);
  EXPECT_FALSE(dialog.cboInsert->isEnabled());
  // The insert list was last set to row 1, but with At End chosen that row no longer counts.
  EXPECT_EQ(dialog.Choice().insertBefore, nullptr);
}

TEST_F(AddDialog, ASelectionLeftOnAHeaderMovesToTheLibraryUnderIt)
{
  // The step is queued before the dialog opens, and its token must stay in a variable: the
  // destructor drops a step that has not run yet.
  auto step = WhenModalShows<TAfxLibraryAddFile>([](TAfxLibraryAddFile& d) {
    // No activated signal follows, so the selection is still on the header when OK is clicked, and
    // row 3 under it must be taken.
    d.LibList->setCurrentIndex(2); // the Circuit Diagram header
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  TAddToLibraryChoice choice;
  ASSERT_TRUE(RunAddToLibraryDialog({false, nullptr}, choice, nullptr));
  EXPECT_EQ(choice.library, full);
  EXPECT_EQ(choice.insertBefore, nullptr);
}

TEST_F(AddDialog, CopyModeNamesTheCopyAndAWindowsLibraryIsPreselected)
{
  LibraryState().CurrentLibrary = empty;
  // The current library is Empty and the second argument is Full, so the test can tell which of
  // the two decides the preselection.
  TAfxLibraryAddFile dialog(true, full);
  dialog.setModal(true);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Copy Library Item");
  EXPECT_EQ(dialog.optPartsBin->text(), "&Copy to Parts Bin:");
  EXPECT_EQ(dialog.optLib->text(), "Copy to &Library:");
  EXPECT_EQ(dialog.l2->text(), "Choose the required location of the copied item.");
  EXPECT_TRUE(dialog.optLib->isChecked()) << "a library window's own library comes first";
  EXPECT_EQ(dialog.LibList->currentText(), "Full");
  EXPECT_TRUE(dialog.optInsert->isEnabled());
  TMessageLog log;
  QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(AddDialog, WithNoLibraryAtAllTheListSaysNoneAvailable)
{
  // Clears away the libraries that SetUp made, which leaves the list with its placeholder row.
  ResetLibraryManager();
  TAfxLibraryAddFile dialog(false, nullptr);
  dialog.show();
  EXPECT_EQ(Rows(*dialog.LibList), QStringList({"(None Available)"}));
  EXPECT_FALSE(dialog.LibList->isEnabled());
  // The placeholder stands for no library, so code that reads the choice has to expect null.
  EXPECT_EQ(dialog.Choice().library, nullptr);
}

} // namespace tsx
