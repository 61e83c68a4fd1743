/*
 * Combines a solid pen colour with pixels already drawn, by two routes: CompositionOf gives a
 * QPainter the mode, while RasterOpPixels works on a row of 32-bit values itself. RasterOpPixel
 * holds the formulas for the second route's general case and for RasterOpKeepsPixels, which tells
 * whether drawing would change nothing.
 */
#include "platform/raster_ops.h"

namespace tsx {

QPainter::CompositionMode CompositionOf(TPenMode m)
{
  switch (m) {
  case pmNot:
    return QPainter::RasterOp_NotDestination;
  case pmNotCopy:
    return QPainter::RasterOp_NotSource;
  case pmMergePenNot:
    return QPainter::RasterOp_SourceOrNotDestination;
  case pmMaskPenNot:
    return QPainter::RasterOp_SourceAndNotDestination;
  case pmMergeNotPen:
    return QPainter::RasterOp_NotSourceOrDestination;
  case pmMaskNotPen:
    return QPainter::RasterOp_NotSourceAndDestination;
  case pmMerge:
    return QPainter::RasterOp_SourceOrDestination;
  case pmNotMerge:
    return QPainter::RasterOp_NotSourceAndNotDestination;
  case pmMask:
    return QPainter::RasterOp_SourceAndDestination;
  case pmNotMask:
    return QPainter::RasterOp_NotSourceOrNotDestination;
  case pmXor:
    return QPainter::RasterOp_SourceXorDestination;
  case pmNotXor:
    return QPainter::RasterOp_NotSourceXorDestination;
  default:
    return QPainter::CompositionMode_SourceOver; // copy; transparent pattern pixels stay
  }
}

// Besides XOR with black, this holds for pmNop with any pen, pmMerge with black and pmMask with
// white; pmXor with 0x0000FF fails because 0 becomes 0x0000FF.
bool RasterOpKeepsPixels(TPenMode mode, uint32_t rgb)
{
  // Each bit of the result depends only on the same bit of P and D, so two destinations, all
  // zeros and all ones, decide it for every destination.
  return RasterOpPixel(mode, rgb, 0) == 0 && RasterOpPixel(mode, rgb, 0xFFFFFF) == 0xFFFFFF;
}

void RasterOpPixels(uint32_t* row, int count, uint32_t rgb, TPenMode mode)
{
  const int x0 = 0, x1 = count;
  // The XOR loop writes no alpha, so a set top byte here would flip it: 0xFF112233 with 0x0000FF
  // must give 0xFF1122CC.
  rgb &= 0x00FFFFFFu;
  constexpr uint32_t Opaque = 0xFF000000u;
  switch (mode) {
  case pmNop:
    return;
  case pmXor:
    for (int x = x0; x < x1; ++x)
      row[x] ^= rgb;
    return;
  case pmCopy:
    for (int x = x0; x < x1; ++x)
      row[x] = Opaque | rgb;
    return;
  case pmNot:
    for (int x = x0; x < x1; ++x)
      row[x] = Opaque | (~row[x] & 0x00FFFFFFu);
    return;
  default:
    // RasterOpPixel clears the top byte, so it is filled again.
    for (int x = x0; x < x1; ++x)
      row[x] = Opaque | RasterOpPixel(mode, rgb, row[x]);
    return;
  }
}

} // namespace tsx
