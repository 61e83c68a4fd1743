#pragma once
#include <QString>

// The tool and zoom commands that the Design toolbar's buttons and the Design and View menus
// share.

class QMainWindow;

namespace tsx {

class TAfxTool;

// A double-click on a tool's button opens its tool's settings: Zoom the custom zoom, Track and Pad
// their dialogs, Text the font, the drawing tools the line style, and Origin puts the origin back
// at (0,0). Once per window; the buttons may be made again.
void ConnectToolButtonDoubleClicks(QMainWindow& window);
// The command a double-click on the button of that name runs, or nil.
const char* ToolButtonDoubleClickCommand(const QString& buttonName);

// Makes the tool current; the hook ticks its menu item and presses its button.
void MakeToolCurrent(TAfxTool& tool);
// Design > Delete: with a selection, deletes it and makes the select tool current; otherwise
// makes the delete tool current.
void DesignDeleteClick();
// The zoom commands on the active view; without a document window they do nothing.
void ZoomToPercent(int percent);
void ZoomInClick();
void ZoomOutClick();
void ZoomToPageClick();
void ZoomToSelectionClick();
void ZoomToDesignClick();

} // namespace tsx
