#pragma once
// The main window's commands that turn, flip, align, re-layer, convert, edit, copy as a picture,
// group, lock and unlock the active view's selection. Each that changes objects stores one undo
// step before its first change, and none when it changes nothing.
#include <cstdint>

namespace tsx {

// With a document window open and an empty selection, tells the user that the command needs one
// and answers false; false without a document window too, silently.
bool RequireSelection();

// Orientation 0 to 3: the selection turned to 0, 90, 180 or 270 degrees.
void SetOrientationCommand(int orientation);
void RotateAntiClockwiseCommand();
void RotateClockwiseCommand();
// Text objects are outlined first and the outlines, flipped, go on the solder side.
void FlipXCommand();
void FlipYCommand();
void ClearTransformationsCommand();
// Each selected text object becomes a group of character outlines.
void ConvertTextToShapeCommand();
// Each selected object moves, keeping its size, until its anchor point lies on the grid.
void PullOntoGridCommand();
// Each selected object that may change layer goes on its class's layer for the layer given.
void SendSelectionToLayer(int16_t layer);
// Each selected net connection becomes a two-node copper track of the default width.
void ConvertToTrackCommand();
// The active view's selection holds a net connection (copper_commands.cpp).
bool SelectionHoldsNet();
void LockCommand();
void UnlockCommand();
// Edit...: the one selected object's own editor; a word instead when more are selected or the
// object has none.
void EditSelectedObjectCommand();
// Insert > Copy as Bitmap, Copy as Metafile: the selection drawn as a picture onto the system
// clipboard and pasted back as a picture object, one undo step.
void CopyAsBitmapCommand();
void CopyAsMetafileCommand();
// The Editing toolbar's Group and Ungroup buttons: the Arrange menu's items when they apply, a
// warning when they do not.
void GroupButtonClick();
void UngroupButtonClick();

// The Send to Layer items in menu order, with the layer each sends to.
struct TSendToLayerItem
{
  const char* Name;
  const char* Caption;
  int16_t Layer;
};
extern const TSendToLayerItem SendToLayerItems[9];

} // namespace tsx
