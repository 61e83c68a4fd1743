#include "pcb/copper/pcb_pad.h"

namespace tsx {

void FollowMovedPad(TAfxDocumentObj&, TPoint, TPoint, TAfxDocumentView*) {}

} // namespace tsx
