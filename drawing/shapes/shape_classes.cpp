#include "drawing/shapes/shape_classes.h"

namespace tsx {

void RegisterShapeClasses() {}

} // namespace tsx
