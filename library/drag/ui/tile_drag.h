#pragma once
// Dragging a library item from its tile (or the parts bin's preview image) onto a document view:
// the tile's mouse press starts the drag at once, the hook hands the drag over views here, and
// the end of the drag drops the item on the view it ended over.
#include "platform/types.h"

#include <QMenu>
#include <QPointer>
#include <QtCore/qnamespace.h>

#include <functional>

class QObject;
class QWidget;

namespace tsx {

class TAfxDocumentView;
class TAfxDocumentViewPort;
class TAfxDragData;
class TAfxLibraryControl;
class TAfxLibraryItem;

// Runs a drag with the data and waits for its end; answers the object the drag ended over (nil:
// nowhere that took the drop). The default runs Qt's drag; a test replays one.
using TLibraryDragRunner = std::function<QObject*(QWidget& source, TAfxDragData* data)>;
// Returns the previous runner; nil goes back to Qt's.
TLibraryDragRunner SetLibraryDragRunner(TLibraryDragRunner runner);

// The pop-up menus of a right click: on a parts-bin tile, and on a library-window tile or the
// preview image. Nil: none; a menu that is freed with its window is none from then on.
struct TLibraryTileMenus
{
  QPointer<QMenu> partsBin;
  QPointer<QMenu> libraryWindow;
};
TLibraryTileMenus& LibraryTileMenus();

// The tile's presses start drags, and a drag over it shows as droppable when it started there.
void ConnectTileHandlers(TAfxLibraryControl& tile);

// A press on a tile (or the preview image) for the item. With the left button and a readable item
// on a page with objects, and a document window open and no New, Save or New Window running, the
// drag runs to its end before this returns.
void TileMouseDown(QWidget& source, Qt::MouseButton button, TAfxLibraryItem* item,
                   bool partsBinTile);
// A drag over the control it started from shows as droppable there.
bool TileDragOver(QObject& control, QObject* source);
// The drag ended over target: the item is dropped when that is a document view.
void TileEndDrag(QObject* target);
// The hook's drag over a view, with the document point under the pointer; state 0 enter, 1 leave,
// 2 move.
void DragLibraryItemOverView(TAfxDocumentView* view, TAfxDocumentViewPort* viewport, TPoint point,
                             int state, bool& accept);

} // namespace tsx
