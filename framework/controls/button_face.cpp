/*
 * Draws button faces and bevels out of filled one-pixel strips. DrawAltButtonFace first works out
 * the content rectangle it returns, then paints either the flat or the classic face on a second
 * copy of the rectangle. That copy shrinks with each ring drawn, so the order of the calls sets
 * which ring lies outermost.
 */
#include "framework/controls/button_face.h"

#include "framework/app/shell_look.h"
#include "framework/controls/system_colours.h"

#include <QPainter>

namespace tsx {

namespace {
void Fill(QPainter& p, int l, int t, int r, int b, const QColor& c)
{
  // Empty or inverted rectangles draw nothing, which covers buttons too small for all their rings.
  if (r > l && b > t) p.fillRect(l, t, r - l, b - t, c);
}
void Outline(QPainter& p, const TRect& r, const QColor& c)
{
  Fill(p, r.left, r.top, r.right, r.top + 1, c);
  Fill(p, r.left, r.bottom - 1, r.right, r.bottom, c);
  Fill(p, r.left, r.top, r.left + 1, r.bottom, c);
  Fill(p, r.right - 1, r.top, r.right, r.bottom, c);
}
void Shrink(TRect& r, int by)
{
  r = TRect(r.left + by, r.top + by, r.right - by, r.bottom - by);
}
} // namespace

void Frame3D(QPainter& p, TRect& r, const QColor& topLeft, const QColor& bottomRight)
{
  // The first colour stops one pixel short, leaving the top-right and bottom-left corners to the
  // second. For 0,0,10,10 the top strip covers x 0 to 8 and the right strip x 9.
  Fill(p, r.left, r.top, r.right - 1, r.top + 1, topLeft);
  Fill(p, r.left, r.top, r.left + 1, r.bottom - 1, topLeft);
  Fill(p, r.right - 1, r.top, r.right, r.bottom, bottomRight);
  Fill(p, r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
  Shrink(r, 1);
}

TRect DrawAltButtonFace(QPainter& p, TRect rect, int bevelWidth, TButtonStyle style,
                        bool roundedCorners, bool down, bool framed, bool doubleEdge)
{
  const QColor face = SysColour(scBtnFace);
  const QColor shadow = SysColour(scBtnShadow);
  const QColor highlight = SysColour(scBtnHighlight);
  const QColor frame = SysColour(scWindowFrame);
  const QColor faceHighlight = GetFaceHighlightColour();
  TRect result = rect;
  // Depends on the bevel width and pressed state only, not on the frame: 0,0,23,22 with bevel 1
  // gives 1,1,22,21, and 2,2,23,22 when pressed, so the content moves with the button.
  Shrink(result, bevelWidth);
  if (down) result = TRect(result.left + 1, result.top + 1, result.right + 1, result.bottom + 1);

  TRect r = rect;
  const bool flat = style == bsNew || (style == bsAutoDetect && NewShellLook);
  if (flat) {
    Fill(p, r.left, r.top, r.right, r.bottom, face);
    // A double edge has its own two rings and ignores the framed setting.
    if (doubleEdge) {
      if (!down) {
        Frame3D(p, r, faceHighlight, frame);
        Frame3D(p, r, highlight, shadow);
      } else {
        Frame3D(p, r, shadow, highlight);
        Frame3D(p, r, frame, faceHighlight);
      }
    } else {
      if (framed) Frame3D(p, r, frame, frame);
      if (!down) {
        Frame3D(p, r, highlight, frame);
        Frame3D(p, r, faceHighlight, shadow);
      } else {
        Frame3D(p, r, shadow, shadow);
      }
    }
    return result;
  }

  Fill(p, r.left, r.top, r.right, r.bottom, face);
  Outline(p, r, frame);
  // Painting the four corner pixels back in the face colour makes the outline look rounded.
  if (roundedCorners) {
    Fill(p, r.left, r.top, r.left + 1, r.top + 1, face);
    Fill(p, r.right - 1, r.top, r.right, r.top + 1, face);
    Fill(p, r.left, r.bottom - 1, r.left + 1, r.bottom, face);
    Fill(p, r.right - 1, r.bottom - 1, r.right, r.bottom, face);
  }
  if (framed) {
    Shrink(r, 1);
    Outline(p, r, frame);
  }
  Shrink(r, 1);
  if (!down) {
    // Each pass shrinks the rectangle, so a bevel width of 2 gives two nested rings.
    for (int i = 0; i < bevelWidth; ++i)
      Frame3D(p, r, highlight, shadow);
  } else {
    // A pressed classic face has a single shadow line at the left and top, whatever the bevel
    // width.
    Fill(p, r.left, r.top, r.left + 1, r.bottom, shadow);
    Fill(p, r.left, r.top, r.right, r.top + 1, shadow);
  }
  return result;
}

} // namespace tsx
