/*
 * Keeps a page's objects in one list whose order is also their z-order, and runs the loops that
 * store, paint, print and search them. Painting and printing take the layers from 0 upwards and
 * the list from front to back, while the hit search runs both backwards, so that what was drawn
 * last is found first. Loops pass their context through shared state: Load sets the loading page
 * for the objects it reads, and the drawing loops fill DrawingState before they call an object.
 * Small guard objects restore that state on every way out, exceptions included.
 */
#include "framework/document/document_page.h"

#include "framework/app/afx_hook.h"
#include "framework/app/progress.h"
#include "framework/document/document.h"
#include "framework/document/drawing_state.h"
#include "framework/print/print_info.h"
#include "framework/print/print_settings.h"
#include "framework/stream/stream_primitives.h"
#include "framework/view/document_view.h"
#include "platform/canvas.h"
#include "platform/muldiv.h"

#include <algorithm>

namespace tsx {

TAfxDocumentPage::~TAfxDocumentPage()
{
  // Read first, because the two ways out differ: at shutdown the objects die with the list,
  // otherwise they outlive the page in DeferredReleases.
  auto& st = DocState();
  if (st.ApplicationTerminating) {
    // At shutdown nothing is handed on; the objects simply go with the page.
    for (auto& o : Objects) {
      if (!o) continue;
      o->DetachForDiscard();
      o->ForgetContainers();
    }
    return;
  }
  try {
    // The objects may still be in use by the command that replaced the page: they are freed at
    // idle, not here.
    for (auto it = Objects.rbegin(); it != Objects.rend(); ++it) {
      if (!*it) continue;
      (*it)->ForgetContainers();
      // The links are cleared before the hand-over, so an object waiting for idle holds no pointer
      // to this page. If this throws, the empty handler keeps the exception inside the destructor,
      // and objects not yet moved are destroyed with the list.
      st.DeferredReleases.push_back(std::move(*it));
    }
    Objects.clear();
  } catch (...) {
  }
}

std::unique_ptr<TAfxDocumentPage> TAfxDocumentPage::CreateNew(const TAfxClass& pageClass,
                                                              void* link)
{
  std::unique_ptr<TAfxPersistent> made(pageClass.create());
  if (!made->IsA(TAfxDocumentPage::StaticClass())) throw ETsxError("Not a page class");
  // Ownership passes to the page pointer only after the class check; until then the first pointer
  // frees an object of the wrong class.
  std::unique_ptr<TAfxDocumentPage> page(static_cast<TAfxDocumentPage*>(made.release()));
  // Set before InitNewPage so that an override can read the link. The call comes after
  // construction, so it reaches the override of the created class.
  page->CreationLink = link;
  page->InitNewPage();
  return page;
}

void TAfxDocumentPage::Load(TStream& s)
{
  auto& st = DocState();
  // Objects read take this page as theirs until the page's record ends.
  struct Restore
  {
    // Captured when the guard is built, before the next statement overwrites it.
    TAfxDocumentPage* previous = DocState().LoadingPage;
    ~Restore() { DocState().LoadingPage = previous; }
  } restore;
  st.LoadingPage = this;
  TAfxPersistent::Load(s);
  Document = st.LoadingDocument;
  CreationLink = nullptr;
  Name = ReadCompactString(s, 255);
  Origin = ReadStreamPoint(s);
  // The count precedes the objects, and the fields must be read in the order in which Store writes
  // them.
  const int n = ReadStreamWord(s);
  if (st.LoadProgress) {
    SetProgressMax(int16_t(n / 10));
    if (n < 10) CompleteProgress();
  }
  Objects.reserve(size_t(n));
  for (int i = 0; i < n; ++i) {
    // Each object record must be complete: the next loop iteration reads from where it ended.
    st.LoadingPage = this;
    ReadStreamObjectInto<TAfxDocumentObj>(s, Objects);
    if (st.LoadProgress && i % 10 == 0) StepProgress();
  }
  // Nil entries carry no meaning on a page.
  std::erase(Objects, nullptr);
  // Runs once the whole list has been read and nil entries are gone, so an object can look up
  // others that came later in the record.
  for (auto& o : Objects)
    o->AfterLoad();
  if (st.LoadProgress) CompleteProgress();
}

void TAfxDocumentPage::Store(TStream& s)
{
  TAfxPersistent::Store(s);
  WriteCompactString(s, Name);
  WriteStreamPoint(s, Origin);
  const size_t n = Objects.size();
  // Checked before the count is narrowed to 16 bits: 65,536 objects would otherwise be written as
  // 0.
  if (n > MaxPageObjects) throw EAfxTooManyObjects();
  WriteStreamWord(s, uint16_t(n));
  const bool progress = DocState().LoadProgress;
  if (progress) {
    // The check above limits n to 65,535, so the maximum is at most 6,553 and fits. Below 10
    // objects it would be 0, and the progress is completed at once.
    SetProgressMax(int16_t(n / 10));
    if (n < 10) CompleteProgress();
  }
  for (size_t i = 0; i < n; ++i) {
    if (progress && i % 10 == 0) StepProgress();
    WriteStreamObject(s, Objects[i].get());
  }
  if (progress) CompleteProgress();
}

void TAfxDocumentPage::PrintPage(TAfxPrintInfo& job)
{
  if (!job.Canvas) return;
  PrintBackground(*job.Canvas, job);
  PrintObjects(*job.Canvas, job);
}

void TAfxDocumentPage::PrintObjects(TCanvas& canvas, TAfxPrintInfo& job)
{
  auto& ds = DrawingState();
  const TPrintSettings& ps = PrintSettings();
  struct PrintingOff
  {
    // Also runs on the early return and on exceptions, so later screen drawing does not find
    // Printing still set.
    ~PrintingOff() { DrawingState().Printing = false; }
  } printingOff;
  const TRect bounds = Document ? Document->GetPageObjectsBounds() : TRect();
  ds.Printing = true;
  ds.PrintScale = {ps.ScaleNumerator, ps.ScaleDenominator};
  ds.ResolutionRatioX = {job.DeviceResolution.x, job.UnitsPerInch.x};
  ds.ResolutionRatioY = {job.DeviceResolution.y, job.UnitsPerInch.y};
  // Converts page units to device units, then applies the print scale. With 100 units and 600
  // device dots per inch at scale 1/2, 50 becomes 300 and then 150.
  const auto scaleX = [&](int v) {
    return MulDiv(MulDiv(v, ds.ResolutionRatioX.numerator, ds.ResolutionRatioX.denominator),
                  ps.ScaleNumerator, ps.ScaleDenominator);
  };
  const auto scaleY = [&](int v) {
    return MulDiv(MulDiv(v, ds.ResolutionRatioY.numerator, ds.ResolutionRatioY.denominator),
                  ps.ScaleNumerator, ps.ScaleDenominator);
  };
  TPoint offset;
  // Splits the space left over evenly: a printable width of 2000 and a scaled width of 1200 give
  // 400, plus the printing offset.
  if (ps.Centred)
    offset = {(job.PrintableSize.x - scaleX(bounds.Width())) / 2 + job.PrintingOffset.x,
              (job.PrintableSize.y - scaleY(bounds.Height())) / 2 + job.PrintingOffset.y};
  job.PrintOffset = offset;

  const TAfxClass* vc =
      DocState().Classes.view ? DocState().Classes.view : &TAfxDocumentView::StaticClass();
  std::unique_ptr<TAfxPersistent> made(vc->create());
  if (!made->IsA(TAfxDocumentView::StaticClass())) return;
  // A temporary view, freed on return, that carries the print layers and colours to the objects
  // through the same interface as a screen view.
  std::unique_ptr<TAfxDocumentView> view(static_cast<TAfxDocumentView*>(made.release()));
  view->PrintMode = true;
  view->Page = this;
  if (ps.PageColour != RGB(255, 255, 255)) {
    canvas.SetPenStyle(psClear);
    canvas.SetBrushStyle(bsSolid);
    canvas.SetBrushColor(ps.PageColour);
    canvas.FillRect({0, 0, job.PrintableSize.x, job.PrintableSize.y});
  }
  const int layerA = ApplicationHook().GetPrintLayerA();
  const int layerB = ApplicationHook().GetPrintLayerB();
  for (int layer = 0; layer < LayerCount; ++layer) {
    view->LayerVisible[size_t(layer)] = ps.PrintLayer[size_t(layer)];
    // Single-colour printing spares the layers named by the application hook and layer 5, which
    // keep their own print colours.
    const bool ownColour = !ps.SingleColour || layer == layerA || layer == layerB || layer == 5;
    view->LayerColours[size_t(layer)] =
        ownColour ? ps.PrintColour[size_t(layer)] : ps.SingleColourValue;
  }
  const int pageWidth = Document ? Document->PageSize.x : 0;
  const TPoint marginOrigin = Document ? Document->Margins.TopLeft() : TPoint();
  for (int layer = 0; layer < LayerCount; ++layer) {
    if (!view->IsLayerVisible(layer)) continue;
    ds.DrawingLayer = layer;
    for (auto& o : Objects) {
      if (!o->IsOnLayer(view.get(), layer)) continue;
      TRect r = OffsetRect(o->Bounds, -marginOrigin.x, -marginOrigin.y);
      // Mirroring leaves the edges reversed: on a page 1000 wide, left 100 and right 300 become
      // 900 and 700, so Print receives left greater than right.
      if (ps.Mirrored) {
        r.left = pageWidth - r.left;
        r.right = pageWidth - r.right;
      }
      if (ps.Centred) r = OffsetRect(r, -bounds.left, -bounds.top);
      r = {scaleX(r.left) + offset.x, scaleY(r.top) + offset.y, scaleX(r.right) + offset.x,
           scaleY(r.bottom) + offset.y};
      // Printing has no paint rectangle, so the clip is opened wide before each object.
      ds.ClipRect = {-32767, -32767, 32767, 32767};
      o->Print(canvas, view.get(), dmNormal, r, &job, layer);
    }
  }
}

void TAfxDocumentPage::SetOrigin(TPoint p)
{
  // Called for the old and then the new origin, so the marker is both erased and drawn. Views that
  // hide the origin are left alone.
  auto invalidateAround = [this](TPoint origin) {
    if (!Document) return;
    for (TAfxDocumentView* v : Document->Views) {
      if (!v || !v->ShowOrigin) continue;
      const TPoint c = v->DocToScreen(origin);
      v->InvalidateScreenRect({c.x - 20, c.y - 20, c.x + 20, c.y + 20});
    }
  };
  invalidateAround(Origin);
  Origin = ClampPoint(p);
  invalidateAround(Origin);
}

// Returns the topmost object hit, or null. Without a view, neither layer visibility nor object
// classes are filtered.
TAfxDocumentObj* TAfxDocumentPage::ObjectAt(TAfxDocumentView* view, TPoint p, int layerFilter)
{
  for (int layer = LayerCount - 1; layer >= 0; --layer) {
    if (view && !view->IsLayerVisible(layer)) continue;
    if (layerFilter != AllLayers && layerFilter != layer) continue;
    for (auto it = Objects.rbegin(); it != Objects.rend(); ++it) {
      TAfxDocumentObj* o = it->get();
      if (!o) continue;
      const int l = o->GetLayer();
      // An object on all layers is a candidate on the first layer searched, so it is found before
      // objects that lie only on lower layers.
      if (l != AllLayers && l != layer) continue;
      if (view && !view->ShowsClass(o->ClassType())) continue;
      const int w = o->GetHitWidth(view);
      // A cheap test on the bounds, widened by the hit width, spares most objects the virtual hit
      // test.
      if (!PtInRect(InflateRect(o->Bounds, w, w), p)) continue;
      // The hit test is asked where the object lies: it adds its own tolerance, and a group
      // places its children in the rectangle it is given.
      if (o->HitTest(p, o->Bounds, ActiveDocumentView(), false, layer) != HitOutside) return o;
    }
  }
  return nullptr;
}

void TAfxDocumentPage::DrawViewObjects(TCanvas& canvas, TAfxDocumentView* view,
                                       const TRect& paintRect, TPoint offset)
{
  ShowStatusText("Redrawing...");
  auto& ds = DrawingState();
  ds.Printing = false;
  // Printing leaves its device ratios behind; the screen draws at 1 to 1.
  ds.ResolutionRatioX = ds.ResolutionRatioY = TRatio{};
  struct Done
  {
    ~Done()
    {
      DrawingState().Painting = false;
      ShowStatusText("");
    }
  } done;
  const TRect docRect = view->ScreenToDoc(paintRect);
  ds.Painting = true;
  ds.ClipRect = docRect;
  // Hatched fills stay aligned with the page while it scrolls.
  const TPoint zero = view->DocToScreen(TPoint{0, 0});
  // Hatch patterns repeat every 8 pixels, so the remainder is enough: a page zero at x 19 gives 3.
  const TPoint brushOrigin{zero.x % 8, zero.y % 8};
  // The objects in the paint rectangle are found once; each visible layer then draws its share
  // of them in list order.
  std::vector<TAfxDocumentObj*> inRect;
  inRect.reserve(Objects.size());
  for (auto& o : Objects)
    if (o->IntersectsRect(o->Bounds, docRect)) inRect.push_back(o.get());
  for (int layer = 0; layer < LayerCount; ++layer) {
    if (!view->IsLayerVisible(layer)) continue;
    ds.DrawingLayer = layer;
    for (TAfxDocumentObj* o : inRect) {
      if (!o->IsOnLayer(view, layer)) continue;
      const TRect r = OffsetRect(o->Bounds, offset.x, offset.y);
      // Narrows the clip from the paint rectangle to this object, in document coordinates.
      ds.ClipRect = r;
      // Repeated for each object, since the one before may have left its own pens in the canvas.
      view->SetDefaultPens(canvas);
      if (!view->PrintMode) canvas.SetBrushOrigin(brushOrigin);
      o->Draw(canvas, view, view->DrawMode, view->DocToScreen(r), layer);
    }
  }
  if (view->ShowOrigin) view->DrawOriginMarker(canvas, view->DocToScreen(Origin), view->DrawMode);
  if (view->NotifyAfterPaint) ApplicationHook().AfterViewPaint(view);
}

int TAfxDocumentPage::IndexOf(const TAfxDocumentObj* obj) const
{
  for (size_t i = 0; i < Objects.size(); ++i)
    if (Objects[i].get() == obj) return int(i);
  return -1;
}

// The new object goes on top. It must not be null, because the painting and printing loops use
// entries unchecked.
void TAfxDocumentPage::Append(std::unique_ptr<TAfxDocumentObj> obj)
{
  Objects.push_back(std::move(obj));
}

std::unique_ptr<TAfxDocumentObj> TAfxDocumentPage::Extract(const TAfxDocumentObj* obj)
{
  const int i = IndexOf(obj);
  if (i < 0) return nullptr;
  // Moved out first, so the erase destroys only an empty slot; the others keep their order.
  auto owned = std::move(Objects[size_t(i)]);
  Objects.erase(Objects.begin() + i);
  return owned;
}

void TAfxDocumentPage::MoveToEnd(const TAfxDocumentObj* obj)
{
  // Extract leaves the list's capacity as it was, so putting the object back needs no new memory.
  if (auto owned = Extract(obj)) Objects.push_back(std::move(owned));
}

void TAfxDocumentPage::MoveToStart(const TAfxDocumentObj* obj)
{
  if (auto owned = Extract(obj)) Objects.insert(Objects.begin(), std::move(owned));
}

} // namespace tsx
