/*
 * Runs the drag of a library item from a tile to a document window. TileMouseDown selects the
 * item, prepares LibraryDragState and starts a drag that blocks until the button is released.
 * Meanwhile DragLibraryItemOverView moves the outline, and afterwards TileEndDrag drops the item
 * or just tidies up. The Dragging flag ties these together: it must be set for the move and the
 * drop to have any effect. SetLibraryDragRunner can put another function in place of the Qt drag.
 */
#include "library/drag/ui/tile_drag.h"

#include "framework/app/afx_hook.h"
#include "framework/app/command_busy.h"
#include "framework/app/main_window_redraw.h"
#include "framework/controls/menu_options.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/forms/document_form.h"
#include "framework/forms/document_form_control.h"
#include "framework/forms/view_drag.h"
#include "framework/view/afx_tool.h"
#include "library/drag/library_drag.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/parts_bin.h"
#include "library/parts_bin/ui/library_control.h"
#include "pcb/copper/pcb_defaults.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace tsx {

namespace {

constexpr const char* PlaceItemHint = "Release the mouse button to place this item.";

// Empty until one is set; an empty runner means the Qt drag is used.
TLibraryDragRunner& Runner()
{
  static TLibraryDragRunner runner;
  return runner;
}

QObject* RunQtDrag(QWidget& source, TAfxDragData* data)
{
  auto* drag = new QDrag(&source);
  drag->setMimeData(data);
  // exec returns only when the drag has ended, so target() then names the object that received the
  // drop, or null.
  drag->exec(Qt::CopyAction);
  QObject* target = drag->target();
  drag->deleteLater();
  return target;
}

// The document viewport that owns the object (its client widget or itself), or nil.
TAfxDocumentViewPort* ViewPortOf(QObject* o)
{
  // Starts with the object itself and climbs through its parents; a null object ends the loop at
  // once.
  for (; o; o = o->parent())
    if (auto* vp = qobject_cast<TAfxDocumentViewPort*>(o)) return vp;
  return nullptr;
}

// The view of a document window whose client area lies under the pointer, or nil.
TAfxDocumentView* ViewUnderPointer()
{
  const QPoint at = QCursor::pos();
  // The first match in document order is returned. A null entry in the list counts as a document
  // without views.
  for (TAfxDocument* doc : DocState().DocumentList)
    for (TAfxDocumentView* view : doc ? doc->Views : std::vector<TAfxDocumentView*>{})
      if (IsPointOverView(view, at)) return view;
  return nullptr;
}

void BringToFront(TAfxDocumentForm& form)
{
  QWidget* window = form.window();
  // Inside an MDI area the subwindow is raised and made active; a form outside one raises its
  // top-level window instead.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(form.parentWidget())) {
    sub->raise();
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
  } else if (window) {
    window->raise();
  }
  form.FormActivate();
  if (form.ViewPort) form.ViewPort->setFocus();
}

} // namespace

TLibraryDragRunner SetLibraryDragRunner(TLibraryDragRunner runner)
{
  // Hands back the previous runner, so a caller can restore it later.
  return std::exchange(Runner(), std::move(runner));
}

TLibraryTileMenus& LibraryTileMenus()
{
  static TLibraryTileMenus menus;
  return menus;
}

void ConnectTileHandlers(TAfxLibraryControl& tile)
{
  // The handlers capture nothing and work on the tile they are given.
  tile.MouseDownHandler = [](TAfxLibraryControl& t, Qt::MouseButton button) {
    TileMouseDown(t, button, t.Item, t.ViewKind == lvPartsBin);
  };
  tile.DragOverHandler = [](TAfxLibraryControl& t, QObject* source) {
    return TileDragOver(t, source);
  };
}

void TileMouseDown(QWidget& source, Qt::MouseButton button, TAfxLibraryItem* item,
                   bool partsBinTile)
{
  TLibraryDragState& st = LibraryDragState();
  if (st.Dragging) {
    // A press while a drag runs ends it without a drop.
    EraseDragOutline();
    st.Dragging = false;
    SetToolHint("");
    return;
  }
  ApplicationHook().CloseDropDowns();
  // The selection comes first, so that the preview asked for next is taken after it.
  SelectLibraryItem(item, false);
  TAfxDocument* preview = PreviewDocument();
  if (button == Qt::LeftButton && preview) {
    st.Reference = ComputeDragReference(*preview);
    st.Source = &source;
    TAfxDocumentPage* page = preview->FirstPage();
    // A drag needs an open document window, no busy command and at least one object. Reference and
    // Source are already set when this returns.
    if (DocumentWindowCount() <= 0 || IsCommandBusy() || !page || page->Objects.empty()) return;
    // Set before the runner starts, since the drag-over functions ignore calls without it. The
    // outline fields are reset so that nothing from an earlier drag is erased.
    st.Dragging = true;
    st.OutlineShown = false;
    st.OutlineView = nullptr;
    SetToolHint(PlaceItemHint);
    const TLibraryDragRunner& run = Runner();
    auto* data = new TAfxDragData(&source);
    QObject* target = run ? run(source, data) : RunQtDrag(source, data);
    // QDrag takes ownership of the data in setMimeData, so only data given to a replacement runner
    // is deleted here.
    if (run) delete data;
    TileEndDrag(target);
  } else if (button == Qt::RightButton) {
    const TLibraryTileMenus& menus = LibraryTileMenus();
    // The same press handler serves two kinds of tile, each with its own menu; either may be null,
    // and then nothing opens.
    QMenu* menu = partsBinTile ? menus.partsBin : menus.libraryWindow;
    if (menu && PopupOpensOnRightClick(*menu)) menu->popup(QCursor::pos());
  }
}

bool TileDragOver(QObject& control, QObject* source)
{
  // A tile accepts only a drag that started from itself.
  return LibraryDragState().Dragging && source == &control;
}

void TileEndDrag(QObject* target)
{
  TLibraryDragState& st = LibraryDragState();
  // Removes the outline before the paste changes the view; its last point stays stored for the
  // drop.
  EraseDragOutline();
  // Already false when a further press cancelled the drag, and then nothing is dropped.
  if (st.Dragging) {
    if (TAfxDocumentViewPort* vp = ViewPortOf(target); vp && vp->GetForm()->View) {
      SetToolHint("");
      // Cleared before the drop, which can open a message box, so that drag-over calls arriving in
      // the meantime are ignored.
      st.Dragging = false;
      TAfxDocumentForm& form = *vp->GetForm();
      BringToFront(form);
      DropLibraryItemOnView(*form.View);
    } else if (PcbDefaults().InfoMessages) {
      if (TAfxDocumentView* view = ViewUnderPointer())
        if (auto* form = dynamic_cast<TAfxDocumentForm*>(view->Form))
          form->GetFormControl()->ViewMouseLeave();
    }
  }
  st.Dragging = false;
  SetToolHint("");
}

void DragLibraryItemOverView(TAfxDocumentView* view, TAfxDocumentViewPort* viewport, TPoint point,
                             int state, bool& accept)
{
  TLibraryDragState& st = LibraryDragState();
  // Returns with accept as the caller set it, because this drag is not one of ours or there is no
  // view.
  if (!st.Dragging || !view) return;
  const TPoint p = SnapDragPoint(*view, point);
  TAfxDocumentFormControl* control =
      viewport && viewport->GetForm() ? viewport->GetForm()->GetFormControl() : nullptr;
  // State 0 is the pointer coming in, 1 is it going out, and any other value is a move.
  switch (state) {
  case 0:
    // A drop before any move lands where the drag came in.
    if (!st.OutlineShown) st.OutlinePoint = p;
    if (control) control->ViewMouseEnter();
    break;
  case 1:
    EraseDragOutline();
    if (control) control->ViewMouseLeave();
    break;
  default:
    MoveDragOutline(*view, p);
    break;
  }
  accept = true;
  // The hook gets the snapped point, the same one the outline uses, and not the raw pointer
  // position.
  ApplicationHook().ViewMouseMove(view, p);
}

} // namespace tsx
