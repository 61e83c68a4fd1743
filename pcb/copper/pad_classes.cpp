#include "pcb/copper/pad_classes.h"

namespace tsx {

void RegisterPadClasses() {}

} // namespace tsx
