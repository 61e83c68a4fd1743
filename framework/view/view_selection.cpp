// A view's selection: the selected objects in the order of selection, with their handles drawn in
// XOR, so that the handles of exactly the selected objects show outside a drag.
#include "framework/document/document.h"
#include "framework/view/document_view.h"

#include <algorithm>

namespace tsx {

void TAfxDocumentView::Select(TAfxDocumentObj* obj, bool add)
{
  if (!add) ClearSelection();
  if (!obj || IsSelected(obj)) return;
  Selection.push_back(obj);
  if (!SuppressDrawing) {
    obj->DrawSelection(GetCanvas(), this, {0, 0});
    SurfaceChanged();
  }
}

void TAfxDocumentView::Deselect(TAfxDocumentObj* obj)
{
  auto it = std::find(Selection.begin(), Selection.end(), obj);
  if (it == Selection.end()) return;
  Selection.erase(it);
  // Handles are erased under the same condition as they were drawn; drawing them here while
  // drawing is suppressed would leave inverted squares behind.
  if (!SuppressDrawing) {
    obj->DrawSelection(GetCanvas(), this, {0, 0});
    SurfaceChanged();
  }
}

void TAfxDocumentView::ClearSelection()
{
  if (!Selection.empty()) DrawSelectionHandles();
  Selection.clear();
}

bool TAfxDocumentView::IsSelected(const TAfxDocumentObj* obj) const
{
  return std::find(Selection.begin(), Selection.end(), obj) != Selection.end();
}

void TAfxDocumentView::PaintSelection(TCanvas& canvas, const TRect&, TPoint offset)
{
  if (SuppressDrawing) return;
  for (TAfxDocumentObj* o : Selection)
    o->DrawSelection(canvas, this, offset);
}

void TAfxDocumentView::SelectInRect(const TRect& r, bool add)
{
  if (!add) ClearSelection();
  if (Page) {
    for (auto& o : Page->Objects) {
      if (!o->IntersectsSelectRect(o->Bounds, r)) continue;
      const int layer = o->GetLayer();
      bool pick = false;
      if (layer == AllLayers) {
        for (int l = 0; l < LayerCount && !pick; ++l)
          pick = IsLayerVisible(l) && o->IsOnLayer(this, l);
      } else {
        pick = IsLayerVisible(layer) && o->IsOnLayer(this, layer);
      }
      if (pick) o->Select(this, true);
    }
  }
  NotifySelectionChanged();
}

void TAfxDocumentView::NotifySelectionChanged()
{
  SelectionChanged(!Selection.empty(), Selection);
}

void TAfxDocumentView::SelectionChanged(bool, const std::vector<TAfxDocumentObj*>& list)
{
  for (TAfxDocumentObj* o : list)
    o->SetAsDefault();
}

bool TAfxDocumentView::SelectionOnVisibleLayer() const
{
  for (TAfxDocumentObj* o : Selection)
    for (int l = 0; l < LayerCount; ++l)
      if (IsLayerVisible(l) && o->IsOnLayer(const_cast<TAfxDocumentView*>(this), l)) return true;
  return false;
}

} // namespace tsx
