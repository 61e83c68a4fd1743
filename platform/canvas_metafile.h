#pragma once
// TMetafileCanvas: a canvas that records a Windows metafile instead of drawing. Pens, brushes and
// fonts become object records created, selected and deleted as the drawing needs them; modes,
// mapping and clip are written only before a drawing call that finds them changed, so a drawing
// costs no more records than it uses. Close gives the metafile proper for a TMetafile.
#include "platform/canvas.h"

#include <QImage>

#include <memory>
#include <optional>
#include <vector>

namespace tsx {

class TRasterCanvas;

class TMetafileCanvas : public TCanvas
{
public:
  // A metafile has no device of its own: device is the surface that clip arithmetic and clip box
  // answers use. A placeable metafile's player sets the viewport to fit the picture where it
  // places it, so the picture routines record no viewport (writeViewport false) and keep the
  // canvas's viewport equal to the window for exact clip arithmetic.
  explicit TMetafileCanvas(TSize device = {32767, 32767}, bool writeViewport = true);
  ~TMetafileCanvas() override;

  // Ends the recording (objects deleted, end record) and answers the metafile proper. Drawing
  // after Close is not recorded.
  std::vector<uint8_t> Close();

  TSize DeviceSize() const override { return device_; }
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
  // Block fills with the brush (pattern copy); frames are four such strips.
  void FillRect(const TRect& r) override;
  void FrameRect(const TRect& r) override;
  void FrameRegion(const TRect& r, int width, int height) override;
  void InvertRect(const TRect& r) override;
  // A metafile has no dotted block fill: the focus frame is recorded as an inverted solid frame.
  void DrawFocusRect(const TRect& r) override;
  void SetPixel(int x, int y, TColor c) override;
  // Nothing can be read back from a recording.
  TColor GetPixel(int x, int y) const override { return clNone; }
  void TextOut(int x, int y, const std::string& text) override;
  // Measured as the raster canvas measures, in the same font and mapping.
  TSize TextExtent(const std::string& text) override;
  void StretchDraw(const TRect& dest, const QImage& image) override;
  void CopyRect(const TRect& dest, const QImage& image, const TRect& source,
                TCopyMode mode) override;

private:
  // What the recording has set so far; empty optionals have not been written yet.
  struct TWritten
  {
    std::optional<TPen> pen;
    std::optional<TBrush> brush;
    std::optional<TFont> font;
    int penSlot = -1, brushSlot = -1, fontSlot = -1;
    std::optional<int> rop2, bkMode, bkColor, textColor, polyFillMode, textAlign;
    TMapMode mapMode = mmText;
    TPoint windowOrg, viewportOrg;
    TSize windowExt{1, 1}, viewportExt{1, 1};
    std::optional<TPoint> penPos;
  };
  // Parts of the state a drawing call needs written.
  static constexpr unsigned nPen = 1, nBrush = 2, nFont = 4, nRop2 = 8, nPolyFill = 16, nBk = 32;

  bool Recording() const { return !closed_; }
  void Record(uint16_t function, const std::vector<uint16_t>& params);
  // Brings the recording up to the canvas state for a call that needs these parts of it.
  void Sync(unsigned needs);
  void SyncClip();
  void SyncMapping();
  void SelectNew(uint16_t function, const std::vector<uint16_t>& params, int& slot);
  int CreateObject(uint16_t function, const std::vector<uint16_t>& params);
  void DeleteObject(int slot);
  void Box(uint16_t function, int left, int top, int right, int bottom);
  void ArcLike(uint16_t function, int left, int top, int right, int bottom, int x1, int y1, int x2,
               int y2);
  void PatBlt(const TRect& r, uint32_t rop);
  // Four strips inside r, fx logical units wide at the sides and fy at top and bottom.
  void Frame(const TRect& r, int fx, int fy, uint32_t rop);
  // A device length in logical units along each axis, at least 1.
  TSize DeviceToLogical(int cx, int cy) const;
  bool NeedsBackground(bool figure) const;

  TSize device_;
  bool writeViewport_;
  bool closed_ = false;
  std::vector<uint16_t> records_;
  uint32_t maxRecord_ = 0;
  std::vector<bool> slots_; // the object table: live slots
  TWritten written_;
  // After the first clip the recording works inside a saved state, so that a later clip can be
  // lifted by restoring it; the objects selected at that moment stay until Close.
  bool saved_ = false;
  TWritten atSave_;
  bool clipWritten_ = false;
  bool clipped_ = false;
  TRect clip_;
  // For TextExtent.
  QImage measureImage_;
  std::unique_ptr<TRasterCanvas> measure_;
};

} // namespace tsx
