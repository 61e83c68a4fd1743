#pragma once
// The tool and zoom commands that the Design toolbar's buttons and the Design and View menus
// share.

namespace tsx {

class TAfxTool;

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
