#include "framework/view/document_view.h"

#include "framework/document/document.h"
#include "framework/view/afx_tool.h"
#include "platform/muldiv.h"

#include <algorithm>
#include <cmath>

namespace tsx {

TPoint& PageImageOrigin()
{
  static TPoint origin;
  return origin;
}

TAfxDocumentView::TAfxDocumentView() : ViewPort(std::make_unique<TAfxViewPort>())
{
  Selection.clear();
  MinimisedFromMaximised = false;
  SuppressDrawing = false;
  SettingsPending = true;
  TAfxDocumentView::InitSettings();
  ToolMarkShown = false;
  ToolMarkPosition = {};
  ToolMarkHidden = false;
  NotifyAfterPaint = false;
}

TAfxDocumentView::TAfxDocumentView(TPrintModeTag)
{
  PrintMode = true;
  SettingsPending = true;
}

std::unique_ptr<TAfxDocumentView> TAfxDocumentView::CreatePrintView()
{
  std::unique_ptr<TAfxDocumentView> view;
  if (auto create = DocState().Classes.createPrintView) view = create();
  if (!view) view.reset(new TAfxDocumentView(TPrintModeTag{}));
  // A print-mode view draws onto images and printers: no window, no scrolling.
  view->ViewPort.reset();
  view->PrintMode = true;
  view->Selection.clear();
  view->SuppressDrawing = false;
  view->NotifyAfterPaint = false;
  view->PrintViewCreated();
  return view;
}

TAfxDocumentView::~TAfxDocumentView()
{
  Destroying = true;
  auto& st = DocState();
  if (st.ActiveView == this) st.ActiveView = nullptr;
  if (Form) {
    TFormLink* form = Form;
    Form = nullptr;
    form->Release();
  }
}

void TAfxDocumentView::InitSettings()
{
  DrawMode = 0;
  GridUnit = 32;
  GridColour = 0x00FF0000;
  PrintAreaColour = 0;
  GridStyle = 0;
  GridInFront = true;
  GridVisible = false;
  GridSnap = false;
  ObjectSnap = false;
  ShowPrintArea = false;
  LayerVisible.fill(false);
  Zoom = 100;
  PageOffset = {};
  ShowPage = false;
  // A view opened while a tool is current shows that tool's pointer from the start.
  CursorId = CurrentTool()->UseWindowsCursor ? ToolCursorId : NoCursorId;
}

TAfxDocumentView* TAfxDocumentView::GetActiveView()
{
  return DocState().ActiveView;
}

void TAfxDocumentView::SetPage(TAfxDocumentPage* page)
{
  if (!Document) {
    Page = page;
    return;
  }
  for (auto& p : Document->Pages)
    if (p.get() == page) Page = page;
}

TCanvas& TAfxDocumentView::GetCanvas()
{
  if (!ViewPort) ViewPort = std::make_unique<TAfxViewPort>();
  return ViewPort->Surface.Canvas();
}

bool TAfxDocumentView::CanClose()
{
  if (Document && Document->Views.size() <= 1) return Document->CanClose();
  return true;
}

void TAfxDocumentView::Release()
{
  Destroying = true;
  Selection.clear();
  if (Document) Document->DetachView(this);
  delete this;
}

// ---- Co-ordinates --------------------------------------------------------------------------

TPoint TAfxDocumentView::DocToScreen(TPoint p) const
{
  if (PrintMode) {
    const TPoint o = PageImageOrigin();
    return {MulDiv(p.x - o.x, Zoom, 1000), MulDiv(p.y - o.y, Zoom, 1000)};
  }
  return {MulDiv(p.x, Zoom, 1000) + PageOffset.x - HorzScroll(),
          MulDiv(p.y, Zoom, 1000) + PageOffset.y - VertScroll()};
}

TPoint TAfxDocumentView::ScreenToDoc(TPoint p) const
{
  const int z = std::max<int>(Zoom, 1);
  if (PrintMode) {
    const TPoint o = PageImageOrigin();
    return {MulDiv(p.x, 1000, z) + o.x, MulDiv(p.y, 1000, z) + o.y};
  }
  return {MulDiv(HorzScroll() + p.x - PageOffset.x, 1000, z),
          MulDiv(VertScroll() + p.y - PageOffset.y, 1000, z)};
}

// ---- Zoom and scrolling --------------------------------------------------------------------

void TAfxDocumentView::SetZoom(int z)
{
  z = std::clamp<int>(z, MinZoom, MaxZoom);
  const int old = std::max<int>(Zoom, 1);
  if (ViewPort) {
    ViewPort->HorzPosition = MulDiv(ViewPort->HorzPosition, z, old);
    ViewPort->VertPosition = MulDiv(ViewPort->VertPosition, z, old);
  }
  Zoom = int16_t(z);
  Refresh(2, nullptr);
  if (Document) {
    UpdateScrollRanges(Document->PageSize);
    Document->UpdateViewCaption(this);
  }
  if (IsActive()) UpdateZoomControls();
}

void TAfxDocumentView::ZoomToRect(TRect r)
{
  if (!ViewPort) return;
  r = NormalizeRect(r);
  const int mx = MulDiv(r.Width(), 2, 100), my = MulDiv(r.Height(), 2, 100);
  r = InflateRect(r, mx, my);
  const TSize e = ViewPort->ViewPortExtent();
  // A window with no room, or a rectangle with neither width nor height, has nothing to fit:
  // keep the zoom. A line (one side zero) still fits along its other side.
  if (e.cx <= 0 || e.cy <= 0) return;
  const double s = std::max(double(r.Width()) / e.cx, double(r.Height()) / e.cy);
  if (!(s > 0)) return;
  const TPoint f{int(std::nearbyint(r.Width() / s)), int(std::nearbyint(r.Height() / s))};
  // The zoom from the side that has a length: a vertical line has no width to divide by.
  const int z =
      std::clamp(r.Width() > 0 ? MulDiv(f.x, 1000, r.Width()) : MulDiv(f.y, 1000, r.Height()),
                 int(MinZoom), int(MaxZoom));
  const TPoint d{MulDiv(f.x - e.cx, 1000, z), MulDiv(f.y - e.cy, 1000, z)};
  SetZoom(z);
  const TPoint p{MulDiv(d.x / 2 + r.left, z, 1000), MulDiv(d.y / 2 + r.top, z, 1000)};
  ScrollTo(p.x + PageOffset.x, p.y + PageOffset.y);
}

void TAfxDocumentView::UpdatePageOffset(int w, int h)
{
  if (!ShowPage || !Document) return;
  const TPoint size = Document->PageSize;
  TPoint o{(w - MulDiv(size.x, Zoom, 1000) - 2) / 2, (h - MulDiv(size.y, Zoom, 1000) - 2) / 2};
  o.x = std::max(o.x, 8);
  o.y = std::max(o.y, 8);
  if (o != PageOffset) {
    PageOffset = o;
    InvalidateAll();
  }
}

void TAfxDocumentView::UpdateScrollRanges(TPoint size)
{
  if (!ViewPort) return;
  ViewPort->SetScrollRanges(MulDiv(size.x, Zoom, 1000) + 20, MulDiv(size.y, Zoom, 1000) + 20);
  if (ShowPage) UpdatePageOffset(ViewPort->ClientWidth(), ViewPort->ClientHeight());
  InvalidateAll();
  // The window's scroll bars follow, so that the next drag of a bar starts where the view is.
  if (Form) Form->ViewChanged();
}

void TAfxDocumentView::ScrollTo(int horz, int vert)
{
  if (!ViewPort) return;
  ViewPort->SetScrollPositions(horz, vert);
  InvalidateAll();
  if (Form) Form->ViewChanged();
}

void TAfxDocumentView::InvalidateScreenRect(const TRect& r)
{
  if (ViewPort) ViewPort->Surface.Invalidate(r);
}

void TAfxDocumentView::InvalidateAll()
{
  if (ViewPort) ViewPort->Surface.InvalidateAll();
}

void TAfxDocumentView::UpdateNow()
{
  if (!ViewPort || !ViewPort->Surface.HasInvalid()) return;
  // The tool's XOR mark is taken off the whole window before the repaint and put back after it,
  // so that the repainted part and the rest agree.
  const bool markShown = ToolMarkShown;
  if (markShown) HideToolCursor(this);
  ViewPort->Surface.Update([this](TCanvas& c) { Paint(c); });
  if (markShown) ShowToolCursor(this);
}

} // namespace tsx
