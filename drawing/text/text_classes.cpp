#include "drawing/text/text_classes.h"

namespace tsx {

void RegisterTextClasses() {}

} // namespace tsx
