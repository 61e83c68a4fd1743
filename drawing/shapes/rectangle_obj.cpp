/*
 * Draws rectangles and ellipses inside their bounds and stores the one property rectangles add,
 * whether the corners are rounded. The stream and copy methods let the base class go first and
 * then handle a single byte, so readers and writers must keep that order. Drawing sets the pen and
 * brush before the outline call that uses them.
 */
#include "drawing/shapes/rectangle_obj.h"

#include "drawing/shapes/shape_defaults.h"
#include "framework/stream/stream_primitives.h"
#include "platform/canvas.h"
#include "platform/muldiv.h"

#include <algorithm>
#include <cstdlib>

namespace tsx {

void TAfxRectangleObj::CreateRectangle(TPoint p1, TPoint p2)
{
  CreateShape(p1, p2);
  Rounded = ShapeDefaults().Rounded;
}

void TAfxRectangleObj::Load(TStream& s)
{
  TAfxDrawingObj::Load(s);
  // Any byte other than 0 reads as rounded, while Store writes only 0 or 1.
  Rounded = ReadStreamByte(s) != 0;
}

void TAfxRectangleObj::Store(TStream& s)
{
  TAfxDrawingObj::Store(s);
  WriteStreamByte(s, Rounded ? 1 : 0);
}

void TAfxRectangleObj::StoreCopy(TStream& s)
{
  TAfxDrawingObj::StoreCopy(s);
  WriteStreamByte(s, Rounded ? 1 : 0);
}

void TAfxRectangleObj::LoadCopy(TStream& s)
{
  TAfxDrawingObj::LoadCopy(s);
  Rounded = ReadStreamByte(s) != 0;
}

int RoundedCornerSize(const TRect& screen)
{
  // An 80 by 40 rectangle gives min(20, 10) = 10.
  return std::min(std::abs(MulDiv(screen.right - screen.left, 1, 4)),
                  std::abs(MulDiv(screen.bottom - screen.top, 1, 4)));
}

void TAfxRectangleObj::Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                            int)
{
  SetShapePen(canvas, view, mode);
  SetShapeBrush(canvas, view, mode);
  // Normalised, so that a box dragged open towards the top or left covers the same pixels.
  const TRect n = NormalizeRect(r);
  if (Rounded) {
    const int d = RoundedCornerSize(n);
    // The right and bottom edges are exclusive, so 1 is added to reach the bounds' own last
    // pixels.
    canvas.RoundRect(n.left, n.top, n.right + 1, n.bottom + 1, d, d);
  } else {
    canvas.Rectangle(n.left, n.top, n.right + 1, n.bottom + 1);
  }
}

void TAfxEllipseObj::Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                          int)
{
  SetShapePen(canvas, view, mode);
  SetShapeBrush(canvas, view, mode);
  const TRect n = NormalizeRect(r);
  canvas.Ellipse(n.left, n.top, n.right + 1, n.bottom + 1);
}

} // namespace tsx
