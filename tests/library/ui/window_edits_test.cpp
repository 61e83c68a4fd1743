// The library window's item edits as a user makes them, from its Item and Library menus and the
// dialogs they open; every result is read back from the library file.
#include "framework/controls/afx_bit_btn.h"
#include "library/dialogs/ui/library_add_file_dialog.h"
#include "library/dialogs/ui/library_item_properties_dialog.h"
#include "library/dialogs/ui/library_properties_dialog.h"
#include "library/ui/window_fixture.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace tsx {

namespace {

// Two documents of different sizes for the library's items.
struct TwoItemLibrary : LibraryWindowFixture
{
  // The records differ, one object against two, so SlotHolds can tell which circuit a slot holds.
  TDocFixture first, second;
  TAfxLibrary* lib = nullptr;
  void SetUp() override
  {
    LibraryWindowFixture::SetUp();
    first.Add({0, 0, 100, 100});
    second.Add({0, 0, 50, 50});
    second.Add({60, 0, 110, 50});
    // Items are named by position: item 0 holds the first document and item 1 the second. The
    // tests use these names to follow an item when its index changes.
    lib = MakeLibrary("PARTS", "Parts", {first.doc, second.doc});
    ASSERT_TRUE(lib);
  }
};

} // namespace

TEST_F(TwoItemLibrary, AddAppendsTheActiveCircuitAndNamesItInItsPropertiesDialog)
{
  TAfxLibraryForm& window = Open(*lib);
  bool added = false, named = false;
  // Both dialogs open within the single Choose below, so both reactions are set up before it, and
  // added and named record that each one ran.
  auto where = WhenModalShows<TAfxLibraryAddFile>(
      [](TAfxLibraryAddFile& d) {
        EXPECT_EQ(d.windowTitle(), "Add to Library");
        EXPECT_TRUE(d.optLib->isChecked()) << "the window's own library is preselected";
        EXPECT_EQ(d.LibList->currentText(), "Parts");
        EXPECT_TRUE(d.optAtEnd->isChecked());
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
      },
      &added);
  auto name = WhenModalShows<TAfxLibraryItemProperties>(
      [](TAfxLibraryItemProperties& d) {
        EXPECT_EQ(d.TitleEdit->text(), "(Untitled)");
        // A new item starts with a title, which has to be selected for the typed text to replace
        // it.
        d.TitleEdit->selectAll();
        QTest::keyClicks(d.TitleEdit, "Resistor");
        QTest::keyClicks(d.DescEdit, "0.25 W");
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
      },
      &named);
  TMessageLog log(mrYes);
  Choose(window.ItemMenu, window.ItemAdd);
  EXPECT_TRUE(added);
  EXPECT_TRUE(named);
  // The log would answer Yes to a question; that it stays empty shows that adding asks nothing.
  EXPECT_TRUE(log.shown.empty());
  const auto back = Reread(*lib);
  EXPECT_EQ(ItemNames(*back), (std::vector<std::string>{"item 0", "item 1", "Resistor"}));
  EXPECT_EQ(back->Items[2]->Description, "0.25 W");
  // circuit.doc is the document behind the active view that the base fixture sets; its record
  // comes after those of items 0 and 1.
  EXPECT_TRUE(SlotHolds(*back, 2, DocumentRecordBytes(*circuit.doc)));
  EXPECT_TRUE(SlotHolds(*back, 0, DocumentRecordBytes(*first.doc)))
      << "the others stay as they were";
  EXPECT_EQ(window.Tiles().size(), 3u) << "the window shows the new item";
}

TEST_F(TwoItemLibrary, UpdateReplacesTheSelectedItemWithTheActiveCircuitAfterAYes)
{
  TAfxLibraryForm& window = Open(*lib);
  ClickTile(*lib->Items[0]);
  ASSERT_EQ(LibraryState().SelectedItem, lib->Items[0].get());
  const std::vector<uint8_t> untouched = FileOf(*lib);
  // The squares run from x = 0 to 395, each 5 wide with a gap of 5, and add 40 objects to what the
  // circuit already has.
  for (int i = 0; i < 40; ++i) // a larger record: the later item must move
    circuit.Add({i * 10, 0, i * 10 + 5, 5});
  {
    TMessageLog log(mrNo);
    Choose(window.ItemMenu, window.ItemUpdate);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "Are you sure you wish to update item 'item 0' with the currently "
                               "active circuit?"}));
    EXPECT_EQ(FileOf(*lib), untouched) << "No changes nothing";
  }
  TMessageLog log(mrYes);
  Choose(window.ItemMenu, window.ItemUpdate);
  const auto back = Reread(*lib);
  // Update replaces the circuit only: the item keeps its name, and the item after it still has its
  // own record at its new place.
  EXPECT_EQ(ItemNames(*back), (std::vector<std::string>{"item 0", "item 1"}));
  EXPECT_TRUE(SlotHolds(*back, 0, DocumentRecordBytes(*circuit.doc)));
  EXPECT_TRUE(SlotHolds(*back, 1, DocumentRecordBytes(*second.doc)));
}

TEST_F(TwoItemLibrary, CopyBeforeTheFirstItemThenDeletingTheOriginalMovesTheItem)
{
  TAfxLibraryForm& window = Open(*lib);
  const std::vector<uint8_t> secondRecord = DocumentRecordBytes(*second.doc);
  ClickTile(*lib->Items[1]);
  auto where = WhenModalShows<TAfxLibraryAddFile>([](TAfxLibraryAddFile& d) {
    EXPECT_EQ(d.windowTitle(), "Copy Library Item");
    EXPECT_EQ(d.optPartsBin->text(), "&Copy to Parts Bin:");
    ClickRadio(d.optLib);
    // The two entries counted in cboInsert below are the items of the library on this row.
    ChooseRow(d.LibList, 1);
    ClickRadio(d.optInsert);
    ASSERT_TRUE(d.cboInsert->isEnabled());
    ASSERT_EQ(d.cboInsert->count(), 2);
    EXPECT_EQ(d.cboInsert->itemText(0), "item 0 ");
    // Index 0 stands for the place before item 0, so the copy becomes the first of three.
    d.cboInsert->setCurrentIndex(0);
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  Choose(window.ItemMenu, window.ItemClone);
  auto back = Reread(*lib);
  // The copy keeps the name, so two items are now called item 1 and only their order tells them
  // apart.
  ASSERT_EQ(ItemNames(*back), (std::vector<std::string>{"item 1", "item 0", "item 1"}));
  EXPECT_TRUE(SlotHolds(*back, 0, secondRecord)) << "the copy holds the copied item's circuit";

  // The original is now the third item; deleting it leaves the item moved to the front.
  ClickTile(*lib->Items[2]);
  TMessageLog log(mrYes);
  Choose(window.ItemMenu, window.ItemDelete);
  EXPECT_EQ(log.Texts(),
            std::vector<std::string>{"Are you sure you wish to delete item 'item 1'?"});
  // back is a snapshot of the file, so it has to be read again after the delete.
  back = Reread(*lib);
  EXPECT_EQ(ItemNames(*back), (std::vector<std::string>{"item 1", "item 0"}));
  EXPECT_TRUE(SlotHolds(*back, 0, secondRecord));
  EXPECT_TRUE(SlotHolds(*back, 1, DocumentRecordBytes(*first.doc)));
  EXPECT_EQ(window.Tiles().size(), 2u);
}

TEST_F(TwoItemLibrary, DeleteAsksAndRemovesOnlyAfterAYes)
{
  TAfxLibraryForm& window = Open(*lib);
  ClickTile(*lib->Items[0]);
  const std::vector<uint8_t> untouched = FileOf(*lib);
  {
    TMessageLog log(mrNo);
    Choose(window.ItemMenu, window.ItemDelete);
    EXPECT_EQ(FileOf(*lib), untouched);
  }
  // The refusal left item 0 selected, so the command can be chosen again without another click.
  TMessageLog log(mrYes);
  Choose(window.ItemMenu, window.ItemDelete);
  const auto back = Reread(*lib);
  EXPECT_EQ(ItemNames(*back), std::vector<std::string>{"item 1"});
  // The second document has moved down from index 1 to index 0.
  EXPECT_TRUE(SlotHolds(*back, 0, DocumentRecordBytes(*second.doc)));
  // The QFileInfo is built here, after the delete, since one kept from before could still hold the
  // older size.
  EXPECT_EQ(QFileInfo(QString::fromStdString(lib->FilePath)).size(), back->DataEnd)
      << "the file ends where the last slot does";
}

TEST_F(TwoItemLibrary, ItemPropertiesStoreTheEditedNameAndAnUnchangedOkTouchesNothing)
{
  TAfxLibraryForm& window = Open(*lib);
  ClickTile(*lib->Items[1]);
  const std::vector<uint8_t> untouched = FileOf(*lib);
  // Writing the same bytes again would pass the byte comparison, so the modification time is kept
  // as well.
  const QDateTime written = QFileInfo(QString::fromStdString(lib->FilePath)).lastModified();
  auto unchanged = WhenModalShows<TAfxLibraryItemProperties>(
      [](TAfxLibraryItemProperties& d) { QTest::mouseClick(d.OKBtn, Qt::LeftButton); });
  Choose(window.ItemMenu, window.ItemInfo);
  EXPECT_EQ(FileOf(*lib), untouched);
  EXPECT_EQ(QFileInfo(QString::fromStdString(lib->FilePath)).lastModified(), written)
      << "an OK that changes nothing does not write the file";

  auto renamed = WhenModalShows<TAfxLibraryItemProperties>([](TAfxLibraryItemProperties& d) {
    d.TitleEdit->selectAll();
    QTest::keyClicks(d.TitleEdit, "Capacitor");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  Choose(window.ItemMenu, window.ItemInfo);
  const auto back = Reread(*lib);
  EXPECT_EQ(ItemNames(*back), (std::vector<std::string>{"item 0", "Capacitor"}));
  EXPECT_TRUE(SlotHolds(*back, 1, DocumentRecordBytes(*second.doc))) << "only the index changed";
  // The tile in the open window takes the new name too: lib is the library in memory, not the copy
  // read back.
  EXPECT_EQ(lib->Items[1]->WindowTile->statusTip().toStdString(),
            "Click to select item 'Capacitor'. Drag the item onto a window to add it to the "
            "circuit.");
}

TEST_F(TwoItemLibrary, LibraryPropertiesStoreTheTitleAndCaptionTheWindow)
{
  TAfxLibraryForm& window = Open(*lib);
  EXPECT_EQ(window.windowTitle(), "Library 'Parts'");
  const std::vector<uint8_t> untouched = FileOf(*lib);
  auto unchanged = WhenModalShows<TAfxLibraryProperties>([](TAfxLibraryProperties& d) {
    // The dialog shows the name of the file with its extension, while the window's caption uses
    // the title.
    EXPECT_EQ(d.LblFileName->text(), "PARTS.LIB");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  // Only the key assignment is checked here; the command itself is chosen from the menu.
  EXPECT_EQ(window.LibraryEditTitle->shortcut(), QKeySequence("Ctrl+P"));
  Choose(window.LibraryMenu, window.LibraryEditTitle);
  EXPECT_EQ(FileOf(*lib), untouched) << "an OK that changes nothing does not write the file";

  auto retitled = WhenModalShows<TAfxLibraryProperties>([](TAfxLibraryProperties& d) {
    // The title is replaced, while the author is typed into a field that starts empty because
    // MakeLibrary sets none.
    d.TitleEdit->selectAll();
    QTest::keyClicks(d.TitleEdit, "Passives");
    QTest::keyClicks(d.AuthorEdit, "Workshop");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  Choose(window.LibraryMenu, window.LibraryEditTitle);
  const auto back = Reread(*lib);
  EXPECT_EQ(back->Title, "Passives");
  EXPECT_EQ(back->Author, "Workshop");
  EXPECT_EQ(ItemNames(*back), (std::vector<std::string>{"item 0", "item 1"}));
  // The window was not reopened: the caption of the one already showing follows the new title.
  EXPECT_EQ(window.windowTitle(), "Library 'Passives'");
}

} // namespace tsx
