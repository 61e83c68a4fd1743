/*
 * Turns canvas drawing calls into a stream of 16-bit metafile records. A drawing call first runs
 * Sync, which compares state_ (what the caller has set) with written_ (what the stream has set)
 * and records the differences that call needs; then it appends its own record. Sync handles the
 * clip first, because lifting a clip puts written_ back to the snapshot atSave_. The flags in
 * slots_ mirror the player's object table, so creations and deletions must be recorded in the
 * order they are tracked. Close finishes the stream and passes it to MetafileBody, after which
 * Record drops further records.
 */
#include "platform/canvas_metafile.h"

#include "platform/canvas_raster.h"
#include "platform/metafile.h"
#include "platform/metafile_records.h"
#include "platform/muldiv.h"

#include <algorithm>
#include <cstdlib>

namespace tsx {

namespace {

// Coordinates and extents are signed 16-bit words in the format. A bare cast would wrap 40000 to
// -25536, on the far side of the origin, hence the clamp first.
uint16_t W(int v)
{
  return uint16_t(ClampToInt16(v));
}
uint16_t Lo(uint32_t v)
{
  return uint16_t(v);
}
uint16_t Hi(uint32_t v)
{
  return uint16_t(v >> 16);
}
// Keeps the three colour bytes and clears the top one, so that values differing only there compare
// equal in Sync and give no extra record.
uint32_t ColorRef(TColor c)
{
  return uint32_t(c) & 0x00FFFFFF;
}

// Binary raster operations in the format's numbering, in the order of TPenMode.
constexpr uint16_t Rop2Codes[16] = {1, 16, 11, 6, 13, 4, 14, 5, 12, 3, 15, 2, 9, 8, 7, 10};
// The same operations between brush and destination as block-transfer codes.
constexpr uint32_t PatternRops[16] = {wmfBlackness, wmfWhiteness, 0x00AA0029,   wmfDstInvert,
                                      wmfPatCopy,   0x000F0001,   0x00F50225,   0x00500325,
                                      0x00AF0229,   0x000A0329,   0x00FA0089,   0x00050106,
                                      0x00A000C9,   0x005F00E9,   wmfPatInvert, 0x00A50065};
// Indexed by TCopyMode, so the order here must follow that enumeration; CopyRect clamps the index
// to 0..7.
constexpr uint32_t CopyRops[8] = {wmfSrcCopy,    wmfSrcInvert, wmfSrcAnd,    wmfSrcPaint,
                                  wmfNotSrcCopy, wmfDstInvert, wmfBlackness, wmfWhiteness};

// Packs bytes low byte first, as the format stores words. An odd last byte gets a zero high byte:
// 41 42 43 (hex) becomes 4241, 0043.
void PutBytesAsWords(std::vector<uint16_t>& out, const std::vector<uint8_t>& bytes)
{
  for (size_t i = 0; i < bytes.size(); i += 2)
    out.push_back(uint16_t(bytes[i] | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0)));
}

void PutLong(std::vector<uint8_t>& b, uint32_t v)
{
  for (int i = 0; i < 4; ++i)
    b.push_back(uint8_t(v >> (8 * i)));
}

// The 40-byte information header of a bottom-up device-independent bitmap.
void PutDibHeader(std::vector<uint8_t>& b, int width, int height, int bits, int colours,
                  uint32_t imageBytes)
{
  PutLong(b, 40);
  PutLong(b, uint32_t(width));
  // A positive height marks the rows as running from the bottom up, which is why Dib24 and Dib1
  // start at the last image row.
  PutLong(b, uint32_t(height));
  b.push_back(1); // planes
  b.push_back(0);
  b.push_back(uint8_t(bits));
  b.push_back(0);
  PutLong(b, 0); // no compression
  PutLong(b, imageBytes);
  PutLong(b, 0);
  PutLong(b, 0);
  PutLong(b, uint32_t(colours));
  PutLong(b, 0);
}

std::vector<uint8_t> Dib24(const QImage& source)
{
  const QImage img = source.convertToFormat(QImage::Format_RGB32);
  // Bitmap rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, so the stride is
  // 16 and one zero byte follows the pixels.
  const int stride = (img.width() * 3 + 3) & ~3;
  std::vector<uint8_t> b;
  PutDibHeader(b, img.width(), img.height(), 24, 0, uint32_t(stride * img.height()));
  for (int y = img.height() - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      b.push_back(uint8_t(qBlue(line[x])));
      b.push_back(uint8_t(qGreen(line[x])));
      b.push_back(uint8_t(qRed(line[x])));
    }
    b.resize(b.size() + size_t(stride - img.width() * 3), 0);
  }
  return b;
}

// A monochrome pattern: its dark pixels take colour index 0 (the brush colour), its light ones
// index 1 (the background colour), as the canvas paints pattern brushes.
std::vector<uint8_t> Dib1(const QImage& pattern, TColor brushColour, TColor bkColour)
{
  const QImage img = pattern.convertToFormat(QImage::Format_RGB32);
  // One bit per pixel, rounded up to whole 32-bit groups: a width of 8 gives 4 bytes a row, a
  // width of 33 gives 8.
  const int stride = ((img.width() + 31) / 32) * 4;
  std::vector<uint8_t> b;
  PutDibHeader(b, img.width(), img.height(), 1, 2, uint32_t(stride * img.height()));
  for (TColor c : {brushColour, bkColour}) {
    b.push_back(uint8_t(GetBValue(c)));
    b.push_back(uint8_t(GetGValue(c)));
    b.push_back(uint8_t(GetRValue(c)));
    b.push_back(0);
  }
  for (int y = img.height() - 1; y >= 0; --y) {
    // The row starts as all zeros, colour index 0, so just the light pixels need a bit. The
    // leftmost pixel is the top bit: x = 10 sets 0x20 in byte 1.
    std::vector<uint8_t> row(size_t(stride), 0);
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) >= 128) row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

// Gives pens that differ just in raster operation the same value, so that Sync does not make a new
// pen object when the mode alone changes.
TPen PenObject(TPen p)
{
  p.mode = pmCopy; // the raster operation is a mode of its own
  return p;
}
TFont FontObject(TFont f)
{
  f.color = 0; // the text colour is a mode of its own
  return f;
}

std::vector<uint16_t> PenParams(const TPen& p)
{
  // Widths 0 and 1 both mean one device pixel: the format's cosmetic width 0.
  const int width = p.width <= 1 ? 0 : p.width;
  const uint32_t c = ColorRef(p.color);
  // The width is a point in the record, x then y, and the y part is left 0. The style goes out as
  // its enumeration value, so TPenStyle has to keep the format's numbering.
  return {uint16_t(p.style), W(width), 0, Lo(c), Hi(c)};
}

std::vector<uint16_t> FontParams(const TFont& f)
{
  // Height, width (0 lets the player choose), escapement, orientation, weight. Text and its
  // characters turn together, so the escapement is written twice.
  std::vector<uint16_t> p = {W(f.height), 0, W(f.escapement), W(f.escapement),
                             uint16_t(f.bold ? 700 : 400)};
  p.push_back(uint16_t((f.italic ? 1 : 0) | ((f.underline ? 1 : 0) << 8)));
  p.push_back(uint16_t(f.strikeout ? 1 : 0)); // ANSI character set
  p.push_back(0);                             // default precisions
  p.push_back(0);                             // default quality, pitch and family
  std::vector<uint8_t> face(32, 0);
  // At most 31 bytes of the name are copied into the 32 zeroed ones, so a terminating zero remains
  // however long the name is.
  std::copy_n(f.name.begin(), std::min<size_t>(f.name.size(), 31), face.begin());
  PutBytesAsWords(p, face);
  return p;
}

} // namespace

TMetafileCanvas::TMetafileCanvas(TSize device, bool writeViewport)
    : device_(device), writeViewport_(writeViewport), measureImage_(1, 1, QImage::Format_RGB32)
{
  measure_ = std::make_unique<TRasterCanvas>(measureImage_);
}

// Defined here and not in the header because the unique_ptr needs the complete TRasterCanvas to
// delete it, and the header just forward declares that class.
TMetafileCanvas::~TMetafileCanvas() = default;

// A second call gives an empty vector. The closing records must come before closed_ is set, since
// Record ignores anything after that.
std::vector<uint8_t> TMetafileCanvas::Close()
{
  if (closed_) return {};
  // Minus one means the most recently saved state. SyncClip keeps exactly one save outstanding
  // once saved_ is set, so one restore balances it.
  if (saved_) Record(wmfRestoreDC, {uint16_t(-1)});
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i]) DeleteObject(int(i));
  closed_ = true;
  // slots_ does not shrink when objects are deleted, so its size is the largest number of slots
  // the recording used at once, the table size a player needs.
  return MetafileBody(records_, int(slots_.size()), maxRecord_);
}

// Appends one record: size in words, function, parameters. The size counts its own two words and
// the function word, so a LineTo with two parameters has size 5. The largest size is kept because
// MetafileBody takes it in Close.
void TMetafileCanvas::Record(uint16_t function, const std::vector<uint16_t>& params)
{
  if (closed_) return;
  const uint32_t size = uint32_t(params.size() + 3);
  records_.push_back(Lo(size));
  records_.push_back(Hi(size));
  records_.push_back(function);
  records_.insert(records_.end(), params.begin(), params.end());
  maxRecord_ = std::max(maxRecord_, size);
}

// A player puts a new object into the lowest free slot of its table and the record does not say
// which. Searching from the front for a free slot gives the same number, as long as every creation
// and deletion goes through this method and DeleteObject.
int TMetafileCanvas::CreateObject(uint16_t function, const std::vector<uint16_t>& params)
{
  auto it = std::find(slots_.begin(), slots_.end(), false);
  if (it == slots_.end()) it = slots_.insert(slots_.end(), false);
  *it = true;
  Record(function, params);
  return int(it - slots_.begin());
}

void TMetafileCanvas::DeleteObject(int slot)
{
  Record(wmfDeleteObject, {uint16_t(slot)});
  slots_[size_t(slot)] = false;
}

// The new object is created and selected before the old one is deleted, so the object being
// deleted is no longer the selected one. Slots therefore alternate: with a pen in slot 0, the next
// pen takes slot 1 and frees 0, and the one after can take 0 again. A slot of -1 means nothing was
// selected yet.
void TMetafileCanvas::SelectNew(uint16_t function, const std::vector<uint16_t>& params, int& slot)
{
  const int made = CreateObject(function, params);
  Record(wmfSelectObject, {uint16_t(made)});
  const int old = slot;
  slot = made;
  // An object that the saved state selects must live until that state is restored for good.
  const bool pinned =
      saved_ && (old == atSave_.penSlot || old == atSave_.brushSlot || old == atSave_.fontSlot);
  if (old >= 0 && !pinned) DeleteObject(old);
}

// Writes mapping records for the values that differ from written_. Vertical values precede
// horizontal ones, since metafile records hold their arguments last to first.
void TMetafileCanvas::SyncMapping()
{
  const TCanvasState& s = state_;
  TWritten& w = written_;
  if (w.mapMode != s.mapMode) Record(wmfSetMapMode, {uint16_t(s.mapMode)});
  if (w.windowOrg != s.windowOrg) Record(wmfSetWindowOrg, {W(s.windowOrg.y), W(s.windowOrg.x)});
  if (w.windowExt != s.windowExt) Record(wmfSetWindowExt, {W(s.windowExt.cy), W(s.windowExt.cx)});
  if (writeViewport_) {
    if (w.viewportOrg != s.viewportOrg)
      Record(wmfSetViewportOrg, {W(s.viewportOrg.y), W(s.viewportOrg.x)});
    if (w.viewportExt != s.viewportExt)
      Record(wmfSetViewportExt, {W(s.viewportExt.cy), W(s.viewportExt.cx)});
  }
  // The viewport is noted even when writeViewport_ is false, so written_ then holds values that
  // have no record in the stream.
  w.mapMode = s.mapMode;
  w.windowOrg = s.windowOrg;
  w.windowExt = s.windowExt;
  w.viewportOrg = s.viewportOrg;
  w.viewportExt = s.viewportExt;
}

// The clip record can just narrow the current clip, so a changed or lifted clip needs a return to
// the state saved before the first one. That restore also undoes modes, mapping and selections
// made since, which is why written_ goes back to atSave_ and Sync runs this before anything else.
void TMetafileCanvas::SyncClip()
{
  const TCanvasState& s = state_;
  // When neither the canvas nor the recording is clipped, a leftover difference between the two
  // rectangles does not matter.
  if (s.clipped == clipped_ && (!clipped_ || s.clip == clip_)) return;
  if (!saved_) {
    Record(wmfSaveDC, {});
    saved_ = true;
    atSave_ = written_;
  } else {
    // Lifting a clip takes the saved state back; what was made since is no longer selected.
    Record(wmfRestoreDC, {uint16_t(-1)});
    // The objects selected at the save are selected again by the restore and must stay; the other
    // live ones are deleted and their slots freed. Sync then makes new objects when a drawing call
    // needs them.
    for (size_t i = 0; i < slots_.size(); ++i) {
      const int slot = int(i);
      if (slots_[i] && slot != atSave_.penSlot && slot != atSave_.brushSlot &&
          slot != atSave_.fontSlot)
        DeleteObject(slot);
    }
    written_ = atSave_;
    // Saves again at once, so that the next clip change has a state to restore.
    Record(wmfSaveDC, {});
  }
  clipped_ = s.clipped;
  clip_ = s.clip;
  if (clipped_) {
    // clip_ is in device units but the record takes logical ones, so the player must already have
    // the mapping that DPtoLP uses here.
    SyncMapping();
    const TRect r = NormalizeRect(DPtoLP(clip_));
    Record(wmfIntersectClipRect, {W(r.bottom), W(r.right), W(r.top), W(r.left)});
  }
}

// Tells whether a drawing can show the background: through the gaps of a dashed or dotted pen, or,
// for a filled figure, through a hatched or pattern brush. Otherwise callers leave out nBk and
// save the background records.
bool TMetafileCanvas::NeedsBackground(bool figure) const
{
  const TPenStyle ps = state_.pen.style;
  const bool styledPen = ps >= psDash && ps <= psDashDotDot;
  const TBrushStyle bs = state_.brush.style;
  return styledPen || (figure && bs != bsSolid && bs != bsClear);
}

// needs is a set of the n... flags; clip and mapping are brought up to date whatever it holds, so
// Sync(0) serves calls that use no pen, brush, font or mode.
void TMetafileCanvas::Sync(unsigned needs)
{
  if (closed_) return;
  SyncClip();
  SyncMapping();
  const TCanvasState& s = state_;
  TWritten& w = written_;
  if ((needs & nPen) && (!w.pen || !(*w.pen == PenObject(s.pen)))) {
    SelectNew(wmfCreatePenIndirect, PenParams(s.pen), w.penSlot);
    w.pen = PenObject(s.pen);
  }
  if (needs & nBrush) {
    const TBrush& b = s.brush;
    // A pattern brush carries the background colour inside its bitmap, so a new background colour
    // needs a new brush even if the TBrush is the same. This must be tested before bkColor is
    // updated further down.
    const bool patternChanged = b.style == bsPattern && w.bkColor != s.bkColor;
    if (!w.brush || !(*w.brush == b) || patternChanged) {
      const uint32_t c = ColorRef(b.color);
      if (b.style == bsPattern) {
        std::vector<uint16_t> p = {wmfBsDibPattern, 0};
        PutBytesAsWords(p, Dib1(b.pattern, b.color, s.bkColor));
        SelectNew(wmfDibCreatePatternBrush, p, w.brushSlot);
      } else {
        const uint16_t style = b.style == bsSolid   ? wmfBsSolid
                               : b.style == bsClear ? wmfBsNull
                                                    : wmfBsHatched;
        // The hatch number is the distance from bsHorizontal, which relies on the hatch styles
        // following it in the format's order.
        const uint16_t hatch = style == wmfBsHatched ? uint16_t(b.style - bsHorizontal) : 0;
        SelectNew(wmfCreateBrushIndirect, {style, Lo(c), Hi(c), hatch}, w.brushSlot);
      }
      w.brush = b;
    }
  }
  if (needs & nFont) {
    if (!w.font || !(*w.font == FontObject(s.font))) {
      SelectNew(wmfCreateFontIndirect, FontParams(s.font), w.fontSlot);
      w.font = FontObject(s.font);
    }
    // FontObject blanks the colour before fonts are compared, so a change of text colour costs a
    // small mode record and not a new font object.
    if (w.textColor != int(ColorRef(s.font.color))) {
      const uint32_t c = ColorRef(s.font.color);
      Record(wmfSetTextColor, {Lo(c), Hi(c)});
      w.textColor = int(c);
    }
    if (w.textAlign != s.textAlign) {
      Record(wmfSetTextAlign, {uint16_t(s.textAlign)});
      w.textAlign = s.textAlign;
    }
  }
  if ((needs & nRop2) && w.rop2 != int(s.pen.mode)) {
    Record(wmfSetROP2, {Rop2Codes[s.pen.mode & 15]});
    w.rop2 = int(s.pen.mode);
  }
  if ((needs & nPolyFill) && w.polyFillMode != int(s.polyFillMode)) {
    Record(wmfSetPolyFillMode, {uint16_t(s.polyFillMode)});
    w.polyFillMode = int(s.polyFillMode);
  }
  if (needs & nBk) {
    if (w.bkMode != int(s.bkMode)) {
      Record(wmfSetBkMode, {uint16_t(s.bkMode)});
      w.bkMode = int(s.bkMode);
    }
    // The colour is normally left out in transparent mode, where it does not show. A pattern brush
    // has it recorded in either mode.
    const bool patternBrush = (needs & nBrush) && s.brush.style == bsPattern;
    if ((s.bkMode == bkOpaque || patternBrush) && w.bkColor != int(ColorRef(s.bkColor))) {
      const uint32_t c = ColorRef(s.bkColor);
      Record(wmfSetBkColor, {Lo(c), Hi(c)});
      w.bkColor = int(c);
    }
  }
  // The pattern brush was made with the background colour it now has.
  if ((needs & nBrush) && s.brush.style == bsPattern) w.bkColor = int(ColorRef(s.bkColor));
}

// Converts by window extent over viewport extent, ignoring sign. With a window of 1000 over a
// viewport of 100, one pixel becomes 10 units; the other way round the result would round to 0 and
// is raised to 1, so a frame does not vanish.
TSize TMetafileCanvas::DeviceToLogical(int cx, int cy) const
{
  const TCanvasState& s = state_;
  if (s.mapMode == mmText) return {std::max(1, cx), std::max(1, cy)};
  return {std::max(1, std::abs(MulDiv(cx, s.windowExt.cx, s.viewportExt.cx))),
          std::max(1, std::abs(MulDiv(cy, s.windowExt.cy, s.viewportExt.cy)))};
}

void TMetafileCanvas::LineTo(int x, int y)
{
  if (!closed_) {
    Sync(nPen | nRop2 | (NeedsBackground(false) ? nBk : 0));
    // Consecutive lines that join need no move record. penPos is empty until the first line, which
    // therefore gets one.
    if (written_.penPos != state_.penPos)
      Record(wmfMoveTo, {W(state_.penPos.y), W(state_.penPos.x)});
    Record(wmfLineTo, {W(y), W(x)});
    written_.penPos = TPoint{x, y};
  }
  // Done even after Close, so the canvas's own pen position stays right.
  state_.penPos = {x, y};
}

void TMetafileCanvas::Polyline(std::span<const TPoint> points)
{
  if (closed_ || points.size() < 2) return;
  Sync(nPen | nRop2 | (NeedsBackground(false) ? nBk : 0));
  // A record counts its points in a signed word: longer lines go in pieces that share an end.
  constexpr size_t most = 32767;
  // Steps by one less than a full piece, so the last point of one is the first of the next. With
  // 40000 points the first piece holds 0 to 32766 and the second starts at 32766 with 7234 points.
  for (size_t from = 0; from + 1 < points.size(); from += most - 1) {
    const size_t n = std::min(most, points.size() - from);
    std::vector<uint16_t> p = {uint16_t(n)};
    for (size_t i = from; i < from + n; ++i) {
      p.push_back(W(points[i].x));
      p.push_back(W(points[i].y));
    }
    Record(wmfPolyline, p);
  }
}

void TMetafileCanvas::Box(uint16_t function, int left, int top, int right, int bottom)
{
  if (closed_) return;
  Sync(nPen | nBrush | nRop2 | (NeedsBackground(true) ? nBk : 0));
  Record(function, {W(bottom), W(right), W(top), W(left)});
}

void TMetafileCanvas::Rectangle(int left, int top, int right, int bottom)
{
  Box(wmfRectangle, left, top, right, bottom);
}

void TMetafileCanvas::Ellipse(int left, int top, int right, int bottom)
{
  Box(wmfEllipse, left, top, right, bottom);
}

void TMetafileCanvas::RoundRect(int left, int top, int right, int bottom, int cornerWidth,
                                int cornerHeight)
{
  if (closed_) return;
  Sync(nPen | nBrush | nRop2 | (NeedsBackground(true) ? nBk : 0));
  Record(wmfRoundRect, {W(cornerHeight), W(cornerWidth), W(bottom), W(right), W(top), W(left)});
}

void TMetafileCanvas::ArcLike(uint16_t function, int left, int top, int right, int bottom, int x1,
                              int y1, int x2, int y2)
{
  if (closed_) return;
  // An arc is an open line, so it needs neither the brush nor the background that a brush would
  // show.
  const bool figure = function != wmfArc;
  Sync(nPen | nRop2 | (figure ? nBrush : 0) | (NeedsBackground(figure) ? nBk : 0));
  Record(function, {W(y2), W(x2), W(y1), W(x1), W(bottom), W(right), W(top), W(left)});
}

void TMetafileCanvas::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
  ArcLike(wmfArc, left, top, right, bottom, x1, y1, x2, y2);
}

void TMetafileCanvas::Chord(int left, int top, int right, int bottom, int x1, int y1, int x2,
                            int y2)
{
  ArcLike(wmfChord, left, top, right, bottom, x1, y1, x2, y2);
}

void TMetafileCanvas::Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
  ArcLike(wmfPie, left, top, right, bottom, x1, y1, x2, y2);
}

void TMetafileCanvas::Polygon(std::span<const TPoint> points)
{
  if (closed_ || points.size() < 2) return;
  Sync(nPen | nBrush | nRop2 | nPolyFill | (NeedsBackground(true) ? nBk : 0));
  // A polygon cannot be split like a polyline without changing its fill, so points past the signed
  // word limit are left out.
  const size_t n = std::min<size_t>(points.size(), 32767);
  std::vector<uint16_t> p = {uint16_t(n)};
  for (size_t i = 0; i < n; ++i) {
    p.push_back(W(points[i].x));
    p.push_back(W(points[i].y));
  }
  Record(wmfPolygon, p);
}

void TMetafileCanvas::PolyPolygon(std::span<const TPoint> points, std::span<const int> counts)
{
  if (closed_) return;
  // Only polygons whose points are all there are recorded.
  std::vector<uint16_t> sizes;
  size_t used = 0;
  // Stops at the first count that is negative or runs past the points, and skips zeros. Counts 3,
  // 0, 4 with 6 points record one triangle, since 3 + 4 exceeds 6. Skipped counts use no points,
  // so the recorded ones are simply the first used points.
  for (int c : counts) {
    if (c < 0 || used + size_t(c) > points.size() || sizes.size() == 32767) break;
    if (c == 0) continue;
    sizes.push_back(uint16_t(c));
    used += size_t(c);
  }
  if (sizes.empty()) return;
  Sync(nPen | nBrush | nRop2 | nPolyFill | (NeedsBackground(true) ? nBk : 0));
  std::vector<uint16_t> p = {uint16_t(sizes.size())};
  p.insert(p.end(), sizes.begin(), sizes.end());
  for (size_t i = 0; i < used; ++i) {
    p.push_back(W(points[i].x));
    p.push_back(W(points[i].y));
  }
  Record(wmfPolyPolygon, p);
}

// Does no Sync itself: the caller must have brought clip, mapping and, where rop uses it, the
// brush up to date.
void TMetafileCanvas::PatBlt(const TRect& r, uint32_t rop)
{
  Record(wmfPatBlt, {Lo(rop), Hi(rop), W(r.Height()), W(r.Width()), W(r.top), W(r.left)});
}

void TMetafileCanvas::Frame(const TRect& r, int fx, int fy, uint32_t rop)
{
  // Strips that would meet are one block, so that an inverting frame touches each pixel once.
  if (2 * fx >= r.Width() || 2 * fy >= r.Height()) {
    PatBlt(r, rop);
    return;
  }
  PatBlt({r.left, r.top, r.right, r.top + fy}, rop);
  PatBlt({r.left, r.bottom - fy, r.right, r.bottom}, rop);
  // The side strips start below the top one and end above the bottom one, so corners are not
  // painted twice. In a 10 by 8 frame with fx 2 and fy 1, two strips of 10 by 1 and two of 2 by 6
  // cover 44 units.
  PatBlt({r.left, r.top + fy, r.left + fx, r.bottom - fy}, rop);
  PatBlt({r.right - fx, r.top + fy, r.right, r.bottom - fy}, rop);
}

void TMetafileCanvas::FillRect(const TRect& r)
{
  if (closed_ || IsRectEmpty(r)) return;
  // The extra brush test keeps a dashed pen, which a fill does not use, from bringing in
  // background records for a solid brush.
  Sync(nBrush | (NeedsBackground(true) && state_.brush.style != bsSolid ? nBk : 0));
  PatBlt(r, wmfPatCopy);
}

void TMetafileCanvas::FrameRect(const TRect& r)
{
  if (closed_ || IsRectEmpty(r)) return;
  Sync(nBrush | (state_.brush.style > bsClear ? nBk : 0));
  const TSize one = DeviceToLogical(1, 1);
  Frame(r, one.cx, one.cy, wmfPatCopy);
}

void TMetafileCanvas::FrameRegion(const TRect& r, int width, int height)
{
  if (closed_ || IsRectEmpty(r)) return;
  Sync(nBrush | (state_.brush.style > bsClear ? nBk : 0));
  const TSize f = DeviceToLogical(width, height);
  // The operation of the pen mode travels in the block record itself, so Sync is not asked for
  // nRop2 here.
  Frame(r, f.cx, f.cy, PatternRops[state_.pen.mode & 15]);
}

void TMetafileCanvas::InvertRect(const TRect& r)
{
  if (closed_ || IsRectEmpty(r)) return;
  Sync(0);
  PatBlt(r, wmfDstInvert);
}

void TMetafileCanvas::DrawFocusRect(const TRect& r)
{
  if (closed_ || IsRectEmpty(r)) return;
  Sync(0);
  const TSize one = DeviceToLogical(1, 1);
  Frame(r, one.cx, one.cy, wmfDstInvert);
}

void TMetafileCanvas::SetPixel(int x, int y, TColor c)
{
  if (closed_) return;
  Sync(0);
  const uint32_t cr = ColorRef(c);
  Record(wmfSetPixel, {Lo(cr), Hi(cr), W(y), W(x)});
}

void TMetafileCanvas::TextOut(int x, int y, const std::string& text)
{
  if (closed_ || text.empty()) return;
  Sync(nFont | nBk);
  const size_t n = std::min<size_t>(text.size(), 32767);
  std::vector<uint16_t> p = {uint16_t(n)};
  PutBytesAsWords(p, std::vector<uint8_t>(text.begin(), text.begin() + std::ptrdiff_t(n)));
  // The position follows the text, whose bytes PutBytesAsWords has padded to a whole word; a
  // player finds it from the byte count rounded up to even.
  p.push_back(W(y));
  p.push_back(W(x));
  Record(wmfTextOut, p);
}

// Copies font and mapping to the raster canvas on each call, so no change tracking is needed.
// Measuring paints nothing, so a one-pixel image is enough.
TSize TMetafileCanvas::TextExtent(const std::string& text)
{
  const TCanvasState& s = state_;
  measure_->SetFont(s.font);
  measure_->SetMapMode(s.mapMode);
  measure_->SetWindowOrg(s.windowOrg.x, s.windowOrg.y);
  measure_->SetWindowExt(s.windowExt.cx, s.windowExt.cy);
  measure_->SetViewportOrg(s.viewportOrg.x, s.viewportOrg.y);
  measure_->SetViewportExt(s.viewportExt.cx, s.viewportExt.cy);
  return measure_->TextExtent(text);
}

void TMetafileCanvas::StretchDraw(const TRect& dest, const QImage& image)
{
  CopyRect(dest, image, TRect(0, 0, image.width(), image.height()), cmSrcCopy);
}

void TMetafileCanvas::CopyRect(const TRect& dest, const QImage& image, const TRect& source,
                               TCopyMode mode)
{
  if (closed_ || dest.Width() == 0 || dest.Height() == 0) return;
  const uint32_t rop = CopyRops[std::clamp(int(mode), 0, 7)];
  Sync(0);
  // These modes take nothing from the source, so a block record without a bitmap does the same
  // work in far fewer words.
  if (mode == cmDstInvert || mode == cmBlackness || mode == cmWhiteness) {
    PatBlt(dest, rop);
    return;
  }
  // The source part travels alone, so the record's source is the whole bitmap it carries.
  const TRect s = NormalizeRect(source);
  const QImage part = image.copy(s.left, s.top, s.Width(), s.Height());
  if (part.isNull()) return;
  std::vector<uint16_t> p = {Lo(rop),
                             Hi(rop),
                             0, // colours given as RGB
                             W(part.height()),
                             W(part.width()),
                             0,
                             0,
                             W(dest.Height()),
                             W(dest.Width()),
                             W(dest.top),
                             W(dest.left)};
  // The header is 40 bytes and the rows are multiples of four, so the bitmap fills whole words
  // without a padding byte.
  PutBytesAsWords(p, Dib24(part));
  Record(wmfStretchDib, p);
}

} // namespace tsx
