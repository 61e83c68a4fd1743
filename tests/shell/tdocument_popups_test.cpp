// The pop-up menus of a right click in the program's view.
#include "document_fixture.h"
#include "drawing/text/text_obj.h"
#include "popup_item_checks.h"
#include "shell/document/view_popups.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace tsx {

namespace {

// Searches by object name through the children at every depth, so actions owned by submenus are
// found too. The result is null when there is no such action.
QAction* FindAction(QMenu* menu, const char* name)
{
  return menu->findChild<QAction*>(QString::fromLatin1(name));
}

// Gives null when no pop-up is open, and also when the open one is not a QMenu. Tests can
// therefore use it both to reach the menu and to show that none appeared.
QMenu* ShownPopup()
{
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Events are processed after closing, so that anything the closing left queued has run before the
// caller checks captions or opens the next menu. With no menu open it does no more than process
// events.
void ClosePopup()
{
  if (QMenu* m = ShownPopup()) m->close();
  QApplication::processEvents();
}

} // namespace

TEST(TDocumentViewPopups, EachKindShowsItsRegistryEntryOrNone)
{
  const struct
  {
    TObjectKind kind;
    const char* entry;
  } cases[] = {
      {TObjectKind::Line, "LinePopup"},       {TObjectKind::Shape, "ShapePopup"},
      {TObjectKind::Picture, "PicturePopup"}, {TObjectKind::Polygon, "PolygonPopup"},
      {TObjectKind::Text, "TextPopup"},       {TObjectKind::Group, "GroupPopup"},
      {TObjectKind::Symbol, "SymbolPopup"},   {TObjectKind::Track, "TrackPopup"},
      {TObjectKind::Pad, "PadPopup"},         {TObjectKind::Pin, "PinPopup"},
      {TObjectKind::Net, "NetPopup"},         {TObjectKind::Board, "BoardPopup"},
      {TObjectKind::Wire, "WirePopup"},       {TObjectKind::Via, nullptr},
      {TObjectKind::Other, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kind));
    const char* entry = ObjectPopupName(c.kind);
    // A null entry stands for a kind without a menu and is compared as a pointer. The other names
    // are compared by their text.
    if (!c.entry)
      EXPECT_EQ(entry, nullptr);
    else
      EXPECT_STREQ(entry, c.entry);
  }
}

TEST(TDocumentViewPopups, ARightClickSelectsTheObjectAndKeepsASelectionItBelongsTo)
{
  TShellViewFixture f;
  TKindTestObj* a = f.Add<TTestLineObj>({100, 100, 200, 200});
  TKindTestObj* b = f.Add<TTestLineObj>({300, 100, 400, 200});
  TKindTestObj* c = f.Add<TTestLineObj>({500, 100, 600, 200});
  f.view->Select(a, false);
  f.view->Select(b, true);

  f.view->ShowObjectMenu(b, 50, 60);
  // The comparison includes the order: a stays first although b was the one clicked. Commands that
  // act on the first selected object depend on this.
  EXPECT_EQ(f.view->Selection, (std::vector<TAfxDocumentObj*>{a, b})) << "b was selected";
  QMenu* menu = ShownPopup();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), "ItemPopupMenu");
  // One menu object serves the different kinds, so its name does not tell them apart. The property
  // holds the registry entry it was opened for.
  EXPECT_EQ(menu->property(PopupEntryProperty).toString(), "LinePopup");
  EXPECT_TRUE(FindAction(menu, "IPAGroup")->isEnabled()) << "two objects are selected";
  EXPECT_FALSE(FindAction(menu, "IPAUngroup")->isEnabled());
  EXPECT_TRUE(FindAction(menu, "IPALock")->isEnabled());
  EXPECT_FALSE(FindAction(menu, "IPAUnlock")->isEnabled());
  // Neither object is a text, so Convert is greyed. The pad item below is hidden altogether for
  // lines, which is a different state from being disabled.
  EXPECT_FALSE(FindAction(menu, "IPTConvert")->isEnabled());
  EXPECT_FALSE(FindAction(menu, "ItemPopupPad")->isVisible());
  EXPECT_TRUE(f.Enabled("EditGroup")) << "the selection change was reported";
  ClosePopup();

  // An object outside the selection replaces it. Group goes off in the menu because one object is
  // left selected.
  f.view->ShowObjectMenu(c, 50, 60);
  EXPECT_EQ(f.view->Selection, std::vector<TAfxDocumentObj*>{c}) << "c was not selected";
  menu = ShownPopup();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(FindAction(menu, "IPAGroup")->isEnabled());
  ClosePopup();
}

TEST(TDocumentViewPopups, TracksAndWiresNameTheirNodeItemsUntilTheMenuCloses)
{
  TShellViewFixture f;
  const struct
  {
    bool wire;
    const char* breakCaption;
    const char* flattenCaption;
    int32_t help;
  } cases[] = {{false, "&Break Track", "&Flatten Track", 1401},
               {true, "&Break Wire", "&Flatten Wire", 1040}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.breakCaption);
    f.circuit->log.clear();
    // The two branches give different pointer types, so one is cast to the common base for the
    // conditional to compile.
    TAfxDocumentObj* o = c.wire ? static_cast<TAfxDocumentObj*>(f.Add<TTestWireObj>({0, 0, 90, 90}))
                                : f.Add<TTestTrackObj>({0, 0, 90, 90});
    f.view->ShowObjectMenu(o, 70, 80);
    ASSERT_NE(ShownPopup(), nullptr);
    // The circuit is asked once per click and gets the click's position unchanged.
    EXPECT_EQ(f.circuit->log, std::vector<std::string>{"UpdateNodeMenu 70,80"});
    // Kept as a reference, so the checks after ClosePopup see the state as closing left it and not
    // a copy from while the menu was open.
    const TNodeMenuState& nodes = NodeMenuState();
    EXPECT_EQ(nodes.Wire, c.wire);
    EXPECT_EQ(nodes.BreakCaption, c.breakCaption);
    EXPECT_EQ(nodes.FlattenCaption, c.flattenCaption);
    EXPECT_EQ(nodes.HelpContext, c.help);
    ClosePopup();
    // Closing puts the neutral captions back but leaves Wire as it was, because a chosen command
    // may still need to know which kind it works on.
    EXPECT_EQ(nodes.BreakCaption, "&Break");
    EXPECT_EQ(nodes.FlattenCaption, "&Flatten");
    EXPECT_EQ(nodes.Wire, c.wire) << "the node commands still know what was edited";
  }
}

TEST(TDocumentViewPopups, ASymbolsPadsItemIsEnabledOnlyWhenASelectedSymbolHasPads)
{
  TShellViewFixture f;
  TTestSymbolObj* plain = f.Add<TTestSymbolObj>({0, 0, 90, 90});
  TTestSymbolObj* withPads = f.Add<TTestSymbolObj>({100, 0, 190, 90});
  // The circuit of the fixture answers from this list, so withPads is the one symbol that counts
  // as having pads.
  f.circuit->symbolsWithPads = {withPads};
  for (TTestSymbolObj* s : {plain, withPads}) {
    SCOPED_TRACE(s == plain ? "no pads" : "with pads");
    f.view->ShowObjectMenu(s, 10, 10);
    QMenu* menu = ShownPopup();
    ASSERT_NE(menu, nullptr);
    // The pointer is used again after the menu has closed, so the test relies on the menu and its
    // actions living on. The caption is plural for a symbol while the menu is open and singular
    // again once it has closed.
    QAction* pads = FindAction(menu, "ItemPopupPad");
    EXPECT_TRUE(pads->isVisible());
    EXPECT_EQ(pads->text(), "P&ads...\tCtrl+F9") << "the shortcut only written beside it";
    EXPECT_EQ(pads->isEnabled(), s == withPads);
    ClosePopup();
    EXPECT_EQ(pads->text(), "P&ad...\tCtrl+F9") << "the caption is restored";
  }
}

TEST(TDocumentViewPopups, ViasAndOtherClassesAreSelectedButShowNoMenu)
{
  TShellViewFixture f;
  for (TKindTestObj* o : {static_cast<TKindTestObj*>(f.Add<TTestViaObj>({0, 0, 90, 90})),
                          f.Add<TKindTestObj>({100, 0, 190, 90})}) {
    f.view->ShowObjectMenu(o, 10, 10);
    EXPECT_EQ(ShownPopup(), nullptr);
    // The object is selected even though no menu follows, so the selection must not depend on a
    // menu being found. On the second pass the via has to be gone from the selection.
    EXPECT_EQ(f.view->Selection, std::vector<TAfxDocumentObj*>{o});
  }
}

TEST(TDocumentViewPopups, AClickOnNoObjectShowsTheViewsMenu)
{
  TShellViewFixture f;
  // A null object is a valid argument and means that the click hit empty space.
  f.view->ShowObjectMenu(nullptr, 10, 10);
  QMenu* menu = ShownPopup();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), "ViewPopupMenu");
  EXPECT_NE(FindAction(menu, "VPgrid"), nullptr);
  EXPECT_NE(FindAction(menu, "ViewPopupClose"), nullptr);
  ClosePopup();
}

namespace {

// Looks in the view's pop-up whether or not it is open. Callers use the result without a check, so
// the name has to exist in that menu.
QAction* ViewItem(const char* name)
{
  return FindAction(ViewPopupMenu(), name);
}

// The view pop-up's marks and the items that depend on the active view, as shown.
struct TViewPopupState
{
  // The first five are check marks and the last four tell whether an item is enabled.
  // ShownViewPopup and the expected values fill them by position, so the order must stay the same
  // in all three places.
  bool grid, snap, z50, z100, z200, in, out, toSelection, toDesign;
  bool operator==(const TViewPopupState&) const = default;
};

// Opens the view's pop-up, reads the items while it is showing and closes it again, so each call
// sees the state of a fresh opening.
TViewPopupState ShownViewPopup(TShellViewFixture& f)
{
  f.view->ShowObjectMenu(nullptr, 10, 10);
  EXPECT_EQ(ShownPopup(), ViewPopupMenu());
  const auto checked = [](const char* n) { return ViewItem(n)->isChecked(); };
  const auto enabled = [](const char* n) { return ViewItem(n)->isEnabled(); };
  TViewPopupState s{checked("VPgrid"), checked("VPsnap"), checked("VP50"),  checked("VP100"),
                    checked("VP200"),  enabled("VPin"),   enabled("VPout"), enabled("VPs"),
                    enabled("VPd")};
  ClosePopup();
  return s;
}

// Puts the program-wide snap setting back as it was.
class TSnapKept
{
public:
  TSnapKept() : snap_(GetSnapToGrid()) {}
  ~TSnapKept() { ApplicationHook().SetSnapToGrid(snap_); }

private:
  bool snap_;
};

// A text object that counts the edits it is asked for, rather than opening the text dialog.
class TEditCountingText : public TAfxTextObj
{
public:
  int edits = 0;
  // Counting in place of the dialog keeps the test from waiting for input.
  void EditItem() override { ++edits; }
};

} // namespace

TEST(TDocumentViewPopups, WithoutADocumentWindowTheViewsMarksAreClearAndItsOwnItemsDoNothing)
{
  TShellViewFixture f;
  // Made before the first change to the snap setting, so it holds the old value. Its destructor
  // runs even when a failed ASSERT leaves the test early.
  const TSnapKept snap;
  TKindTestObj* line = f.Add<TTestLineObj>({100, 100, 200, 200});
  f.view->Select(line, false);
  f.view->Zoom = 50;
  f.view->GridVisible = true;
  ApplicationHook().SetSnapToGrid(true);
  {
    const TDocumentWindows one(1);
    // Zoom 50 gives the third mark. In and Out are both on because 50 lies between the limits, and
    // the last two are on because a line is selected and the page is not empty.
    EXPECT_EQ(ShownViewPopup(f),
              (TViewPopupState{true, true, true, false, false, true, true, true, true}))
        << "with a window the marks follow the view";
  }
  const TDocumentWindows none(0);
  // The view still has its grid, zoom and selection, and snap is still on. The one thing changed
  // is the number of windows, and that alone clears all nine.
  EXPECT_EQ(ShownViewPopup(f),
            (TViewPopupState{false, false, false, false, false, false, false, false, false}));
  // Choosing the items must also do nothing, beyond their marks being clear. Grid and snap both
  // start out on, so a toggle that got through would show as false.
  for (const char* name : {"VPgrid", "VPsnap", "ViewPopupClose"}) {
    SCOPED_TRACE(name);
    ChooseItem(*ViewItem(name));
    EXPECT_TRUE(f.view->GridVisible);
    EXPECT_TRUE(GetSnapToGrid());
    EXPECT_EQ(f.doc->Views.size(), 1u) << "the document stays open";
  }
  // The commands themselves work once a window is open.
  const TDocumentWindows one(1);
  ChooseItem(*ViewItem("VPgrid"));
  EXPECT_FALSE(f.view->GridVisible);
  ChooseItem(*ViewItem("VPsnap"));
  EXPECT_FALSE(GetSnapToGrid());
}

TEST(TDocumentViewPopups, TheViewsZoomItemsFollowItsZoomAndStopAtTheLimits)
{
  TShellViewFixture f;
  const TDocumentWindows one(1);
  // 400 and 25 are the limits: In is off at the first and Out at the second. 150 lies between the
  // fixed steps, so none of the three marks is set while both directions stay on.
  const struct
  {
    int16_t zoom;
    bool z50, z100, z200, in, out;
  } cases[] = {
      {400, false, false, false, false, true}, {25, false, false, false, true, false},
      {50, true, false, false, true, true},    {100, false, true, false, true, true},
      {200, false, false, true, true, true},   {150, false, false, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zoom);
    f.view->Zoom = c.zoom;
    const TViewPopupState s = ShownViewPopup(f);
    EXPECT_EQ(s.z50, c.z50);
    EXPECT_EQ(s.z100, c.z100);
    EXPECT_EQ(s.z200, c.z200);
    EXPECT_EQ(s.in, c.in);
    EXPECT_EQ(s.out, c.out);
    EXPECT_FALSE(s.toSelection) << "nothing is selected";
    EXPECT_FALSE(s.toDesign) << "the page is empty";
  }
}

// Cut, Copy and Delete are offered as the main menu offers them, which follows the selection.
TEST(TDocumentViewPopups, TheViewsEditItemsFollowTheMainMenu)
{
  TShellViewFixture f;
  const TDocumentWindows one(1);
  TKindTestObj* line = f.Add<TTestLineObj>({100, 100, 200, 200});
  for (const bool selected : {true, false}) {
    SCOPED_TRACE(selected);
    if (selected)
      f.view->Select(line, false);
    else
      f.view->ClearSelection();
    f.view->NotifySelectionChanged();
    f.view->ShowObjectMenu(nullptr, 10, 10);
    // The first pair is spelled out so that the compiler can deduce the type of the list from it;
    // the plain braces after it could not give one.
    for (const auto& [popup, main] : {std::pair{"ViewPopupCut", "EditCut"},
                                      {"ViewPopupCopy", "EditCopy"},
                                      {"ViewPopupDelete", "EditDelete"}}) {
      // The main menu is checked as well as the pop-up, so a failure shows which of the two went
      // wrong.
      EXPECT_EQ(f.Enabled(main), selected) << main;
      EXPECT_EQ(ViewItem(popup)->isEnabled(), selected) << popup;
    }
    ClosePopup();
  }
}

// Edit Text, on a text's pop-up, edits the first selected object when that is a text, and
// nothing otherwise.
TEST(TDocumentViewPopups, EditTextEditsOnlyATextFirstInTheSelection)
{
  TShellViewFixture f;
  const TDocumentWindows one(1);
  // TEditCountingText derives from this class and is not registered itself, so it is the base's
  // registration that makes the pop-up treat it as a text.
  RegisterObjectKind(TAfxTextObj::StaticClass(), TObjectKind::Text);
  TKindTestObj* line = f.Add<TTestLineObj>({300, 100, 400, 200});
  auto made = std::make_unique<TEditCountingText>();
  made->CreateRect({100, 100, 200, 150});
  // The document takes the object over, which leaves made empty. The pointer it returns is what
  // the test uses from here on.
  auto* text = static_cast<TEditCountingText*>(
      f.doc->AddObjectToPage(f.doc->FirstPage(), std::move(made)));
  // In the first case nothing is selected, so the right click selects the text alone and it is
  // edited once. In the second the text already belongs to the selection, which is kept with the
  // line in front, so the count stays 0.
  const struct
  {
    const char* what;
    std::vector<TAfxDocumentObj*> selectedBefore; // then the text is right-clicked
    int edits;
  } cases[] = {{"the text alone", {}, 1}, {"a line, then the text", {line, text}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both cases share one text object, so the count starts again for each.
    text->edits = 0;
    f.view->ClearSelection();
    for (TAfxDocumentObj* o : c.selectedBefore)
      f.view->Select(o, true);
    f.view->ShowObjectMenu(text, 10, 10);
    QMenu* menu = ShownPopup();
    ASSERT_EQ(menu, ItemPopupMenu());
    QAction* editText = FindAction(menu, "ItemPopupEditText");
    ASSERT_TRUE(editText->isVisible()) << "a text's pop-up offers it";
    EXPECT_EQ(editText->text(), "&Edit Text...\tCtrl+E");
    ChooseItem(*editText);
    EXPECT_EQ(text->edits, c.edits);
  }
}

// Both pop-ups offer Paste as the hook allows it: with a document window and something on the
// clipboard that can be pasted.
TEST(TDocumentViewPopups, PasteIsOfferedAsTheClipboardAndTheWindowsAllow)
{
  TShellViewFixture f;
  TKindTestObj* line = f.Add<TTestLineObj>({100, 100, 200, 200});
  // The second and third cases each take away one of the two conditions, which shows that neither
  // is enough without the other.
  const struct
  {
    const char* what;
    int windows;
    const char* clipboard; // nil: empty
    bool offered;
  } cases[] = {{"text and a window", 1, "R1", true},
               {"an empty clipboard", 1, nullptr, false},
               {"text and no window", 0, "R1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TDocumentWindows windows(c.windows);
    if (c.clipboard)
      QGuiApplication::clipboard()->setText(c.clipboard);
    else
      QGuiApplication::clipboard()->clear();
    // The line brings up the item menu and null the view's menu, so both are checked against the
    // same clipboard. The element type is written out because the two values have different types.
    for (TAfxDocumentObj* clicked : std::vector<TAfxDocumentObj*>{line, nullptr}) {
      f.view->ShowObjectMenu(clicked, 10, 10);
      QMenu* menu = ShownPopup();
      ASSERT_TRUE(menu);
      QAction* paste = FindAction(menu, clicked ? "ItemPopupPaste" : "ViewPopupPaste");
      ASSERT_TRUE(paste);
      EXPECT_EQ(paste->isEnabled(), c.offered) << menu->objectName().toStdString();
      ClosePopup();
    }
  }
  // The clipboard outlives the fixture, so it is emptied to keep the text from reaching later
  // tests.
  QGuiApplication::clipboard()->clear();
}

} // namespace tsx
