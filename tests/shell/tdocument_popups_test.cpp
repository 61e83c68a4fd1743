// The pop-up menus of a right click in the program's view.
#include "document_fixture.h"
#include "shell/document/view_popups.h"

#include <gtest/gtest.h>

#include <QMenu>

namespace tsx {

namespace {

QAction* FindAction(QMenu* menu, const char* name)
{
  return menu->findChild<QAction*>(QString::fromLatin1(name));
}

QMenu* ShownPopup()
{
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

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
  EXPECT_EQ(f.view->Selection, (std::vector<TAfxDocumentObj*>{a, b})) << "b was selected";
  QMenu* menu = ShownPopup();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), "ItemPopupMenu");
  EXPECT_EQ(menu->property(PopupEntryProperty).toString(), "LinePopup");
  EXPECT_TRUE(FindAction(menu, "IPAGroup")->isEnabled()) << "two objects are selected";
  EXPECT_FALSE(FindAction(menu, "IPAUngroup")->isEnabled());
  EXPECT_TRUE(FindAction(menu, "IPALock")->isEnabled());
  EXPECT_FALSE(FindAction(menu, "IPAUnlock")->isEnabled());
  EXPECT_FALSE(FindAction(menu, "IPTConvert")->isEnabled());
  EXPECT_FALSE(FindAction(menu, "ItemPopupPad")->isVisible());
  EXPECT_TRUE(f.Enabled("EditGroup")) << "the selection change was reported";
  ClosePopup();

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
    TAfxDocumentObj* o = c.wire ? static_cast<TAfxDocumentObj*>(f.Add<TTestWireObj>({0, 0, 90, 90}))
                                : f.Add<TTestTrackObj>({0, 0, 90, 90});
    f.view->ShowObjectMenu(o, 70, 80);
    ASSERT_NE(ShownPopup(), nullptr);
    EXPECT_EQ(f.circuit->log, std::vector<std::string>{"UpdateNodeMenu 70,80"});
    const TNodeMenuState& nodes = NodeMenuState();
    EXPECT_EQ(nodes.Wire, c.wire);
    EXPECT_EQ(nodes.BreakCaption, c.breakCaption);
    EXPECT_EQ(nodes.FlattenCaption, c.flattenCaption);
    EXPECT_EQ(nodes.HelpContext, c.help);
    ClosePopup();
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
  f.circuit->symbolsWithPads = {withPads};
  for (TTestSymbolObj* s : {plain, withPads}) {
    SCOPED_TRACE(s == plain ? "no pads" : "with pads");
    f.view->ShowObjectMenu(s, 10, 10);
    QMenu* menu = ShownPopup();
    ASSERT_NE(menu, nullptr);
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
    EXPECT_EQ(f.view->Selection, std::vector<TAfxDocumentObj*>{o});
  }
}

TEST(TDocumentViewPopups, AClickOnNoObjectShowsTheViewsMenu)
{
  TShellViewFixture f;
  f.view->ShowObjectMenu(nullptr, 10, 10);
  QMenu* menu = ShownPopup();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), "ViewPopupMenu");
  EXPECT_NE(FindAction(menu, "VPgrid"), nullptr);
  EXPECT_NE(FindAction(menu, "ViewPopupClose"), nullptr);
  ClosePopup();
}

} // namespace tsx
