// The Browse Library dialog as a user works it: libraries grouped under their categories, a
// category chosen, OK making a library current and View asking for its window.
#include "framework/controls/afx_bit_btn.h"
#include "library/dialogs/ui/library_browse_dialog.h"
#include "library/dialogs/ui/library_list_rows.h"
#include "library/ui/window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

namespace tsx {

namespace {

// Drives the dialog with Qt Test clicks, mostly over three libraries in two categories. Two tests
// queue a step and run BrowseLibrariesCommand, which opens the dialog itself; the others build the
// dialog directly and use a TMessageLog to catch message boxes. The remembered category outlives a
// dialog, so SetUp resets it. Row 0 of the category combo stands for all categories, which puts
// category n at row n + 1.
struct BrowseDialog : LibraryWindowFixture
{
  void SetUp() override
  {
    LibraryWindowFixture::SetUp();
    // A category remembered from one test would otherwise filter the list in the next.
    BrowseRememberedCategory() = AllCategories;
  }
  // Libraries of categories 1 (PCB Layout) and 2 (Circuit Diagram).
  void MakeLibraries()
  {
    // The first entry fixes the tuple type for the other two. Footprints is made before Adapters,
    // so a list that merely kept the order of creation would not pass.
    for (const auto& [name, title, category] :
         {std::tuple{"FOOT", "Footprints", 1}, {"SYMB", "Symbols", 2}, {"AAA", "Adapters", 1}}) {
      TAfxLibrary* lib = MakeLibrary(name, title);
      lib->Category = int16_t(category);
      lib->Description = std::string("about ") + title;
    }
    BuildListedLibraries();
  }
  static QStringList Rows(const QListWidget& list)
  {
    QStringList rows;
    for (int i = 0; i < list.count(); ++i)
      rows << (IsHeaderRow(list, i) ? "# " : "") + list.item(i)->text();
    return rows;
  }
  static void ClickRow(QListWidget& list, int row)
  {
    // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
    // the list widget itself.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(row)).center());
  }
};

} // namespace

TEST_F(BrowseDialog, WithNoLibrariesTheListIsEmptyAndOkSaysSo)
{
  TAfxLibraryBrowse dialog;
  dialog.setModal(true);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Browse Library");
  EXPECT_EQ(dialog.LibraryListBox->count(), 0);
  ASSERT_EQ(dialog.cboTopics->count(), 6);
  EXPECT_EQ(dialog.cboTopics->itemText(0), "(All Categories)");
  EXPECT_EQ(dialog.cboTopics->itemText(2), "PCB Layout") << "the combo lists categories 0..4";
  // Must be in place before the OK click, so that the message is recorded and answered instead of
  // opening a box.
  TMessageLog log;
  // "(All Categories)" never reports an empty list.
  emit dialog.cboTopics->activated(0);
  EXPECT_TRUE(log.shown.empty());
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_EQ(log.Texts(),
            std::vector<std::string>{
                "No library selected. You need to choose one of the libraries first."});
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(BrowseDialog, ListsLibrariesUnderTheirCategoriesAndDescribesTheChosenRow)
{
  MakeLibraries();
  TAfxLibraryBrowse dialog;
  dialog.show();
  EXPECT_EQ(Rows(*dialog.LibraryListBox),
            QStringList({"# Circuit Diagram", "Symbols", "# PCB Layout", "Adapters", "Footprints"}))
      << "Circuit Diagram before PCB Layout; empty categories have no header";
  ClickRow(*dialog.LibraryListBox, 2);
  EXPECT_EQ(dialog.lblDesc->text(), "Choose one of the libraries.");
  ClickRow(*dialog.LibraryListBox, 4);
  EXPECT_EQ(dialog.lblDesc->text(), "about Footprints");
  TMessageLog log;
  // Row 3 is category 2, Circuit Diagram. Footprints is not in it, so its description must go
  // along with its row.
  dialog.cboTopics->setCurrentIndex(3);
  emit dialog.cboTopics->activated(3);
  EXPECT_EQ(Rows(*dialog.LibraryListBox), QStringList({"# Circuit Diagram", "Symbols"}));
  EXPECT_EQ(dialog.lblDesc->text(), "");
  EXPECT_TRUE(log.shown.empty());
  // Row 4 is category 3, which none of the three libraries has, so this time a message is due.
  dialog.cboTopics->setCurrentIndex(4);
  emit dialog.cboTopics->activated(4);
  EXPECT_EQ(log.Texts(),
            std::vector<std::string>{"No libraries currently available for this category"});
}

TEST_F(BrowseDialog, OkMakesTheChosenLibraryCurrentAndRemembersTheCategory)
{
  MakeLibraries();
  // Queued first because the command does not return until the dialog is closed. The variable
  // keeps the step alive, since the token's destructor cancels one that is still waiting.
  auto step = WhenModalShows<TAfxLibraryBrowse>([](TAfxLibraryBrowse& d) {
    d.cboTopics->setCurrentIndex(2);
    emit d.cboTopics->activated(2);
    // The header, Adapters and Footprints make three rows, so row 2 is Footprints.
    ASSERT_EQ(d.LibraryListBox->count(), 3);
    ClickRow(*d.LibraryListBox, 2);
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  BrowseLibrariesCommand();
  ASSERT_TRUE(LibraryState().CurrentLibrary);
  EXPECT_EQ(LibraryState().CurrentLibrary->Title, "Footprints");
  EXPECT_EQ(LibraryState().CurrentCategory, 1) << "the parts bin shows the library's category";
  EXPECT_EQ(BrowseRememberedCategory(), 1);
  // The next time the dialog opens on that category with the current library chosen.
  TAfxLibraryBrowse again;
  again.show();
  EXPECT_EQ(again.cboTopics->currentIndex(), 2);
  EXPECT_EQ(again.LibraryListBox->currentItem()->text(), "Footprints");
  EXPECT_EQ(again.lblDesc->text(), "about Footprints");
}

TEST_F(BrowseDialog, ViewOpensTheChosenLibrarysWindow)
{
  MakeLibraries();
  auto step = WhenModalShows<TAfxLibraryBrowse>([](TAfxLibraryBrowse& d) {
    // With all categories listed, row 0 is the Circuit Diagram header and row 1 is Symbols.
    ClickRow(*d.LibraryListBox, 1);
    QTest::mouseClick(d.BtnEdit, Qt::LeftButton);
  });
  BrowseLibrariesCommand();
  TAfxLibrary* symbols = FindLibraryByFileName("SYMB");
  ASSERT_TRUE(symbols);
  ASSERT_TRUE(symbols->Window);
  EXPECT_TRUE(symbols->Window->isVisible());
  EXPECT_EQ(LibraryState().CurrentLibrary, nullptr) << "View leaves the parts bin alone";
}

TEST_F(BrowseDialog, DoubleClickingALibraryActsAsOkAndAHeaderRowIsRefused)
{
  MakeLibraries();
  TAfxLibraryBrowse dialog;
  dialog.setModal(true);
  dialog.show();
  TMessageLog log;
  ClickRow(*dialog.LibraryListBox, 0);
  QTest::mouseClick(dialog.BtnEdit, Qt::LeftButton);
  EXPECT_EQ(log.shown.size(), 1u) << "a header is no library";
  EXPECT_FALSE(dialog.ViewChosen);
  // The point is worked out once, before the first event, so that the click, the double click and
  // the release all go to row 1, Symbols.
  const QPoint p = dialog.LibraryListBox->visualItemRect(dialog.LibraryListBox->item(1)).center();
  QTest::mouseClick(dialog.LibraryListBox->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(dialog.LibraryListBox->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseRelease(dialog.LibraryListBox->viewport(), Qt::LeftButton, {}, p);
  EXPECT_EQ(dialog.result(), mrOk);
  ASSERT_TRUE(LibraryState().CurrentLibrary);
  EXPECT_EQ(LibraryState().CurrentLibrary->Title, "Symbols");
}

} // namespace tsx
