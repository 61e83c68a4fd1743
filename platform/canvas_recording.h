#pragma once
// TRecordingCanvas: a canvas that draws nothing and keeps the list of calls made on it, each with
// the drawing state at that moment, so that tests can check what was drawn and how.
#include "platform/canvas.h"

#include <map>
#include <string>
#include <vector>

namespace tsx {

struct TCanvasCall
{
  std::string name;      // "Rectangle", "LineTo", ...
  std::vector<int> args; // logical coordinates and counts, in the order of the call
  std::string text;      // TextOut's text
  TCanvasState state;    // pen, brush, font, modes, mapping and clip when the call was made
  // "Rectangle(1,2,3,4)"; text calls add the text in quotes.
  std::string ToString() const;
};

class TRecordingCanvas : public TCanvas
{
public:
  explicit TRecordingCanvas(TSize deviceSize = {1000, 1000}) : size_(deviceSize) {}

  const std::vector<TCanvasCall>& Calls() const { return calls_; }
  // The calls as one line each, for readable test expectations.
  std::vector<std::string> CallNames() const;
  void Clear() { calls_.clear(); }

  TSize DeviceSize() const override { return size_; }
  void MoveTo(int x, int y) override;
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
  // Pixels set are remembered, so GetPixel answers them (clNone elsewhere).
  void SetPixel(int x, int y, TColor c) override;
  TColor GetPixel(int x, int y) const override;
  void TextOut(int x, int y, const std::string& text) override;
  // A fixed, font-free measure: each byte is half the font height wide; the height is the
  // font height.
  TSize TextExtent(const std::string& text) override;
  void StretchDraw(const TRect& dest, const QImage& image) override;
  void CopyRect(const TRect& dest, const QImage& image, const TRect& source,
                TCopyMode mode) override;

private:
  void Record(const char* name, std::vector<int> args, std::string text = {});

  TSize size_;
  std::vector<TCanvasCall> calls_;
  std::map<std::pair<int, int>, TColor> pixels_;
};

} // namespace tsx
