#pragma once
// The follow rule of a moved circuit-diagram pin: wire nodes within PinFollowDistance of its
// old centre move onto the new one. Wires that move with the selection are left alone.
#include "platform/types.h"

namespace tsx {

class TAfxDocumentView;
class TPinObj;

void FollowMovedPin(TPinObj& pin, TPoint oldCentre, TPoint newCentre, TAfxDocumentView* view);

} // namespace tsx
