#pragma once
// TCanvas: the drawing surface every object, view and printout draws on, with the pixel rules of
// the original graphics platform (right and bottom edges of figures left out, LineTo leaving out
// its end point, XOR and NOT raster operations, logical-to-device mapping). The state (pen, brush,
// font, modes, mapping, clip) lives here; backends implement the drawing operations and read the
// state at each call. All coordinates of drawing operations are logical.
#include "platform/types.h"

#include <QImage>

#include <span>
#include <string>
#include <vector>

namespace tsx {

enum TPenStyle : int {
  psSolid = 0,
  psDash = 1,
  psDot = 2,
  psDashDot = 3,
  psDashDotDot = 4,
  psClear = 5,
  psInsideFrame = 6,
};

enum TBrushStyle : int {
  bsSolid = 0,
  bsClear = 1,
  bsHorizontal = 2,
  bsVertical = 3,
  bsFDiagonal = 4,
  bsBDiagonal = 5,
  bsCross = 6,
  bsDiagCross = 7,
  bsPattern = 8, // set only through SetBrushPattern
};

// Binary raster operations between pen/brush (P) and the destination (D).
enum TPenMode : int {
  pmBlack = 0,       // 0
  pmWhite = 1,       // 1
  pmNop = 2,         // D
  pmNot = 3,         // ~D
  pmCopy = 4,        // P
  pmNotCopy = 5,     // ~P
  pmMergePenNot = 6, // P | ~D
  pmMaskPenNot = 7,  // P & ~D
  pmMergeNotPen = 8, // ~P | D
  pmMaskNotPen = 9,  // ~P & D
  pmMerge = 10,      // P | D
  pmNotMerge = 11,   // ~(P | D)
  pmMask = 12,       // P & D
  pmNotMask = 13,    // ~(P & D)
  pmXor = 14,        // P ^ D
  pmNotXor = 15,     // ~(P ^ D)
};

// Raster operations of bitmap copies (source S, destination D).
enum TCopyMode : int {
  cmSrcCopy = 0,    // S
  cmSrcInvert = 1,  // S ^ D
  cmSrcAnd = 2,     // S & D
  cmSrcPaint = 3,   // S | D
  cmNotSrcCopy = 4, // ~S
  cmDstInvert = 5,  // ~D
  cmBlackness = 6,
  cmWhiteness = 7,
};

enum TBkMode : int { bkTransparent = 1, bkOpaque = 2 };
enum TPolyFillMode : int { pfAlternate = 1, pfWinding = 2 };
// In mmText one logical unit is one pixel and the extents are ignored.
enum TMapMode : int { mmText = 1, mmAnisotropic = 8 };

// Text alignment flags (combine one horizontal and one vertical).
constexpr int taLeft = 0, taRight = 2, taCenter = 6;
constexpr int taTop = 0, taBottom = 8, taBaseline = 24;

struct TPen
{
  TColor color = 0; // black
  int width = 1;    // logical units; 0 and 1 both mean one device pixel
  TPenStyle style = psSolid;
  TPenMode mode = pmCopy;
  friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush
{
  TColor color = 0xFFFFFF; // white
  TBrushStyle style = bsSolid;
  // For bsPattern: tiled from the brush origin. A monochrome image paints its black pixels in
  // the brush colour and its white ones in the background colour (opaque) or not at all.
  QImage pattern;
  bool operator==(const TBrush& o) const
  {
    return color == o.color && style == o.style && pattern.cacheKey() == o.pattern.cacheKey();
  }
};

struct TFont
{
  std::string name = "Arial";
  // Pixels: negative is the character (em) height, positive the cell height (ascent + descent).
  int height = -13;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  TColor color = 0;
  int escapement = 0; // tenths of a degree, anticlockwise
  friend bool operator==(const TFont&, const TFont&) = default;
};

// Everything SaveDC keeps and RestoreDC brings back.
struct TCanvasState
{
  TPen pen;
  TBrush brush;
  TFont font;
  TPoint penPos;
  TPoint brushOrigin; // device pixels
  TBkMode bkMode = bkOpaque;
  TColor bkColor = 0xFFFFFF;
  TPolyFillMode polyFillMode = pfAlternate;
  int textAlign = taLeft | taTop;
  TMapMode mapMode = mmText;
  TPoint windowOrg, viewportOrg;
  TSize windowExt{1, 1}, viewportExt{1, 1};
  bool clipped = false; // false: the whole device
  TRect clip;           // device pixels, when clipped
};

class TCanvas
{
public:
  virtual ~TCanvas() = default;

  // --- State (recorded by backends at each drawing call) ---
  const TCanvasState& State() const { return state_; }
  const TPen& Pen() const { return state_.pen; }
  const TBrush& Brush() const { return state_.brush; }
  const TFont& Font() const { return state_.font; }

  void SetPen(const TPen& pen) { state_.pen = pen; }
  void SetPenColor(TColor c) { state_.pen.color = c; }
  void SetPenWidth(int w) { state_.pen.width = w < 0 ? 0 : w; }
  void SetPenStyle(TPenStyle s) { state_.pen.style = s; }
  void SetPenMode(TPenMode m) { state_.pen.mode = m; }

  void SetBrush(const TBrush& brush) { state_.brush = brush; }
  // As with the original class library, giving a clear brush a colour makes it solid.
  void SetBrushColor(TColor c);
  void SetBrushStyle(TBrushStyle s);
  void SetBrushPattern(const QImage& pattern);
  void SetBrushOrigin(TPoint devicePoint) { state_.brushOrigin = devicePoint; }

  void SetFont(const TFont& font) { state_.font = font; }
  void SetFontColor(TColor c) { state_.font.color = c; }

  void SetBkMode(TBkMode m) { state_.bkMode = m; }
  void SetBkColor(TColor c) { state_.bkColor = c; }
  void SetPolyFillMode(TPolyFillMode m) { state_.polyFillMode = m; }
  void SetTextAlign(int flags) { state_.textAlign = flags; }

  // --- Save and restore: SaveDC answers a level; RestoreDC(-1) restores the last one, a positive
  // level restores that one and drops the later ones. Answers false for an unknown level.
  int SaveDC();
  bool RestoreDC(int level);

  // --- Mapping (device = (logical - windowOrg) * viewportExt / windowExt + viewportOrg) ---
  void SetMapMode(TMapMode m) { state_.mapMode = m; }
  void SetWindowOrg(int x, int y) { state_.windowOrg = {x, y}; }
  void SetViewportOrg(int x, int y) { state_.viewportOrg = {x, y}; }
  // A zero extent is refused (answers false), as the platform refused it.
  bool SetWindowExt(int cx, int cy);
  bool SetViewportExt(int cx, int cy);
  TPoint LPtoDP(TPoint p) const;
  TPoint DPtoLP(TPoint p) const;
  TRect LPtoDP(const TRect& r) const { return {LPtoDP(r.TopLeft()), LPtoDP(r.BottomRight())}; }
  TRect DPtoLP(const TRect& r) const { return {DPtoLP(r.TopLeft()), DPtoLP(r.BottomRight())}; }
  // A logical length along x (pen widths) in device pixels, at least 1.
  int LengthToDevice(int logical) const;

  // --- Clipping (kept in device pixels; always also limited by the device) ---
  void IntersectClipRect(const TRect& logical);
  void SetClipRect(const TRect& device); // replaces the clip
  void ResetClip();                      // the whole device again
  // The logical rectangle drawing can reach; empty when nothing can be drawn.
  TRect GetClipBox() const;
  // The device's own size in pixels.
  virtual TSize DeviceSize() const = 0;

  // --- Lines and figures ---
  virtual void MoveTo(int x, int y) { state_.penPos = {x, y}; }
  TPoint PenPos() const { return state_.penPos; }
  // Draws from the pen position up to but not including (x, y), then moves there.
  virtual void LineTo(int x, int y) = 0;
  // Each segment as LineTo: the last point is left out. Does not move the pen position.
  virtual void Polyline(std::span<const TPoint> points) = 0;
  // Closed figures: outlined with the pen and filled with the brush; the right and bottom edges of
  // the bounding rectangle are left out. An inside-frame pen wider than one pixel keeps the
  // figure's outline inside the bounding rectangle.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  void Rectangle(const TRect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
  virtual void RoundRect(int left, int top, int right, int bottom, int cornerWidth,
                         int cornerHeight) = 0;
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  void Ellipse(const TRect& r) { Ellipse(r.left, r.top, r.right, r.bottom); }
  // Arc, Chord and Pie run anticlockwise (on screen) round the ellipse in the rectangle, from
  // where the ray from its centre through (x1, y1) meets it to where the ray through (x2, y2) does.
  virtual void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) = 0;
  virtual void Chord(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) = 0;
  virtual void Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) = 0;
  // Filled with the poly-fill mode; the outline closes back to the first point.
  virtual void Polygon(std::span<const TPoint> points) = 0;
  // counts[i] points of points make polygon i; all are filled together as one figure.
  virtual void PolyPolygon(std::span<const TPoint> points, std::span<const int> counts) = 0;

  // --- Rectangles without the pen ---
  // Fills left..right-1, top..bottom-1 with the brush; always copies (ignores the pen mode).
  virtual void FillRect(const TRect& r) = 0;
  // A one-pixel frame inside r, painted with the brush (copy).
  virtual void FrameRect(const TRect& r) = 0;
  // A frame inside r, width pixels wide at the sides and height pixels at top and bottom, painted
  // with the brush in the pen mode (so an XOR frame drawn twice disappears).
  virtual void FrameRegion(const TRect& r, int width, int height) = 0;
  // Inverts every pixel of r (destination invert); twice restores it.
  virtual void InvertRect(const TRect& r) = 0;
  // The dotted focus frame, drawn by XOR; twice restores it.
  virtual void DrawFocusRect(const TRect& r) = 0;

  // --- Pixels ---
  virtual void SetPixel(int x, int y, TColor c) = 0;
  // clNone outside the device or the clip.
  virtual TColor GetPixel(int x, int y) const = 0;

  // --- Text (bytes in the code page of the documents) ---
  // At (x, y) by the text alignment, in the font colour, on the background colour when opaque;
  // the escapement turns it about (x, y).
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  // Unrotated size of the text in logical units; the height is the font's cell height.
  virtual TSize TextExtent(const std::string& text) = 0;
  int TextWidth(const std::string& text) { return TextExtent(text).cx; }
  int TextHeight(const std::string& text) { return TextExtent(text).cy; }

  // --- Bitmaps ---
  // The whole image scaled into dest (copy).
  virtual void StretchDraw(const TRect& dest, const QImage& image) = 0;
  // The source rectangle of image scaled into dest with the raster operation.
  virtual void CopyRect(const TRect& dest, const QImage& image, const TRect& source,
                        TCopyMode mode) = 0;

protected:
  TCanvasState state_;

private:
  std::vector<TCanvasState> saved_;
};

} // namespace tsx
