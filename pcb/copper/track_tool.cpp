/*
 * Gives the general node path tool what is particular to tracks: its texts, its toolbar command,
 * the new line and the layer.
 */
#include "pcb/copper/track_tool.h"

#include "framework/view/document_view.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/track_obj.h"

namespace tsx {

TPCBTrackTool& TrackTool()
{
  static TPCBTrackTool tool;
  return tool;
}

TPCBTrackTool::TPCBTrackTool()
    : TNodePathTool(TrackToolId, {TrackStartHint, TrackEndHint, TrackLayerHiddenQuestion,
                                  TrackFullMessage, "Track"})
{
  ToolbarCommand = TrackToolButton;
}

std::unique_ptr<TNodePathObj> TPCBTrackTool::CreateLine(TPoint p, TAfxDocumentView& active)
{
  // Set first, because CreateTrackBetween picks the layer from this view. The track starts with
  // both nodes at p and so has no length yet.
  PcbDefaults().PlacementView = &active;
  return CreateTrackBetween(p, p);
}

int16_t TPCBTrackTool::LineLayer(TAfxDocumentView& active) const
{
  return DefaultLayerForClass(TPCBTrackObj::StaticClass(), active.CurrentLayer);
}

} // namespace tsx
