/*
 * Shows one library in its own window as a column of item tiles, with menus that act on the
 * library or on the selected item. The constructor leaves the column empty; FillTiles rebuilds it
 * from Library->Items whenever it is called. The selection is not kept here but in LibraryState(),
 * which the windows share, so the click methods look it up when they run. Library and
 * Library->Window point at each other, and items point at their tiles; closing, LibraryGone and
 * the destructor cut these links, because the window is freed later than it closes.
 */
#include "library/window/ui/library_form.h"

#include "framework/app/afx_hook.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/shell_look.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/help_context.h"
#include "framework/document/document.h"
#include "library/drag/library_drag.h"
#include "library/drag/ui/tile_drag.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/parts_bin.h"
#include "library/parts_bin/ui/library_control.h"
#include "library/window/ui/library_menu_item.h"
#include "library/window/ui/library_windows.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>

#include <string>

namespace tsx {

namespace {

constexpr int LibraryWindowHelp = 1609;
constexpr const char* NoItemSelected = "No library item is selected";
constexpr const char* NoCircuit = "No circuit is available to be added";

// The library's own dialogs and messages must show above the window: the application's
// top-most windows are lowered for the length of a command and restored on every path.
class TTopMostScope
{
public:
  TTopMostScope() { NormalizeTopMostWindows(); }
  ~TTopMostScope() { RestoreTopMostWindows(); }
  // A copy would run the destructor a second time and restore the top-most windows twice for one
  // lowering.
  TTopMostScope(const TTopMostScope&) = delete;
  TTopMostScope& operator=(const TTopMostScope&) = delete;
};

bool DocumentWindowOpen()
{
  return DocumentWindowCount() > 0;
}

void Report(const char* text)
{
  ShowMessageBox(text, mkError, mbCancel);
}

} // namespace

TAfxLibraryForm::TAfxLibraryForm(TAfxLibrary* library, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      Library(library)
{
  setObjectName("AfxLibraryForm");
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_AlwaysShowToolTips);
  SetHelpContext(this, LibraryWindowHelp);
  Client = new QWidget(this);
  setCentralWidget(Client);
  LibraryScrollBox = new QScrollArea(Client);
  LibraryScrollBox->setObjectName("LibraryScrollBox");
  LibraryScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The column keeps the size FillTiles gives it instead of being stretched to the viewport, so
  // the vertical scroll range follows from the number of tiles.
  LibraryScrollBox->setWidgetResizable(false);
  TileParent = new QWidget;
  TileParent->resize(LibraryTileWidth, 0);
  // The scroll area takes ownership of TileParent, which is why it is created without a parent.
  LibraryScrollBox->setWidget(TileParent);
  // The filters go in only after the scroll box exists: eventFilter uses LibraryScrollBox for the
  // client's resize and when it compares the viewport.
  Client->installEventFilter(this);
  TileParent->installEventFilter(this);
  LibraryScrollBox->viewport()->installEventFilter(this);
  // The menus come before the resize below, since the height added there is the size hint of the
  // filled menu bar.
  BuildMenus();
  // The client area is the size the window is made at; the menu bar comes on top.
  resize(LibraryWindowWidth, LibraryWindowHeight + menuBar()->sizeHint().height());
  UpdateCaption();
}

// Also covers a window destroyed without a close event, for example along with its parent. After a
// normal close Library is already nil and Tiles_ is empty, so nothing is left to undo. The
// comparison with this keeps an old window from clearing the link to a newer one.
TAfxLibraryForm::~TAfxLibraryForm()
{
  DestroyTiles();
  if (Library && Library->Window == this) {
    Library->Window = nullptr;
    CheckMenuEntry(false);
  }
}

void TAfxLibraryForm::BuildMenus()
{
  QMenuBar* bar = menuBar();
  LibraryMenu = bar->addMenu("&Library");
  LibraryMenu->setObjectName("LibraryMenu");
  LibraryMenu->setStatusTip("Commands available for this library");
  LibraryExport = AddLibraryMenuItem(*LibraryMenu, "LibraryExport", "&Export...", "", 1610,
                                     "Exports this library");
  LibraryDelete = AddLibraryMenuItem(*LibraryMenu, "LibraryDelete", "&Delete", "", 1611,
                                     "Deletes this library");
  LibraryMenu->addSeparator();
  LibraryEditTitle = AddLibraryMenuItem(*LibraryMenu, "LibraryEditTitle", "&Properties...",
                                        "Ctrl+P", 1612, "Edits the properties of this library");
  LibraryUpdatePrices =
      AddLibraryMenuItem(*LibraryMenu, "LibraryUpdatePrices", "&Symbols...", "Ctrl+S", 1608,
                         "Edits the properties of all the symbols contained within this library");
  LibraryMenu->addSeparator();
  LibraryTools = LibraryMenu->addMenu("&Tools");
  LibraryTools->setObjectName("LibraryTools");
  LibraryToolsInfo = AddLibraryMenuItem(*LibraryTools, "LibraryToolsInfo", "&Info...", "", 0, "");
  LibraryToolsNewFmt =
      AddLibraryMenuItem(*LibraryTools, "LibraryToolsNewFmt", "&Convert to New Format", "", 0, "");
  LibraryToolsNewFmtAll = AddLibraryMenuItem(*LibraryTools, "LibraryToolsNewFmtAll",
                                             "Convert &All to New Format", "", 0, "");
  LibraryToolsUpdateSym =
      AddLibraryMenuItem(*LibraryTools, "LibraryToolsUpdateSym", "&Update All Symbols", "", 0, "");
  // The tools are kept for maintenance and never offered.
  LibraryTools->menuAction()->setVisible(false);
  LibraryTools->menuAction()->setEnabled(false);
  LibraryCloseBar = LibraryMenu->addSeparator();
  LibraryCloseBar->setVisible(false);
  LibraryClose = AddLibraryMenuItem(*LibraryMenu, "LibraryClose", "&Close", "Alt+F4",
                                    LibraryWindowHelp, "Closes the library");

  ItemMenu = bar->addMenu("&Item");
  ItemMenu->setObjectName("ItemMenu");
  ItemMenu->setStatusTip("Commands available for the selected item");
  ItemOpen = AddLibraryMenuItem(*ItemMenu, "ItemOpen", "&Open", "Ctrl+O", LibraryWindowHelp,
                                "Opens the item as a new file");
  // ItemCopy is the Insert command, which puts the item onto the circuit; the menu's Copy entry,
  // which duplicates the item in the library, is ItemClone below.
  ItemCopy = AddLibraryMenuItem(*ItemMenu, "ItemCopy", "&Insert", "Ctrl+I", LibraryWindowHelp,
                                "Inserts the selected item onto the current circuit");
  ItemMenu->addSeparator();
  ItemInfo = AddLibraryMenuItem(*ItemMenu, "ItemInfo", "&Properties...", "", 1614,
                                "Edits the properties of this item");
  ItemPad = AddLibraryMenuItem(*ItemMenu, "ItemPad", "&Pad&s...", "", 0, "");
  ItemMenu->addSeparator();
  ItemAdd = AddLibraryMenuItem(*ItemMenu, "ItemAdd", "&Add...", "", 1604,
                               "Adds a new item to the library");
  ItemClone = AddLibraryMenuItem(*ItemMenu, "ItemClone", "&Copy...", "", 1615,
                                 "Makes a copy of this library item");
  ItemUpdate = AddLibraryMenuItem(*ItemMenu, "ItemUpdate", "&Update...", "", 1618,
                                  "Updates the selected item");
  ItemDelete =
      AddLibraryMenuItem(*ItemMenu, "ItemDelete", "&Delete", "", 1617, "Deletes the selected item");

  // Enabling is worked out only as a menu opens. A shortcut can fire without that, so the click
  // methods make their own checks.
  connect(LibraryMenu, &QMenu::aboutToShow, this, [this] { LibraryMenuPopup(); });
  connect(ItemMenu, &QMenu::aboutToShow, this, [this] { ItemMenuPopup(); });
  const std::pair<QAction*, void (TAfxLibraryForm::*)()> commands[] = {
      {LibraryExport, &TAfxLibraryForm::LibraryExportClick},
      {LibraryDelete, &TAfxLibraryForm::LibraryDeleteClick},
      {LibraryEditTitle, &TAfxLibraryForm::LibraryEditTitleClick},
      {LibraryUpdatePrices, &TAfxLibraryForm::LibraryUpdatePricesClick},
      {LibraryToolsInfo, &TAfxLibraryForm::LibraryToolsInfoClick},
      {LibraryToolsNewFmt, &TAfxLibraryForm::LibraryToolsNewFmtClick},
      {LibraryToolsNewFmtAll, &TAfxLibraryForm::LibraryToolsNewFmtAllClick},
      {LibraryToolsUpdateSym, &TAfxLibraryForm::LibraryToolsUpdateSymClick},
      {ItemOpen, &TAfxLibraryForm::ItemOpenClick},
      {ItemCopy, &TAfxLibraryForm::ItemCopyClick},
      {ItemInfo, &TAfxLibraryForm::ItemInfoClick},
      {ItemPad, &TAfxLibraryForm::ItemPadClick},
      {ItemAdd, &TAfxLibraryForm::ItemAddClick},
      {ItemClone, &TAfxLibraryForm::ItemCloneClick},
      {ItemUpdate, &TAfxLibraryForm::ItemUpdateClick},
      {ItemDelete, &TAfxLibraryForm::ItemDeleteClick},
  };
  for (const auto& [action, command] : commands)
    connect(action, &QAction::triggered, this, command);
  // Close is connected apart from the table because its slot belongs to QWidget and takes no part
  // in the form's own click methods.
  connect(LibraryClose, &QAction::triggered, this, &QWidget::close);
}

// Once the library is gone the window keeps the last title it had.
void TAfxLibraryForm::UpdateCaption()
{
  if (Library) setWindowTitle(LibraryWindowCaption(*Library));
}

// Detaches each tile from its item and schedules the tile for deletion. Deletion waits for the
// event loop because the rebuild may have been started from an event of one of these very tiles.
// An item's WindowTile is cleared only if it still names this tile, so a link to another tile
// survives.
void TAfxLibraryForm::DestroyTiles()
{
  for (TAfxLibraryControl* tile : Tiles_) {
    // The tile lets go of its item now: the item may be freed before the tile is.
    if (tile->Item && tile->Item->WindowTile == tile) tile->Item->WindowTile = nullptr;
    tile->Item = nullptr;
    // Hidden at once, as a tile awaiting deletion would otherwise stay on screen among its
    // replacements.
    tile->hide();
    tile->deleteLater();
  }
  Tiles_.clear();
}

// Throws the old tiles away and stacks new ones from the top: with three items they sit at 0, one
// and two tile heights, and the column becomes three tile heights tall. An empty library gives a
// column of height 0. Tiles hold plain pointers to items, so this has to be called again after
// items are added or removed.
void TAfxLibraryForm::FillTiles()
{
  // The previous state is put back at the end rather than plain true, so a caller that had already
  // switched updates off keeps them off.
  const bool autoScroll = LibraryScrollBox->updatesEnabled();
  LibraryScrollBox->setUpdatesEnabled(false);
  DestroyTiles();
  if (Library) {
    int top = 0;
    for (const auto& item : Library->Items) {
      auto* tile = new TAfxLibraryControl(item.get(), lvLibraryWindow, TileParent);
      tile->setGeometry(0, top, LibraryTileWidth, LibraryTileHeight);
      ConnectTileHandlers(*tile);
      // The new tiles know nothing of the old ones' marks, so the selection is applied again from
      // the shared state.
      tile->SetSelected(item.get() == LibraryState().SelectedItem);
      tile->show();
      tile->update();
      Tiles_.push_back(tile);
      top += LibraryTileHeight;
    }
    TileParent->resize(LibraryTileWidth, top);
  }
  LibraryScrollBox->setUpdatesEnabled(autoScroll);
}

// The tiles go first, while their items can still be reached to clear WindowTile. Library is set
// to nil before hide and close, so that the hide and close events and the later destructor find no
// library to touch.
void TAfxLibraryForm::LibraryGone()
{
  DestroyTiles();
  Library = nullptr;
  hide();
  close();
}

// Ticks or unticks the library's entry in the menu that lists it; a library without an entry is
// skipped. The action is made checkable first, since otherwise it shows no tick. Library must
// still be set, so callers do this before letting go of it.
void TAfxLibraryForm::CheckMenuEntry(bool checked)
{
  if (Library && Library->MenuItem) {
    Library->MenuItem->setCheckable(true);
    Library->MenuItem->setChecked(checked);
  }
}

// Places the window on its first show only; later shows leave it where the user moved it. The
// cascade position advances even without an owner window and wraps to 0 after the last of
// LibraryWindowCascadePositions, so successive new windows do not cover each other exactly.
void TAfxLibraryForm::showEvent(QShowEvent* event)
{
  QMainWindow::showEvent(event);
  if (FirstShow) {
    FirstShow = false;
    if (const QWidget* main = LibraryWindowOwner()) {
      // The right and bottom edges are computed as left plus width and top plus height because
      // QRect::right() is one less: left 100 and width 800 give 900 here, but right() would give
      // 899.
      const QRect m = main->frameGeometry();
      const TPoint at =
          LibraryWindowTopLeft({m.left(), m.top(), m.left() + m.width(), m.top() + m.height()},
                               frameGeometry().width(), LibraryWindowCascade());
      move(at.x, at.y);
    }
    LibraryWindowCascade() = (LibraryWindowCascade() + 1) % LibraryWindowCascadePositions;
  }
  CheckMenuEntry(true);
  // Ends the wait cursor that OpenLibraryWindow began before filling the tiles.
  EndWaitCursor();
}

void TAfxLibraryForm::hideEvent(QHideEvent* event)
{
  QMainWindow::hideEvent(event);
  // While the application object is being destroyed, the menu entry is left alone.
  if (!QCoreApplication::closingDown()) CheckMenuEntry(false);
}

// The library's link is cleared at once, though deletion comes later, so that opening the library
// again in the meantime makes a new window instead of reusing this one. The menu entry is unticked
// before Library becomes nil, because CheckMenuEntry needs it; the hide event that follows then
// does nothing to the menu.
void TAfxLibraryForm::closeEvent(QCloseEvent* event)
{
  QMainWindow::closeEvent(event);
  if (Library && Library->Window == this) {
    Library->Window = nullptr;
    CheckMenuEntry(false);
  }
  // The window is freed later; the library and its items may go before it does.
  DestroyTiles();
  Library = nullptr;
}

// Sizes the scroll box with the client area and treats a press on the background as a deselection.
// A 200 by 300 client gets a 202 by 302 box at -1, -1, which pushes one pixel out on every side.
// The event is passed on to the base class, so the watched widget still receives it.
bool TAfxLibraryForm::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == Client && event->type() == QEvent::Resize) {
    // The scroll box's border lies outside the client area.
    LibraryScrollBox->setGeometry(-1, -1, Client->width() + 2, Client->height() + 2);
  } else if ((watched == Client || watched == TileParent ||
              watched == LibraryScrollBox->viewport()) &&
             event->type() == QEvent::MouseButtonPress) {
    ApplicationHook().CloseDropDowns();
    ClearLibraryItemSelection();
  }
  return QMainWindow::eventFilter(watched, event);
}

// The selection may lie in another library's window, hence the comparison. Testing Library first
// also stops a window without a library from matching an item that has none.
bool TAfxLibraryForm::OwnItemSelected() const
{
  const TAfxLibraryItem* selected = LibraryState().SelectedItem;
  return Library && selected && selected->Library == Library;
}

void TAfxLibraryForm::LibraryMenuPopup()
{
  LibraryUpdatePrices->setEnabled(Library && !Library->Items.empty());
}

// With an item of this library selected but no document open, Open, Properties, Pads, Copy and
// Delete are enabled, while Insert, Add and Update are not. Add needs only a document, as it
// creates an item instead of using the selected one.
void TAfxLibraryForm::ItemMenuPopup()
{
  const bool selected = OwnItemSelected();
  const bool documents = DocumentWindowOpen();
  ItemCopy->setEnabled(selected && documents);
  for (QAction* a : {ItemOpen, ItemInfo, ItemPad, ItemClone, ItemDelete})
    a->setEnabled(selected);
  ItemAdd->setEnabled(documents);
  ItemUpdate->setEnabled(selected && documents);
}

void TAfxLibraryForm::LibraryExportClick()
{
  TTopMostScope topMost;
  if (Library) ExportLibrary(Library);
}

// Library may be nil when DeleteLibrary returns, so nothing after the call may rely on it.
void TAfxLibraryForm::LibraryDeleteClick()
{
  TTopMostScope topMost;
  // A deleted library closes its window through LibraryGone.
  if (Library) DeleteLibrary(Library, false);
}

void TAfxLibraryForm::LibraryEditTitleClick()
{
  TTopMostScope topMost;
  if (Library) EditLibraryProperties(Library);
}

// A locked library is passed over without a message; the menu's enabling looks only at whether
// there are items.
void TAfxLibraryForm::LibraryUpdatePricesClick()
{
  TTopMostScope topMost;
  if (Library && !IsLibraryLocked()) ApplicationHook().UpdatePricesFromLibrary(Library);
}

// QFileInfo reports 0 for a file that does not exist, so such a library shows "Size = 0 bytes".
void TAfxLibraryForm::LibraryToolsInfoClick()
{
  if (!Library) return;
  // The size of the file as it is on disk, not a figure of the original's.
  const qint64 size = QFileInfo(QString::fromStdString(Library->FilePath)).size();
  ShowMessageBox("Items = " + std::to_string(Library->Items.size()) +
                     ", Size = " + std::to_string(size) + " bytes",
                 mkInformation, mbOK);
}

void TAfxLibraryForm::LibraryToolsNewFmtClick()
{
  if (!Library) return;
  if (Library->NewFormat) {
    ShowMessageBox("Library already in new format. Conversion cancelled.", mkError, mbCancel);
    return;
  }
  if (ShowMessageBox("Convert library into new format?", mkQuestion, mbYes | mbNo) == mrYes)
    ConvertLibraryToNewFormat(Library);
}

void TAfxLibraryForm::LibraryToolsNewFmtAllClick()
{
  ConvertAllLibrariesCommand();
}

void TAfxLibraryForm::LibraryToolsUpdateSymClick()
{
  RefreshAllLibraryItemsCommand();
}

// Uses the shared selection without asking which library it belongs to, unlike Copy, Update and
// Delete.
void TAfxLibraryForm::ItemOpenClick()
{
  if (TAfxLibraryItem* item = LibraryState().SelectedItem)
    OpenLibraryItemCommand(item);
  else
    Report(NoItemSelected);
}

void TAfxLibraryForm::ItemCopyClick()
{
  if (TAfxLibraryItem* item = LibraryState().SelectedItem)
    InsertLibraryItemCommand(item);
  else
    Report(NoItemSelected);
}

void TAfxLibraryForm::ItemInfoClick()
{
  TTopMostScope topMost;
  if (TAfxLibraryItem* item = LibraryState().SelectedItem)
    EditItemProperties(item);
  else
    Report(NoItemSelected);
}

// Without a selection this does nothing and shows no message.
void TAfxLibraryForm::ItemPadClick()
{
  TTopMostScope topMost;
  if (TAfxLibraryItem* item = LibraryState().SelectedItem) EditSelectedItemPads(item);
}

void TAfxLibraryForm::ItemAddClick()
{
  TTopMostScope topMost;
  if (!DocumentWindowOpen()) {
    Report(NoCircuit);
    return;
  }
  if (Library) AddCircuitToLibraryCommand(Library);
}

// CopyLibraryItemCommand is given no item, so the check that the selection belongs to this library
// has to come before it.
void TAfxLibraryForm::ItemCloneClick()
{
  TTopMostScope topMost;
  if (!OwnItemSelected()) {
    Report(NoItemSelected);
    return;
  }
  CopyLibraryItemCommand();
}

// The document is checked before the item, so with neither present the user sees only the message
// about the circuit.
void TAfxLibraryForm::ItemUpdateClick()
{
  TTopMostScope topMost;
  if (!DocumentWindowOpen()) {
    Report(NoCircuit);
    return;
  }
  if (!OwnItemSelected()) {
    Report(NoItemSelected);
    return;
  }
  UpdateLibraryItem(ActiveDocument(), LibraryState().SelectedItem, true);
}

void TAfxLibraryForm::ItemDeleteClick()
{
  TTopMostScope topMost;
  if (!OwnItemSelected()) {
    Report(NoItemSelected);
    return;
  }
  DeleteLibraryItem(LibraryState().SelectedItem);
}

} // namespace tsx
