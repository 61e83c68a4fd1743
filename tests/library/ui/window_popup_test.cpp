// The pop-up of a right click on a library window's tile: what it offers, when, and that its
// commands act on the item clicked as the window's own menus do.
#include "library/parts_bin/parts_bin.h"
#include "library/ui/window_fixture.h"
#include "library/window/ui/library_item_popup.h"

#include <memory>

namespace tsx {

namespace {

struct LibraryItemPopup : LibraryWindowFixture
{
  TDocFixture first, second;
  TAfxLibrary* lib = nullptr;
  std::unique_ptr<QMenu> popup;
  void SetUp() override
  {
    LibraryWindowFixture::SetUp();
    first.Add({0, 0, 100, 100});
    second.Add({0, 0, 50, 50});
    lib = MakeLibrary("PARTS", "Parts", {first.doc, second.doc});
    ASSERT_TRUE(lib);
    // Handed over as the main window hands it over when it first shows.
    popup.reset(CreateLibraryItemPopup(nullptr));
    LibraryTileMenus().libraryWindow = popup.get();
  }
  void TearDown() override
  {
    popup.reset();
    LibraryWindowFixture::TearDown();
  }

  static void RightClickTile(TAfxLibraryItem& item)
  {
    ASSERT_TRUE(item.WindowTile) << "the item has a tile in its window";
    QTest::mouseClick(item.WindowTile, Qt::RightButton, {}, {100, 10});
  }

  // The entries as the user sees them: captions, "-" for a separator.
  std::vector<std::string> Entries() const
  {
    std::vector<std::string> entries;
    for (QAction* a : popup->actions())
      entries.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return entries;
  }

  QAction* Item(const char* name) const { return popup->findChild<QAction*>(name); }
};

} // namespace

TEST_F(LibraryItemPopup, RightClickOnATileSelectsItsItemAndShowsTheItemCommands)
{
  Open(*lib);
  RightClickTile(*lib->Items[1]);
  EXPECT_EQ(SelectedLibraryItem(), lib->Items[1].get());
  EXPECT_TRUE(popup->isVisible()) << "the pop-up shows at the pointer";
  EXPECT_EQ(Entries(),
            (std::vector<std::string>{"&Open", "&Insert", "-", "&Properties...", "P&ads...",
                                      "&Symbols...", "-", "&Copy...", "&Update...", "&Delete"}));
  popup->hide();
}

TEST_F(LibraryItemPopup, InsertAndUpdateNeedAnOpenCircuitTheOthersDoNot)
{
  Open(*lib);
  for (const int documents : {1, 0, 1}) {
    SCOPED_TRACE(documents);
    documentWindows = documents;
    RightClickTile(*lib->Items[0]);
    ASSERT_TRUE(popup->isVisible());
    for (const char* name : {"LibraryPopUpInsert", "LibraryPopupUpdate"})
      EXPECT_EQ(Item(name)->isEnabled(), documents > 0) << name;
    for (const char* name : {"LibraryPopUpOpen", "LibraryPopUpInfo", "LibraryPopupPad",
                             "LibraryPopupSymbols", "LibraryPopupCopy", "LibraryPopupDelete"})
      EXPECT_TRUE(Item(name)->isEnabled()) << name;
    popup->hide();
  }
}

TEST_F(LibraryItemPopup, DeleteRemovesTheClickedItemAfterAYes)
{
  Open(*lib);
  RightClickTile(*lib->Items[1]);
  const std::vector<uint8_t> untouched = FileOf(*lib);
  {
    TMessageLog log(mrNo);
    Choose(popup.get(), Item("LibraryPopupDelete"));
    EXPECT_EQ(log.shown.size(), 1u) << "it asks first";
    EXPECT_EQ(FileOf(*lib), untouched);
  }
  TMessageLog log(mrYes);
  Choose(popup.get(), Item("LibraryPopupDelete"));
  const auto back = Reread(*lib);
  EXPECT_EQ(ItemNames(*back), std::vector<std::string>{"item 0"});
  EXPECT_TRUE(SlotHolds(*back, 0, DocumentRecordBytes(*first.doc)));
  EXPECT_EQ(lib->Window->Tiles().size(), 1u) << "the window shows what is left";
}

// An item chosen on the parts bin's preview image may belong to a library without a window.
TEST_F(LibraryItemPopup, AnItemOfALibraryWithoutAWindowIsActedOnToo)
{
  ASSERT_EQ(lib->Window, nullptr);
  SelectLibraryItem(lib->Items[0].get(), true);
  TMessageLog log(mrYes);
  Choose(popup.get(), Item("LibraryPopupDelete"));
  EXPECT_EQ(ItemNames(*Reread(*lib)), std::vector<std::string>{"item 1"});
  ASSERT_TRUE(lib->Window);
  EXPECT_FALSE(lib->Window->isVisible()) << "no window shows for it";
}

TEST_F(LibraryItemPopup, WithNothingSelectedItsCommandsDoNothing)
{
  Open(*lib);
  ClearLibraryItemSelection();
  const std::vector<uint8_t> untouched = FileOf(*lib);
  TMessageLog log(mrYes);
  for (const char* name : {"LibraryPopupDelete", "LibraryPopupCopy", "LibraryPopUpInfo"}) {
    SCOPED_TRACE(name);
    Choose(popup.get(), Item(name));
  }
  EXPECT_TRUE(log.shown.empty());
  EXPECT_EQ(FileOf(*lib), untouched);
}

} // namespace tsx
