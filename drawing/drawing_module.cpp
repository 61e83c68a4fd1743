/*
 * Registers the shape, link, text and group classes, one family after another, from a single
 * start-up call.
 */
#include "drawing/drawing_module.h"

#include "drawing/groups/group_classes.h"
#include "drawing/links/link_classes.h"
#include "drawing/shapes/shape_classes.h"
#include "drawing/text/text_classes.h"

namespace tsx {

void InitDrawingModule()
{
  RegisterShapeClasses();
  RegisterLinkClasses();
  RegisterTextClasses();
  RegisterGroupClasses();
}

} // namespace tsx
