#include "drawing/outline/character_outline.h"

#include <cmath>

namespace tsx {

namespace {
int Round(double v)
{
  return int(std::lround(v));
}
} // namespace

TCharacterOutline OutlineCharacter(TTTFToVectorConverter& converter, uint8_t character,
                                   int fontSize, TPoint pen)
{
  // The outline is asked at 1024 points: size s scales it by s / 100 (one tenth at 10 points).
  const double k = fontSize / 100.0;
  TCharacterOutline out;
  const auto strokes = converter.ConvertTextToStrokes(character);
  const TGlyphMetrics& m = converter.GlyphMetrics;
  if (strokes && strokes->Count() <= MaxCharacterStrokes) {
    const TRect b = strokes->StrokeBounds();
    const int ox = Round(m.gmptGlyphOriginX * k), oy = Round(m.gmptGlyphOriginY * k);
    for (int c = 0; c < strokes->ContourCount(); ++c) {
      const int count = strokes->StrokeCountOf(c);
      if (count <= 0) continue; // every point of the contour coincided: nothing to draw
      const int first = strokes->FirstStrokeOf(c);
      std::vector<TPoint> polygon;
      polygon.reserve(size_t(count) + 1);
      for (int j = 0; j <= count; ++j) {
        const TStroke s = strokes->GetStroke(j < count ? first + j : first);
        // The outline's y axis points up, the document's down.
        polygon.push_back(
            {Round((s.x1 - b.left) * k) + ox + pen.x, Round((b.bottom - s.y1) * k) - oy + pen.y});
      }
      out.Polygons.push_back(std::move(polygon));
    }
  }
  out.Advance = Round(converter.GlyphMetrics.gmCellIncX * k);
  return out;
}

} // namespace tsx
