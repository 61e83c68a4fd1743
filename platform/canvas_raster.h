#pragma once
// TRasterCanvas: a canvas on a QImage (screen backing images, bitmaps, thumbnails). Figures are
// turned into exact pixel sets first (pen pixels and fill pixels never overlap), so raster
// operations such as XOR touch every pixel once and drawing the same figure twice restores the
// image. No antialiasing.
#include "platform/canvas.h"

#include <QImage>
#include <QPainterPath>
#include <QRegion>

class QFontMetrics;
class QPainter;

namespace tsx {

// The device pixels a text's mask covers, relative to the point it is drawn at: its cell turned
// by the escapement (tenths of a degree), with room for overhangs.
QRect TextMaskBox(const QFontMetrics& metrics, const QString& text, int dx, int baseline,
                  int escapement);
// Whether a mask of that size is kept for the target: only a text that could show whole in it.
bool TextMaskFits(QSize mask, QSize target);

class TRasterCanvas : public TCanvas
{
public:
  // Draws on the image, which must outlive the canvas; it is converted to Format_RGB32 first
  // unless it is already RGB32 or ARGB32_Premultiplied (the formats whose raster operations work
  // on the pixel bits).
  explicit TRasterCanvas(QImage& image);

  QImage& Image() { return image_; }
  TSize DeviceSize() const override { return {image_.width(), image_.height()}; }

  void LineTo(int x, int y) override;
  void Polyline(std::span<const TPoint> points) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  using TCanvas::Rectangle;
  void RoundRect(int left, int top, int right, int bottom, int cornerWidth,
                 int cornerHeight) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  using TCanvas::Ellipse;
  void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override;
  void Chord(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override;
  void Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) override;
  void Polygon(std::span<const TPoint> points) override;
  void PolyPolygon(std::span<const TPoint> points, std::span<const int> counts) override;

  void FillRect(const TRect& r) override;
  void FrameRect(const TRect& r) override;
  void FrameRegion(const TRect& r, int width, int height) override;
  void InvertRect(const TRect& r) override;
  void DrawFocusRect(const TRect& r) override;

  void SetPixel(int x, int y, TColor c) override;
  TColor GetPixel(int x, int y) const override;

  void TextOut(int x, int y, const std::string& text) override;
  TSize TextExtent(const std::string& text) override;

  void StretchDraw(const TRect& dest, const QImage& image) override;
  void CopyRect(const TRect& dest, const QImage& image, const TRect& source,
                TCopyMode mode) override;

private:
  enum class TFigure { Open, Closed };
  // Outlines in device pixels (a pixel's centre is the integer point).
  using TOutline = std::vector<QPolygon>;

  QRect DeviceClip() const;
  // The font's height in device pixels (negative for an em height, as the font gives it), no
  // taller than the font machinery measures right.
  int DeviceFontHeight() const;
  // The points in device pixels, polygon by polygon as counts divides them (those of fewer than
  // two points left out), in the outline every figure reuses.
  const TOutline& DeviceOutline(std::span<const TPoint> points, std::span<const int> counts);
  TRect DeviceRect(int left, int top, int right, int bottom) const;
  // Pen pixels of the outlines: one-pixel lines leave out each segment's end point and follow
  // the dash pattern; wider pens are solid strokes centred on the outline.
  void PenRegions(const TOutline& outline, TFigure figure, QRegion& on, QRegion& gaps) const;
  // The same as pixel lists in drawing order, each pixel as often as the outline reaches it.
  void PenPixels(const TOutline& outline, TFigure figure, std::vector<QPoint>& on,
                 std::vector<QPoint>& gaps) const;
  // Whether filling the closed figure with the brush would change any pixel (an XOR with black
  // changes none).
  bool FillChangesPixels(TFigure figure) const;
  // Pixels whose centres lie inside the outlines by the poly-fill mode.
  QRegion InteriorRegion(const TOutline& outline) const;
  // Pens, then fills what the pen left, for a closed figure or an open one.
  void DrawFigure(const TOutline& outline, TFigure figure);
  void PaintRegion(const QRegion& region, const QBrush& brush, TPenMode mode, bool opaqueBk);
  // Solid colour on pixels already clipped, each once; the image must take direct raster ops.
  void PaintPixels(std::vector<QPoint>& pixels, uint32_t rgb, TPenMode mode);
  // Row spans within the clip that do not overlap, in a solid colour, onto 32-bit pixels.
  void PaintSpans(const std::vector<QRect>& spans, uint32_t rgb, TPenMode mode);
  // The same on a painter that is already open on the image.
  void PaintRegionWith(QPainter& p, const QRegion& region, const QBrush& brush, TPenMode mode,
                       bool opaqueBk);
  // A one-pixel frame round the device box, and its inside in the solid brush when fill is set,
  // straight onto 32-bit pixels.
  void FrameSpans(const TRect& box, bool fill);
  QBrush BrushOf() const;
  int DevicePenWidth() const;
  // The outline of an ellipse inscribed in the device rectangle (its right and bottom left out),
  // or of the part from the ray through p1 to the ray through p2.
  QPolygon EllipsePoints(const TRect& box) const;
  QPolygon ArcPoints(const TRect& box, TPoint p1, TPoint p2) const;
  TRect FigureBox(int left, int top, int right, int bottom) const;

  QImage& image_;
  // Reused by every one-pixel figure, so that drawing thousands allocates nothing.
  std::vector<QPoint> onScratch_, gapScratch_;
  std::vector<QRect> spanScratch_;
  TOutline outlineScratch_;
};

} // namespace tsx
