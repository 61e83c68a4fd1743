#pragma once
// Which commands a document window brings: the main-menu items (by the names of their menu
// items) and the toolbar commands (by number) that open with the first document window and close
// with the last. Items and buttons that are not on the menu or the toolbars yet are skipped.
#include "shell/main_window/command_numbers.h"

#include <cstdint>
#include <span>

class QAction;

namespace tsx {

// Enabled with the first document window and disabled with the last.
std::span<const char* const> DocumentMenuItems();
// Enabled with the first document window only; the Transform submenu stands for it when the
// last one closes.
inline constexpr const char* SetOrientationItem = "ItemOrientation";
// Disabled with the last document window; the active view enables them again as its selection
// and undo buffer allow.
std::span<const char* const> SelectionMenuItems();
// The toolbar commands enabled with the first document window and disabled with the last.
std::span<const uint16_t> DocumentToolbarCommands();

// Command numbers run to 65535; the toolbar registry keeps them as 16-bit words.
QAction* ToolbarItem(uint16_t command);

} // namespace tsx
