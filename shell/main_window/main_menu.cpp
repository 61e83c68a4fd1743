/*
 * Builds the menu bar and the pop-up menus by walking the flat command table, and files each
 * resulting action under its name in one map. Handlers are not stored here: they are given to
 * SetCommandHandler by name, and enabled table items are tied to that name through
 * BindCommandAction, so a menu item and a toolbar button can share a command. BuildMainMenu clears
 * the map first and makes the toolbars after the menus they look up. Lookups by name serve the
 * menu built last.
 */
#include "shell/main_window/main_menu.h"

#include "framework/app/afx_app.h"
#include "framework/app/afx_hook.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/recent_files.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/view/document_view.h"
#include "framework/view/select_tool.h"
#include "framework/view/zoom_tools.h"
#include "platform/text_codec.h"
#include "shell/document/group_commands.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/command_numbers.h"
#include "shell/main_window/command_table.h"
#include "shell/main_window/main_toolbars.h"
#include "shell/main_window/menu_opening.h"
#include "shell/main_window/selection_commands.h"
#include "shell/main_window/subsystem_commands.h"
#include "shell/main_window/tools_toolbar.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>

#include <functional>
#include <map>

namespace tsx {

namespace {

// A guarded pointer empties itself when Qt deletes the action, so a name can be present and still
// give nil. Indexing with an unknown name adds an empty entry, which also reads as nil.
std::map<std::string, QPointer<QAction>>& Items()
{
  static std::map<std::string, QPointer<QAction>> items;
  return items;
}

// The menus let the pointer rest on a disabled item, so that its hint reaches the status bar
// and says why it is disabled.
class TMenuStyle : public QProxyStyle
{
public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override
  {
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// QWidget::setStyle does not take ownership, so the window is made the parent of one style that
// its menus share; later calls find it among the window's direct children.
void UseMenuStyle(QMenu& menu, QMainWindow& window)
{
  auto* style = window.findChild<TMenuStyle*>(QString(), Qt::FindDirectChildrenOnly);
  if (!style) {
    style = new TMenuStyle;
    style->setParent(&window);
  }
  menu.setStyle(style);
}

// An item that is never a command: in a disabled group, so that no one enabling items by name
// enables it.
void KeepDisabled(QAction& action, QMainWindow& window)
{
  auto* group = window.findChild<QActionGroup*>("DisabledForGood", Qt::FindDirectChildrenOnly);
  if (!group) {
    group = new QActionGroup(&window);
    group->setObjectName("DisabledForGood");
    // A new action group is exclusive, which would let checkable members untick each other; this
    // group serves only to disable.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    group->setEnabled(false);
  }
  group->addAction(&action);
}

QAction* AddLine(QMenu& menu, const TCommandLine& line, QMainWindow& window)
{
  QAction* action = nullptr;
  if (line.Kind == TCommandKind::Separator) {
    action = menu.addSeparator();
  } else {
    QString caption = QString::fromLatin1(line.Caption);
    // Qt shows the text after a tab in the shortcut column without registering a key. A caption of
    // Copy with the shortcut Ctrl+C becomes Copy, tab, Ctrl+C, and the action itself does not
    // react to the key.
    if (line.Flags & cfShortcutShownOnly) caption += '\t' + QString::fromLatin1(line.Shortcut);
    action = menu.addAction(caption);
    if (!(line.Flags & cfShortcutShownOnly))
      action->setShortcut(QKeySequence(QString::fromLatin1(line.Shortcut)));
    action->setStatusTip(QString::fromLatin1(line.Hint));
    action->setCheckable(line.Flags & cfCheckable);
    if (line.HelpContext) action->setProperty("HelpContext", int(line.HelpContext));
    if (line.Flags & cfDisabled)
      KeepDisabled(*action, window);
    else
      BindCommandAction(*action, line.Name, window);
  }
  // Separators are named too, which is how RecentSeparator can be found and hidden.
  action->setObjectName(line.Name);
  if (line.Flags & cfHidden) action->setVisible(false);
  return action;
}

// The lines from `at` up to the End of the submenu they are in.
void AddLines(QMenu& menu, std::span<const TCommandLine> lines, size_t& at, QMainWindow& window)
{
  // The index is shared by reference with the nested calls, so each line is read once. With
  // submenu A, item x, End and item y at 0 to 3, the outer call reads A and recurses at 1; the
  // inner call adds x, reads End and returns with the index at 3, where the outer call goes on
  // with y.
  while (at < lines.size()) {
    const TCommandLine& line = lines[at++];
    if (line.Kind == TCommandKind::End) return;
    if (line.Kind != TCommandKind::Submenu) {
      Items()[line.Name] = AddLine(menu, line, window);
      continue;
    }
    QMenu* sub = menu.addMenu(QString::fromLatin1(line.Caption));
    UseMenuStyle(*sub, window);
    sub->setObjectName(line.Name);
    // The menu and its action both carry the name: SubmenuNamed compares the action's,
    // MainMenuNamed searches for the menu's.
    sub->menuAction()->setObjectName(line.Name);
    sub->menuAction()->setStatusTip(QString::fromLatin1(line.Hint));
    if (line.HelpContext) sub->menuAction()->setProperty("HelpContext", int(line.HelpContext));
    if (line.Flags & cfHidden) sub->menuAction()->setVisible(false);
    Items()[line.Name] = sub->menuAction();
    AddLines(*sub, lines, at, window);
  }
}

void BuildMenusOfTable(QMainWindow& window)
{
  QMenuBar* bar = window.menuBar();
  bar->setObjectName("MainMenu");
  const std::span<const TCommandLine> lines = MenuCommandLines();
  size_t at = 0;
  while (at < lines.size()) {
    const TCommandLine& top = lines[at++];
    Q_ASSERT(top.Kind == TCommandKind::Submenu); // the table holds menus at its top level
    QMenu* menu = nullptr;
    // A pop-up belongs to the window and stays off the bar, yet its action is filed like the
    // others, so a toolbar button can find its menu by name.
    if (top.Flags & cfPopup) {
      menu = new QMenu(QString::fromLatin1(top.Caption), &window);
    } else {
      menu = bar->addMenu(QString::fromLatin1(top.Caption));
    }
    UseMenuStyle(*menu, window);
    menu->setObjectName(top.Name);
    menu->menuAction()->setObjectName(top.Name);
    Items()[top.Name] = menu->menuAction();
    AddLines(*menu, lines, at, window);
  }
}

// The four recent-file items show the list's captions; the separator after them shows while
// any does.
void AddRecentFileItems()
{
  // Runs once with no captions, hiding the items, and again when the recent list calls the
  // handler. With two captions, RecentFile1 and RecentFile2 take their texts and show, the other
  // two hide and the separator shows. It captures nothing and looks the items up each time, so it
  // also works on a menu built later.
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

// A command of the application object, which hands it to the hook.
TCommandHandler AppCommand(void (TAfx::*command)())
{
  return [command] { (AfxApp.*command)(); };
}

void SetFrameworkHandlers(QMainWindow& window)
{
  const struct
  {
    const char* name;
    void (TAfx::*command)();
  } app[] = {
      {"FileNew", &TAfx::FileNew},
      {"FileOpen", &TAfx::FileOpen},
      {"FileClose", &TAfx::FileClose},
      {"FileSave", &TAfx::FileSave},
      {"FileSaveAs", &TAfx::FileSaveAs},
      {"FilePrintSetup", &TAfx::FilePrintSetup},
      {"FilePrint", &TAfx::FilePrint},
      {"PrintNow", &TAfx::QuickPrint},
      {"EditUndo", &TAfx::EditUndo},
      {"EditCut", &TAfx::EditCut},
      {"EditCopy", &TAfx::EditCopy},
      {"EditPaste", &TAfx::EditPaste},
      {"EditDelete", &TAfx::EditDelete},
      {"EditSelectAll", &TAfx::EditSelectAll},
      {"EditClearSelection", &TAfx::EditClearSelection},
      {"EditSendToBack", &TAfx::EditSendToBack},
      {"EditBringToFront", &TAfx::EditBringToFront},
      {"SnapToGrid", &TAfx::ToggleGridSnap},
      {"ViewGridShow", &TAfx::ToggleGridVisible},
      {"InsertFile", &TAfx::InsertFile},
      {"WindowNew", &TAfx::WindowNew},
      {"WindowCascade", &TAfx::WindowCascade},
      {"WindowTileHorizontally", &TAfx::WindowTileHorizontally},
      {"WindowTileVertically", &TAfx::WindowTileVertically},
      {"WindowArrangeIcons", &TAfx::WindowArrangeIcons},
      {"HelpContents", &TAfx::HelpContents},
      {"HelpSearch", &TAfx::HelpSearch},
      {"HelpUsingHelp", &TAfx::HelpUsingHelp},
  };
  for (const auto& c : app)
    SetCommandHandler(c.name, AppCommand(c.command));
  // Names count from 1 and indexes from 0: RecentFile1 calls RecentFileClick(0).
  for (int i = 0; i < MaxRecentFiles; ++i)
    SetCommandHandler("RecentFile" + std::to_string(i + 1), [i] { AfxApp.RecentFileClick(i); });
  // Closing goes through the window's close event, which may refuse. The guarded pointer makes the
  // command do nothing if the window is already gone.
  SetCommandHandler("FileExit", [w = QPointer<QMainWindow>(&window)] {
    if (w) w->close();
  });
  SetCommandHandler("FileSummaryInfo", [] { ApplicationHook().FileSummaryInfo(); });
}

void SetSelectionHandlers()
{
  SetCommandHandler("ItemPullOntoGrid", [] { PullOntoGridCommand(); });
  SetCommandHandler("EditGroup", [] { EditGroupClick(); });
  SetCommandHandler("EditUngroup", [] { EditUngroupClick(); });
  SetCommandHandler("ItemProtectionLock", [] { LockCommand(); });
  SetCommandHandler("ItemProtectionUnlock", [] { UnlockCommand(); });
  for (const TSendToLayerItem& item : SendToLayerItems) {
    const int16_t layer = item.Layer;
    SetCommandHandler(item.Name, [layer] { SendSelectionToLayer(layer); });
  }
  // The quarter turns 0 to 3 give the names SetOrientation0, SetOrientation90, SetOrientation180
  // and SetOrientation270; the handler receives the turns, not the degrees.
  for (int turns = 0; turns < 4; ++turns)
    SetCommandHandler("SetOrientation" + std::to_string(turns * 90),
                      [turns] { SetOrientationCommand(turns); });
  SetCommandHandler("ItemOrientationRight", [] { RotateClockwiseCommand(); });
  SetCommandHandler("ItemOrientationLeft", [] { RotateAntiClockwiseCommand(); });
  SetCommandHandler("ItemMirrorX", [] { FlipXCommand(); });
  SetCommandHandler("ItemMirrorY", [] { FlipYCommand(); });
  SetCommandHandler("ItemMirrorRestore", [] { ClearTransformationsCommand(); });
  SetCommandHandler("ItemConvertText", [] { ConvertTextToShapeCommand(); });
}

void SetViewAndToolHandlers()
{
  SetCommandHandler(ShowBillOfMaterialsItem, [] { ToggleBillOfMaterialsView(); });
  // Makes a handler for one mode. The active view is looked up when the command runs; with no
  // view, or one that is not a TDocumentView, the cast gives nil and nothing happens.
  const auto mode = [](uint8_t m) {
    return [m] {
      if (auto* view = dynamic_cast<TDocumentView*>(ActiveDocumentView())) SetViewMode(*view, m);
    };
  };
  SetCommandHandler("DesignMode", mode(DesignMode));
  SetCommandHandler("BillOfMaterialsMode", mode(BillOfMaterialsMode));
  for (int percent : {50, 100, 200})
    SetCommandHandler("Zoom" + std::to_string(percent), [percent] { ZoomToPercent(percent); });
  SetCommandHandler("ZoomIn", [] { ZoomInClick(); });
  SetCommandHandler("ZoomOut", [] { ZoomOutClick(); });
  SetCommandHandler("ZoomToPage", [] { ZoomToPageClick(); });
  SetCommandHandler("ZoomToSelection", [] { ZoomToSelectionClick(); });
  SetCommandHandler("ZoomToDesign", [] { ZoomToDesignClick(); });
  SetCommandHandler(SelectToolItem, [] { MakeToolCurrent(SelectTool()); });
  SetCommandHandler(PanToolItem, [] { MakeToolCurrent(PanTool()); });
  SetCommandHandler(ZoomToolItem, [] { MakeToolCurrent(ZoomTool()); });
  SetCommandHandler(DeleteToolItem, [] { DesignDeleteClick(); });
  SetCommandHandler("ToolOrigin", [] {
    if (ActiveDocumentView()) MakeToolCurrent(OriginTool());
  });
}

} // namespace

void BuildMainMenu(QMainWindow& window)
{
  ForgetMainMenu();
  BuildMenusOfTable(window);
  BuildMainToolbars(window);
  AddRecentFileItems();
  SetFrameworkHandlers(window);
  SetSelectionHandlers();
  SetViewAndToolHandlers();
  // The Edit menu's action is the context object, so Qt drops the connection when that action is
  // destroyed.
  if (QClipboard* clipboard = QGuiApplication::clipboard())
    QObject::connect(clipboard, &QClipboard::dataChanged, FindMenuItem("EditMenu"),
                     EnablePasteAsTheHookAllows);
  AddSubsystemCommands(window);
  AddHelpCommands(window);
  InstallMenuOpeningRules(window);
}

// Nil covers both an unknown name and an item that Qt has already deleted. Searching with find
// adds no entry, unlike indexing.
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
    // Qt ignores setChecked on an action that is not checkable. Setting the tick emits toggled,
    // not triggered, so handlers connected to triggered do not run.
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
  // Menus from the table and menus made here are both direct children of the bar, so either kind
  // is found.
  if (auto* menu = bar->findChild<QMenu*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
    return menu;
  auto* menu = new QMenu(QString::fromLatin1(caption), bar);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  // With no WindowMenu item to insert before, Qt appends the menu at the end of the bar.
  bar->insertMenu(FindMenuItem("WindowMenu"), menu);
  Items()[name] = menu->menuAction();
  return menu;
}

QMenu* SubmenuNamed(QMenu& menu, const char* name, const char* caption)
{
  // An item with the name but no menu does not count, and only this menu's own items are searched,
  // not deeper ones.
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
      // removeAction only detaches the item and does not delete it, so the same action can be
      // inserted again. The loop walks a copy of the list and ends right after the move.
      menu.removeAction(item);
      menu.insertAction(a, item);
      return;
    }
}

QAction* AddMenuCommand(QMenu& menu, const char* name, const char* caption, const char* shortcut,
                        std::function<void()> command)
{
  if (FindCommandLine(name)) {
    QAction* item = SetCommandHandler(name, std::move(command));
    if (item) return item;
  }
  QAction* action = menu.addAction(QString::fromLatin1(caption));
  action->setObjectName(name);
  action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  // An empty function is not connected, since calling it would throw. The action is the context
  // object, so the connection ends with it.
  if (command) QObject::connect(action, &QAction::triggered, action, std::move(command));
  Items()[name] = action;
  return action;
}

void ForgetMainMenu()
{
  Items().clear();
  ForgetCommandActions();
}

} // namespace tsx
