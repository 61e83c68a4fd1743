#pragma once
// The framework's button face, drawn in the classic or the flat look; the bit button and the
// speed button draw their content inside the rectangle it returns.
#include "platform/types.h"

class QPainter;
class QColor;

namespace tsx {

// 0 picks the flat style under the new look, 1 is always classic, 2 always flat.
enum TButtonStyle : int8_t { bsAutoDetect = 0, bsWin31 = 1, bsNew = 2 };

// Rectangles follow GDI: right and bottom lie just outside.
TRect DrawAltButtonFace(QPainter& painter, TRect rect, int bevelWidth, TButtonStyle style,
                        bool roundedCorners, bool down, bool framed, bool doubleEdge);

// One-pixel frame: top and left in the first colour, bottom and right in the second; the
// rectangle shrinks by one on every side.
void Frame3D(QPainter& painter, TRect& rect, const QColor& topLeft, const QColor& bottomRight);

} // namespace tsx
