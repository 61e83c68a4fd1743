#pragma once
// The Window menu lists the open document windows below its commands: "&1 name" and so on for
// the first nine, the active one ticked; choosing one makes it the active window.
class QMdiArea;
class QMenu;

namespace tsx {

// Keeps the list up to date each time the menu opens; once per menu.
void AddWindowList(QMenu& windowMenu, QMdiArea& area);

} // namespace tsx
