#include "drawing/outline/ttf_to_vector_converter.h"

#include "platform/muldiv.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <cmath>

namespace tsx {

namespace {

constexpr int OutlinePixelsPerInch = 96;

// Every element's fraction word is 1 on top of the identity.
constexpr TMat2 NearIdentity{FixedOne + 1, 1, 1, FixedOne + 1};

struct TRealPoint
{
  double x = 0, y = 0;
  friend bool operator==(const TRealPoint&, const TRealPoint&) = default;
};

TRealPoint Real(const TPointFx& p)
{
  return {FixedToDouble(p.x), FixedToDouble(p.y)};
}

int16_t Rounded(double v)
{
  return ClampToInt16(std::llround(v));
}

class TStrokeWriter
{
public:
  TStrokeWriter(TStrokeCollection& strokes, int precision) : strokes_(strokes), steps_(precision) {}
  int16_t contour = 0;

  void Add(TRealPoint a, TRealPoint b)
  {
    strokes_.Add({contour, Rounded(a.x), Rounded(a.y), Rounded(b.x), Rounded(b.y)});
  }

  // Flattens the curve from b through control a to c; answers the last point computed, where
  // the next piece starts.
  TRealPoint Flatten(TRealPoint b, TRealPoint a, TRealPoint c)
  {
    TRealPoint previous = b;
    // Counted steps: the last one lands exactly on t = 1 whatever the precision.
    for (int k = 1; k <= steps_; ++k) {
      const double t = k == steps_ ? 1.0 : double(k) / steps_;
      const TRealPoint p{b.x + 2 * t * (a.x - b.x) + t * t * (b.x - 2 * a.x + c.x),
                         b.y + 2 * t * (a.y - b.y) + t * t * (b.y - 2 * a.y + c.y)};
      if (!(p == previous)) Add(previous, p);
      previous = p;
    }
    return previous;
  }

private:
  TStrokeCollection& strokes_;
  int steps_;
};

} // namespace

TTTFToVectorConverter::TTTFToVectorConverter()
{
  Font.name = "Arial";
  Font.height = -MulDiv(28, OutlinePixelsPerInch, 72);
}

void TTTFToVectorConverter::SetPrecision(int value)
{
  if (value >= MinOutlinePrecision && value <= MaxOutlinePrecision) precision_ = int16_t(value);
}

std::unique_ptr<TStrokeCollection> TTTFToVectorConverter::ConvertTextToStrokes(uint8_t character)
{
  Font.height = -MulDiv(OutlinePointSize, OutlinePixelsPerInch, 72);
  const QString unicode = StringToQString(std::string(1, char(character)));
  const auto outline =
      GetGlyphOutline(Font, unicode.isEmpty() ? 0 : unicode[0].unicode(), NearIdentity);
  if (!outline) return nullptr;
  // A blank character's metrics are kept too, so that a space moves the pen by its own advance
  // rather than by the last outlined character's.
  GlyphMetrics = outline->metrics;
  if (outline->contours.empty()) return nullptr;
  if (outline->contours.front().dwType != TT_POLYGON_TYPE) return nullptr;

  auto strokes = std::make_unique<TStrokeCollection>();
  TStrokeWriter writer(*strokes, precision_);
  for (size_t c = 0; c < outline->contours.size(); ++c) {
    const TPolygonHeader& contour = outline->contours[c];
    writer.contour = ClampToInt16(int64_t(c));
    const TRealPoint start = Real(contour.pfxStart);
    TRealPoint current = start;
    for (const TPolyCurve& curve : contour.curves) {
      const size_t n = curve.apfx.size();
      if (curve.wType == TT_PRIM_LINE || (curve.wType == TT_PRIM_QSPLINE && n == 1)) {
        // A spline of a single point is no spline: it can only be a straight piece.
        for (const TPointFx& fx : curve.apfx) {
          const TRealPoint p = Real(fx);
          if (!(p == current)) writer.Add(current, p);
          current = p;
        }
      } else if (curve.wType == TT_PRIM_QSPLINE) {
        TRealPoint b = current;
        for (size_t i = 0; i + 1 < n; ++i) {
          const TRealPoint a = Real(curve.apfx[i]);
          TRealPoint c2 = Real(curve.apfx[n - 1]);
          if (i + 2 < n) {
            const TRealPoint next = Real(curve.apfx[i + 1]);
            c2 = {(a.x + next.x) / 2, (a.y + next.y) / 2};
          }
          b = writer.Flatten(b, a, c2);
        }
        current = b;
      }
    }
    if (!(current == start)) writer.Add(current, start);
  }
  return strokes;
}

} // namespace tsx
