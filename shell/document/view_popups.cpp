// The pop-up menus a right click in a document view shows.
#include "shell/document/view_popups.h"

#include "drawing/text/text_obj.h"
#include "framework/app/afx_app.h"
#include "framework/app/afx_hook.h"
#include "framework/app/main_window_redraw.h"
#include "framework/controls/help_context.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/view/document_view.h"
#include "pcb/circuit/pin_dialogs.h"
#include "pcb/copper/ui/board_dialog.h"
#include "pcb/copper/ui/net_dialog.h"
#include "shell/document/selection_facts.h"
#include "shell/document/tdocument_view.h"
#include "shell/document/view_controls.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/popup_binding.h"
#include "shell/services/circuit_services.h"
#include "shell/services/drawing_services.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <span>

namespace tsx {

namespace {

// Builds two pop-up menus from tables, one for objects and one for the view itself, and opens the
// one that suits the click. Each is built on first use and then kept, so an opening only changes
// what is visible, enabled, ticked or captioned. For an object the order matters: the menu is
// built, the object selected, the leading items for its kind shown, the pad and node items
// adjusted, and the menu opened. When the object menu hides, its kind-specific captions are put
// back, because the next object shares the same items.
constexpr int32_t TrackNodeHelp = 1401;
constexpr int32_t WireNodeHelp = 1040;
constexpr const char* PadShortcutText = "Ctrl+F9";

// One line of a pop-up: an item of its own, an item standing for a table command (with or
// without the command's caption), a submenu (named by a table command's labels, or by its own),
// the end of a submenu, a separator, or the item that is never shown.
enum class L : uint8_t { Own, Bound, BoundCaption, Sub, End, Bar, Hidden };

struct TPopupLine
{
  L kind;
  // The text fields default to an empty string and not to null, because AddLines reads the first
  // character of some of them to see whether they are set.
  const char* name = "";
  const char* caption = ""; // own items and own submenus; Bound items keep it as theirs
  const char* command = ""; // the table command a bound item or a labelled submenu stands for
  const char* shortcut = "";
  // Zero leaves the item without a help context of its own.
  int32_t help = 0;
  const char* hint = "";
  // A plain function pointer, so a lambda in the tables must capture nothing. Null for lines that
  // have no command of their own.
  void (*run)() = nullptr; // an own item's command
};

TAfxDocumentView* ViewWithWindow()
{
  // The window count is tested first, so callers get null when no document window is open and need
  // only one check.
  return DocumentWindowCount() > 0 ? ActiveDocumentView() : nullptr;
}

TAfxDocumentObj* FirstSelected()
{
  TAfxDocumentView* view = ViewWithWindow();
  return view && !view->Selection.empty() ? view->GetFirstSelected() : nullptr;
}

void Node(TNodeCommand c)
{
  CircuitServices().RunNodeCommand(c);
}

void EditTextClick()
{
  // Casting null gives null, so an empty selection and an object that is not text both end here
  // without effect.
  if (auto* text = dynamic_cast<TAfxTextObj*>(FirstSelected())) text->EditItem();
}

void EditPolygonClick()
{
  if (TAfxDocumentObj* polygon = FirstSelected()) DrawingServices().ShowEditPolygonDialog(*polygon);
}

// The framework's commands need a document window; without one these items do nothing.
void WithDocumentWindow(void (TAfx::*command)())
{
  if (DocumentWindowCount() > 0) (AfxApp.*command)();
}

// Order matters here. The hidden line must stay first, since ShowLeadingItemsOf skips index 0, and
// the items that depend on the kind must stand between it and ItemPopupBar1; whatever follows that
// bar is shown for every kind. Each Sub needs its own End, which is why two Ends in a row close
// the layer submenu and then the arrange submenu.
constexpr TPopupLine ItemPopupLines[] = {
    {L::Hidden},
    {L::Sub, "ItemPopupEditNodes", "&Edit Nodes", "", "", TrackNodeHelp,
     "Commands for editing the selected track"},
    {L::Own, "ItemPopupEditNodesAdd", "&Add Node", "", "", TrackNodeHelp,
     "Adds a node to this wire or section of track", [] { Node(TNodeCommand::Add); }},
    {L::Own, "ItemPopupEditNodesDelete", "&Delete Node", "", "", TrackNodeHelp, "Deletes this node",
     [] { Node(TNodeCommand::Delete); }},
    {L::Bar, "ItemPopupEditNodesBar1"},
    {L::Own, "ItemPopupEditNodesBreak", "&Break", "", "", TrackNodeHelp,
     "Breaks the wire or track here", [] { Node(TNodeCommand::Break); }},
    {L::Own, "ItemPopupEditNodesFlatten", "&Flatten", "", "", TrackNodeHelp,
     "Removes all middle nodes from the wire or track", [] { Node(TNodeCommand::Flatten); }},
    {L::End},
    {L::Own, "ItemPopupEditText", "&Edit Text...", "", "Ctrl+E", 1405, "Edits the selected text",
     EditTextClick},
    {L::Own, "ItemPopupEditPolygon", "&Edit Polygon...", "", "Ctrl+E", 1411,
     "Edits properties of the selected polygon", EditPolygonClick},
    {L::Own, "ItemPopupEditPin", "&Edit Pin...", "", "Ctrl+E", 1607,
     "Edits details of the selected pin", [] { ShowPinDialog(); }},
    {L::Own, "ItemPopupEditNet", "&Edit Net...", "", "", 1417, "Edits details of the selected net",
     [] { ShowNetDialog(); }},
    {L::Own, "ItemPopupEditBoard", "&Edit Board...", "", "", 1403,
     "Edits details of the selected VazarAdiro", [] { ShowBoardDialog(); }},
    {L::Bound, "ItemPopupFont", "Fo&nt...", "FormatText", "Ctrl+F5"},
    {L::Bound, "ItemPopupLine", "&Line...", "FormatLineStyle", "Ctrl+F6"},
    {L::Bound, "ItemPopupFill", "&Fill...", "FormatFillStyle", "Ctrl+F7"},
    {L::Bound, "ItemPopupTrack", "&Track...", "ItemTrack", "Ctrl+F8"},
    {L::Bound, "ItemPopupPad", PadItemCaption, "ItemPad", PadShortcutText},
    {L::Bar, "ItemPopupBar1"},
    {L::BoundCaption, "ItemPopupCut", "", "EditCut", "Ctrl+X"},
    {L::BoundCaption, "ItemPopupCopy", "", "EditCopy", "Ctrl+C"},
    {L::BoundCaption, "ItemPopupPaste", "", "EditPaste", "Ctrl+V"},
    {L::BoundCaption, "ItemPopupDelete", "", "EditDelete", "Del"},
    {L::Bar, "ItemPopupBar2"},
    {L::Sub, "ItemPopupArrange", "", "EditArrange"},
    {L::BoundCaption, "IPAPullOntoGrid", "", "ItemPullOntoGrid"},
    {L::BoundCaption, "IPASendToBack", "", "EditSendToBack", "Ctrl+B"},
    {L::BoundCaption, "IPABringToFront", "", "EditBringToFront", "Ctrl+F"},
    {L::Bar, "IPABar1"},
    {L::BoundCaption, "IPAGroup", "", "EditGroup", "Ctrl+G"},
    {L::BoundCaption, "IPAUngroup", "", "EditUngroup", "Ctrl+U"},
    {L::Bar, "IPABar2"},
    {L::BoundCaption, "IPALock", "", "ItemProtectionLock"},
    {L::BoundCaption, "IPAUnlock", "", "ItemProtectionUnlock"},
    {L::Bar, "IPABar3"},
    {L::Sub, "IPASendToLayer", "", "ItemLayer"},
    {L::BoundCaption, "ly1", "", "SendToLayerBackdrop"},
    {L::Bar},
    {L::BoundCaption, "ly2", "", "SendToLayerSilkBack"},
    {L::BoundCaption, "ly3", "", "SendToLayerSolder"},
    {L::BoundCaption, "ly4", "", "SendToLayerComponent"},
    {L::BoundCaption, "ly5", "", "SendToLayerThrough"},
    {L::BoundCaption, "ly6", "", "SendToLayerSilkFront"},
    {L::Bar},
    {L::BoundCaption, "ly7", "", "SendToLayerRealComponents"},
    {L::BoundCaption, "ly8", "", "SendToLayerDesign"},
    {L::BoundCaption, "ly9", "", "SendToLayerSchematic"},
    {L::End},
    {L::End},
    {L::Sub, "ItemPopupTransform", "", "EditTransform"},
    {L::Sub, "IPTSetOrientation", "", "ItemOrientation"},
    {L::BoundCaption, "IPT0", "", "SetOrientation0"},
    {L::BoundCaption, "IPT90", "", "SetOrientation90"},
    {L::BoundCaption, "IPT180", "", "SetOrientation180"},
    {L::BoundCaption, "IPT270", "", "SetOrientation270"},
    {L::End},
    {L::Bar, "IPTBar1"},
    {L::BoundCaption, "IPTRotateRight", "", "ItemOrientationRight", "Ctrl+R"},
    {L::BoundCaption, "IPTRotateLeft", "", "ItemOrientationLeft", "Ctrl+T"},
    {L::Bar, "IPTBar2"},
    {L::BoundCaption, "IPTMirrorX", "", "ItemMirrorX"},
    {L::BoundCaption, "IPTMirrorY", "", "ItemMirrorY"},
    {L::Bar, "IPTBar3"},
    {L::BoundCaption, "IPTClear", "", "ItemMirrorRestore"},
    {L::BoundCaption, "IPTConvert", "", "ItemConvertText"},
    {L::End},
};

// ViewPopupMenuPopup finds many of these items by name and skips a name it can't find, so a
// renamed line would silently stop following the view.
constexpr TPopupLine ViewPopupLines[] = {
    {L::BoundCaption, "ViewPopupNewWindow", "", "WindowNew"},
    {L::Bar, "ViewPopupBar1"},
    {L::Hidden},
    {L::BoundCaption, "ViewPopupCut", "", "EditCut", "Ctrl+X"},
    {L::BoundCaption, "ViewPopupCopy", "", "EditCopy", "Ctrl+C"},
    {L::BoundCaption, "ViewPopupPaste", "", "EditPaste", "Ctrl+V"},
    {L::BoundCaption, "ViewPopupDelete", "", "EditDelete", "Del"},
    {L::Bar, "ViewPopupBar2"},
    {L::Own, "VPgrid", "&View Grid", "", "", 0, "", [] { WithDocumentWindow(&TAfx::ToggleGridVisible); }},
    {L::Own, "VPsnap", "&Snap to Grid", "", "", 0, "", [] { WithDocumentWindow(&TAfx::ToggleGridSnap); }},
    {L::Sub, "ViewPopupZoom", "", "Zoom"},
    {L::BoundCaption, "VP50", "", "Zoom50"},
    {L::BoundCaption, "VP100", "", "Zoom100"},
    {L::BoundCaption, "VP200", "", "Zoom200"},
    {L::Bar, "VPb1"},
    {L::BoundCaption, "VPin", "", "ZoomIn"},
    {L::BoundCaption, "VPout", "", "ZoomOut"},
    {L::Bar, "VPb2"},
    {L::BoundCaption, "VPp", "", "ZoomToPage"},
    {L::BoundCaption, "VPs", "", "ZoomToSelection"},
    {L::BoundCaption, "VPd", "", "ZoomToDesign"},
    {L::Bar, "VPb3"},
    {L::BoundCaption, "VPc", "", "ViewZoom"},
    {L::End},
    // Past the items the menu customisation governs, so that it never moves them.
    {L::BoundCaption, "ViewPopupResetOrigin", "", "ViewCoordsResetOrigin"},
    {L::Bar, "ViewPopupBar3"},
    {L::Own, "ViewPopupClose", "C&lose", "", "", 1102, "Closes this window",
     [] { WithDocumentWindow(&TAfx::FileClose); }},
};

// The lines from `at` up to the End of the submenu they are in.
void AddLines(QMenu& menu, std::span<const TPopupLine> lines, size_t& at)
{
  while (at < lines.size()) {
    // Advances before the line is handled; otherwise a nested call would meet its own Sub line
    // again and never finish.
    const TPopupLine& line = lines[at++];
    QAction* item = nullptr;
    switch (line.kind) {
    case L::End:
      return;
    case L::Bar:
      item = menu.addSeparator();
      break;
    case L::Hidden:
      item = menu.addAction(QString());
      item->setVisible(false);
      break;
    case L::Sub: {
      QMenu* sub = menu.addMenu(QString::fromLatin1(line.caption));
      sub->setObjectName(line.name);
      // The submenu's action stands for it in the parent menu, so the name, help and hint below go
      // to that action, and hiding it hides the whole submenu.
      item = sub->menuAction();
      // A submenu without a command keeps the caption from its own line; one with a command takes
      // its labels from there.
      if (*line.command) CopyMenuLabels(*item, line.command);
      AddLines(*sub, lines, at);
      break;
    }
    case L::Own:
    case L::Bound:
    case L::BoundCaption:
      // A BoundCaption line has an empty caption at this point and receives its text from the
      // command just below.
      item = menu.addAction(PopupCaption(line.caption, line.shortcut));
      if (line.kind == L::Bound) CopyMenuCommand(*item, line.command, line.shortcut);
      if (line.kind == L::BoundCaption)
        CopyMenuCommandWithCaption(*item, line.command, line.shortcut);
      // The item is also the context of the connection, so the connection ends when the item is
      // destroyed.
      if (line.run) QObject::connect(item, &QAction::triggered, item, line.run);
      break;
    }
    // Every kind that gets this far has set the item, because End has already returned.
    item->setObjectName(line.name);
    if (line.help) SetActionHelpContext(item, line.help);
    if (*line.hint) item->setStatusTip(QString::fromLatin1(line.hint));
  }
}

// The leading items each kind of object shows (the common block follows for every kind). The
// menu customisation's entries take this over once they are registered.
struct TKindItems
{
  TObjectKind kind;
  // Room for four names, which the polygon and text rows use up. Shorter rows are filled with
  // null, and the search skips those.
  const char* names[4]; // nil past the last
};
// ItemPopupBar1 is listed in each row because an unlisted leading item is hidden, the bar
// included. Pictures and groups have no row, so their menu begins directly with Cut.
const TKindItems LeadingItems[] = {
    {TObjectKind::Board, {"ItemPopupEditBoard", "ItemPopupBar1"}},
    {TObjectKind::Line, {"ItemPopupLine", "ItemPopupBar1"}},
    {TObjectKind::Net, {"ItemPopupEditNet", "ItemPopupBar1"}},
    {TObjectKind::Pad, {"ItemPopupPad", "ItemPopupBar1"}},
    {TObjectKind::Pin, {"ItemPopupEditPin", "ItemPopupBar1"}},
    {TObjectKind::Polygon,
     {"ItemPopupEditPolygon", "ItemPopupLine", "ItemPopupFill", "ItemPopupBar1"}},
    {TObjectKind::Shape, {"ItemPopupLine", "ItemPopupFill", "ItemPopupBar1"}},
    {TObjectKind::Symbol, {"ItemPopupPad", "ItemPopupBar1"}},
    {TObjectKind::Text, {"ItemPopupEditText", "ItemPopupFont", "ItemPopupFill", "ItemPopupBar1"}},
    {TObjectKind::Track, {"ItemPopupEditNodes", "ItemPopupTrack", "ItemPopupBar1"}},
    {TObjectKind::Wire, {"ItemPopupEditNodes", "ItemPopupBar1"}},
};
// Marks where the kind-dependent items end; the scan in ShowLeadingItemsOf stops at it.
constexpr const char* LastLeadingItem = "ItemPopupBar1";

struct TPopupMenus
{
  // These pointers turn null by themselves when Qt destroys the menu or an item, so a test for
  // null tells whether the menu has to be built.
  QPointer<QMenu> item;
  QPointer<QMenu> view;
  QPointer<QAction> pad;
  QPointer<QAction> nodes, nodeAdd, nodeDelete, nodeBreak, nodeFlatten;
  struct TSelectionAction
  {
    QPointer<QAction> action;
    TEnableRule rule;
  };
  // The items whose enabling depends on what is selected. Empty until the object menu is built,
  // and emptied again when the menus are destroyed.
  std::vector<TSelectionAction> following;
};

TPopupMenus& Menus()
{
  static TPopupMenus menus;
  return menus;
}

// Menus without a parent outlive every window; they go with the application.
void DestroyMenus()
{
  TPopupMenus& m = Menus();
  // A menu that was never opened is null here, and deleting null does nothing.
  delete m.item.data();
  delete m.view.data();
  m.following.clear();
}

QMenu* NewPopup(const char* name, std::span<const TPopupLine> lines)
{
  // The static initialiser runs once, so the clean-up is registered a single time although two
  // menus are built through this function. Qt calls it as the application object goes, while
  // widgets can still be deleted.
  static const bool cleanUp = (qAddPostRoutine(DestroyMenus), true);
  (void)cleanUp;
  auto* menu = new QMenu;
  menu->setObjectName(name);
  size_t at = 0;
  AddLines(*menu, lines, at);
  return menu;
}

QAction* Item(QMenu& menu, const char* name)
{
  // The search goes down into submenus, so an item is found at whatever depth it stands. An
  // unknown name gives null. Asking for an action also keeps a submenu's QMenu, which bears the
  // same name, out of the result.
  return menu.findChild<QAction*>(QString::fromLatin1(name));
}

void ShowLeadingItemsOf(TObjectKind kind)
{
  QMenu& menu = *Menus().item;
  const auto it = std::find_if(std::begin(LeadingItems), std::end(LeadingItems),
                               [kind](const TKindItems& k) { return k.kind == kind; });
  // Holds the top-level items only, so what is inside the submenus keeps its own visibility.
  const QList<QAction*> items = menu.actions();
  for (qsizetype i = 1; i < items.size(); ++i) {
    QAction* a = items[i];
    bool shown = false;
    if (it != std::end(LeadingItems))
      for (const char* name : it->names)
        shown = shown || (name && a->objectName() == QLatin1String(name));
    // Set both ways for each leading item, so nothing remains from the object clicked before. For
    // text, Edit Text, Font, Fill and the bar become visible and the other leading items are
    // hidden; a kind without a row hides them all.
    a->setVisible(shown);
    if (a->objectName() == QLatin1String(LastLeadingItem)) {
      // From here on the items are common to all kinds, so they are shown without looking at the
      // names.
      for (qsizetype j = i + 1; j < items.size(); ++j)
        items[j]->setVisible(true);
      break;
    }
  }
}

// Needed because the captions are not set for every kind: the pad item is given a special caption
// for a symbol but none for a pad, so without this a pad clicked after a symbol would show the
// symbol's wording. The stored node captions are reset along with the items.
void RestoreKindCaptions()
{
  TNodeMenuState& nodes = NodeMenuState();
  nodes.BreakCaption = "&Break";
  nodes.FlattenCaption = "&Flatten";
  TPopupMenus& m = Menus();
  if (m.nodeBreak) m.nodeBreak->setText(QString::fromLatin1("&Break"));
  if (m.nodeFlatten) m.nodeFlatten->setText(QString::fromLatin1("&Flatten"));
  if (QAction* pad = m.pad) pad->setText(PopupCaption(PadItemCaption, PadShortcutText));
}

// Shows the node items of a track's or wire's pop-up; the circuit objects find the node or
// segment under the pointer and remember the object the node commands work on.
void PrepareNodeItems(bool wire, TAfxDocumentObj& obj, int x, int y)
{
  // This is the one shared state and not a copy. It is filled before the circuit services are
  // called, and the captions are read back from it afterwards, so a change the call makes there
  // would reach the items.
  TNodeMenuState& nodes = NodeMenuState();
  nodes.Wire = wire;
  nodes.HelpContext = wire ? WireNodeHelp : TrackNodeHelp;
  nodes.BreakCaption = wire ? "&Break Wire" : "&Break Track";
  nodes.FlattenCaption = wire ? "&Flatten Wire" : "&Flatten Track";
  CircuitServices().UpdateNodeMenu(obj, x, y);
  TPopupMenus& m = Menus();
  // Asked only after UpdateNodeMenu, since what can be done depends on the node or segment found
  // under the pointer.
  const TNodeItemsEnabled on = CircuitServices().NodeItemsEnabled();
  // The node items are used without a null test, so the object menu must have been built before
  // this is called.
  EnablePopupItem(*m.nodeAdd, on.add);
  EnablePopupItem(*m.nodeDelete, on.remove);
  EnablePopupItem(*m.nodeBreak, on.breakHere);
  EnablePopupItem(*m.nodeFlatten, on.flatten);
  m.nodeBreak->setText(QString::fromStdString(nodes.BreakCaption));
  m.nodeFlatten->setText(QString::fromStdString(nodes.FlattenCaption));
  for (QAction* a : {m.nodes.data(), m.nodeAdd.data(), m.nodeDelete.data(), m.nodeBreak.data(),
                     m.nodeFlatten.data()})
    SetActionHelpContext(a, nodes.HelpContext);
}

// On opening the object pop-up: Paste as the hook allows it.
void ItemPopupMenuPopup()
{
  if (QAction* paste = Item(*Menus().item, "ItemPopupPaste"))
    EnablePopupItem(*paste, ApplicationHook().CanPaste());
}

// On opening the view pop-up: the edit items as the main menu has them, and the grid, snap and
// zoom items as the active view stands, all clear without a document window.
void ViewPopupMenuPopup()
{
  QMenu& menu = *Menus().view;
  const auto enable = [&menu](const char* name, bool on) {
    if (QAction* a = Item(menu, name)) EnablePopupItem(*a, on);
  };
  const auto check = [&menu](const char* name, bool on) {
    if (QAction* a = Item(menu, name)) {
      // Must precede the tick, as Qt shows none on an action that is not checkable, and AddLines
      // doesn't make these items so.
      a->setCheckable(true);
      a->setChecked(on);
    }
  };
  const auto mainEnabled = [](const char* name) {
    const QAction* a = FindMenuItem(name);
    // An item missing from the main menu counts as disabled.
    return a && a->isEnabled();
  };
  // Copying the main menu's state brings its rules along: in bill-of-materials mode Cut and Delete
  // are disabled here too, while Copy stays available.
  enable("ViewPopupCut", mainEnabled("EditCut"));
  enable("ViewPopupCopy", mainEnabled("EditCopy"));
  enable("ViewPopupDelete", mainEnabled("EditDelete"));
  enable("ViewPopupPaste", ApplicationHook().CanPaste());
  // Null without a document window, which makes each condition on it below false and so clears the
  // ticks and disables the items.
  const TAfxDocumentView* view = ViewWithWindow();
  check("VPsnap", view && GetSnapToGrid());
  check("VPgrid", view && view->GridVisible);
  // Exact comparisons, so a zoom of 75 ticks none of the three.
  check("VP50", view && view->Zoom == 50);
  check("VP100", view && view->Zoom == 100);
  check("VP200", view && view->Zoom == 200);
  // At the largest zoom only zooming out remains possible, and at the smallest only zooming in.
  enable("VPin", view && view->Zoom < MaxZoom);
  enable("VPout", view && view->Zoom > MinZoom);
  enable("VPs", view && !view->Selection.empty());
  const TAfxDocumentPage* page = view ? view->Page : nullptr;
  // A view may have no page; then neither the design nor the origin command is offered. An origin
  // already at (0, 0) also leaves nothing to reset.
  enable("VPd", page && !page->Objects.empty());
  enable("ViewPopupResetOrigin", page && !(page->Origin == TPoint{0, 0}));
}

} // namespace

TNodeMenuState& NodeMenuState()
{
  static TNodeMenuState state;
  return state;
}

// Null means that the kind has no pop-up, and ShowObjectMenu then opens nothing; that holds for
// Via and Other. Pictures and groups do have a name here, although they have no leading items.
const char* ObjectPopupName(TObjectKind kind)
{
  switch (kind) {
  case TObjectKind::Line:
    return "LinePopup";
  case TObjectKind::Shape:
    return "ShapePopup";
  case TObjectKind::Picture:
    return "PicturePopup";
  case TObjectKind::Polygon:
    return "PolygonPopup";
  case TObjectKind::Text:
    return "TextPopup";
  case TObjectKind::Group:
    return "GroupPopup";
  case TObjectKind::Symbol:
    return "SymbolPopup";
  case TObjectKind::Track:
    return "TrackPopup";
  case TObjectKind::Pad:
    return "PadPopup";
  case TObjectKind::Pin:
    return "PinPopup";
  case TObjectKind::Net:
    return "NetPopup";
  case TObjectKind::Board:
    return "BoardPopup";
  case TObjectKind::Wire:
    return "WirePopup";
  case TObjectKind::Via:
  case TObjectKind::Other:
    break;
  }
  return nullptr;
}

QMenu* ItemPopupMenu()
{
  TPopupMenus& m = Menus();
  // Returns the existing menu, which keeps the items and connections below from being made twice.
  if (m.item) return m.item;
  QMenu* menu = NewPopup("ItemPopupMenu", ItemPopupLines);
  m.item = menu;
  m.pad = Item(*menu, "ItemPopupPad");
  m.nodes = Item(*menu, "ItemPopupEditNodes");
  m.nodeAdd = Item(*menu, "ItemPopupEditNodesAdd");
  m.nodeDelete = Item(*menu, "ItemPopupEditNodesDelete");
  m.nodeBreak = Item(*menu, "ItemPopupEditNodesBreak");
  m.nodeFlatten = Item(*menu, "ItemPopupEditNodesFlatten");
  // These rules are the ones the main menu uses for the same commands, so both places enable them
  // alike. With two unlocked objects selected, for instance, Group and Lock are enabled and Unlock
  // is not.
  m.following = {{Item(*menu, "IPAGroup"), TEnableRule::MoreThanOne},
                 {Item(*menu, "IPAUngroup"), TEnableRule::AnyGroup},
                 {Item(*menu, "IPTConvert"), TEnableRule::AnyText},
                 {Item(*menu, "IPALock"), TEnableRule::AnyUnlocked},
                 {Item(*menu, "IPAUnlock"), TEnableRule::AnyLocked}};
  QObject::connect(menu, &QMenu::aboutToShow, menu, [] { ItemPopupMenuPopup(); });
  QObject::connect(menu, &QMenu::aboutToHide, menu, [] { RestoreKindCaptions(); });
  return menu;
}

QMenu* ViewPopupMenu()
{
  TPopupMenus& m = Menus();
  if (m.view) return m.view;
  QMenu* menu = NewPopup("ViewPopupMenu", ViewPopupLines);
  m.view = menu;
  // No handler for hiding is needed: the items that vary are set afresh at each opening and keep
  // their captions.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [] { ViewPopupMenuPopup(); });
  return menu;
}

void EnableItemPopup(const TSelectionFacts& facts, bool notEmpty, uint8_t mode)
{
  // Does nothing until the object menu has been built, so a selection change never builds it.
  for (const auto& f : Menus().following)
    if (f.action) EnablePopupItem(*f.action, EnableRuleHolds(f.rule, facts, notEmpty, mode));
}

void TDocumentView::ShowObjectMenu(TAfxDocumentObj* obj, int screenX, int screenY)
{
  if (MainWindowControlsFrozen()) return;
  const QPoint at(screenX, screenY);
  // No object means the click belongs to the view itself; the selection is left as it is.
  if (!obj) {
    OpenPopup(*ViewPopupMenu(), "ViewPopup", at);
    return;
  }
  // Built before the selection is announced, because EnableItemPopup can only set items that
  // exist. In the other order the first opening would show Group, Lock and the like without their
  // rules applied.
  QMenu* menu = ItemPopupMenu();
  // A click on a selected object keeps the rest of the selection.
  obj->Select(this, IsSelected(obj));
  NotifySelectionChanged();
  const TObjectKind kind = ObjectKindOf(*obj);
  const char* entry = ObjectPopupName(kind);
  // An object without a pop-up has still been selected and announced by now; only the menu is left
  // out.
  if (!entry) return;
  ShowLeadingItemsOf(kind);
  TPopupMenus& m = Menus();
  if (kind == TObjectKind::Symbol) {
    m.pad->setText(PopupCaption(SymbolPadItemCaption, PadShortcutText));
    EnablePopupItem(*m.pad, SymbolSelectionHasPads());
  } else {
    // The same item serves symbols and pads, so it must be enabled again after a symbol without
    // pads has disabled it.
    EnablePopupItem(*m.pad, true);
  }
  if (kind == TObjectKind::Track || kind == TObjectKind::Wire)
    PrepareNodeItems(kind == TObjectKind::Wire, *obj, screenX, screenY);
  // All kinds share one menu, so the entry name is stored on it to tell which kind it is open for.
  menu->setProperty(PopupEntryProperty, QString::fromLatin1(entry));
  OpenPopup(*menu, entry, at);
}

} // namespace tsx
