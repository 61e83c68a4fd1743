/*
 * Checks how an item gets from the parts bin onto a document page, by dragging or by the insert
 * command, and which conditions prevent it. A press on a tile starts the drag, and the fixture's
 * runner replays it at once as enter, move and drop events along dropPath, so the path must be set
 * before the press. The tests then read the page, the undo buffer, the drag state and the
 * clipboard, which must come out as the user left it.
 */
#include "library/ui/parts_bin_ui_fixture.h"

#include "framework/app/clipboard_objects.h"
#include "framework/app/command_busy.h"
#include "framework/document/undo_buffer.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

namespace tsx {

class PartsBinDrag : public PartsBinUiFixture
{
protected:
  void SetUp() override
  {
    PartsBinUiFixture::SetUp();
    // Item i (from 1) is a box 100 i wide and 50 high at the origin with a link object 100 below
    // it: together 100 i x 150, centre (50 i, 75).
    AddLibrary("PADS.LIB", "Pads", 1, Items("P", 3));
    // The combo is filled for the current category, so the category has to be set first.
    LibraryState().CurrentCategory = 1;
    FillLibraryCombo();
    OpenDocumentWindow();
    // The text and the paste offset are markers. An insertion that borrowed the clipboard without
    // restoring it would change them.
    QGuiApplication::clipboard()->setText("the user's own text");
    DocState().PasteOffset = UsersPasteOffset;
  }
  // Where the user's last Copy said the next Paste goes.
  static constexpr TPoint UsersPasteOffset{91, 91};
  // The user's clipboard, the system's and the program's, as the user left it.
  void ExpectClipboardUntouched()
  {
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "the user's own text");
    EXPECT_FALSE(AfxClipboard().HasClipboardObjects());
    EXPECT_EQ(DocState().PasteOffset, UsersPasteOffset);
  }
  // The pasted box and link object, in that order.
  std::pair<TAfxDocumentObj*, TTestLinkObj*> Placed()
  {
    // This expectation does not stop the helper, so the size is tested again before indexing. A
    // wrong count, or a second object that is no link, gives a null that the caller must check
    // for.
    EXPECT_EQ(Page().Objects.size(), 2u);
    if (Page().Objects.size() != 2) return {nullptr, nullptr};
    return {Page().Objects[0].get(), dynamic_cast<TTestLinkObj*>(Page().Objects[1].get())};
  }
};

TEST_F(PartsBinDrag, DraggingATileOntoAViewPlacesTheItemWithItsLinks)
{
  dropPath = {{50, 50}, {90, 70}, {120, 80}};
  PressTile(1);
  EXPECT_EQ(replayedSource, Tile(1)) << "the drag's source is the tile pressed";
  auto [box, link] = Placed();
  ASSERT_TRUE(box && link);
  // The item's centre lands on the last point the outline was drawn at.
  const TPoint drop = view->ScreenToDoc(TPoint{120, 80});
  // Tile 1 holds item 2, 200 wide and 150 high with its link, so its centre is (100, 75). Moving
  // that centre to the drop point puts the box's left at drop.x - 100 and its top at drop.y - 75,
  // and its height of 50 puts the bottom at drop.y - 25.
  EXPECT_EQ(box->Bounds, (TRect{drop.x - 100, drop.y - 75, drop.x + 100, drop.y - 25}));
  EXPECT_EQ(link->Target, box) << "the link names the placed box, not the library's";
  EXPECT_EQ(docs->doc->UndoBuffer.Caption, "Insert");
  EXPECT_EQ(view->Selection.size(), 2u) << "the placed objects are selected";
  EXPECT_EQ(hook.inserted, 1);
  EXPECT_FALSE(LibraryDragState().Dragging);
  EXPECT_FALSE(LibraryDragState().OutlineShown) << "the outline is gone";
  EXPECT_EQ(ToolHintText, "");
  ExpectClipboardUntouched();
}

TEST_F(PartsBinDrag, InsertPutsTheItemWhereItWasStoredAsOneUndoStep)
{
  // No drop point is involved here, so the first item keeps the bounds it has in the library.
  InsertLibraryItemCommand(LibraryState().CurrentLibrary->Items[0].get());
  auto [box, link] = Placed();
  ASSERT_TRUE(box && link);
  EXPECT_EQ(box->Bounds, (TRect{0, 0, 100, 50}));
  EXPECT_EQ(link->Target, box);
  EXPECT_EQ(docs->doc->UndoBuffer.Caption, "Insert");
  ExpectClipboardUntouched();
  UndoLastCommand(docs->doc->UndoBuffer);
  EXPECT_TRUE(docs->doc->FirstPage()->Objects.empty()) << "one undo takes the item out";
}

TEST_F(PartsBinDrag, ADragThatEndsOutsideEveryViewPlacesNothing)
{
  // With no points the runner notes the source and returns before sending any event, so the drag
  // starts but reaches no view.
  dropPath.clear();
  PressTile(0);
  EXPECT_EQ(replayedSource, Tile(0));
  EXPECT_TRUE(Page().Objects.empty());
  EXPECT_FALSE(LibraryDragState().Dragging);
  EXPECT_EQ(ToolHintText, "");
}

TEST_F(PartsBinDrag, ADragStartsOnlyWithAWindowAnIdleCommandAndObjectsToPlace)
{
  AddLibrary("EMPTY.LIB", "Blank", 1, {{"nothing", "", {}}});
  TAfxLibrary* pads = LibraryState().CurrentLibrary;
  TAfxLibrary* blank = FindLibraryByFileName("EMPTY");
  ASSERT_TRUE(pads && blank);
  // The first row meets every condition, and each later row breaks exactly one of them, so a
  // failure points to a single condition.
  const struct
  {
    const char* name;
    TAfxLibrary* library;
    bool window, busy, starts;
  } cases[] = {
      {"all there", pads, true, false, true},
      {"no document window", pads, false, false, false},
      {"New, Save or New Window running", pads, true, true, false},
      {"an item without objects", blank, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The second row closes the window, so the third has to open it again before it can test the
    // busy state alone.
    if (c.window && !form) OpenDocumentWindow();
    if (!c.window) CloseDocumentWindow();
    SetCurrentLibrary(c.library, false);
    // Cleared for each row, as the source left by an earlier drag would look like a new start.
    replayedSource = nullptr;
    if (c.busy) SetCommandBusy();
    PressTile(0);
    // The busy state is ended right after the press so that it does not block the next row.
    if (c.busy) ClearCommandBusy();
    EXPECT_EQ(replayedSource != nullptr, c.starts);
    EXPECT_EQ(SelectedLibraryItem(), Tile(0)->Item) << "the press selects in every case";
    EXPECT_FALSE(LibraryDragState().Dragging);
  }
}

TEST_F(PartsBinDrag, DroppingOntoHiddenLayersInsertsAndWarns)
{
  view->LayerVisible.fill(false);
  // The recorder has to be in place before the press, because the drop and its warning happen
  // during that call.
  TMessageRecorder messages(mrOk);
  dropPath = {{100, 100}};
  PressTile(0);
  EXPECT_EQ(Page().Objects.size(), 2u) << "the objects are still inserted";
  EXPECT_EQ(messages.messages,
            std::vector<std::string>{"With the current view and layer settings, no part of the "
                                     "selected library item is visible."});
}

TEST_F(PartsBinDrag, APressOnThePreviewDragsTheSelectedItem)
{
  // The main window forwards the preview's presses; here the test does what it does.
  PressTile(2);
  // Set only after the press on the tile, whose own drag had an empty path and placed nothing. The
  // two objects counted below therefore come from the preview's drag.
  dropPath = {{60, 60}};
  TileMouseDown(*preview, Qt::LeftButton, SelectedLibraryItem(), false);
  EXPECT_EQ(replayedSource, preview);
  EXPECT_EQ(Page().Objects.size(), 2u);
}

} // namespace tsx
