// The menu bar's and the toolbars' pop-ups, whose items run the commands of their main-menu twins.
#include "shell/options/customisation_popups.h"

#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/options/menu_registry.h"
#include "shell/options/toolbar_registry.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>

#include <array>

namespace tsx {

namespace {

constexpr const char* MenuPopupName = "MenuPopup";
constexpr const char* ToolbarPopupName = "ToolbarPopupMenu";

// The show and hide items of the toolbar pop-up: the View > Toolbars item each takes, the bar it
// ticks for, and the index ToolbarHasAvailableButton knows the bar by.
struct TBarItem
{
  const char* item;
  const char* viewItem;
  const char* bar;
  int index;
};
constexpr std::array<TBarItem, 5> BarItems{{
    {"ToolbarPopupControl", "ViewToolbarsControl", "StandardBar", 0},
    {"ToolbarPopupItem", "ViewToolbarsItem", "ItemBar", 1},
    {"ToolbarPopupTools", "ViewToolbarsTools", "ToolsBar", 3},
    {"ToolbarPopupStyle", "ViewToolbarsStyle", "StyleBar", 4},
    {"ToolbarPopupLayers", "ViewToolbarsLayers", "LayersBar", 2},
}};
constexpr const char* CoordsBarName = "CoordsBar";

// The item runs the command of the main-menu item and shows its hint and help; with
// withCaption it takes the caption too.
QAction* AddBoundItem(QMenu& menu, const char* name, const char* caption, const char* command,
                      bool withCaption)
{
  QAction* source = FindMenuItem(command);
  QAction* item = menu.addAction(QString::fromLatin1(caption));
  item->setObjectName(name);
  if (source) {
    if (withCaption) item->setText(source->text());
    item->setStatusTip(source->statusTip());
    item->setCheckable(source->isCheckable());
    // The help context goes with the command, as the menus keep it.
    item->setProperty("HelpContext", source->property("HelpContext"));
  }
  const std::string run = command;
  QObject::connect(item, &QAction::triggered, item, [run] { RunCommand(run); });
  return item;
}

// The first item of each pop-up, which is never shown.
void AddHiddenFirstItem(QMenu& menu)
{
  menu.addAction(QString())->setVisible(false);
}

QMenu* NewPopup(QMainWindow& window, const char* name)
{
  auto* menu = new QMenu(&window);
  menu->setObjectName(name);
  AddHiddenFirstItem(*menu);
  return menu;
}

void Popup(QMenu* menu, const char* entry, const QPoint& at)
{
  if (!menu || !PopupEntryOpens(entry)) return;
  ApplyPopupAvailability(entry, *menu);
  menu->popup(at);
}

bool OnToolbar(const QWidget* w)
{
  for (; w; w = w->parentWidget()) {
    if (qobject_cast<const QToolBar*>(w)) return true;
    if (w->isWindow()) break;
  }
  return false;
}

} // namespace

QMenu* MenuBarPopup(const QMainWindow& window)
{
  return window.findChild<QMenu*>(MenuPopupName, Qt::FindDirectChildrenOnly);
}

QMenu* ToolbarPopup(const QMainWindow& window)
{
  return window.findChild<QMenu*>(ToolbarPopupName, Qt::FindDirectChildrenOnly);
}

void BuildCustomisationPopups(QMainWindow& window)
{
  if (ToolbarPopup(window)) return;
  QMenu* menuPopup = NewPopup(window, MenuPopupName);
  AddBoundItem(*menuPopup, "MenuPopupCustomize", "&Customize...", "OptionsMenus", false);

  QMenu* toolbarPopup = NewPopup(window, ToolbarPopupName);
  for (const TBarItem& b : BarItems)
    AddBoundItem(*toolbarPopup, b.item, "", b.viewItem, true);
  toolbarPopup->addSeparator()->setObjectName("ToolbarPopupBar1");
  AddBoundItem(*toolbarPopup, "ToolbarPopupCoords", "C&o-ordinates", "ViewCoords", false);
  toolbarPopup->addSeparator()->setObjectName("ToolbarPopupBar2");
  AddBoundItem(*toolbarPopup, "ToolbarPopupCustomize", "&Customize...", "OptionsToolbars", false);
  QPointer<QMainWindow> owner(&window);
  QObject::connect(toolbarPopup, &QMenu::aboutToShow, toolbarPopup, [owner] {
    if (owner) PrepareToolbarPopup(*owner);
  });

  // A right click anywhere on a toolbar (floating ones too) reaches the toolbar; one on the
  // docks' free space, the menu bar or a control that has no menu of its own reaches the window.
  const auto open = [owner](QWidget* on, const QPoint& at) {
    if (owner && on) OpenCustomisationPopupAt(*owner, *on, on->mapToGlobal(at));
  };
  std::vector<QToolBar*> bars;
  for (const TBarItem& b : BarItems)
    if (auto* bar = window.findChild<QToolBar*>(b.bar, Qt::FindDirectChildrenOnly))
      bars.push_back(bar);
  if (auto* coords = window.findChild<QToolBar*>(CoordsBarName)) bars.push_back(coords);
  for (QToolBar* bar : bars) {
    bar->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(bar, &QWidget::customContextMenuRequested, bar,
                     [open, bar](const QPoint& at) { open(bar, at); });
  }
  QMenuBar* menuBar = window.menuBar();
  menuBar->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(menuBar, &QWidget::customContextMenuRequested, menuBar,
                   [open, menuBar](const QPoint& at) { open(menuBar, at); });
  window.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&window, &QWidget::customContextMenuRequested, &window,
                   [open, owner](const QPoint& at) { open(owner, at); });
}

bool OpenCustomisationPopupAt(QMainWindow& window, QWidget& clicked, const QPoint& globalPos)
{
  if (&clicked == window.menuBar()) {
    Popup(MenuBarPopup(window), "MenuPopup", globalPos);
    return true;
  }
  if (OnToolbar(&clicked)) {
    Popup(ToolbarPopup(window), "ToolbarPopup", globalPos);
    return true;
  }
  if (&clicked != &window) return false;
  // The window itself: only its docks' free space, not its client area or its bars.
  const QPoint at = window.mapFromGlobal(globalPos);
  for (const QWidget* part : {static_cast<const QWidget*>(window.centralWidget()),
                              static_cast<const QWidget*>(window.menuBar()),
                              static_cast<const QWidget*>(window.statusBar())})
    if (part && part->isVisible() && part->geometry().contains(at)) return false;
  Popup(ToolbarPopup(window), "ToolbarPopup", globalPos);
  return true;
}

void PrepareToolbarPopup(QMainWindow& window)
{
  QMenu* menu = ToolbarPopup(window);
  if (!menu) return;
  ApplyPopupAvailability("ToolbarPopup", *menu);
  for (const TBarItem& b : BarItems) {
    auto* item = menu->findChild<QAction*>(b.item);
    auto* bar = window.findChild<QToolBar*>(b.bar, Qt::FindDirectChildrenOnly);
    if (!item) continue;
    item->setEnabled(ToolbarHasAvailableButton(b.index));
    item->setChecked(bar && bar->isVisible());
  }
  if (auto* coords = menu->findChild<QAction*>("ToolbarPopupCoords")) {
    const auto* bar = window.findChild<QToolBar*>(CoordsBarName);
    coords->setChecked(bar && bar->isVisible());
  }
}

} // namespace tsx
