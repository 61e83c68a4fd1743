/*
 * Keeps one shared set of shape defaults, made on first use.
 */
#include "drawing/shapes/shape_defaults.h"

namespace tsx {

TShapeDefaults& ShapeDefaults()
{
  static TShapeDefaults defaults;
  return defaults;
}

void ResetShapeDefaults()
{
  ShapeDefaults() = TShapeDefaults{};
}

} // namespace tsx
