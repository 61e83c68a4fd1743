#pragma once
// Placing library items: the drag's state and reference point, the XOR outline of the item's
// objects under the pointer, the drop, and the Insert and Open commands. A drop and an Insert
// pass the item's objects through a store of their own and paste them as one undo step
// "Insert", so the user's clipboard (the system's and the program's) keeps what the user copied.
#include "platform/types.h"

#include <QPointer>

namespace tsx {

class TAfxClipboard;
class TAfxDocument;
class TAfxDocumentView;
class TAfxLibraryItem;

struct TLibraryDragState
{
  bool Dragging = false;
  QPointer<QObject> Source; // the tile or preview image the drag started from
  // The point of the item that lands on the pointer, document units.
  TPoint Reference;
  bool OutlineShown = false;
  TAfxDocumentView* OutlineView = nullptr;
  // Where the outline was last drawn; kept after it is erased, for the drop.
  TPoint OutlinePoint;
};

TLibraryDragState& LibraryDragState();

// The centre of the document's objects plus the hook's insert offset; (0, 0) for an empty page.
TPoint ComputeDragReference(TAfxDocument& document);
// Draws (or, drawn again at the same place, erases) the preview document's objects' outlines with
// their reference point on p.
void DrawDragOutline(TAfxDocumentView& view, TPoint p);
void MoveDragOutline(TAfxDocumentView& view, TPoint p);
void EraseDragOutline();
// The document point under the pointer snapped as a drop would place it: onto a connection point
// within reach (the snap indicator on), else onto the grid when the view snaps.
TPoint SnapDragPoint(TAfxDocumentView& view, TPoint p);

// Puts the document's objects into the store, as Copy would.
void CopyItemObjectsToClipboard(TAfxDocument& document, TAfxClipboard& store);
// Inserts the preview document's objects with their reference point on the last outline point,
// then warns when none of them shows in the view. The caller has brought the view's window to
// the front.
void DropLibraryItemOnView(TAfxDocumentView& view);
// Inserts the item's objects where they were stored into the active document; nothing when the
// item cannot be read (the loader has said why) or no document window is open.
void InsertLibraryItemCommand(TAfxLibraryItem* item);
// Opens the item's document as a new untitled document in a window of its own.
void OpenLibraryItemCommand(TAfxLibraryItem* item);

} // namespace tsx
