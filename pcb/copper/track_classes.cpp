/*
 * Ties the track, dimension and net classes to their stream ids, registers kinds for tracks and
 * nets, and ends by resetting the PCB defaults.
 */
#include "pcb/copper/track_classes.h"

#include "framework/document/object_kinds.h"
#include "pcb/copper/dimension_obj.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/net_tool.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/track_obj.h"
#include "pcb/copper/track_tool.h"

namespace tsx {

void RegisterTrackClasses()
{
  RegisterStreamClass(TrackClassId, TPCBTrackObj::StaticClass());
  RegisterObjectKind(TPCBTrackObj::StaticClass(), TObjectKind::Track);
  RegisterDefaultLayer(TPCBTrackObj::StaticClass(), TrackLayerFor);
  // The tool calls here are made for their effect alone; their results are dropped.
  TrackTool();
  RegisterStreamClass(DimensionClassId, TDimensionObj::StaticClass());
  DimensionTool();
  RegisterStreamClass(NetClassId, TNetObj::StaticClass());
  RegisterObjectKind(TNetObj::StaticClass(), TObjectKind::Net);
  NetTool();
  ResetPcbDefaults();
}

} // namespace tsx
