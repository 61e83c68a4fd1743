#pragma once
// The main window's five toolbars made from the command table: their buttons registered under
// their command numbers with their glyphs, each running its table command; View > Toolbars shows
// and hides them. They dock on any side of the window and float.
class QMainWindow;
class QToolBar;

namespace tsx {

struct TToolbarLine;

// Once per window, after its menus.
void BuildMainToolbars(QMainWindow& window);
// The window's toolbar of the table line, or nil.
QToolBar* MainToolbar(const QMainWindow& window, const TToolbarLine& line);

} // namespace tsx
