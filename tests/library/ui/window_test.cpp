// The library window itself: where it opens, its menus as they open, the reports of its item
// commands, and what becomes of it when its library goes.
#include "framework/app/form_placement.h"
#include "library/ui/window_fixture.h"

#include <QFileInfo>
#include <QMenuBar>
#include <QScrollArea>

namespace tsx {

namespace {

// The tests build libraries on disk through the fixture, open their windows, and compare the
// widgets, the captured messages and the library files with what is expected. Windows and tests
// meet in shared state: LibraryState() holds the libraries and the one selected item, and
// documentWindows gives the number of open circuits. Tests set these first and then call a popup
// or click handler, or trigger a menu action. TMessageLog has to exist before the command runs,
// since it collects the messages and supplies the answer. A closed window is destroyed only once
// its deferred delete event is sent.
struct LibraryWindow : LibraryWindowFixture
{
  TDocFixture part;
  void SetUp() override
  {
    LibraryWindowFixture::SetUp();
    part.Add({0, 0, 100, 100});
  }
};

// The main form as the shell names it to the framework.
struct TMainFormStandIn
{
  QWidget main;
  // The handlers in force before this object. The destructor puts them back, because the handler
  // set here captures `this` and would dangle after it.
  TFormGeometryHandlers previous;
  TMainFormStandIn()
  {
    // The top is 40 and the right edge 50 + 900 = 950; the cascade test measures from these two.
    main.setGeometry(50, 40, 900, 600);
    TFormGeometryHandlers h;
    h.MainForm = [this] { return &main; };
    previous = SetFormGeometryHandlers(h);
  }
  ~TMainFormStandIn() { SetFormGeometryHandlers(previous); }
};

} // namespace

TEST_F(LibraryWindow, OpensWithTheLibrarysTitleTilesAndMenus)
{
  TAfxLibrary* lib = MakeLibrary("RES", "Resistors", {part.doc, part.doc, part.doc});
  TAfxLibraryForm& window = Open(*lib);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), "Library 'Resistors'");
  EXPECT_EQ(window.centralWidget()->size(), QSize(LibraryWindowWidth, LibraryWindowHeight));
  ASSERT_EQ(window.Tiles().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(window.Tiles()[size_t(i)]->Item, lib->Items[size_t(i)].get());
    // Tiles lie one below the other without a gap, in item order: the third starts at 2 *
    // LibraryTileHeight.
    EXPECT_EQ(window.Tiles()[size_t(i)]->geometry(),
              QRect(0, i * LibraryTileHeight, LibraryTileWidth, LibraryTileHeight));
  }
  EXPECT_EQ(window.LibraryScrollBox->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(window.LibraryScrollBox->geometry(),
            QRect(-1, -1, LibraryWindowWidth + 2, LibraryWindowHeight + 2))
      << "the scroll box's border lies outside the client area";
  QStringList menus;
  for (QAction* a : window.menuBar()->actions())
    menus << a->text();
  EXPECT_EQ(menus, QStringList({"&Library", "&Item"}));
  QStringList libraryItems, itemItems;
  // Only visible entries are collected here, whereas the item menu below is listed whole, so a
  // hidden entry there would show up in the comparison.
  for (QAction* a : window.LibraryMenu->actions())
    if (a->isVisible()) libraryItems << (a->isSeparator() ? "-" : a->text());
  for (QAction* a : window.ItemMenu->actions())
    itemItems << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(libraryItems, QStringList({"&Export...", "&Delete", "-", "&Properties...",
                                       "&Symbols...", "-", "&Close"}))
      << "the Tools submenu and the bar before Close stay hidden";
  EXPECT_EQ(itemItems, QStringList({"&Open", "&Insert", "-", "&Properties...", "&Pad&s...", "-",
                                    "&Add...", "&Copy...", "&Update...", "&Delete"}));
  EXPECT_FALSE(window.LibraryTools->menuAction()->isEnabled());
}

TEST_F(LibraryWindow, FiveWindowsCascadeDownFourStepsThenStartAgain)
{
  TMainFormStandIn geometry;
  // The cascade step outlives the windows, so it is reset for the first window to land on step 0
  // whatever ran before.
  LibraryWindowCascade() = 0;
  // Offsets from the main form's top, 24 apart. With that top at 40 the windows open at 140, 164,
  // 188 and 212, then at 140 again.
  const int tops[] = {100, 124, 148, 172, 100};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    TAfxLibrary* lib = MakeLibrary("L" + std::to_string(i), "Library " + std::to_string(i));
    TAfxLibraryForm& window = Open(*lib);
    const QRect r = window.geometry();
    EXPECT_EQ(r.top(), geometry.main.geometry().top() + tops[i]);
    // QRect::right() is left + width - 1, hence the + 1. The edge is 950 - 120 = 830 at every
    // step, so the cascade moves down but not sideways.
    EXPECT_EQ(r.left() + r.width(), geometry.main.geometry().right() + 1 - 120);
  }
  // A window shown again keeps where it is.
  TAfxLibrary& first = *LibraryState().AllLibraries.front();
  // No cascade step gives a top of 20, so a window placed afresh on showing would be noticed.
  first.Window->move(10, 20);
  first.Window->hide();
  Open(first);
  EXPECT_EQ(first.Window->pos(), QPoint(10, 20));
}

TEST_F(LibraryWindow, ItemMenuFollowsTheSelectionAndTheOpenCircuits)
{
  TAfxLibrary* a = MakeLibrary("A", "A", {part.doc});
  TAfxLibrary* b = MakeLibrary("B", "B", {part.doc});
  TAfxLibraryForm& window = Open(*a);
  Open(*b);
  // Insert and Update need both an item of this window's library and an open circuit, Add needs
  // only the circuit, and the `own` commands need only the item. An item selected in another
  // library counts as no selection.
  const struct
  {
    const char* name;
    TAfxLibraryItem* selected;
    int documents;
    bool insert, own, add, update;
  } cases[] = {
      {"nothing selected", nullptr, 1, false, false, true, false},
      {"own item, a circuit open", a->Items[0].get(), 1, true, true, true, true},
      {"own item, no circuit", a->Items[0].get(), 0, false, true, false, false},
      {"another library's item", b->Items[0].get(), 1, false, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LibraryState().SelectedItem = c.selected;
    documentWindows = c.documents;
    // Opening the menu is what recomputes the enabled states, so the selection and the circuit
    // count must be set before this call.
    window.ItemMenuPopup();
    // ItemCopy is the action for inserting into a circuit; copying an item within the library is
    // ItemClone, which follows the `own` column.
    EXPECT_EQ(window.ItemCopy->isEnabled(), c.insert);
    for (QAction* own :
         {window.ItemOpen, window.ItemInfo, window.ItemPad, window.ItemClone, window.ItemDelete})
      EXPECT_EQ(own->isEnabled(), c.own) << own->objectName().toStdString();
    EXPECT_EQ(window.ItemAdd->isEnabled(), c.add);
    EXPECT_EQ(window.ItemUpdate->isEnabled(), c.update);
  }
  LibraryState().SelectedItem = nullptr;
  TAfxLibrary* empty = MakeLibrary("E", "Empty");
  TAfxLibraryForm& emptyWindow = Open(*empty);
  emptyWindow.LibraryMenuPopup();
  EXPECT_FALSE(emptyWindow.LibraryUpdatePrices->isEnabled()) << "no items, no symbols to edit";
  window.LibraryMenuPopup();
  EXPECT_TRUE(window.LibraryUpdatePrices->isEnabled());
}

TEST_F(LibraryWindow, ItemCommandsReportWhatTheyLack)
{
  TAfxLibrary* a = MakeLibrary("A", "A", {part.doc});
  TAfxLibrary* b = MakeLibrary("B", "B", {part.doc});
  TAfxLibraryForm& window = Open(*b);
  // Both files are read before any command runs, so a refused command that still wrote to either
  // library shows in the case that did it.
  const std::vector<uint8_t> untouchedA = FileOf(*a), untouched = FileOf(*b);
  const std::string noItem = "No library item is selected";
  const std::string noCircuit = "No circuit is available to be added";
  const struct
  {
    const char* name;
    TAfxLibraryItem* selected;
    int documents;
    // Handlers are called directly through this pointer, so the disabled state of a menu entry
    // does not keep them from running and each must check for itself.
    void (TAfxLibraryForm::*command)();
    std::string message;
  } cases[] = {
      {"Delete with A's item selected", a->Items[0].get(), 1, &TAfxLibraryForm::ItemDeleteClick,
       noItem},
      {"Copy with A's item selected", a->Items[0].get(), 1, &TAfxLibraryForm::ItemCloneClick,
       noItem},
      {"Update with A's item selected", a->Items[0].get(), 1, &TAfxLibraryForm::ItemUpdateClick,
       noItem},
      {"Properties with nothing selected", nullptr, 1, &TAfxLibraryForm::ItemInfoClick, noItem},
      {"Open with nothing selected", nullptr, 1, &TAfxLibraryForm::ItemOpenClick, noItem},
      {"Insert with nothing selected", nullptr, 1, &TAfxLibraryForm::ItemCopyClick, noItem},
      {"Update with no circuit open", b->Items[0].get(), 0, &TAfxLibraryForm::ItemUpdateClick,
       noCircuit},
      {"Add with no circuit open", nullptr, 0, &TAfxLibraryForm::ItemAddClick, noCircuit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LibraryState().SelectedItem = c.selected;
    documentWindows = c.documents;
    // Answering Yes means that a confirmation wrongly asked would be accepted, and would appear as
    // a text other than the expected one.
    TMessageLog log(mrYes);
    (window.*c.command)();
    // An ASSERT, because the next lines index shown[0], which needs at least one message.
    ASSERT_EQ(log.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(log.shown[0].kind, mkError);
    EXPECT_EQ(log.shown[0].buttons, mbCancel);
    EXPECT_EQ(FileOf(*a), untouchedA);
    EXPECT_EQ(FileOf(*b), untouched);
  }
}

TEST_F(LibraryWindow, ClickingATileSelectsItsItemAndTheBackgroundClearsIt)
{
  TAfxLibrary* lib = MakeLibrary("A", "A", {part.doc, part.doc});
  TAfxLibraryForm& window = Open(*lib);
  // The second tile is clicked, so that simply selecting the first item would not pass.
  ClickTile(*lib->Items[1]);
  EXPECT_EQ(LibraryState().SelectedItem, lib->Items[1].get());
  // Below the last tile.
  QTest::mouseClick(window.LibraryScrollBox->viewport(), Qt::LeftButton, {}, {50, 200});
  EXPECT_EQ(LibraryState().SelectedItem, nullptr);
}

TEST_F(LibraryWindow, DeletingTheLibraryFromItsWindowClosesTheWindow)
{
  TAfxLibrary* lib = MakeLibrary("GONE", "Gone", {part.doc});
  // Copied now, because the library object is gone once the deletion is confirmed.
  const std::string path = lib->FilePath;
  // A QPointer turns null when its widget is destroyed, which lets the end of the test tell a
  // closed window from a freed one.
  QPointer<TAfxLibraryForm> window = &Open(*lib);
  {
    // The first round answers No and must leave the window attached to its library. The scope ends
    // this log before the second one, which answers Yes, begins.
    TMessageLog log(mrNo);
    Choose(window->LibraryMenu, window->LibraryDelete);
    EXPECT_EQ(log.Texts(),
              std::vector<std::string>{"Are you sure you wish to delete library 'Gone'?"});
    EXPECT_EQ(window->Library, lib);
  }
  TMessageLog log(mrYes);
  Choose(window->LibraryMenu, window->LibraryDelete);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
  EXPECT_TRUE(LibraryState().AllLibraries.empty());
  ASSERT_TRUE(window) << "freed only at the next turn of the event loop";
  EXPECT_EQ(window->Library, nullptr) << "the window no longer refers to its library";
  EXPECT_FALSE(window->isVisible());
  // No event loop runs here, so the pending deletion has to be sent by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window) << "a closed window frees itself";
}

TEST_F(LibraryWindow, ClosingTheWindowLetsGoOfTheLibraryAndReopeningMakesANewOne)
{
  TAfxLibrary* lib = MakeLibrary("A", "A", {part.doc});
  QPointer<TAfxLibraryForm> window = &Open(*lib);
  Choose(window->LibraryMenu, window->LibraryClose);
  // The library lets go on closing, before the window is destroyed, so it holds no pointer to a
  // window that is about to go.
  EXPECT_EQ(lib->Window, nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window);
  EXPECT_FALSE(lib->Items[0]->WindowTile) << "its tiles let go of the items";
  TAfxLibraryForm& again = Open(*lib);
  EXPECT_TRUE(again.isVisible());
  EXPECT_EQ(again.Tiles().size(), 1u);
}

TEST_F(LibraryWindow, InfoGivesTheItemCountAndTheFilesRealSize)
{
  TAfxLibrary* lib = MakeLibrary("A", "A", {part.doc, part.doc});
  TAfxLibraryForm& window = Open(*lib);
  TMessageLog log(mrOk);
  window.LibraryToolsInfo->trigger();
  const qint64 size = QFileInfo(QString::fromStdString(lib->FilePath)).size();
  // Makes sure the size compared below is that of a file with items in it, not of an empty or
  // missing one.
  ASSERT_GT(size, EmptyLibraryFileSize);
  EXPECT_EQ(log.Texts(),
            std::vector<std::string>{"Items = 2, Size = " + std::to_string(size) + " bytes"});
  EXPECT_EQ(log.shown[0].kind, mkInformation);
}

} // namespace tsx
