#include "pcb/copper/track_classes.h"

namespace tsx {

void RegisterTrackClasses() {}

} // namespace tsx
