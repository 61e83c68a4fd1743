#pragma once
// The main window's menu bar, its pop-ups and its toolbars, made from the command table: each
// item a QAction found by the name of its menu item (`FileClose`, `EditArrange`), so that the hook
// and the active view can enable, tick and caption them. A submenu is found by the name of its
// item too. Every command of the table is on it; one without a handler shows that it is not
// available yet.
#include <functional>
#include <string>

class QAction;
class QMainWindow;
class QMenu;

namespace tsx {

// Builds the menu bar, the pop-ups and the toolbars of the window and connects the handlers;
// once per window.
void BuildMainMenu(QMainWindow& window);
// The item of that name on the menu bar built last, or nil.
QAction* FindMenuItem(const std::string& name);
// Does nothing for a name not on the menu.
void EnableMenuItem(const std::string& name, bool enabled);
void CheckMenuItem(const std::string& name, bool checked);
void SetMenuItemCaption(const std::string& name, const std::string& caption);
// The top-level menu of that name, made with the caption before the Window menu when the bar has
// none yet, so that the parts of the program that add their commands can share one menu.
QMenu* MainMenuNamed(QMainWindow& window, const char* name, const char* caption);
// The submenu of that name on the menu, appended with the caption when there is none;
// FindMenuItem finds its item by the name.
QMenu* SubmenuNamed(QMenu& menu, const char* name, const char* caption);
// Options > Customize, where the options dialogs are; made when there is none.
QMenu* OptionsCustomizeMenu(QMainWindow& window);
// Moves the item just before the menu's item of that name; with no such item it stays where it
// is. The parts of the program add their items in any order and still give the menu its order.
void PlaceMenuItemBefore(QMenu& menu, QAction* item, const char* before);
// A command of the table takes the handler (the table's caption and shortcut stand); any other
// name is appended as an item that FindMenuItem finds by its name. The shortcut may be empty.
QAction* AddMenuCommand(QMenu& menu, const char* name, const char* caption, const char* shortcut,
                        std::function<void()> command);
// The menu bar is gone with its window.
void ForgetMainMenu();

} // namespace tsx
