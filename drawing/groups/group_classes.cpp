#include "drawing/groups/group_classes.h"

namespace tsx {

void RegisterGroupClasses() {}

} // namespace tsx
