/*
 * Places library items in documents, by drag and drop or by command. During a drag the preview
 * document's objects are drawn as an outline that a second identical draw removes, and
 * LibraryDragState remembers where it stands. A drop turns the last outline point and the
 * reference point into a paste offset. Drop and Insert both copy the objects into a local store
 * and paste from it, whereas Open loads the item's document straight from the library file.
 */
#include "library/drag/library_drag.h"

#include "framework/app/afx_hook.h"
#include "framework/app/clipboard_objects.h"
#include "framework/app/message_box.h"
#include "framework/app/parts_bin_refresh.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/view/afx_tool.h"
#include "framework/view/document_view.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/parts_bin.h"

#include <algorithm>
#include <limits>

namespace tsx {

namespace {

constexpr int32_t InvisibleItemHelp = 1001;

int DocumentIndex(const TAfxDocument& document)
{
  // A document that is not in the open list gives -1, and that is what the hook receives as its
  // index.
  const std::vector<TAfxDocument*>& list = DocState().DocumentList;
  const auto at = std::find(list.begin(), list.end(), &document);
  return at == list.end() ? -1 : int(at - list.begin());
}

// Collects bare pointers from the first page only; they hold while that page keeps its objects. A
// document without a page gives an empty list.
std::vector<TAfxDocumentObj*> PageObjects(TAfxDocument& document)
{
  std::vector<TAfxDocumentObj*> list;
  if (TAfxDocumentPage* page = document.FirstPage()) {
    list.reserve(page->Objects.size());
    for (const auto& obj : page->Objects)
      list.push_back(obj.get());
  }
  return list;
}

// The drop flag lasts the drop, also when the paste throws.
struct TDropScope
{
  TDropScope() { PartsBinState().DropInProgress = true; }
  ~TDropScope() { PartsBinState().DropInProgress = false; }
};

std::string ItemCaption(const TAfxLibraryItem& item)
{
  return "library item '" + item.Name + "'";
}

} // namespace

TLibraryDragState& LibraryDragState()
{
  static TLibraryDragState state;
  return state;
}

TPoint ComputeDragReference(TAfxDocument& document)
{
  const std::vector<TAfxDocumentObj*> objects = PageObjects(document);
  // Without objects the box below would keep its extreme start values, and the centre would be
  // computed from them.
  if (objects.empty()) return {0, 0};
  // Starts inside out, so the first object sets all four sides.
  TRect box{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
            std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
  for (const TAfxDocumentObj* o : objects) {
    box.left = std::min(box.left, o->Bounds.left);
    box.top = std::min(box.top, o->Bounds.top);
    box.right = std::max(box.right, o->Bounds.right);
    box.bottom = std::max(box.bottom, o->Bounds.bottom);
  }
  // Half the width is added to the left edge, so the two edges are never summed. Edges 100 and 300
  // give 200, and a hook offset of 10 then makes the reference 210.
  const TPoint centre{box.left + (box.right - box.left) / 2, box.top + (box.bottom - box.top) / 2};
  const TPoint offset =
      ApplicationHook().GetInsertOffset(DocumentIndex(document), PackPoint({box.left, box.top}),
                                        PackPoint({box.right, box.bottom}), PackPoint(centre));
  return {centre.x + offset.x, centre.y + offset.y};
}

void DrawDragOutline(TAfxDocumentView& view, TPoint p)
{
  TAfxDocument* preview = PreviewDocument();
  if (!preview) return;
  const TPoint ref = LibraryDragState().Reference;
  // With the reference at (200, 150) and p at (260, 170), each object is drawn shifted by (60,
  // 20). Reference and preview must not change while an outline is shown, or the second draw would
  // miss the first.
  const int dx = p.x - ref.x, dy = p.y - ref.y;
  TCanvas& canvas = view.GetCanvas();
  for (TAfxDocumentObj* o : PageObjects(*preview))
    o->DrawDragOutline(canvas, &view, OffsetRect(o->Bounds, dx, dy));
  view.SurfaceChanged();
}

void MoveDragOutline(TAfxDocumentView& view, TPoint p)
{
  TLibraryDragState& st = LibraryDragState();
  // An unchanged point in the same view needs no erasing and redrawing.
  if (st.OutlineShown && st.OutlineView == &view && st.OutlinePoint == p) return;
  // Must run before the state is updated, because it redraws at the old point in the old view.
  EraseDragOutline();
  DrawDragOutline(view, p);
  st.OutlineShown = true;
  st.OutlineView = &view;
  st.OutlinePoint = p;
}

void EraseDragOutline()
{
  TLibraryDragState& st = LibraryDragState();
  if (!st.OutlineShown) return;
  // Clearing the flag makes a second call do nothing; otherwise that call would draw the outline
  // again.
  st.OutlineShown = false;
  if (st.OutlineView) DrawDragOutline(*st.OutlineView, st.OutlinePoint);
}

TPoint SnapDragPoint(TAfxDocumentView& view, TPoint p)
{
  return SnapToolPoint(view, p);
}

void CopyItemObjectsToClipboard(TAfxDocument& document, TAfxClipboard& store)
{
  TWaitCursorScope wait;
  // The hook is told before the objects are collected, so a change it makes to the page is part of
  // the copy.
  ApplicationHook().ObjectsInserted(&document);
  CopyObjectsToClipboard(store, PageObjects(document));
  ApplicationHook().CommandsChanged();
}

void DropLibraryItemOnView(TAfxDocumentView& view)
{
  TDropScope drop;
  TAfxDocument* preview = PreviewDocument();
  if (preview && view.GetDocument()) {
    TAfxClipboard store;
    CopyItemObjectsToClipboard(*preview, store);
    const TLibraryDragState& st = LibraryDragState();
    // An outline point of (500, 400) and a reference of (200, 150) move the pasted objects by
    // (300, 250).
    const TPoint offset{st.OutlinePoint.x - st.Reference.x, st.OutlinePoint.y - st.Reference.y};
    view.Activate();
    {
      // The inner block ends this wait cursor before the tool is restored and a message may
      // appear.
      TWaitCursorScope wait;
      InsertAsCommand(store, *view.GetDocument(), &view, offset);
    }
    ApplicationHook().RestoreDefaultTool();
  }
  // Looks at the view's selection, so it relies on the paste leaving the inserted objects
  // selected.
  if (!view.SelectionOnVisibleLayer())
    ShowMessageBox("With the current view and layer settings, no part of the selected library "
                   "item is visible.",
                   mkWarning, mbOK | mbHelp, InvisibleItemHelp);
  ApplicationHook().LibraryItemInserted();
}

void InsertLibraryItemCommand(TAfxLibraryItem* item)
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!item || !view || !view->GetDocument()) return;
  std::unique_ptr<TAfxDocument> document =
      ReadLibraryItemDocument(*item, ItemCaption(*item), false);
  if (!document) return;
  TAfxClipboard store;
  CopyItemObjectsToClipboard(*document, store);
  // The preview copy is released before the paste, which works from the store alone.
  document.reset();
  TWaitCursorScope wait;
  InsertAsCommand(store, *view->GetDocument(), view, {0, 0});
  ApplicationHook().LibraryItemInserted();
}

void OpenLibraryItemCommand(TAfxLibraryItem* item)
{
  if (!item || !item->Library) return;
  SuspendPartsBinRefresh();
  TAfxDocument::TLoadOptions o;
  o.caption = ItemCaption(*item);
  o.addToRecent = false;
  // FilePath names the whole library, so the new document must not adopt it as its own file.
  o.setFileName = false;
  o.createView = true;
  // The item's document begins at this offset inside the library file.
  o.startOffset = item->Offset;
  o.showProgress = true;
  try {
    // Only EAbort is absorbed; any other exception reaches the caller.
    TAfxDocument::LoadFromFile(item->Library->FilePath, o);
  } catch (const EAbort&) {
    // The loader has told the user; nothing opens.
  }
}

} // namespace tsx
