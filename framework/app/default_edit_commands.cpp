#include "framework/app/default_commands.h"

#include "framework/app/afx_hook.h"
#include "framework/app/command_busy.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/parts_bin_refresh.h"
#include "framework/app/private_clipboard.h"
#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "platform/exceptions.h"

#include <QtGlobal>

#include <memory>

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

} // namespace

void DefaultEditUndo(TAfxHook& hook)
{
  if (DocumentWindowCount() <= 0) return;
  if (TAfxDocument* doc = ActiveDocument()) UndoLastCommand(doc->UndoBuffer);
}

void DefaultEditCut(TAfxHook& hook) {}
void DefaultEditCopy(TAfxHook& hook) {}
void DefaultEditPaste(TAfxHook& hook)
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view) return;
  // The first format present wins; the program's own objects join this once the clipboard
  // exchange is linked in.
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

void DefaultEditDelete(TAfxHook& hook) {}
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

void DefaultEditBringToFront(TAfxHook& hook) {}
void DefaultEditSendToBack(TAfxHook& hook) {}
void DefaultLockSelection(TAfxHook& hook) {}
void DefaultUnlockSelection(TAfxHook& hook) {}

} // namespace tsx
