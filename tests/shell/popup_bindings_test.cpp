// The object, view and unit pop-ups' items that stand for main-menu commands: each shows its
// twin's labels and runs whatever handler the twin's command has.
#include "document_fixture.h"
#include "framework/controls/menu_options.h"
#include "popup_item_checks.h"
#include "shell/document/view_popups.h"
#include "shell/main_window/coords_bar.h"

#include <QTimer>
#include <QToolButton>

namespace tsx {

namespace {

// Searches by exact object name through the whole object tree below the menu, so an item owned by
// a child submenu is found as well. Gives null when nothing has that name.
QAction* FindChildAction(QMenu& menu, const char* name)
{
  return menu.findChild<QAction*>(QString::fromLatin1(name));
}

// The names are matched as strings, so renaming an item or a command means changing its row here.
// Just the first five rows give a text in the third column; the rest leave it null. An empty last
// column stands for no shortcut.
constexpr TBoundItem ObjectPopupBindings[] = {
    {"ItemPopupFont", "FormatText", "Fo&nt...", "Ctrl+F5"},
    {"ItemPopupLine", "FormatLineStyle", "&Line...", "Ctrl+F6"},
    {"ItemPopupFill", "FormatFillStyle", "&Fill...", "Ctrl+F7"},
    {"ItemPopupTrack", "ItemTrack", "&Track...", "Ctrl+F8"},
    {"ItemPopupPad", "ItemPad", "P&ad...", "Ctrl+F9"},
    {"ItemPopupCut", "EditCut", nullptr, "Ctrl+X"},
    {"ItemPopupCopy", "EditCopy", nullptr, "Ctrl+C"},
    {"ItemPopupPaste", "EditPaste", nullptr, "Ctrl+V"},
    {"ItemPopupDelete", "EditDelete", nullptr, "Del"},
    {"IPAPullOntoGrid", "ItemPullOntoGrid", nullptr, ""},
    {"IPASendToBack", "EditSendToBack", nullptr, "Ctrl+B"},
    {"IPABringToFront", "EditBringToFront", nullptr, "Ctrl+F"},
    {"IPAGroup", "EditGroup", nullptr, "Ctrl+G"},
    {"IPAUngroup", "EditUngroup", nullptr, "Ctrl+U"},
    {"IPALock", "ItemProtectionLock", nullptr, ""},
    {"IPAUnlock", "ItemProtectionUnlock", nullptr, ""},
    {"ly1", "SendToLayerBackdrop", nullptr, ""},
    {"ly2", "SendToLayerSilkBack", nullptr, ""},
    {"ly3", "SendToLayerSolder", nullptr, ""},
    {"ly4", "SendToLayerComponent", nullptr, ""},
    {"ly5", "SendToLayerThrough", nullptr, ""},
    {"ly6", "SendToLayerSilkFront", nullptr, ""},
    {"ly7", "SendToLayerRealComponents", nullptr, ""},
    {"ly8", "SendToLayerDesign", nullptr, ""},
    {"ly9", "SendToLayerSchematic", nullptr, ""},
    {"IPT0", "SetOrientation0", nullptr, ""},
    {"IPT90", "SetOrientation90", nullptr, ""},
    {"IPT180", "SetOrientation180", nullptr, ""},
    {"IPT270", "SetOrientation270", nullptr, ""},
    {"IPTRotateRight", "ItemOrientationRight", nullptr, "Ctrl+R"},
    {"IPTRotateLeft", "ItemOrientationLeft", nullptr, "Ctrl+T"},
    {"IPTMirrorX", "ItemMirrorX", nullptr, ""},
    {"IPTMirrorY", "ItemMirrorY", nullptr, ""},
    {"IPTClear", "ItemMirrorRestore", nullptr, ""},
    {"IPTConvert", "ItemConvertText", nullptr, ""},
};

// Cut, Copy, Paste and Delete name the same commands as in the object pop-up's table, so one
// main-menu command can have a twin in both pop-ups.
constexpr TBoundItem ViewPopupBindings[] = {
    {"ViewPopupNewWindow", "WindowNew", nullptr, ""},
    {"ViewPopupCut", "EditCut", nullptr, "Ctrl+X"},
    {"ViewPopupCopy", "EditCopy", nullptr, "Ctrl+C"},
    {"ViewPopupPaste", "EditPaste", nullptr, "Ctrl+V"},
    {"ViewPopupDelete", "EditDelete", nullptr, "Del"},
    {"VP50", "Zoom50", nullptr, ""},
    {"VP100", "Zoom100", nullptr, ""},
    {"VP200", "Zoom200", nullptr, ""},
    {"VPin", "ZoomIn", nullptr, ""},
    {"VPout", "ZoomOut", nullptr, ""},
    {"VPp", "ZoomToPage", nullptr, ""},
    {"VPs", "ZoomToSelection", nullptr, ""},
    {"VPd", "ZoomToDesign", nullptr, ""},
    {"VPc", "ViewZoom", nullptr, ""},
    {"ViewPopupResetOrigin", "ViewCoordsResetOrigin", nullptr, ""},
};

// These items belong to the menu of a coordinate bar's button, so a test needs a live bar to reach
// them.
constexpr TBoundItem UnitPopupBindings[] = {
    {"CoordPopupIN", "ViewCoordsIN", nullptr, ""},
    {"CoordPopupMM", "ViewCoordsMM", nullptr, ""},
};

} // namespace

// Runs one check over three tables, each paired with the menu that holds its items. A new row is
// covered without further changes, because the loop takes its bounds from the table.
TEST(PopupBindings, EachBoundItemShowsItsTwinsLabelsAndRunsItsHandler)
{
  TShellViewFixture f;
  TCoordsBar bar;
  const struct
  {
    QMenu* menu;
    // A span lets tables of different lengths, here 35, 15 and 2 rows, sit in one array without
    // copying them.
    std::span<const TBoundItem> bindings;
  } popups[] = {{ItemPopupMenu(), ObjectPopupBindings},
                {ViewPopupMenu(), ViewPopupBindings},
                {bar.BtnCoordRel->menu(), UnitPopupBindings}};
  for (const auto& p : popups) {
    // The assertion leaves the test on a null menu, before the next line reads its name.
    ASSERT_TRUE(p.menu);
    SCOPED_TRACE(p.menu->objectName().toStdString());
    for (const TBoundItem& b : p.bindings)
      ExpectBoundToTwin(*p.menu, b);
  }
  // These five are compared by label alone and are therefore kept out of the tables, whose rows
  // also have their handlers checked.
  ExpectLabelledAsTwin(*ViewPopupMenu(), "ViewPopupZoom", "Zoom");
  ExpectLabelledAsTwin(*ItemPopupMenu(), "ItemPopupArrange", "EditArrange");
  ExpectLabelledAsTwin(*ItemPopupMenu(), "IPASendToLayer", "ItemLayer");
  ExpectLabelledAsTwin(*ItemPopupMenu(), "ItemPopupTransform", "EditTransform");
  ExpectLabelledAsTwin(*ItemPopupMenu(), "IPTSetOrientation", "ItemOrientation");
}

// Each pop-up except the unit pop-up holds one item that is never shown (the view pop-up's
// third); the menu customisation counts on it and never registers it.
TEST(PopupBindings, TheNeverShownItemSitsWhereTheMenuCustomisationExpectsIt)
{
  TShellViewFixture f;
  TKindTestObj* line = f.Add<TTestLineObj>({100, 100, 200, 200});
  // The hidden member is an index into the menu's actions: 0 is the object pop-up's first item and
  // 2 the view pop-up's third. A null clicked object is what brings up the view pop-up.
  const struct
  {
    QMenu* menu;
    int hidden;
    TAfxDocumentObj* clicked;
  } popups[] = {{ItemPopupMenu(), 0, line}, {ViewPopupMenu(), 2, nullptr}};
  for (const auto& p : popups) {
    SCOPED_TRACE(p.menu->objectName().toStdString());
    const QList<QAction*> items = p.menu->actions();
    // Guards the indexing below: with index 2 the menu must hold at least three items.
    ASSERT_GT(items.size(), p.hidden);
    // A separator can also lack a name and a text, so the item is told apart by being neither
    // named, labelled nor a separator.
    EXPECT_TRUE(items[p.hidden]->objectName().isEmpty());
    EXPECT_TRUE(items[p.hidden]->text().isEmpty());
    EXPECT_FALSE(items[p.hidden]->isSeparator());
    // Visibility is checked after the pop-up opens, since a right click decides anew which items
    // are shown.
    f.view->ShowObjectMenu(p.clicked, 10, 10);
    EXPECT_EQ(QApplication::activePopupWidget(), p.menu);
    EXPECT_FALSE(items[p.hidden]->isVisible());
    if (QWidget* shown = QApplication::activePopupWidget()) shown->close();
    QApplication::processEvents();
  }
  // Counts the menu's direct entries, hidden one included. Items inside submenus are not among
  // them, which is why the table above can have more rows than this.
  EXPECT_EQ(ItemPopupMenu()->actions().size(), 20) << "the object pop-up's twenty items";
}

// The unit button drops down Inches and Millimetres, the one the bar shows ticked; the items
// run the View > Co-ordinates commands.
TEST(PopupBindings, TheUnitButtonDropsTheUnitsTickedAsTheBarShows)
{
  TShellViewFixture f;
  TCoordsBar bar;
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  QMenu* popup = bar.BtnCoordRel->menu();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->objectName(), "CoordPopup");
  QAction* inches = popup->findChild<QAction*>("CoordPopupIN");
  QAction* millimetres = popup->findChild<QAction*>("CoordPopupMM");
  ASSERT_TRUE(inches && millimetres);
  // Three rounds cover both changes, from metric to inches and back again, so a tick that is set
  // but never removed is caught.
  for (const bool metric : {true, false, true}) {
    SCOPED_TRACE(metric);
    bar.SetCoordinateUnits(metric);
    bool seen = false;
    // Queued before the click, because a tool button's menu can run its own event loop until it
    // closes. The callback then runs inside that loop, checks the ticks and closes the menu so
    // that the click can return.
    QTimer::singleShot(0, popup, [&] {
      seen = popup->isVisible();
      EXPECT_EQ(inches->isChecked(), !metric);
      EXPECT_EQ(millimetres->isChecked(), metric);
      popup->close();
    });
    QTest::mouseClick(bar.BtnCoordRel, Qt::LeftButton);
    // Gives the queued check time to run if the click returned at once, while the locals it
    // captured by reference still exist.
    QTest::qWait(20);
    EXPECT_TRUE(seen) << "a click drops it down";
  }
}

// The menu customisation's entry of the clicked kind decides what a right click shows: nothing
// while the entry is unavailable, else the entry's available items. Kinds without an entry show
// their own items.
TEST(PopupBindings, ARightClickShowsWhatTheKindsRegisteredEntryLeavesAvailable)
{
  TShellViewFixture f;
  // Clears the menu records when the test ends, also when an assertion leaves it early, so no
  // later test meets this entry. Being declared after the fixture, it is destroyed before it.
  struct TRecordsCleared
  {
    ~TRecordsCleared() { ClearMenuDetails(); }
  } cleared;
  TKindTestObj* line = f.Add<TTestLineObj>({100, 100, 200, 200});
  TKindTestObj* picture = f.Add<TTestPictureObj>({300, 100, 400, 200});
  QMenu* menu = ItemPopupMenu();
  const auto item = [menu](const char* name) { return FindChildAction(*menu, name); };
  TAfxOptionsMenuDetails* record =
      TAfxOptionsMenuDetails::CreateForPopup(menu, "Line", "LinePopup", false, true, 20);
  // The order of adding gives the indices used below: 0 is Line, 1 the bar, 2 Cut and 3 Copy.
  // Paste is left out on purpose, to tell a missing item from an unavailable one.
  for (const char* name : {"ItemPopupLine", "ItemPopupBar1", "ItemPopupCut", "ItemPopupCopy"})
    record->AddItem(item(name));
  record->Available[0] = true;
  record->Available[1] = true;
  record->Available[2] = true;
  record->Available[3] = false;

  f.view->ShowObjectMenu(line, 10, 10);
  ASSERT_EQ(QApplication::activePopupWidget(), menu);
  EXPECT_TRUE(item("ItemPopupLine")->isVisible());
  EXPECT_TRUE(item("ItemPopupCut")->isVisible());
  EXPECT_FALSE(item("ItemPopupCopy")->isVisible()) << "made unavailable";
  EXPECT_FALSE(item("ItemPopupPaste")->isVisible()) << "not in the entry";
  // The pop-up is closed and pending events are handled before the next click, so the next active
  // pop-up can only come from that click.
  menu->close();
  QApplication::processEvents();

  // Copy, hidden a moment ago by the line's entry, must be back in the same menu: what one kind's
  // entry hides must not carry over to another kind.
  f.view->ShowObjectMenu(picture, 10, 10);
  ASSERT_EQ(QApplication::activePopupWidget(), menu) << "a kind without an entry";
  EXPECT_TRUE(item("ItemPopupCopy")->isVisible());
  EXPECT_FALSE(item("ItemPopupLine")->isVisible());
  menu->close();
  QApplication::processEvents();

  // The item flags stay as they were, with three still true, so this shows that the entry's own
  // switch outranks them.
  record->MenuAvailable = false;
  f.view->ShowObjectMenu(line, 10, 10);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the entry is unavailable";
  EXPECT_EQ(f.view->Selection, std::vector<TAfxDocumentObj*>{line}) << "the click still selects";
}

} // namespace tsx
