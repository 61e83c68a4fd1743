/*
 * Builds two-node tracks, both fresh ones and the second half of a broken one. Both routes go
 * through CreateTrackBetween, which takes layer and width from the shared PCB defaults, so a
 * caller sets PlacementView there first.
 */
#include "pcb/copper/track_obj.h"

#include "framework/view/document_view.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/pcb_units.h"

namespace tsx {

std::unique_ptr<TPCBTrackObj> CreateTrackBetween(TPoint a, TPoint b)
{
  auto t = std::make_unique<TPCBTrackObj>();
  t->CreateRect({a.x, a.y, b.x, b.y});
  t->Bounds = ClampRect({a.x, a.y, b.x, b.y}); // in that order, not normalised
  const TAfxDocumentView* placement = PcbDefaults().PlacementView;
  t->Layer = placement ? DefaultLayerForClass(TPCBTrackObj::StaticClass(), placement->CurrentLayer)
                       : SolderLayer;
  t->Width = PcbDefaults().DefaultTrackWidth;
  t->DrawingWidth = ThouToWidthUnits(t->Width);
  t->Path = TNodePath{};
  t->Path.NodesAbsolute = true;
  t->AppendNode(a);
  t->AppendNode(b);
  return t;
}

std::unique_ptr<TNodePathObj> TPCBTrackObj::CreateBreakPart(TPoint a, TPoint b,
                                                            TAfxDocumentView* view)
{
  PcbDefaults().PlacementView = view;
  auto second = CreateTrackBetween(a, b);
  // Overrides the layer picked from the placement view, which may differ from the broken track's.
  second->Layer = Layer;
  return second;
}

} // namespace tsx
