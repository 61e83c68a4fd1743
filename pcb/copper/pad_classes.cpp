/*
 * Makes the pad, via and board classes known to the stream reader, the default-layer table and the
 * object kinds, then calls the accessors of the tools that belong with them.
 */
#include "pcb/copper/pad_classes.h"

#include "framework/document/object_kinds.h"
#include "framework/stream/persistent.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/board_tool.h"
#include "pcb/copper/pad_tool.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_via.h"
#include "pcb/copper/ruviriruvi_tool.h"

namespace tsx {

void RegisterPadClasses()
{
  RegisterStreamClass(PadClassId, TPCBPadObj::StaticClass());
  RegisterStreamClass(BoardClassId, TBoardObj::StaticClass());
  // The via is the router's class; it is registered with the pad it derives from.
  RegisterStreamClass(ViaClassId, TViaObj::StaticClass());

  RegisterDefaultLayer(TPCBPadObj::StaticClass(), PadLayerFor);
  // Layer rows are looked up by exact class, so without its own row a via would go on the current
  // layer despite deriving from the pad.
  RegisterDefaultLayer(TViaObj::StaticClass(), [](int16_t) { return ThroughLayer; });
  RegisterDefaultLayer(TBoardObj::StaticClass(), [](int16_t) { return BackdropLayer; });

  RegisterObjectKind(TPCBPadObj::StaticClass(), TObjectKind::Pad);
  RegisterObjectKind(TViaObj::StaticClass(), TObjectKind::Via);
  RegisterObjectKind(TBoardObj::StaticClass(), TObjectKind::Board);

  // PadTool and ViaTool build their tool on the first call, so the results can be ignored.
  PadTool();
  BoardTool();
  TrackAssistTool();
  ViaTool();
}

} // namespace tsx
