#include "platform/glyph_outline.h"

#include "platform/font_files.h"
#include "platform/text_codec.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

namespace tsx {

namespace {

// FreeType and the faces opened so far, for the life of the program.
class TFaceCache
{
public:
  ~TFaceCache()
  {
    for (auto& [key, face] : faces_)
      if (face) FT_Done_Face(face);
    if (library_) FT_Done_FreeType(library_);
  }

  FT_Face Face(const TFontFile& file)
  {
    if (!library_ && FT_Init_FreeType(&library_) != 0) {
      library_ = nullptr;
      return nullptr;
    }
    const auto key = std::make_pair(file.path, file.index);
    const auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(library_, file.path.c_str(), file.index, &face) != 0) face = nullptr;
    faces_.emplace(key, face);
    return face;
  }

private:
  FT_Library library_ = nullptr;
  std::map<std::pair<std::string, int>, FT_Face> faces_;
};

TFaceCache& Faces()
{
  static TFaceCache cache;
  return cache;
}

// The em height in pixels for a font height, as the platform read it: a negative height is the
// em, a positive one the cell (the Windows ascent and descent together).
int EmPixels(FT_Face face, int height)
{
  if (height <= 0) return std::max(1, -height);
  int cellUnits = face->ascender - face->descender;
  if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2)))
    if (os2->usWinAscent + os2->usWinDescent > 0) cellUnits = os2->usWinAscent + os2->usWinDescent;
  if (cellUnits <= 0) return height;
  return std::max(1, int(std::lround(double(height) * face->units_per_EM / cellUnits)));
}

TPointFx ToFixed(const FT_Vector& v)
{
  // 26.6 to 16.16.
  return {TFixed(v.x * 1024), TFixed(v.y * 1024)};
}

bool IsOn(char tag)
{
  return FT_CURVE_TAG(tag) == FT_CURVE_TAG_ON;
}

// One contour in the native form: the start is the first on-curve point (or, when the contour
// begins off the curve, the last point if it is on, else the implied midpoint of the two).
TPolygonHeader NativeContour(const FT_Outline& outline, int first, int last)
{
  struct TTagged
  {
    TPointFx p;
    bool on;
  };
  std::vector<TTagged> run;
  TPolygonHeader h;
  const FT_Vector* pts = outline.points;
  const char* tags = outline.tags;
  if (IsOn(tags[first])) {
    h.pfxStart = ToFixed(pts[first]);
    for (int i = first + 1; i <= last; ++i)
      run.push_back({ToFixed(pts[i]), IsOn(tags[i])});
  } else if (IsOn(tags[last])) {
    h.pfxStart = ToFixed(pts[last]);
    for (int i = first; i < last; ++i)
      run.push_back({ToFixed(pts[i]), IsOn(tags[i])});
  } else {
    const TPointFx a = ToFixed(pts[last]), b = ToFixed(pts[first]);
    h.pfxStart = {TFixed((int64_t(a.x) + b.x) / 2), TFixed((int64_t(a.y) + b.y) / 2)};
    for (int i = first; i <= last; ++i)
      run.push_back({ToFixed(pts[i]), IsOn(tags[i])});
  }
  size_t j = 0;
  while (j < run.size()) {
    TPolyCurve c;
    if (run[j].on) {
      c.wType = TT_PRIM_LINE;
      while (j < run.size() && run[j].on)
        c.apfx.push_back(run[j++].p);
    } else {
      c.wType = TT_PRIM_QSPLINE;
      while (j < run.size() && !run[j].on)
        c.apfx.push_back(run[j++].p);
      // The spline ends on the next on-curve point, or back at the start when the contour ends.
      c.apfx.push_back(j < run.size() ? run[j++].p : h.pfxStart);
    }
    h.curves.push_back(std::move(c));
  }
  return h;
}

int16_t Pixels(FT_Pos v26_6)
{
  return int16_t(std::clamp<long>(std::lround(v26_6 / 64.0), INT16_MIN, INT16_MAX));
}

} // namespace

std::optional<TGlyphOutline> GetGlyphOutline(const TFont& font, uint32_t character,
                                             const TMat2& matrix)
{
  const auto file = FindFontFile(font.name, font.bold, font.italic);
  if (!file) return std::nullopt;
  FT_Face face = Faces().Face(*file);
  if (!face || !FT_IS_SCALABLE(face)) return std::nullopt;
  if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(std::min(EmPixels(face, font.height), 0xFFFF))) != 0)
    return std::nullopt;
  FT_Matrix m{matrix.eM11, matrix.eM21, matrix.eM12, matrix.eM22};
  FT_Set_Transform(face, &m, nullptr);
  const FT_UInt index = FT_Get_Char_Index(face, character);
  const FT_Error error = FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING);
  FT_Set_Transform(face, nullptr, nullptr);
  if (error != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return std::nullopt;
  const FT_Outline& outline = face->glyph->outline;
  for (int i = 0; i < outline.n_points; ++i)
    if (FT_CURVE_TAG(outline.tags[i]) == FT_CURVE_TAG_CUBIC) return std::nullopt;

  TGlyphOutline g;
  g.metrics.gmCellIncX = Pixels(face->glyph->advance.x);
  g.metrics.gmCellIncY = Pixels(face->glyph->advance.y);
  if (outline.n_points == 0) {
    // A blank glyph's black box is one pixel at the pen position.
    g.metrics.gmBlackBoxX = g.metrics.gmBlackBoxY = 1;
    return g;
  }
  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  const long left = std::floor(box.xMin / 64.0), right = std::ceil(box.xMax / 64.0);
  const long bottom = std::floor(box.yMin / 64.0), top = std::ceil(box.yMax / 64.0);
  g.metrics.gmBlackBoxX = uint16_t(std::clamp<long>(right - left, 1, UINT16_MAX));
  g.metrics.gmBlackBoxY = uint16_t(std::clamp<long>(top - bottom, 1, UINT16_MAX));
  g.metrics.gmptGlyphOriginX = int16_t(std::clamp<long>(left, INT16_MIN, INT16_MAX));
  g.metrics.gmptGlyphOriginY = int16_t(std::clamp<long>(top, INT16_MIN, INT16_MAX));
  int first = 0;
  for (int c = 0; c < outline.n_contours; ++c) {
    const int last = outline.contours[c];
    if (last < first || last >= outline.n_points) return std::nullopt;
    g.contours.push_back(NativeContour(outline, first, last));
    first = last + 1;
  }
  return g;
}

std::optional<TSize> GetFontFileTextExtent(const TFont& font, const std::string& text)
{
  const auto file = FindFontFile(font.name, font.bold, font.italic);
  if (!file) return std::nullopt;
  FT_Face face = Faces().Face(*file);
  if (!face || !FT_IS_SCALABLE(face)) return std::nullopt;
  if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(std::min(EmPixels(face, font.height), 0xFFFF))) != 0)
    return std::nullopt;
  FT_Set_Transform(face, nullptr, nullptr);
  long width = 0;
  const QString unicode = StringToQString(text);
  for (const QChar c : unicode) {
    const FT_UInt index = FT_Get_Char_Index(face, c.unicode());
    // Whole-pixel advances of the unhinted outline, as the canvas's fonts lay text out.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0)
      width += std::lround(face->glyph->linearHoriAdvance / 65536.0);
  }
  const double scale = double(face->size->metrics.y_ppem) / face->units_per_EM;
  const long ascent = std::lround(face->ascender * scale);
  const long descent = std::lround(-face->descender * scale);
  return TSize{int(width), int(ascent + descent)};
}

} // namespace tsx
