#include "pcb/copper/pad_classes.h"

#include "framework/stream/persistent.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_via.h"

namespace tsx {

void RegisterPadClasses()
{
  RegisterStreamClass(PadClassId, TPCBPadObj::StaticClass());
  RegisterStreamClass(BoardClassId, TBoardObj::StaticClass());
  // The via is the router's class; it is registered with the pad it derives from.
  RegisterStreamClass(ViaClassId, TViaObj::StaticClass());

  RegisterDefaultLayer(TPCBPadObj::StaticClass(), PadLayerFor);
  RegisterDefaultLayer(TViaObj::StaticClass(), [](int16_t) { return ThroughLayer; });
  RegisterDefaultLayer(TBoardObj::StaticClass(), [](int16_t) { return BackdropLayer; });
}

} // namespace tsx
