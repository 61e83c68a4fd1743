// The pop-up menus a right click in a document view shows.
#include "shell/document/view_popups.h"

#include "framework/app/afx_app.h"
#include "framework/app/afx_hook.h"
#include "framework/document/document.h"
#include "framework/forms/document_form.h"
#include "shell/document/group_commands.h"
#include "shell/document/selection_facts.h"
#include "shell/document/tdocument_view.h"
#include "shell/document/view_controls.h"
#include "shell/services/circuit_services.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include <functional>

namespace tsx {

namespace {

constexpr int32_t TrackNodeHelp = 1401;
constexpr int32_t WireNodeHelp = 1040;

struct TPopupMenus
{
  QPointer<QMenu> item;
  QPointer<QMenu> view;
  // The item pop-up's items that depend on the object's kind or on the selection.
  QPointer<QAction> pad;
  QPointer<QAction> padBar;
  // The Edit Nodes submenu, shown on tracks and wires, and its four items.
  QPointer<QMenu> nodes;
  QPointer<QAction> nodeAdd, nodeDelete, nodeBreak, nodeFlatten;
  struct TSelectionAction
  {
    QPointer<QAction> action;
    TEnableRule rule;
  };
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
  delete m.item.data();
  delete m.view.data();
  m.following.clear();
}

QMenu* NewPopup(const char* name)
{
  static const bool cleanUp = (qAddPostRoutine(DestroyMenus), true);
  (void)cleanUp;
  auto* menu = new QMenu;
  menu->setObjectName(name);
  return menu;
}

QAction* AddItem(QMenu* menu, const char* name, const char* caption, std::function<void()> command)
{
  QAction* a = menu->addAction(QString::fromLatin1(caption));
  a->setObjectName(name);
  if (command) QObject::connect(a, &QAction::triggered, a, std::move(command));
  return a;
}

QMenu* AddSubmenu(QMenu* menu, const char* name, const char* caption)
{
  QMenu* sub = menu->addMenu(QString::fromLatin1(caption));
  sub->setObjectName(name);
  sub->menuAction()->setObjectName(name);
  return sub;
}

std::function<void()> AppCommand(void (TAfx::*command)())
{
  return [command] { (AfxApp.*command)(); };
}

void AddEditItems(QMenu* menu, const char* prefix)
{
  const std::string p = prefix;
  AddItem(menu, (p + "Cut").c_str(), "Cu&t", AppCommand(&TAfx::EditCut));
  AddItem(menu, (p + "Copy").c_str(), "&Copy", AppCommand(&TAfx::EditCopy));
  AddItem(menu, (p + "Paste").c_str(), "&Paste", AppCommand(&TAfx::EditPaste));
  AddItem(menu, (p + "Delete").c_str(), "&Delete", AppCommand(&TAfx::EditDelete));
}

void RestoreKindCaptions()
{
  TNodeMenuState& nodes = NodeMenuState();
  nodes.BreakCaption = "&Break";
  nodes.FlattenCaption = "&Flatten";
  TPopupMenus& m = Menus();
  if (m.nodeBreak) m.nodeBreak->setText(QString::fromLatin1("&Break"));
  if (m.nodeFlatten) m.nodeFlatten->setText(QString::fromLatin1("&Flatten"));
  if (QAction* pad = m.pad) pad->setText(QString::fromLatin1(PadItemCaption));
}

// Shows the node items of a track's or wire's pop-up; the circuit objects find the node or
// segment under the pointer.
void PrepareNodeItems(bool wire, TAfxDocumentObj& obj, int x, int y)
{
  TNodeMenuState& nodes = NodeMenuState();
  nodes.Wire = wire;
  nodes.HelpContext = wire ? WireNodeHelp : TrackNodeHelp;
  nodes.BreakCaption = wire ? "&Break Wire" : "&Break Track";
  nodes.FlattenCaption = wire ? "&Flatten Wire" : "&Flatten Track";
  CircuitServices().UpdateNodeMenu(obj, x, y);
  TPopupMenus& m = Menus();
  const TNodeItemsEnabled on = CircuitServices().NodeItemsEnabled();
  m.nodeAdd->setEnabled(on.add);
  m.nodeDelete->setEnabled(on.remove);
  m.nodeBreak->setEnabled(on.breakHere);
  m.nodeFlatten->setEnabled(on.flatten);
  m.nodeBreak->setText(QString::fromStdString(nodes.BreakCaption));
  m.nodeFlatten->setText(QString::fromStdString(nodes.FlattenCaption));
}

} // namespace

TNodeMenuState& NodeMenuState()
{
  static TNodeMenuState state;
  return state;
}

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
  if (m.item) return m.item;
  QMenu* menu = NewPopup("ItemPopupMenu");
  m.item = menu;
  m.nodes = AddSubmenu(menu, "ItemPopupEditNodes", "&Edit Nodes");
  const auto node = [](TNodeCommand c) { return [c] { CircuitServices().RunNodeCommand(c); }; };
  m.nodeAdd = AddItem(m.nodes, "ItemPopupEditNodesAdd", "&Add Node", node(TNodeCommand::Add));
  m.nodeDelete =
      AddItem(m.nodes, "ItemPopupEditNodesDelete", "&Delete Node", node(TNodeCommand::Delete));
  m.nodes->addSeparator();
  m.nodeBreak = AddItem(m.nodes, "ItemPopupEditNodesBreak", "&Break", node(TNodeCommand::Break));
  m.nodeFlatten =
      AddItem(m.nodes, "ItemPopupEditNodesFlatten", "&Flatten", node(TNodeCommand::Flatten));
  // As Edit > Properties > Pad...: the selected pads and the pads of the selected components.
  m.pad = AddItem(menu, "ItemPopupPad", PadItemCaption, [] { CircuitServices().ShowPadDialog(); });
  m.padBar = menu->addSeparator();
  AddEditItems(menu, "ItemPopup");
  menu->addSeparator();
  QMenu* arrange = AddSubmenu(menu, "ItemPopupArrange", "&Arrange");
  QAction* group = AddItem(arrange, "IPAGroup", "&Group", [] { EditGroupClick(); });
  QAction* ungroup = AddItem(arrange, "IPAUngroup", "&Ungroup", [] { EditUngroupClick(); });
  arrange->addSeparator();
  QAction* lock = AddItem(arrange, "IPALock", "&Lock", [] { ApplicationHook().LockSelection(); });
  QAction* unlock =
      AddItem(arrange, "IPAUnlock", "U&nlock", [] { ApplicationHook().UnlockSelection(); });
  QMenu* transform = AddSubmenu(menu, "ItemPopupTransform", "&Transform");
  // Text objects bring their conversion with them; until then no selection enables it.
  QAction* convert = AddItem(transform, "IPTConvert", "Convert &Text to Shape", {});
  m.following = {{group, TEnableRule::MoreThanOne},
                 {ungroup, TEnableRule::AnyGroup},
                 {convert, TEnableRule::AnyText},
                 {lock, TEnableRule::AnyUnlocked},
                 {unlock, TEnableRule::AnyLocked}};
  QObject::connect(menu, &QMenu::aboutToHide, menu, [] { RestoreKindCaptions(); });
  return menu;
}

QMenu* ViewPopupMenu()
{
  TPopupMenus& m = Menus();
  if (m.view) return m.view;
  QMenu* menu = NewPopup("ViewPopupMenu");
  m.view = menu;
  AddItem(menu, "ViewPopupNewWindow", "&New Window", AppCommand(&TAfx::WindowNew));
  menu->addSeparator();
  AddEditItems(menu, "ViewPopup");
  menu->addSeparator();
  AddItem(menu, "VPgrid", "&View Grid", AppCommand(&TAfx::ToggleGridVisible));
  AddItem(menu, "VPsnap", "&Snap to Grid", AppCommand(&TAfx::ToggleGridSnap));
  menu->addSeparator();
  AddItem(menu, "ViewPopupClose", "C&lose", [] {
    TAfxDocumentView* view = ActiveDocumentView();
    if (auto* form = view ? dynamic_cast<TAfxDocumentForm*>(view->Form) : nullptr) {
      QWidget* window = form->parentWidget() ? form->parentWidget() : form;
      window->close();
    }
  });
  return menu;
}

void EnableItemPopup(const TSelectionFacts& facts, bool notEmpty, uint8_t mode)
{
  for (const auto& f : Menus().following)
    if (f.action) f.action->setEnabled(EnableRuleHolds(f.rule, facts, notEmpty, mode));
}

void TDocumentView::ShowObjectMenu(TAfxDocumentObj* obj, int screenX, int screenY)
{
  if (MainWindowControlsFrozen()) return;
  const QPoint at(screenX, screenY);
  if (!obj) {
    ViewPopupMenu()->popup(at);
    return;
  }
  QMenu* menu = ItemPopupMenu();
  // A click on a selected object keeps the rest of the selection.
  obj->Select(this, IsSelected(obj));
  NotifySelectionChanged();
  const TObjectKind kind = ObjectKindOf(*obj);
  if (!ObjectPopupName(kind)) return;
  TPopupMenus& m = Menus();
  const bool padItem = kind == TObjectKind::Pad || kind == TObjectKind::Symbol;
  m.pad->setVisible(padItem);
  m.padBar->setVisible(padItem);
  if (kind == TObjectKind::Symbol) {
    m.pad->setText(QString::fromLatin1(SymbolPadItemCaption));
    m.pad->setEnabled(SymbolSelectionHasPads());
  } else {
    m.pad->setEnabled(true);
  }
  const bool nodeItems = kind == TObjectKind::Track || kind == TObjectKind::Wire;
  m.nodes->menuAction()->setVisible(nodeItems);
  if (nodeItems) PrepareNodeItems(kind == TObjectKind::Wire, *obj, screenX, screenY);
  menu->setProperty(PopupEntryProperty, QString::fromLatin1(ObjectPopupName(kind)));
  menu->popup(at);
}

} // namespace tsx
