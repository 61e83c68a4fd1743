/*
 * Defines the two routing marks, both clear at program start.
 */
#include "framework/app/routing_marks.h"

namespace tsx {

bool RoutingInProgress = false;
bool RoutingFinished = false;

} // namespace tsx
