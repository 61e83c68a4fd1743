#pragma once
// The Design toolbar's tool buttons (Select, Zoom, Pan, Origin, Delete) and the tool and zoom
// commands that they and the Design and View menus share.
#include <QToolBar>

namespace tsx {

class TAfxTool;

class TToolsToolbar : public QToolBar
{
public:
  explicit TToolsToolbar(QWidget* parent = nullptr);
};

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
