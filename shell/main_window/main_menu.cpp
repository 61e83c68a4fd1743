#include "shell/main_window/main_menu.h"

#include "framework/app/afx_app.h"
#include "framework/app/afx_hook.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/recent_files.h"
#include "framework/view/select_tool.h"
#include "framework/view/zoom_tools.h"
#include "platform/text_codec.h"
#include "shell/document/group_commands.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/command_numbers.h"
#include "shell/main_window/selection_commands.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/main_window/tools_toolbar.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>

#include <functional>
#include <map>

namespace tsx {

namespace {

std::map<std::string, QPointer<QAction>>& Items()
{
  static std::map<std::string, QPointer<QAction>> items;
  return items;
}

// One line of a menu: an item with its command, a submenu (no command, items follow up to its
// End), or a separator (no name).
struct TMenuLine
{
  const char* name;
  const char* caption;
  const char* shortcut;
  std::function<void()> command;
  enum { Item, Submenu, End, Separator } kind = Item;
  bool checkable = false;
};

TMenuLine Sub(const char* name, const char* caption)
{
  return {name, caption, "", {}, TMenuLine::Submenu};
}
TMenuLine End()
{
  return {"", "", "", {}, TMenuLine::End};
}
TMenuLine Sep()
{
  return {"", "", "", {}, TMenuLine::Separator};
}

// A command of the application object, which hands it to the hook.
std::function<void()> AppCommand(void (TAfx::*command)())
{
  return [command] { (AfxApp.*command)(); };
}

void AddLines(QMenu* menu, const std::vector<TMenuLine>& lines, size_t& at)
{
  while (at < lines.size()) {
    const TMenuLine& line = lines[at++];
    switch (line.kind) {
    case TMenuLine::End:
      return;
    case TMenuLine::Separator:
      menu->addSeparator();
      break;
    case TMenuLine::Submenu: {
      QMenu* sub = menu->addMenu(QString::fromLatin1(line.caption));
      sub->setObjectName(line.name);
      sub->menuAction()->setObjectName(line.name);
      Items()[line.name] = sub->menuAction();
      AddLines(sub, lines, at);
      break;
    }
    case TMenuLine::Item: {
      QAction* action = menu->addAction(QString::fromLatin1(line.caption));
      action->setObjectName(line.name);
      action->setShortcut(QKeySequence(QString::fromLatin1(line.shortcut)));
      action->setCheckable(line.checkable);
      if (line.command) QObject::connect(action, &QAction::triggered, action, line.command);
      Items()[line.name] = action;
      break;
    }
    }
  }
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption,
               const std::vector<TMenuLine>& lines)
{
  QMenu* menu = bar->addMenu(QString::fromLatin1(caption));
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  Items()[name] = menu->menuAction();
  size_t at = 0;
  AddLines(menu, lines, at);
  return menu;
}

// The four recent-file items show the list's captions; the separator after them shows while
// any does.
void AddRecentFileItems()
{
  QAction* last = Items()["RecentFile4"];
  if (auto* menu = last ? qobject_cast<QMenu*>(last->parent()) : nullptr) {
    const QList<QAction*> actions = menu->actions();
    const qsizetype at = actions.indexOf(last);
    if (at >= 0 && at + 1 < actions.size()) {
      actions[at + 1]->setObjectName("RecentSeparator");
      Items()["RecentSeparator"] = actions[at + 1];
    }
  }
  auto update = [](const std::vector<std::string>& captions) {
    for (int i = 0; i < MaxRecentFiles; ++i) {
      QAction* item = Items()["RecentFile" + std::to_string(i + 1)];
      if (!item) continue;
      const bool shown = size_t(i) < captions.size();
      if (shown) item->setText(QString::fromStdString(captions[size_t(i)]));
      item->setVisible(shown);
    }
    if (QAction* sep = Items()["RecentSeparator"]) sep->setVisible(!captions.empty());
  };
  update({});
  SetRecentMenuHandler(update);
}

} // namespace

void BuildMainMenu(QMainWindow& window)
{
  ForgetMainMenu();
  QMenuBar* bar = window.menuBar();
  bar->setObjectName("MainMenu");

  AddMenu(
      bar, "FileMenu", "&File",
      {
          {"FileNew", "&New", "Ctrl+N", AppCommand(&TAfx::FileNew)},
          {"FileOpen", "&Open...", "Ctrl+O", AppCommand(&TAfx::FileOpen)},
          {"FileClose", "&Close", "", AppCommand(&TAfx::FileClose)},
          {"FileSave", "&Save", "Ctrl+S", AppCommand(&TAfx::FileSave)},
          {"FileSaveAs", "Save &As...", "", AppCommand(&TAfx::FileSaveAs)},
          Sep(),
          {"InsertFile", "&Insert File...", "", AppCommand(&TAfx::InsertFile)},
          {"FileCircuitInfo", "Circuit &Info...", "", [] { ApplicationHook().FileSummaryInfo(); }},
          Sep(),
          {"FilePrintSetup", "Print Set&up...", "", AppCommand(&TAfx::FilePrintSetup)},
          {"FilePrint", "&Print...", "Ctrl+P", AppCommand(&TAfx::FilePrint)},
          Sep(),
          {"RecentFile1", "", "", [] { AfxApp.RecentFileClick(0); }},
          {"RecentFile2", "", "", [] { AfxApp.RecentFileClick(1); }},
          {"RecentFile3", "", "", [] { AfxApp.RecentFileClick(2); }},
          {"RecentFile4", "", "", [] { AfxApp.RecentFileClick(3); }},
          Sep(),
          {"FileExit", "E&xit", "", [&window] { window.close(); }},
      });
  AddRecentFileItems();
  QMenu* edit = AddMenu(
      bar, "EditMenu", "&Edit",
      {
          {"EditUndo", "&Undo", "Ctrl+Z", AppCommand(&TAfx::EditUndo)},
          Sep(),
          {"EditCut", "Cu&t", "Ctrl+X", AppCommand(&TAfx::EditCut)},
          {"EditCopy", "&Copy", "Ctrl+C", AppCommand(&TAfx::EditCopy)},
          {"EditPaste", "&Paste", "Ctrl+V", AppCommand(&TAfx::EditPaste)},
          {"EditDelete", "&Delete", "Del", AppCommand(&TAfx::EditDelete)},
          Sep(),
          {"EditSelectAll", "Select &All", "Ctrl+A", AppCommand(&TAfx::EditSelectAll)},
          {"EditClearSelection", "C&lear Selection", "", AppCommand(&TAfx::EditClearSelection)},
          Sep(),
          Sub("EditArrange", "&Arrange"),
          {"ArrangePullOntoGrid", "&Pull onto Grid", "", [] { PullOntoGridCommand(); }},
          {"ArrangeSendToBack", "Send to &Back", "Ctrl+B", AppCommand(&TAfx::EditSendToBack)},
          {"ArrangeBringToFront", "Bring to &Front", "Ctrl+F", AppCommand(&TAfx::EditBringToFront)},
          Sep(),
          {"ArrangeGroup", "&Group", "Ctrl+G", [] { EditGroupClick(); }},
          {"ArrangeUngroup", "&Ungroup", "Ctrl+U", [] { EditUngroupClick(); }},
          Sep(),
          {"ArrangeLock", "&Lock", "", [] { LockCommand(); }},
          {"ArrangeUnlock", "U&nlock", "", [] { UnlockCommand(); }},
          Sep(),
          Sub("ArrangeSendToLayer", "Send &to Layer"),
          End(),
          End(),
          Sub("EditTransform", "Tra&nsform"),
          Sub("TransformSetOrientation", "Set &Orientation"),
          {"SetOrientation0", "0\xB0", "", [] { SetOrientationCommand(0); }},
          {"SetOrientation90", "90\xB0", "", [] { SetOrientationCommand(1); }},
          {"SetOrientation180", "180\xB0", "", [] { SetOrientationCommand(2); }},
          {"SetOrientation270", "270\xB0", "", [] { SetOrientationCommand(3); }},
          End(),
          Sep(),
          {"TransformRotateClockwise", "Rotate &Clockwise", "Ctrl+R",
           [] { RotateClockwiseCommand(); }},
          {"TransformRotateAntiClockwise", "Rotate &Anti-Clockwise", "Ctrl+T",
           [] { RotateAntiClockwiseCommand(); }},
          Sep(),
          {"TransformFlipX", "Flip &X", "", [] { FlipXCommand(); }},
          {"TransformFlipY", "Flip &Y", "", [] { FlipYCommand(); }},
          Sep(),
          {"TransformClearTransformations", "C&lear Transformations", "",
           [] { ClearTransformationsCommand(); }},
          {"TransformConvertText", "Convert &Text to Shape", "",
           [] { ConvertTextToShapeCommand(); }},
          End(),
      });
  if (QMenu* layers = FindMenuItem("ArrangeSendToLayer")->menu())
    for (const TSendToLayerItem& item : SendToLayerItems) {
      const int16_t layer = item.Layer;
      AddMenuCommand(*layers, item.Name, item.Caption, "",
                     [layer] { SendSelectionToLayer(layer); });
    }
  // Paste as the hook allows it: when the menu opens, and when the clipboard changes, so that
  // its shortcut works as soon as there is something to paste.
  const auto refreshPaste = [] {
    if (DocumentWindowCount() > 0) EnableMenuItem("EditPaste", ApplicationHook().CanPaste());
  };
  QObject::connect(edit, &QMenu::aboutToShow, edit, refreshPaste);
  if (QClipboard* clipboard = QGuiApplication::clipboard())
    QObject::connect(clipboard, &QClipboard::dataChanged, edit, refreshPaste);
  AddMenu(bar, "ViewMenu", "&View",
          {
              Sub("ViewBillOfMaterials", "&Bill of Materials"),
              {"ViewShowBillOfMaterials", "&Show Bill of Materials", "",
               [] { ToggleBillOfMaterialsView(); }, TMenuLine::Item, true},
              Sub("ViewBoMColumns", "&Columns"),
              End(),
              End(),
              Sub("ViewZoom", "&Zoom"),
              {"Zoom50", "&50%", "", [] { ZoomToPercent(50); }},
              {"Zoom100", "&100%", "", [] { ZoomToPercent(100); }},
              {"Zoom200", "&200%", "", [] { ZoomToPercent(200); }},
              Sep(),
              {"ZoomIn", "&In", "Ctrl+I", [] { ZoomInClick(); }},
              {"ZoomOut", "&Out", "Ctrl+K", [] { ZoomOutClick(); }},
              Sep(),
              {"ZoomToPage", "to &Page", "", [] { ZoomToPageClick(); }},
              {"ZoomToSelection", "to &Selection", "", [] { ZoomToSelectionClick(); }},
              {"ZoomToDesign", "to &Design", "", [] { ZoomToDesignClick(); }},
              End(),
          });
  AddMenu(bar, "DesignMenu", "&Design",
          {
              {SelectToolItem, "&Select", "F2", [] { MakeToolCurrent(SelectTool()); }},
              {PanToolItem, "&Pan", "F3", [] { MakeToolCurrent(PanTool()); }},
              {ZoomToolItem, "&Zoom", "F4", [] { MakeToolCurrent(ZoomTool()); }},
              {DeleteToolItem, "&Delete", "", [] { DesignDeleteClick(); }},
          });
  AddSubsystemCommands(window);
  AddMenu(
      bar, "WindowMenu", "&Window",
      {
          {"WindowNew", "&New Window", "", AppCommand(&TAfx::WindowNew)},
          {"WindowCascade", "&Cascade", "", AppCommand(&TAfx::WindowCascade)},
          {"WindowTileHorizontally", "Tile &Horizontally", "",
           AppCommand(&TAfx::WindowTileHorizontally)},
          {"WindowTileVertically", "&Tile Vertically", "", AppCommand(&TAfx::WindowTileVertically)},
          {"WindowArrangeIcons", "&Arrange Icons", "", AppCommand(&TAfx::WindowArrangeIcons)},
      });
  // F1 is no shortcut here: a document window passes the key to its tool as well, and the help
  // key filter answers it everywhere else.
  AddMenu(bar, "HelpMenu", "&Help",
          {
              {"HelpContents", "&Contents\tF1", "", AppCommand(&TAfx::HelpContents)},
              {"HelpSearch", "&Search for Help on...", "", AppCommand(&TAfx::HelpSearch)},
              {"HelpUsingHelp", "&How to Use Help", "", AppCommand(&TAfx::HelpUsingHelp)},
          });
  AddHelpCommands(window);
}

QAction* FindMenuItem(const std::string& name)
{
  const auto it = Items().find(name);
  return it == Items().end() ? nullptr : it->second.data();
}

void EnableMenuItem(const std::string& name, bool enabled)
{
  if (QAction* a = FindMenuItem(name)) a->setEnabled(enabled);
}

void CheckMenuItem(const std::string& name, bool checked)
{
  if (QAction* a = FindMenuItem(name)) {
    a->setCheckable(true);
    a->setChecked(checked);
  }
}

void SetMenuItemCaption(const std::string& name, const std::string& caption)
{
  if (QAction* a = FindMenuItem(name)) a->setText(StringToQString(caption));
}

QMenu* MainMenuNamed(QMainWindow& window, const char* name, const char* caption)
{
  QMenuBar* bar = window.menuBar();
  if (auto* menu = bar->findChild<QMenu*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
    return menu;
  auto* menu = new QMenu(QString::fromLatin1(caption), bar);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  bar->insertMenu(FindMenuItem("WindowMenu"), menu);
  Items()[name] = menu->menuAction();
  return menu;
}

QMenu* SubmenuNamed(QMenu& menu, const char* name, const char* caption)
{
  for (QAction* a : menu.actions())
    if (a->objectName() == name && a->menu()) return a->menu();
  QMenu* sub = menu.addMenu(QString::fromLatin1(caption));
  sub->menuAction()->setObjectName(name);
  Items()[name] = sub->menuAction();
  return sub;
}

QMenu* OptionsCustomizeMenu(QMainWindow& window)
{
  return SubmenuNamed(*MainMenuNamed(window, "OptionsMenu", "&Options"), "OptionsCustomize",
                      "&Customize");
}

void PlaceMenuItemBefore(QMenu& menu, QAction* item, const char* before)
{
  for (QAction* a : menu.actions())
    if (a != item && a->objectName() == before) {
      menu.removeAction(item);
      menu.insertAction(a, item);
      return;
    }
}

QAction* AddMenuCommand(QMenu& menu, const char* name, const char* caption, const char* shortcut,
                        std::function<void()> command)
{
  QAction* action = menu.addAction(QString::fromLatin1(caption));
  action->setObjectName(name);
  action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  if (command) QObject::connect(action, &QAction::triggered, action, std::move(command));
  Items()[name] = action;
  return action;
}

QToolBar* MainToolbarNamed(QMainWindow& window, const char* name, const char* title)
{
  if (auto* bar = window.findChild<QToolBar*>(QString::fromLatin1(name))) return bar;
  auto* bar = new QToolBar(QString::fromLatin1(title), &window);
  bar->setObjectName(name);
  window.addToolBar(Qt::TopToolBarArea, bar);
  return bar;
}

void ForgetMainMenu()
{
  Items().clear();
}

} // namespace tsx
