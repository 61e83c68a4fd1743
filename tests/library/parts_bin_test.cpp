/*
 * Drives the parts bin through its library, selection, cache and refresh calls, and checks what a
 * recording display and the shared state hold afterwards. A test installs small libraries through
 * the fixture, sets the current category or library, and the parts bin then pushes the combo
 * titles, tile names and preview into the recorder. The cache tests ask for documents and
 * thumbnails directly and watch which items still hold theirs. Library, cache and parts bin state
 * is global, so the base fixture resets it around each test, and loops over cases clear the
 * current library themselves.
 */
#include "library/parts_bin_fixture.h"

#include "framework/app/afx_hook.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/parts_bin_refresh.h"
#include "framework/view/document_view.h"

#include <gtest/gtest.h>

#include <QImage>

namespace tsx {

namespace {

// Writes down what the parts bin asks its widgets to show.
class TRecordingDisplay : public TPartsBinDisplay
{
public:
  // These point into the fixture's members, because the recorder itself is handed over to the
  // parts bin. The targets must outlive it: the base TearDown takes the display out while the
  // fixture still exists.
  std::vector<std::string>* combo;
  std::vector<std::string>* tiles;
  bool* previewShown;
  TRecordingDisplay(std::vector<std::string>* c, std::vector<std::string>* t, bool* p)
      : combo(c), tiles(t), previewShown(p)
  {
  }
  void ShowLibraryCombo(const std::vector<TAfxLibrary*>& libraries, bool) override
  {
    combo->clear();
    for (TAfxLibrary* l : libraries)
      combo->push_back(l->Title);
    // The placeholder is recorded as an ordinary entry, so a category with no libraries is
    // expected as one line, not as an empty combo.
    if (libraries.empty()) combo->push_back("(None Available)");
  }
  void BuildTiles(TAfxLibrary* library) override
  {
    // Cleared before the null check, so a null library leaves no tiles from the library shown
    // before.
    tiles->clear();
    if (library)
      for (const auto& item : library->Items)
        tiles->push_back(item->Name);
  }
  // A null image means that no preview is shown; the picture itself is not recorded.
  void ShowPreview(const QImage* image, TColor) override { *previewShown = image != nullptr; }
};

// Answers the display style the test sets for the active view.
class TStyleHook : public TAfxHook
{
public:
  int16_t style = 0;
  int16_t GetViewDisplayStyle(TAfxDocumentView*) override { return style; }
};

class PartsBinTest : public PartsBinFixture
{
protected:
  void SetUp() override
  {
    PartsBinFixture::SetUp();
    // Comes after the base SetUp, which resets the parts bin and installs its services.
    InstallPartsBinDisplay(std::make_unique<TRecordingDisplay>(&combo, &tiles, &previewShown));
  }
  std::vector<std::string> combo, tiles;
  bool previewShown = false;
};

} // namespace

TEST_F(PartsBinTest, TheComboListsTheLibrariesOfTheCurrentCategoryAndTheFirstBecomesCurrent)
{
  AddLibrary("RES.LIB", "Resistors", 2, Items("R", 3));
  AddLibrary("CAP.LIB", "Capacitors", 2, Items("C", 2));
  AddLibrary("PADS.LIB", "Pads", 1, Items("P", 4));
  const struct
  {
    const char* name;
    int16_t category;
    std::vector<std::string> combo, tiles;
    const char* selected;
  } cases[] = {
      {"every listed library, by title",
       AllCategories,
       {"Capacitors", "Pads", "Resistors"},
       {"C1", "C2"},
       "C1"},
      {"PCB Layout", 1, {"Pads"}, {"P1", "P2", "P3", "P4"}, "P1"},
      {"Circuit Diagram", 2, {"Capacitors", "Resistors"}, {"C1", "C2"}, "C1"},
      {"a category without libraries", 4, {"(None Available)"}, {}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearLibraryItemSelection();
    // With no current library, the fill has to choose one. In category 2 that is Capacitors, first
    // by title although Resistors was added before it, so the tiles are C1 and C2.
    LibraryState().CurrentLibrary = nullptr;
    LibraryState().CurrentCategory = c.category;
    FillLibraryCombo();
    EXPECT_EQ(combo, c.combo);
    EXPECT_EQ(tiles, c.tiles);
    TAfxLibraryItem* selected = SelectedLibraryItem();
    EXPECT_EQ(selected ? selected->Name : "", c.selected ? c.selected : "");
    EXPECT_EQ(PreviewDocument() != nullptr, c.selected != nullptr) << "the selection is read";
    EXPECT_EQ(previewShown, c.selected != nullptr);
  }
}

TEST_F(PartsBinTest, ALibraryWithoutItemsShowsNoTilesNoSelectionAndNoPreview)
{
  TAfxLibrary& empty = AddLibrary("EMPTY.LIB", "Empty", 1, {});
  SetCurrentLibrary(&empty, true);
  EXPECT_TRUE(tiles.empty());
  EXPECT_EQ(SelectedLibraryItem(), nullptr);
  EXPECT_EQ(PreviewDocument(), nullptr);
  EXPECT_FALSE(previewShown);
}

TEST_F(PartsBinTest, SwitchingCategoryKeepsTheLibraryOrFindsTheItemAgain)
{
  // "Mixed" is listed in category 2 only, "Mixed" again (another file) in 1: the title leads.
  TAfxLibrary& circuit =
      AddLibrary("MIXED2.LIB", "Mixed", 2,
                 {{"R1", "metal film", {{0, 0, 10, 10}}}, {"R2", "carbon", {{0, 0, 10, 10}}}});
  TAfxLibrary& layout = AddLibrary("MIXED1.LIB", "Mixed", 1,
                                   {{"R2", "wire wound", {{0, 0, 10, 10}}},
                                    {"R2", "carbon", {{0, 0, 10, 10}}},
                                    {"R1", "other", {{0, 0, 10, 10}}}});
  // Alpha sorts before Mixed in category 1, so ending on Mixed shows that the title was followed
  // and the first library was not simply taken.
  AddLibrary("ALPHA.LIB", "Alpha", 1, Items("A", 1));
  const struct
  {
    const char* name;
    int16_t from, to;
    TAfxLibrary* start;
    int selectedIndex;
    TAfxLibrary* expectedLibrary;
    int expectedIndex;
  } cases[] = {
      {"the same name and description", 2, 1, &circuit, 1, &layout, 1},
      {"the same name alone", 2, 1, &circuit, 0, &layout, 2},
      {"the library is listed in both", 2, AllCategories, &circuit, 1, &circuit, 1},
  };
  // Starting on "R2", "carbon" (index 1), the switch must pass over the "wire wound" R2 at 0 and
  // land on 1. Starting on R1, "metal film", no description matches, so the name alone leads to
  // index 2.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LibraryState().CurrentCategory = c.from;
    LibraryState().CurrentLibrary = nullptr;
    FillLibraryCombo();
    SetCurrentLibrary(c.start, true);
    SelectLibraryItem(c.start->ItemAt(c.selectedIndex), false);
    SelectPartsBinCategory(c.to, false);
    EXPECT_EQ(LibraryState().CurrentLibrary, c.expectedLibrary);
    ASSERT_NE(SelectedLibraryItem(), nullptr);
    // Compared by index because two items of the second library are both named R2.
    EXPECT_EQ(c.expectedLibrary->IndexOf(SelectedLibraryItem()), c.expectedIndex);
  }
}

TEST_F(PartsBinTest, AnUnreadableItemSaysSoAndHasNoPreview)
{
  TAfxLibrary& lib = AddLibrary("RES.LIB", "Resistors", 1, Items("R", 2));
  lib.Items[1]->Offset = 1; // inside the header: not a document record
  TMessageRecorder messages;
  SelectLibraryItem(lib.Items[1].get(), true);
  EXPECT_EQ(messages.messages, std::vector<std::string>{"Error reading library item"});
  EXPECT_EQ(PreviewDocument(), nullptr);
  EXPECT_EQ(GetItemThumbnail(*lib.Items[1]), nullptr) << "its tile shows text only";
}

TEST_F(PartsBinTest, TheCachesKeepTheMostRecentlyUsedEntries)
{
  TAfxLibrary& lib = AddLibrary("BIG.LIB", "Big", 1, Items("I", 40));
  for (int i = 0; i < 10; ++i)
    ASSERT_NE(GetItemDocument(*lib.Items[size_t(i)]), nullptr);
  // Ten reads leave items 2 to 9, which makes the limit eight documents.
  EXPECT_EQ(CachedDocumentCount(), MaxCachedDocuments);
  // 0 and 1 went first; using 2 again keeps it when 10 comes in, and 3 goes instead.
  EXPECT_FALSE(lib.Items[0]->Document);
  EXPECT_FALSE(lib.Items[1]->Document);
  GetItemDocument(*lib.Items[2]);
  GetItemDocument(*lib.Items[10]);
  EXPECT_TRUE(lib.Items[2]->Document);
  EXPECT_FALSE(lib.Items[3]->Document);

  // Thumbnails are made in index order, so the oldest go first: of 40, items 0 to 7 are dropped
  // and 32 stay.
  for (int i = 0; i < 40; ++i)
    ASSERT_NE(GetItemThumbnail(*lib.Items[size_t(i)]), nullptr);
  EXPECT_EQ(CachedThumbnailCount(), MaxCachedThumbnails);
  EXPECT_FALSE(lib.Items[7]->Thumbnail);
  EXPECT_TRUE(lib.Items[8]->Thumbnail);
  // Borrowed from the item, so it is used only before the flush below.
  const QImage* thumb = lib.Items[39]->Thumbnail.get();
  // The page image counts the last pixel of the fitted span, so it may be one pixel over.
  EXPECT_LE(thumb->width(), ThumbnailWidthLimit + 1);
  EXPECT_LE(thumb->height(), ThumbnailHeightLimit + 1);

  FlushLibraryCaches();
  EXPECT_EQ(CachedDocumentCount(), 0);
  EXPECT_EQ(CachedThumbnailCount(), 0);
  EXPECT_EQ(ItemCacheState().DocumentCounter, 0);
}

TEST_F(PartsBinTest, AFreedLibraryLeavesNoCacheEntryBehind)
{
  // Eight items are enough to fill the document cache, so reading one more would have to evict an
  // entry if the old ones were still there.
  TAfxLibrary& lib = AddLibrary("A.LIB", "A", 1, Items("A", 8));
  AddLibrary("B.LIB", "B", 1, Items("B", 1));
  for (const auto& item : lib.Items)
    GetItemDocument(*item);
  // Erasing the owning pointer frees the first library with its items; the reference to it must
  // not be used from here on. The count of 1 below shows that its eight entries left with it.
  LibraryState().AllLibraries.erase(LibraryState().AllLibraries.begin());
  TAfxLibraryItem& b = *LibraryState().AllLibraries.front()->Items.front();
  EXPECT_NE(GetItemDocument(b), nullptr) << "a full cache of freed items must not be evicted";
  EXPECT_EQ(CachedDocumentCount(), 1);
}

TEST_F(PartsBinTest, NoThumbnailWhilePausedOrForAnEmptyPage)
{
  TAfxLibrary& lib = AddLibrary("A.LIB", "A", 1, {{"empty", "", {}}, {"box", "", {{0, 0, 9, 9}}}});
  EXPECT_EQ(GetItemThumbnail(*lib.Items[0]), nullptr);
  ItemCacheState().ThumbnailsPaused = [] { return true; };
  EXPECT_EQ(GetItemThumbnail(*lib.Items[1]), nullptr);
  // An empty callback means not paused. The same item now gets its thumbnail, so the earlier
  // refusal was not remembered.
  ItemCacheState().ThumbnailsPaused = nullptr;
  EXPECT_NE(GetItemThumbnail(*lib.Items[1]), nullptr);
}

TEST_F(PartsBinTest, ADisplayStyleChangeFlushesTheThumbnailsOnce)
{
  TAfxLibrary& lib = AddLibrary("A.LIB", "A", 1, Items("A", 3));
  TStyleHook hook;
  TMainWindowHandlers windows;
  windows.DocumentWindowCount = [] { return 1; };
  // The handlers are shared by the whole program, so the old ones are kept and put back at the
  // end. The checks between are all EXPECT, which lets a failed one still reach that line.
  const TMainWindowHandlers previous = SetMainWindowHandlers(windows);
  TDocFixture f;
  TAfxDocumentView* view = new TAfxDocumentView;
  f.doc->AttachView(view);
  view->SetPage(f.doc->FirstPage());
  view->Activate();
  // Records style 0 before a thumbnail is made; otherwise the first refresh could take it for a
  // change and flush.
  UpdatePartsBinDisplayStyle(); // the first style seen
  GetItemThumbnail(*lib.Items[0]);
  RefreshPartsBin();
  EXPECT_EQ(CachedThumbnailCount(), 1) << "the same style keeps the thumbnails";
  hook.style = 4;
  RefreshPartsBin();
  EXPECT_EQ(CachedThumbnailCount(), 0);
  EXPECT_TRUE(PartsBinState().ThumbnailsStale);
  // A new thumbnail under style 4 must survive the next refresh, which shows that one change
  // flushes once.
  GetItemThumbnail(*lib.Items[0]);
  RefreshPartsBin();
  EXPECT_EQ(CachedThumbnailCount(), 1);
  RelayoutPartsBinViews();
  EXPECT_FALSE(PartsBinState().ThumbnailsStale);
  SetMainWindowHandlers(previous);
}

TEST_F(PartsBinTest, RefreshWaitsWhileSuspendedAndComesBackAtIdle)
{
  TAfxLibrary& lib = AddLibrary("A.LIB", "A", 1, Items("A", 2));
  SetCurrentLibrary(&lib, true);
  ASSERT_NE(PreviewDocument(), nullptr);
  SuspendPartsBinRefresh();
  // While refresh is suspended, clearing the selection must not reach the display with a null
  // image, so the recorded flag stays true.
  ClearLibraryItemSelection();
  EXPECT_FALSE(PartsBinState().RefreshEnabled);
  EXPECT_TRUE(previewShown) << "the preview stays while a document is being loaded";
  ResumePartsBinRefresh();
  EXPECT_TRUE(PartsBinState().RefreshEnabled);
}

} // namespace tsx
