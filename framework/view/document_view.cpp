#include "framework/view/document_view.h"

#include "framework/document/document.h"
#include "platform/muldiv.h"

#include <algorithm>

namespace tsx {

TAfxDocumentView::TAfxDocumentView() { LayerVisibleFlags.fill(true); }

TAfxDocumentView::~TAfxDocumentView()
{
  auto& st = DocState();
  if (st.ActiveView == this) st.ActiveView = nullptr;
}

bool TAfxDocumentView::LayerVisible(int layer) const
{
  return layer >= 0 && layer < int(LayerVisibleFlags.size()) && LayerVisibleFlags[size_t(layer)];
}

void TAfxDocumentView::Select(TAfxDocumentObj* obj, bool add)
{
  if (!add) ClearSelection();
  if (obj && !IsSelected(obj)) Selection.push_back(obj);
}

void TAfxDocumentView::Deselect(TAfxDocumentObj* obj) { std::erase(Selection, obj); }
void TAfxDocumentView::ClearSelection() { Selection.clear(); }

bool TAfxDocumentView::IsSelected(const TAfxDocumentObj* obj) const
{
  return std::find(Selection.begin(), Selection.end(), obj) != Selection.end();
}

TPoint TAfxDocumentView::DocToScreen(TPoint p) const
{
  return {MulDiv(p.x, Zoom, 1000), MulDiv(p.y, Zoom, 1000)};
}

TRect TAfxDocumentView::DocToScreen(const TRect& r) const
{
  return {DocToScreen(r.TopLeft()), DocToScreen(r.BottomRight())};
}

TRect TAfxDocumentView::ScreenToDoc(const TRect& r) const
{
  const int z = std::max(Zoom, 1);
  return {MulDiv(r.left, 1000, z), MulDiv(r.top, 1000, z), MulDiv(r.right, 1000, z),
          MulDiv(r.bottom, 1000, z)};
}

void TAfxDocumentView::Release()
{
  ClearSelection();
  if (Document) Document->DetachView(this);
  delete this;
}

} // namespace tsx
