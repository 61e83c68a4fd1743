#pragma once
// Turns one character of a TrueType font into straight strokes: the glyph's native outline is
// walked contour by contour, straight segments kept and each quadratic spline segment flattened
// into Precision straight pieces.
#include "drawing/outline/stroke_collection.h"
#include "platform/canvas.h"
#include "platform/glyph_outline.h"

#include <cstdint>
#include <memory>

namespace tsx {

constexpr int16_t DefaultOutlinePrecision = 8;
constexpr int16_t MinOutlinePrecision = 1, MaxOutlinePrecision = 100;
// The point size the outlines are asked at, so that they carry enough detail to scale down.
constexpr int OutlinePointSize = 1024;

class TTTFToVectorConverter
{
public:
  // "Arial" at 28 points, precision 8.
  TTTFToVectorConverter();

  // The font the characters are taken from; its height is set to OutlinePointSize by each
  // conversion.
  TFont Font;
  void SetFont(const TFont& font) { Font = font; }

  int16_t Precision() const { return precision_; }
  // A value outside 1 .. 100 is ignored.
  void SetPrecision(int value);

  // The metrics of the last converted character.
  TGlyphMetrics GlyphMetrics;

  // The strokes of the character (a Windows-1252 byte); nil when it has no outline (a space) or
  // the font gives none.
  std::unique_ptr<TStrokeCollection> ConvertTextToStrokes(uint8_t character);

private:
  int16_t precision_ = DefaultOutlinePrecision;
};

} // namespace tsx
