#pragma once
// Menus and menu commands under their command numbers, so that the menu customisation and the
// command table reach them without holding the actions themselves. A command's number is kept on
// its action; the same number may stand in several menus (a command of the main menu and of a
// pop-up), so a command is looked up within a menu. Menus are registered once, program-wide.
#include <cstdint>

class QAction;
class QMenu;

namespace tsx {

void SetMenuCommandId(QAction& item, int16_t commandId);
// 0 for an item without a number.
int16_t MenuCommandId(const QAction* item);
// The first item with the number in the menu, looking into its submenus (depth first); nil when
// there is none.
QAction* FindMenuCommand(const QMenu& menu, int16_t commandId);

// A main-menu entry or a pop-up menu under its number; a later registration of the number wins.
void RegisterMenu(int16_t menuId, QMenu* menu);
// Nil for an unknown number or a menu that was destroyed.
QMenu* FindMenu(int16_t menuId);
// Forgets every menu; runs at program start.
void InitMenuCommandUnit();

} // namespace tsx
