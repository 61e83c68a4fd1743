// The pop-up of a right click on a library window's tile: what it offers, when, and that its
// commands act on the item clicked as the window's own menus do.
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/menu_options.h"
#include "library/dialogs/ui/library_add_file_dialog.h"
#include "library/parts_bin/parts_bin.h"
#include "library/ui/window_fixture.h"
#include "library/window/ui/library_item_popup.h"

#include <QComboBox>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace tsx {

namespace {

// Checks the pop-up that a right click on a library tile opens, from the entries it shows to what
// its commands leave in the library file. The fixture creates the pop-up and registers it in
// LibraryTileMenus, where a tile's right click finds it. That click also selects the tile's item,
// and the item commands act on the selection, so some tests set or clear the selection directly
// instead. Entries are chosen by object name, and TPadEditHook takes the place of the pad dialog.
struct LibraryItemPopup : LibraryWindowFixture
{
  TDocFixture first, second;
  TAfxLibrary* lib = nullptr;
  // Owned here, since the pop-up is created without a parent; LibraryTileMenus is given only the
  // pointer.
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
    // The pop-up goes first, before the base fixture resets the library manager.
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
    // Hidden actions are left out, but disabled ones are kept, because the user still sees those.
    for (QAction* a : popup->actions())
      if (a->isVisible())
        entries.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return entries;
  }

  // The lookup is exact, and the names are spelled both PopUp and Popup; a name that does not
  // match gives null.
  QAction* Item(const char* name) const { return popup->findChild<QAction*>(name); }
};

// Stands in for the pad dialog that the program's hook shows: it records the document it is
// given and edits it as the test says.
struct TPadEditHook : TCategoryTestHook
{
  void EditPadSettings(TAfxDocument* document) override
  {
    // A null document is recorded too, so a test can tell a call without a document from no call
    // at all.
    given.push_back(document);
    if (document && edit) edit(*document);
  }
  // Left empty, it stands for a dialog closed without a change.
  std::function<void(TAfxDocument&)> edit;
  std::vector<TAfxDocument*> given;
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

TEST_F(LibraryItemPopup, EachItemCarriesItsHelpTopicAndHint)
{
  const struct
  {
    const char* name;
    int help; // 0: none
    const char* hint;
  } items[] = {
      {"LibraryPopUpOpen", 1611, "Opens this item as a new file"},
      {"LibraryPopUpInsert", 1611, "Inserts this item onto the selected circuit"},
      {"LibraryPopUpInfo", 1612, "Edits the properties of this item"},
      {"LibraryPopupPad", 0, ""},
      {"LibraryPopupSymbols", 1608,
       "Edits the properties of all the symbols contained within this library"},
      {"LibraryPopupCopy", 1613, "Makes a copy of this library item"},
      {"LibraryPopupUpdate", 1611, "Updates this item with the selected circuit"},
      {"LibraryPopupDelete", 1611, "Deletes this item"},
  };
  for (const auto& item : items) {
    SCOPED_TRACE(item.name);
    QAction* action = Item(item.name);
    ASSERT_TRUE(action);
    // An unset property reads as an invalid QVariant, whose toInt gives 0, so the table's 0 also
    // covers an action without a topic.
    EXPECT_EQ(action->property("HelpContext").toInt(), item.help);
    EXPECT_EQ(action->statusTip().toStdString(), item.hint);
  }
}

TEST_F(LibraryItemPopup, InsertAndUpdateNeedAnOpenCircuitTheOthersDoNot)
{
  Open(*lib);
  // Going 1, 0, 1 shows that the state is worked out afresh for each right click: the two entries
  // must turn off and also come back on.
  for (const int documents : {1, 0, 1}) {
    SCOPED_TRACE(documents);
    // The handler installed by the base fixture reads this member when called, so the new count
    // holds for the next click.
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
  // The refused delete kept the selection, so no second right click is needed.
  TMessageLog log(mrYes);
  Choose(popup.get(), Item("LibraryPopupDelete"));
  const auto back = Reread(*lib);
  EXPECT_EQ(ItemNames(*back), std::vector<std::string>{"item 0"});
  EXPECT_TRUE(SlotHolds(*back, 0, DocumentRecordBytes(*first.doc)));
  EXPECT_EQ(lib->Window->Tiles().size(), 1u) << "the window shows what is left";
}

// The right click moves the selection: Copy copies the item clicked, not the one selected
// before it.
TEST_F(LibraryItemPopup, CopyCopiesTheRightClickedItemIntoTheLibraryChosen)
{
  TDocFixture kept;
  kept.Add({0, 0, 20, 20});
  TAfxLibrary* spares = MakeLibrary("SPARES", "Spares", {kept.doc});
  ASSERT_TRUE(spares);
  Open(*lib);
  ClickTile(*lib->Items[0]);
  RightClickTile(*lib->Items[1]);
  const std::vector<uint8_t> parts = FileOf(*lib);
  bool asked = false;
  auto where = WhenModalShows<TAfxLibraryAddFile>(
      [](TAfxLibraryAddFile& d) {
        EXPECT_EQ(d.windowTitle(), "Copy Library Item");
        ClickRadio(d.optLib);
        const int row = d.LibList->findText("Spares");
        // findText gives -1 when there is no such title, which must not be passed on as a row.
        ASSERT_GE(row, 0);
        ChooseRow(d.LibList, row);
        ClickRadio(d.optAtEnd);
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
      },
      &asked);
  Choose(popup.get(), Item("LibraryPopupCopy"));
  EXPECT_TRUE(asked);
  const auto back = Reread(*spares);
  // The copy keeps its name from the source library; item 0 here is the one Spares already had.
  EXPECT_EQ(ItemNames(*back), (std::vector<std::string>{"item 0", "item 1"}));
  EXPECT_TRUE(SlotHolds(*back, 0, DocumentRecordBytes(*kept.doc)));
  EXPECT_TRUE(SlotHolds(*back, 1, DocumentRecordBytes(*second.doc)))
      << "the copy holds the right-clicked item's circuit";
  EXPECT_EQ(FileOf(*lib), parts) << "the source library stays as it was";
}

// Pads hands the clicked item's document to the pad dialog and writes it back only when the
// dialog changed it.
TEST_F(LibraryItemPopup, PadsStoresTheClickedItemOnlyWhenItsPadsChanged)
{
  // Creating the hook is enough to receive the call, but it has to exist before Pads is chosen.
  TPadEditHook pads;
  Open(*lib);
  ClickTile(*lib->Items[0]);
  RightClickTile(*lib->Items[1]);
  const std::vector<uint8_t> untouched = FileOf(*lib);
  Choose(popup.get(), Item("LibraryPopupPad"));
  ASSERT_EQ(pads.given.size(), 1u);
  ASSERT_TRUE(pads.given[0]);
  EXPECT_EQ(pads.given[0], PreviewDocument()) << "the clicked item's document as read";
  EXPECT_EQ(pads.given[0]->FirstPage()->Objects.size(), 1u) << "the second item's one object";
  EXPECT_EQ(FileOf(*lib), untouched) << "a dialog that changed nothing stores nothing";

  std::vector<uint8_t> edited;
  // Set only for the second run; the first ran with edit empty. The new square, y from 60 to 90,
  // lies clear of the item's own, which ends at 50.
  pads.edit = [&](TAfxDocument& d) {
    auto o = std::make_unique<TAfxDocumentObj>();
    o->CreateRect({0, 60, 30, 90});
    d.AddObjectToPage(d.FirstPage(), std::move(o));
    d.SetModified();
    // Taken inside the hook, while the document is at hand in its edited state; the slot in the
    // file is compared with it below.
    edited = DocumentRecordBytes(d);
  };
  Choose(popup.get(), Item("LibraryPopupPad"));
  ASSERT_EQ(pads.given.size(), 2u);
  const auto back = Reread(*lib);
  EXPECT_EQ(ItemNames(*back), (std::vector<std::string>{"item 0", "item 1"}));
  EXPECT_TRUE(SlotHolds(*back, 0, DocumentRecordBytes(*first.doc)));
  EXPECT_TRUE(SlotHolds(*back, 1, edited)) << "the edited document replaces the item";
  EXPECT_EQ(SelectedLibraryItem(), lib->Items[1].get()) << "the item stays selected";
}

// An item chosen on the parts bin's preview image may belong to a library without a window.
TEST_F(LibraryItemPopup, AnItemOfALibraryWithoutAWindowIsActedOnToo)
{
  // MakeLibrary loads the library without opening a window, which is the condition this test
  // needs.
  ASSERT_EQ(lib->Window, nullptr);
  SelectLibraryItem(lib->Items[0].get(), true);
  TMessageLog log(mrYes);
  Choose(popup.get(), Item("LibraryPopupDelete"));
  EXPECT_EQ(ItemNames(*Reread(*lib)), std::vector<std::string>{"item 1"});
  // The command did create a window object for the library, but left it hidden.
  ASSERT_TRUE(lib->Window);
  EXPECT_FALSE(lib->Window->isVisible()) << "no window shows for it";
}

TEST_F(LibraryItemPopup, WithNothingSelectedItsCommandsDoNothing)
{
  TPadEditHook pads;
  Open(*lib);
  // Choose opens the pop-up without a tile, so the commands can still be run with no item to act
  // on.
  ClearLibraryItemSelection();
  const std::vector<uint8_t> untouched = FileOf(*lib);
  TMessageLog log(mrYes);
  for (const char* name :
       {"LibraryPopupDelete", "LibraryPopupCopy", "LibraryPopUpInfo", "LibraryPopupPad"}) {
    SCOPED_TRACE(name);
    Choose(popup.get(), Item(name));
  }
  EXPECT_TRUE(log.shown.empty());
  EXPECT_TRUE(pads.given.empty()) << "no pad dialog without an item";
  EXPECT_EQ(FileOf(*lib), untouched);
}

// A pop-up the user made unavailable does not open on a right click; the click still selects.
TEST_F(LibraryItemPopup, ARightClickOpensNothingWhileThePopupIsUnavailable)
{
  // The destructor clears the menu records when the test ends, even if a fatal failure returns
  // early, so later tests do not meet them. It runs before TearDown destroys the pop-up.
  struct TRecordsCleared
  {
    ~TRecordsCleared() { ClearMenuDetails(); }
  } cleared;
  TAfxOptionsMenuDetails* record = TAfxOptionsMenuDetails::CreateForPopup(
      popup.get(), "Library", "LibItemPopup", false, true, 11);
  // The flag reaches the pop-up through ApplyAll, so each change of it is followed by that call.
  record->MenuAvailable = false;
  TAfxOptionsMenuDetails::ApplyAll();
  Open(*lib);
  RightClickTile(*lib->Items[1]);
  EXPECT_EQ(SelectedLibraryItem(), lib->Items[1].get());
  EXPECT_FALSE(popup->isVisible());
  record->MenuAvailable = true;
  TAfxOptionsMenuDetails::ApplyAll();
  RightClickTile(*lib->Items[0]);
  EXPECT_TRUE(popup->isVisible()) << "available again";
  popup->hide();
}

} // namespace tsx
