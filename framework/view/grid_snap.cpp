/*
 * Moves points onto nearby grid positions or object connection points. One rounding routine serves
 * the view's own grid and a fixed grid of 40 divisions per spacing. The fine-grid functions accept
 * its result only within a small tolerance, while the connection search asks objects first and
 * lets the grid make a last small correction.
 */
#include "framework/view/grid_snap.h"

#include "framework/app/interface_setup.h"
#include "framework/document/document.h"
#include "framework/document/drawing_state.h"
#include "framework/view/document_view.h"

#include <cstdlib>

namespace tsx {

bool WideObjectSnap = false;

void RoundPointToGrid(TPoint& p, int n, int s)
{
  if (n <= 0 || s <= 0) return;
  const int32_t step = int32_t(s) * 100 / n;
  if (step <= 0) return;
  // Half a step is added away from zero before the truncating division, so both signs round alike:
  // with s 914 and n 10 the step is 9140, and 100 gives 91, -100 gives -91.
  auto round = [step](int v) {
    const int32_t sign = v > 0 ? 1 : -1;
    const int32_t k = (sign * (step / 2) + int32_t(v) * 100) / step;
    return int(k * step / 100);
  };
  p = {round(p.x), round(p.y)};
}

void TAfxDocumentView::SnapPointToGrid(TPoint& p) const
{
  RoundPointToGrid(p, GridDivisionsX, GridSpacingX);
}

void SnapPointToGridIfEnabled(TPoint& p, const TAfxDocumentView& view)
{
  if (view.GridSnap) view.SnapPointToGrid(p);
}

TPoint SnapPointToFineGrid(TPoint p, const TAfxDocumentView& view)
{
  if (DrawingState().Printing || InterfaceSetup || view.GridDivisionsX <= 0) return p;
  TPoint r = p;
  RoundPointToGrid(r, 40, view.GridSpacingX);
  // Both axes must be within 2 units, or the point stays unchanged on both.
  if (std::abs(r.x - p.x) <= 2 && std::abs(r.y - p.y) <= 2) return r;
  return p;
}

// Judges each axis separately. The flags are only ever set here, so the caller must clear them
// first.
TPoint SnapPointToFineGridFlagged(TPoint p, bool& xKept, bool& yKept, const TAfxDocumentView& view)
{
  if (InterfaceSetup || view.GridDivisionsX <= 0) return p;
  TPoint r = p;
  RoundPointToGrid(r, 40, view.GridSpacingX);
  if (std::abs(r.x - p.x) > 1) {
    xKept = true;
    r.x = p.x;
  }
  if (std::abs(r.y - p.y) > 1) {
    yKept = true;
    r.y = p.y;
  }
  return r;
}

bool SnapToConnectionPoint(TPoint& p, std::string& hint, int maxLength, TAfxDocumentView& view)
{
  if (!view.ObjectSnap || !view.Page) return false;
  auto search = [&](int reach, bool far) {
    const TRect box{p.x - reach, p.y - reach, p.x + reach, p.y + reach};
    // Layers and objects are searched from last to first, the reverse of drawing order, and the
    // first hit wins.
    for (int layer = LayerCount - 1; layer >= 0; --layer) {
      if (!view.IsLayerVisible(layer)) continue;
      auto& objects = view.Page->Objects;
      for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        TAfxDocumentObj* o = it->get();
        if (!o->IntersectsRect(o->Bounds, box) || !o->IsOnLayer(&view, layer)) continue;
        const bool hit = far ? o->SnapToFarPoint(&view, p, layer, hint, maxLength)
                             : o->SnapToNearPoint(&view, p, layer, hint, maxLength);
        if (hit) return true;
      }
    }
    return false;
  };
  if (!(WideObjectSnap && search(400, true)) && !search(40, false)) return false;
  TPoint q = p;
  view.SnapPointToGrid(q);
  if (std::abs(q.x - p.x) <= OnGridTolerance && std::abs(q.y - p.y) <= OnGridTolerance) p = q;
  return true;
}

} // namespace tsx
