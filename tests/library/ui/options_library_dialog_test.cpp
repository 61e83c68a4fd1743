/*
 * Works the library options dialog against three library files and checks what OK and Cancel leave
 * behind in the shared library state, in the files and in the settings file. The dialog takes its
 * starting values from the shared state when it is constructed, so a test arranges that state
 * first. Edits stay inside the dialog until OK applies them, which is why the tests compare the
 * state and the files before and after.
 */
#include "library/ui/options_library_dialog.h"

#include "../library_manager_fixture.h"
#include "framework/app/ini_locations.h"
#include "platform/ini_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace tsx {
namespace {

// Two libraries share category 2 and one is in category 1, so the order of the categories and the
// order within one can both be seen.
class LibraryOptionsDialogTest : public LibraryManagerFixture
{
protected:
  void SetUp() override
  {
    LibraryManagerFixture::SetUp();
    MakeLibraryFile("KEEP.LIB", "Keep", 2);
    MakeLibraryFile("HIDE.LIB", "Hide", 2);
    MakeLibraryFile("BOARD.LIB", "Board", 1);
    LoadAllLibraries();
    BuildListedLibraries();
    // The lookup works only once the libraries are loaded. HIDE is made current so that a test can
    // hide it and see which library takes its place.
    LibraryState().CurrentLibrary = FindLibraryByFileName("HIDE");
  }

  // The row showing the text.
  static int RowOf(QListWidget& list, const QString& text)
  {
    // The first match wins, and -1 means that no row has the text. Category headers are empty
    // here, so a library title cannot match one.
    for (int i = 0; i < list.count(); ++i)
      if (list.item(i)->text() == text) return i;
    return -1;
  }

  // Toggles a library's check box as the user does: the row made current, then Space.
  static void Toggle(QListWidget& list, const QString& text)
  {
    // Space acts on the current row. A text that is not in the list gives row -1, which leaves no
    // current row and so nothing to toggle.
    list.setCurrentRow(RowOf(list, text));
    QTest::keyClick(&list, Qt::Key_Space);
  }
};

TEST_F(LibraryOptionsDialogTest, ListsEveryLibraryUnderItsCategoryInTheCategoryOrder)
{
  FindLibraryByFileName("BOARD")->Shown = false; // hidden ones are listed too
  TDlgOptionsLib dialog;
  std::vector<QString> rows;
  for (int i = 0; i < dialog.LibraryList->count(); ++i)
    rows.push_back(dialog.LibraryList->item(i)->text());
  // The default hook names no categories, so the headers are empty: Circuit Diagram (2) comes
  // before PCB Layout (1).
  EXPECT_EQ(rows, (std::vector<QString>{"", "Hide", "Keep", "", "Board"}));
  // Rows 0 and 3 are headers, so row 4 is Board, hidden above, and row 1 is Hide, still shown.
  EXPECT_EQ(dialog.LibraryList->item(4)->checkState(), Qt::Unchecked);
  EXPECT_EQ(dialog.LibraryList->item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(dialog.LibraryList->currentRow(), 0);
}

TEST_F(LibraryOptionsDialogTest, OkAppliesAndSavesAndRewritesOnlyTheChangedHeader)
{
  // Read before the dialog opens, so the later comparison reveals any rewrite that changed the
  // file.
  const std::vector<uint8_t> kept = FileBytes(LibPath("KEEP.LIB"));
  TDlgOptionsLib dialog;
  dialog.show();
  Toggle(*dialog.LibraryList, "Hide");
  QTest::mouseClick(dialog.OptLibLock, Qt::LeftButton);
  dialog.cboIcon->setFocus();
  // Two steps down lead from index 0 to index 2, the thumbnail style, which is also the number
  // expected in the settings file.
  QTest::keyClick(dialog.cboIcon, Qt::Key_Down);
  QTest::keyClick(dialog.cboIcon, Qt::Key_Down);
  ASSERT_EQ(dialog.cboIcon->currentIndex(), 2);
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);

  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(LibraryState().LockUpdate);
  EXPECT_EQ(LibraryState().IconStyle, isThumbnail);
  EXPECT_FALSE(FindLibraryByFileName("HIDE")->Shown);
  // The index is a fixed position in the file, so it has to move along with any change to the
  // header's layout.
  EXPECT_EQ(FileBytes(LibPath("HIDE.LIB"))[1032], 0) << "the hidden library's shown byte";
  EXPECT_EQ(FileBytes(LibPath("KEEP.LIB")), kept) << "the other files are untouched";
  EXPECT_EQ(FindListedLibraryByFileName("HIDE"), nullptr);
  // The listed order differs from the dialog's order. With Hide gone, Keep would be the first
  // library in the dialog, yet Board is the one that becomes current.
  EXPECT_EQ(LibraryState().CurrentLibrary, FindLibraryByFileName("BOARD"))
      << "the hidden current library gives way to the first listed one";
  TIniFile ini(ConfigIniPath());
  // The fallback values, false here and -1 below, differ from the expected ones, so a missing
  // entry fails the test.
  EXPECT_TRUE(ini.ReadBool("Library", "LockUpdate", false));
  EXPECT_EQ(ini.ReadInteger("Library", "IconStyle", -1), 2);
}

TEST_F(LibraryOptionsDialogTest, DefaultThenCancelChangesNothing)
{
  // The lock, the icon style and Board's visibility all start away from their defaults, so Default
  // has something to change in each of them and Cancel has something to preserve.
  SetLibraryLock(true);
  LibraryState().IconStyle = isGroupIcon;
  FindLibraryByFileName("BOARD")->Shown = false;
  const std::vector<uint8_t> board = FileBytes(LibPath("BOARD.LIB"));
  TDlgOptionsLib dialog;
  dialog.show();
  // The answer applies to the messages that follow, so it has to be set before the click that
  // raises one.
  answer = mrYes;
  QTest::mouseClick(dialog.DefaultBtn, Qt::LeftButton);
  EXPECT_FALSE(dialog.OptLibLock->isChecked());
  EXPECT_EQ(dialog.cboIcon->currentIndex(), 0);
  EXPECT_EQ(dialog.LibraryList->item(4)->checkState(), Qt::Checked);
  // Cancel asks first, as the edits would be lost; No keeps the dialog open.
  answer = mrNo;
  QTest::mouseClick(dialog.BtnCancel, Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible());
  answer = mrYes;
  QTest::mouseClick(dialog.BtnCancel, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "Restoring the default options will lose any custom settings. Do you "
                         "wish to continue?",
                         "The modified options will be lost. Do you wish to continue?",
                         "The modified options will be lost. Do you wish to continue?"}));
  EXPECT_TRUE(LibraryState().LockUpdate);
  EXPECT_EQ(LibraryState().IconStyle, isGroupIcon);
  EXPECT_FALSE(FindLibraryByFileName("BOARD")->Shown);
  EXPECT_EQ(FileBytes(LibPath("BOARD.LIB")), board);
  // The settings file does not exist at all, which shows that neither Default nor Cancel saved
  // anything.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(ConfigIniPath())));
}

TEST_F(LibraryOptionsDialogTest, HidingEveryLibraryLeavesNoneListed)
{
  TDlgOptionsLib dialog;
  dialog.show();
  for (const char* title : {"Keep", "Hide", "Board"})
    Toggle(*dialog.LibraryList, title);
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_FALSE(HasListedLibraries());
  // With no library left in the list there is nothing to take over from HIDE, so the current
  // library must become null and not stay on a hidden one.
  EXPECT_EQ(LibraryState().CurrentLibrary, nullptr);
}

} // namespace
} // namespace tsx
