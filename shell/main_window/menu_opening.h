#pragma once
// What each menu of the main window enables and ticks as it opens. The rules are kept in one
// table, each under the name of the menu it belongs to, so that a menu's state is decided in one
// place; the items' own handlers only do the work.
#include <span>

class QMainWindow;
class QMenu;

namespace tsx {

struct TMenuOpeningRule
{
  const char* Menu; // the name of the menu or submenu
  void (*Apply)(QMenu& menu);
};

std::span<const TMenuOpeningRule> MenuOpeningRules();

// Connects each rule to its menu on the window's menu bar; a menu not on the bar is skipped.
void InstallMenuOpeningRules(QMainWindow& window);

// Edit > Paste as the hook allows it, with a document window; also as the clipboard changes, so
// that its shortcut works as soon as there is something to paste.
void EnablePasteAsTheHookAllows();

} // namespace tsx
