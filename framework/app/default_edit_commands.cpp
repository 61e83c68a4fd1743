#include "framework/app/default_commands.h"

#include "framework/app/afx_hook.h"
#include "framework/app/clipboard_objects.h"
#include "framework/app/clipboard_picture.h"
#include "framework/app/command_busy.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/parts_bin_refresh.h"
#include "framework/app/private_clipboard.h"
#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/afx_tool.h"
#include "framework/view/document_view.h"
#include "platform/exceptions.h"
#include "platform/muldiv.h"

#include <QtGlobal>

#include <algorithm>
#include <memory>
#include <unordered_set>

// The Edit commands on the active view's selection and the clipboard.

namespace tsx {

namespace {

// An object on every layer counts as soon as it shows on one visible layer.
bool OnVisibleLayer(TAfxDocumentView& view, TAfxDocumentObj& obj)
{
  const int layer = obj.GetLayer();
  if (layer != AllLayers) return view.IsLayerVisible(layer) && obj.IsOnLayer(&view, layer);
  for (int l = 0; l < LayerCount; ++l)
    if (view.IsLayerVisible(l) && obj.IsOnLayer(&view, l)) return true;
  return false;
}

// One snap step of the view: a grid space divided by its subdivisions.
int SnapStep(int spacing, int divisions)
{
  return divisions > 1 ? MulDiv(spacing, 1, divisions) : spacing;
}

// Cut and Insert hold their flag only while the command that sets it runs.
struct TFlagScope
{
  bool& flag;
  explicit TFlagScope(bool& f) : flag(f) { flag = true; }
  ~TFlagScope() { flag = false; }
};

// Toggles the locked flag of every selected object as one undoable step.
void SetSelectionLocked(bool locked, const char* caption)
{
  TAfxDocumentView* view = ActiveDocumentView();
  std::vector<TAfxDocumentObj*>* list = nullptr;
  if (!view || !GetActiveSelection(list)) return;
  // A selection already so locked or unlocked is left without an undo step.
  if (std::none_of(list->begin(), list->end(),
                   [locked](const TAfxDocumentObj* o) { return o->Locked != locked; }))
    return;
  TAfxDocument* doc = view->GetDocument();
  StoreUndo(doc, caption);
  view->DrawSelectionHandles(); // the XOR handles go before the flags change their look
  for (TAfxDocumentObj* obj : *list)
    obj->Locked = locked;
  view->Refresh(3, nullptr);
  if (doc) doc->SetModified();
  view->NotifySelectionChanged();
}

} // namespace

void DefaultEditUndo(TAfxHook& hook)
{
  if (DocumentWindowCount() <= 0) return;
  if (TAfxDocument* doc = ActiveDocument()) UndoLastCommand(doc->UndoBuffer);
}

void DefaultEditCut(TAfxHook& hook)
{
  if (DocumentWindowCount() <= 0) return;
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view || view->Selection.empty()) {
    ShowMessageBox("No objects were selected to cut", mkWarning, mbOK);
    return;
  }
  TWaitCursorScope wait;
  hook.EditCopy();
  {
    TFlagScope cut(ClipboardCommandState().CutInProgress);
    hook.EditDelete();
  }
  // Paste after Cut puts the objects back where they were.
  DocState().PasteOffset = {0, 0};
}

void DefaultEditCopy(TAfxHook& hook)
{
  std::vector<TAfxDocumentObj*>* selection = nullptr;
  TAfxDocumentView* view = ActiveDocumentView();
  if (DocumentWindowCount() <= 0 || !view || !GetActiveSelection(selection)) {
    ShowMessageBox("No objects were selected to copy", mkWarning, mbOK);
    return;
  }
  DocState().PasteOffset = {SnapStep(view->GridSpacingX, view->GridDivisionsX),
                            SnapStep(view->GridSpacingY, view->GridDivisionsY)};
  TWaitCursorScope wait;
  struct TChanged
  {
    TAfxHook& hook;
    ~TChanged() { hook.CommandsChanged(); }
  } changed{hook};
  // Objects that must travel with the selected ones join the list; those joining are not asked
  // in turn, and nothing is listed twice.
  std::vector<TAfxDocumentObj*> list = *selection;
  const size_t asked = list.size();
  for (size_t i = 0; i < asked; ++i)
    list[i]->AddDependents(list);
  std::unordered_set<const TAfxDocumentObj*> seen;
  std::erase_if(list, [&seen](const TAfxDocumentObj* o) { return !o || !seen.insert(o).second; });
  hook.ObjectsInserted(view->GetDocument());
  TAfxClipboard& clipboard = AfxClipboard();
  CopyObjectsToClipboard(clipboard, list);
  // The picture is of what this copy stored: a later copy replaces the announcement too.
  SetPrivateClipboardData([&clipboard] { return ClipboardPicture(clipboard); });
}

void DefaultEditPaste(TAfxHook& hook)
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return;
  if (ClipboardOffersPrivateFormat()) {
    TAfxClipboard& clipboard = AfxClipboard();
    TAfxDocument* doc = view->GetDocument();
    if (!clipboard.HasClipboardObjects() || !doc) {
      ShowMessageBox("No objects available to paste", mkWarning, mbOK);
      return;
    }
    TWaitCursorScope wait;
    PasteAsCommand(clipboard, *doc, view);
    return;
  }
  // The first format present wins.
  switch (FirstOfferedForeignFormat()) {
  case ffText:
    hook.PasteText(view);
    break;
  case ffBitmap:
    hook.PasteBitmap(view);
    break;
  case ffMetafile:
    hook.PasteMetafile(view);
    break;
  case ffNone:
    ShowMessageBox("No objects available to paste", mkWarning, mbOK);
    break;
  }
}

void DefaultEditDelete(TAfxHook& hook)
{
  std::vector<TAfxDocumentObj*>* selection = nullptr;
  TAfxDocumentView* view = ActiveDocumentView();
  if (DocumentWindowCount() <= 0 || !view || !GetActiveSelection(selection)) return;
  StoreUndo(view->GetDocument(), ClipboardCommandState().CutInProgress ? "Cut" : "Delete");
  TWaitCursorScope wait;
  if (TAfxTool* tool = CurrentTool()) tool->Reset();
  // A label whose owner is deleted too goes first, telling its owner while the owner still
  // exists; the owner then finds it gone. Either order in the selection deletes both, and no
  // label is left pointing at a freed owner.
  const std::vector<TAfxDocumentObj*> list = *selection;
  const std::unordered_set<const TAfxDocumentObj*> listed(list.begin(), list.end());
  const auto ownerListed = [&listed](const TAfxDocumentObj* o) {
    return o->LabelOwner && listed.count(o->LabelOwner) != 0;
  };
  std::vector<TAfxDocumentObj*> order;
  order.reserve(list.size());
  std::copy_if(list.begin(), list.end(), std::back_inserter(order), ownerListed);
  std::copy_if(list.begin(), list.end(), std::back_inserter(order),
               [&](const TAfxDocumentObj* o) { return !ownerListed(o); });
  for (TAfxDocumentObj* obj : order)
    obj->DeleteWith(nullptr);
  view->NotifySelectionChanged();
  view->ContentsChanged();
}
void DefaultEditSelectAll(TAfxHook& hook)
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return;
  if (TAfxDocumentPage* page = view->GetPage())
    for (const auto& obj : page->Objects)
      if (OnVisibleLayer(*view, *obj)) obj->Select(view, true);
  view->NotifySelectionChanged();
}

void DefaultEditClearSelection(TAfxHook& hook)
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return;
  view->Select(nullptr, false);
  view->NotifySelectionChanged();
}

void DefaultEditBringToFront(TAfxHook& hook)
{
  if (DocumentWindowCount() <= 0) return;
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return;
  StoreUndo(view->GetDocument(), "Bring To Front");
  const std::vector<TAfxDocumentObj*> list = view->Selection;
  for (TAfxDocumentObj* obj : list)
    obj->BringToFront();
}

void DefaultEditSendToBack(TAfxHook& hook)
{
  if (DocumentWindowCount() <= 0) return;
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return;
  StoreUndo(view->GetDocument(), "Send To Back");
  const std::vector<TAfxDocumentObj*> list = view->Selection;
  for (TAfxDocumentObj* obj : list)
    obj->SendToBack();
}

void DefaultLockSelection(TAfxHook& hook)
{
  SetSelectionLocked(true, "Lock");
}

void DefaultUnlockSelection(TAfxHook& hook)
{
  SetSelectionLocked(false, "Unlock");
}

} // namespace tsx
