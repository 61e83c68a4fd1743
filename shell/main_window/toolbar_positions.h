#pragma once
// Where the main window's five toolbars and its co-ordinates bar sit, kept in an INI file: one
// section per bar with the side it docks on (or its place on the screen while it floats), its row
// on that side, its place in the row and whether it shows. What cannot be read leaves the bar
// where it is.
#include <string>

class QMainWindow;
class QToolBar;

namespace tsx {

class TIniFile;

// "Toolbar " and the toolbar's control name.
std::string ToolbarPositionSection(const std::string& control);

// Answers false when the file could not be written.
bool SaveToolbarPositions(const QMainWindow& window, TIniFile& ini);
void LoadToolbarPositions(QMainWindow& window, const TIniFile& ini);

// Takes the toolbar out of its dock into a window of its own at the screen point.
void FloatToolbar(QToolBar& bar, int left, int top);

} // namespace tsx
