#include "pcb/pcb_module.h"

#include "pcb/copper/pad_classes.h"
#include "pcb/copper/track_classes.h"

namespace tsx {

void InitPcbModule()
{
  RegisterTrackClasses();
  RegisterPadClasses();
}

} // namespace tsx
