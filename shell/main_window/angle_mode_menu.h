#pragma once
// The Mode submenu of a tool that draws lines in angle steps (the track and wire tools): Any
// Angle, 45 and 90 degrees, each setting the tool's mode and making the tool current. The menu's
// opening rule ticks the mode in force (menu_opening.h).
#include <array>
#include <functional>

class QMenu;

namespace tsx {

class TNodePathTool;

// The menu's items are named, in order, for any angle, 45 and 90 degrees. Nil when the menu is
// not on the menu bar.
QMenu* ConnectAngleModeMenu(const char* menuName, const std::array<const char*, 3>& itemNames,
                            TNodePathTool& tool, std::function<void()> makeCurrent);

} // namespace tsx
