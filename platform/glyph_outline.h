#pragma once
// The native outline of one TrueType glyph, as the outline query of the original platform gave
// it: per contour a start point and the line and quadratic-spline records that follow it, in
// 16.16 fixed-point device pixels with y pointing up, and the glyph's metrics. Read with FreeType
// from the file the font resolves to (platform/font_files.h).
#include "platform/canvas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tsx {

// 16.16 fixed point: the value in the high word, the fraction in the low word.
using TFixed = int32_t;
constexpr TFixed FixedOne = 0x10000;
constexpr double FixedToDouble(TFixed f)
{
  return f / 65536.0;
}

struct TPointFx
{
  TFixed x = 0;
  TFixed y = 0;
  friend bool operator==(const TPointFx&, const TPointFx&) = default;
};

// x' = eM11 x + eM21 y, y' = eM12 x + eM22 y.
struct TMat2
{
  TFixed eM11 = FixedOne;
  TFixed eM12 = 0;
  TFixed eM21 = 0;
  TFixed eM22 = FixedOne;
};

// Whole device pixels; the origin is the black box's top-left corner relative to the pen
// position on the baseline (y up).
struct TGlyphMetrics
{
  uint16_t gmBlackBoxX = 0;
  uint16_t gmBlackBoxY = 0;
  int16_t gmptGlyphOriginX = 0;
  int16_t gmptGlyphOriginY = 0;
  int16_t gmCellIncX = 0;
  int16_t gmCellIncY = 0;
  friend bool operator==(const TGlyphMetrics&, const TGlyphMetrics&) = default;
};

constexpr uint32_t TT_POLYGON_TYPE = 24;
constexpr uint16_t TT_PRIM_LINE = 1;
constexpr uint16_t TT_PRIM_QSPLINE = 2;

// A line record's points are joined by straight lines from the current point. A spline record's
// points are off-curve controls followed by one on-curve end point; between two controls the
// on-curve point is their midpoint, left implied.
struct TPolyCurve
{
  uint16_t wType = TT_PRIM_LINE;
  std::vector<TPointFx> apfx;
};

// A closed contour: the last record's end leads back to pfxStart.
struct TPolygonHeader
{
  uint32_t dwType = TT_POLYGON_TYPE;
  TPointFx pfxStart;
  std::vector<TPolyCurve> curves;
};

struct TGlyphOutline
{
  TGlyphMetrics metrics;
  std::vector<TPolygonHeader> contours; // none for a blank glyph such as a space
};

// The outline of the character (a Unicode code point) in the font at its height (negative: the em
// height in pixels, positive: the cell height), bold and italic choosing the face, transformed by
// the matrix. nullopt stands for the query's error: no font file, no scalable quadratic outline.
// A character the font lacks gives the font's missing-glyph outline, as the platform did.
std::optional<TGlyphOutline> GetGlyphOutline(const TFont& font, uint32_t character,
                                             const TMat2& matrix);

// The unturned extent of the text (Windows-1252 bytes) in pixels, read from the same font file:
// the sum of the hinted advances and the cell height (ascent and descent). For measuring where no
// window system runs (tools that write documents at build time); nullopt without a font file.
std::optional<TSize> GetFontFileTextExtent(const TFont& font, const std::string& text);

} // namespace tsx
