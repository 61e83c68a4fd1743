#pragma once
// Pop-up items that stand for a command of the main window's command table: such an item runs
// whatever handler its command has when it is chosen, and takes the command's help context and
// hint, and its caption unless the item has one of its own. Its enabled state stays its own (the
// pop-up's opening rules set it); while the command has no handler the item is disabled and its
// hint says so, as the main-menu item's does.
#include <QString>

#include <string>

class QAction;
class QMenu;
class QPoint;

namespace tsx {

// The caption with a shortcut text beside it. The keys reach the program through the main menu,
// so a pop-up only writes them.
QString PopupCaption(const char* caption, const char* shortcutText);

// The item keeps its caption (and the shortcut text written beside it).
void CopyMenuCommand(QAction& item, const char* command, const char* shortcutText = "");
void CopyMenuCommandWithCaption(QAction& item, const char* command, const char* shortcutText = "");
// Help context, hint and caption, not the command: for a submenu that only names its items.
void CopyMenuLabels(QAction& item, const char* command);

// The command the item stands for; empty for an item of its own.
std::string BoundCommand(const QAction& item);

// The item's own state; a bound item shows it only while its command has a handler.
void EnablePopupItem(QAction& item, bool enabled);

// Opens the pop-up at the screen point, as a right click (or its button) does: nothing while the
// user made the registry's entry of that name unavailable; otherwise its availability is applied
// first. Answers whether the pop-up opened.
bool OpenPopup(QMenu& menu, const std::string& entry, const QPoint& at);
// For a pop-up that a lower layer opens (the library tiles', which asks PopupOpensOnRightClick
// itself): the entry's availability is applied each time it opens.
void ApplyAvailabilityOnOpening(QMenu& menu, const std::string& entry);

} // namespace tsx
