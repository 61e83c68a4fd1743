#pragma once
// The sixteen binary raster operations between a solid colour and an image's pixels, done on the
// pixels themselves: opening a painter costs more than a small figure (a drag outline, a handle)
// costs to draw, and screens redraw thousands of them per mouse move.
#include "platform/canvas.h"

#include <QImage>
#include <QPainter>

#include <cstdint>

namespace tsx {

// The painter's composition mode for the operation (for patterned brushes).
QPainter::CompositionMode CompositionOf(TPenMode mode);

// The result's colour bits (0xRRGGBB) of the operation between pen P and destination D.
constexpr uint32_t RasterOpPixel(TPenMode mode, uint32_t p, uint32_t d)
{
  uint32_t r = d;
  switch (mode) {
  case pmBlack:
    r = 0;
    break;
  case pmWhite:
    r = ~0u;
    break;
  case pmNop:
    r = d;
    break;
  case pmNot:
    r = ~d;
    break;
  case pmCopy:
    r = p;
    break;
  case pmNotCopy:
    r = ~p;
    break;
  case pmMergePenNot:
    r = p | ~d;
    break;
  case pmMaskPenNot:
    r = p & ~d;
    break;
  case pmMergeNotPen:
    r = ~p | d;
    break;
  case pmMaskNotPen:
    r = ~p & d;
    break;
  case pmMerge:
    r = p | d;
    break;
  case pmNotMerge:
    r = ~(p | d);
    break;
  case pmMask:
    r = p & d;
    break;
  case pmNotMask:
    r = ~(p & d);
    break;
  case pmXor:
    r = p ^ d;
    break;
  case pmNotXor:
    r = ~(p ^ d);
    break;
  }
  return r & 0x00FFFFFFu;
}

// True when the operation with this pen leaves every pixel as it was (an XOR with black).
bool RasterOpKeepsPixels(TPenMode mode, uint32_t rgb);

// True when the result does not depend on the destination, so that painting a pixel twice is
// painting it once.
constexpr bool RasterOpIgnoresDestination(TPenMode mode)
{
  return mode == pmBlack || mode == pmWhite || mode == pmCopy || mode == pmNotCopy;
}

// True when the image's pixels can be written directly (opaque 32-bit pixels).
inline bool RasterOpsDirect(const QImage& image)
{
  return image.format() == QImage::Format_RGB32;
}

// Applies the operation to count pixels from first on; the caller has clipped them.
void RasterOpPixels(uint32_t* first, int count, uint32_t rgb, TPenMode mode);
// The same for the pixels x0..x1-1 of row y.
inline void RasterOpSpan(QImage& image, int y, int x0, int x1, uint32_t rgb, TPenMode mode)
{
  if (x1 > x0)
    RasterOpPixels(reinterpret_cast<uint32_t*>(image.scanLine(y)) + x0, x1 - x0, rgb, mode);
}

} // namespace tsx
