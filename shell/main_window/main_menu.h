#pragma once
// The main window's menu bar: its menus and items, each item a QAction found by the name of its
// menu item (`FileClose`, `EditArrange`), so that the hook and the active view can enable, tick
// and caption them. A submenu is found by the name of its item too. Only commands that do their
// work are on it; the others join it as they are built.
#include <string>

class QAction;
class QMainWindow;

namespace tsx {

// Builds the menu bar of the window; once per window.
void BuildMainMenu(QMainWindow& window);
// The item of that name on the menu bar built last, or nil.
QAction* FindMenuItem(const std::string& name);
// Does nothing for a name not on the menu.
void EnableMenuItem(const std::string& name, bool enabled);
void CheckMenuItem(const std::string& name, bool checked);
void SetMenuItemCaption(const std::string& name, const std::string& caption);
// The menu bar is gone with its window.
void ForgetMainMenu();

} // namespace tsx
