/*
 * Draws the records of a parsed metafile on a canvas, scaled into a destination rectangle.
 * PlayMetafile saves the canvas state, sets the mapping and hands the records in file order to one
 * TPlayer, which turns them into canvas calls. Creation records fill an object table that later
 * select and delete records address by slot number, so a record's meaning depends on those before
 * it. A short record, the selection of an empty slot, an unreadable bitmap or an unknown function
 * throws ETsxError, and the canvas state is restored on the way out.
 */
#include "platform/metafile_player.h"

#include "platform/canvas.h"
#include "platform/exceptions.h"
#include "platform/metafile_object_slots.h"
#include "platform/metafile_records.h"

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tsx {

namespace {

// Fills the slot of a palette or region, which is counted but not drawn with.
struct TNoObject
{
};
using TMetaObject = std::variant<TNoObject, TPen, TBrush, TFont>;

// The mask drops the top byte, where a COLORREF carries its palette flags: 0x02123456 becomes
// 0x00123456.
TColor ColourAt(const TMetaRecord& r, size_t i)
{
  return TColor(r.Long(i) & 0x00FFFFFF);
}

// Points in a list are stored x first, unlike the reversed arguments of MoveTo or Rectangle.
TPoint PointAt(const TMetaRecord& r, size_t i)
{
  return {r.Int(i), r.Int(i + 1)};
}

std::vector<TPoint> Points(const TMetaRecord& r, size_t from, size_t count)
{
  // Checked before the reserve, so a false count neither allocates nor reads past the record: 3
  // points from word 1 need 7 words.
  if (r.params.size() < from + 2 * count) throw ETsxError("Metafile record ends inside its points");
  std::vector<TPoint> points;
  points.reserve(count);
  for (size_t i = 0; i < count; ++i)
    points.push_back(PointAt(r, from + 2 * i));
  return points;
}

// Binary raster operation codes (1-16) to the canvas's pen modes.
TPenMode PenModeOf(uint16_t rop2)
{
  constexpr TPenMode modes[16] = {pmBlack,      pmNotMerge,    pmMaskNotPen, pmNotCopy,
                                  pmMaskPenNot, pmNot,         pmXor,        pmNotMask,
                                  pmMask,       pmNotXor,      pmNop,        pmMergeNotPen,
                                  pmCopy,       pmMergePenNot, pmMerge,      pmWhite};
  // The codes start at 1, so 7 takes modes[6], pmXor; 0 or 17 falls back to pmCopy.
  return rop2 >= 1 && rop2 <= 16 ? modes[rop2 - 1] : pmCopy;
}

// A raster operation without a case here copies the source unchanged.
TCopyMode CopyModeOf(uint32_t rop)
{
  switch (rop) {
  case wmfSrcInvert:
    return cmSrcInvert;
  case wmfSrcAnd:
    return cmSrcAnd;
  case wmfSrcPaint:
    return cmSrcPaint;
  case wmfNotSrcCopy:
    return cmNotSrcCopy;
  case wmfDstInvert:
    return cmDstInvert;
  case wmfBlackness:
    return cmBlackness;
  case wmfWhiteness:
    return cmWhiteness;
  default:
    return cmSrcCopy;
  }
}

// A device-independent bitmap as a BMP file that QImage reads.
QImage DibImage(const std::vector<uint8_t>& dib)
{
  // A BITMAPINFOHEADER has 40 bytes, so the fixed reads below, up to byte 35, stay inside. The
  // null image makes the caller throw.
  if (dib.size() < 40) return {};
  const auto longAt = [&dib](size_t at) {
    return uint32_t(dib[at]) | (uint32_t(dib[at + 1]) << 8) | (uint32_t(dib[at + 2]) << 16) |
           (uint32_t(dib[at + 3]) << 24);
  };
  const uint32_t header = longAt(0);
  const uint16_t bits = uint16_t(dib[14] | (dib[15] << 8));
  uint32_t colours = longAt(32);
  // Zero stands for a full colour table at up to 8 bits: 4 bits give 16 entries, so after a
  // 40-byte header the pixels start at 14 + 40 + 64 = 118.
  if (colours == 0 && bits <= 8) colours = 1u << bits;
  const uint64_t offset = 14ull + header + 4ull * colours;
  std::vector<uint8_t> file = {'B', 'M'};
  const uint64_t size = 14ull + dib.size();
  for (int i = 0; i < 4; ++i)
    file.push_back(uint8_t(size >> (8 * i)));
  // The reserved field of the 14-byte file header, between the file size and the pixel offset.
  file.insert(file.end(), {0, 0, 0, 0});
  for (int i = 0; i < 4; ++i)
    file.push_back(uint8_t(offset >> (8 * i)));
  file.insert(file.end(), dib.begin(), dib.end());
  QImage image;
  image.loadFromData(file.data(), int(file.size()), "BMP");
  return image;
}

// Keeps slots_ and objects_ in step: a live slot has a value in objects_, a freed one has none.
// Use a new player for each metafile, since slot numbers start again at 0.
class TPlayer
{
public:
  TPlayer(TCanvas& canvas) : canvas_(canvas) {}

  // Call arguments lie in the record last one first, so MoveTo(x, y) has y in word 0 and x in word
  // 1. Need comes before params is indexed, because the record's length is the file's own claim.
  void Play(const TMetaRecord& r)
  {
    switch (r.function) {
    case wmfSaveDC:
      canvas_.SaveDC();
      break;
    case wmfRestoreDC:
      // -1 names the state saved last, as in GDI.
      canvas_.RestoreDC(r.params.empty() ? -1 : r.Int(0));
      break;
    case wmfSetBkMode:
      canvas_.SetBkMode(Need(r, 1).params[0] == wmfTransparent ? bkTransparent : bkOpaque);
      break;
    case wmfSetMapMode:
    case wmfSetViewportOrg:
    case wmfSetViewportExt:
      break; // the player maps the metafile itself
    case wmfSetROP2:
      canvas_.SetPenMode(PenModeOf(Need(r, 1).params[0]));
      break;
    case wmfSetPolyFillMode:
      canvas_.SetPolyFillMode(Need(r, 1).params[0] == pfWinding ? pfWinding : pfAlternate);
      break;
    case wmfSetTextAlign:
      canvas_.SetTextAlign(Need(r, 1).params[0]);
      break;
    case wmfSetBkColor:
      canvas_.SetBkColor(ColourAt(Need(r, 2), 0));
      break;
    case wmfSetTextColor:
      canvas_.SetFontColor(ColourAt(Need(r, 2), 0));
      break;
    case wmfSetWindowOrg:
      Need(r, 2);
      canvas_.SetWindowOrg(r.Int(1), r.Int(0));
      break;
    case wmfSetWindowExt:
      Need(r, 2);
      // Nothing can be scaled by a zero extent, so the extent in force stays.
      if (r.Int(0) != 0 && r.Int(1) != 0) canvas_.SetWindowExt(r.Int(1), r.Int(0));
      break;
    case wmfMoveTo:
      Need(r, 2);
      canvas_.MoveTo(r.Int(1), r.Int(0));
      break;
    case wmfLineTo:
      Need(r, 2);
      canvas_.LineTo(r.Int(1), r.Int(0));
      break;
    case wmfRectangle:
      Need(r, 4);
      canvas_.Rectangle(r.Int(3), r.Int(2), r.Int(1), r.Int(0));
      break;
    case wmfEllipse:
      Need(r, 4);
      canvas_.Ellipse(r.Int(3), r.Int(2), r.Int(1), r.Int(0));
      break;
    case wmfRoundRect:
      Need(r, 6);
      canvas_.RoundRect(r.Int(5), r.Int(4), r.Int(3), r.Int(2), r.Int(1), r.Int(0));
      break;
    case wmfArc:
    case wmfChord:
    case wmfPie: {
      Need(r, 8);
      // Back in call order: the box's two corners, then the two points that bound the curve.
      const int a[8] = {r.Int(7), r.Int(6), r.Int(5), r.Int(4),
                        r.Int(3), r.Int(2), r.Int(1), r.Int(0)};
      if (r.function == wmfArc) canvas_.Arc(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
      if (r.function == wmfChord) canvas_.Chord(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
      if (r.function == wmfPie) canvas_.Pie(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
      break;
    }
    case wmfPolygon:
    case wmfPolyline: {
      const auto points = Points(r, 1, Need(r, 1).params[0]);
      if (r.function == wmfPolygon)
        canvas_.Polygon(points);
      else
        canvas_.Polyline(points);
      break;
    }
    case wmfPolyPolygon: {
      const size_t n = Need(r, 1).params[0];
      // The counts must be present before they are summed. With counts 3 and 4 the points start at
      // word 3, and Points then asks for 3 + 2 * 7 = 17 words.
      Need(r, 1 + n);
      std::vector<int> counts;
      size_t total = 0;
      for (size_t i = 0; i < n; ++i) {
        counts.push_back(r.params[1 + i]);
        total += r.params[1 + i];
      }
      canvas_.PolyPolygon(Points(r, 1 + n, total), counts);
      break;
    }
    case wmfSetPixel:
      Need(r, 4);
      canvas_.SetPixel(r.Int(3), r.Int(2), ColourAt(r, 0));
      break;
    case wmfTextOut: {
      const size_t n = Need(r, 1).params[0];
      // Text is padded to whole words, with y and x after it: 5 characters take 3 words, so y is
      // word 4 and x word 5.
      const size_t words = (n + 1) / 2;
      Need(r, 1 + words + 2);
      std::vector<uint8_t> bytes = r.Bytes(1);
      // Cuts off the padding byte and the coordinates behind the text.
      bytes.resize(n);
      canvas_.TextOut(r.Int(1 + words + 1), r.Int(1 + words),
                      std::string(bytes.begin(), bytes.end()));
      break;
    }
    case wmfIntersectClipRect:
      Need(r, 4);
      canvas_.IntersectClipRect({r.Int(3), r.Int(2), r.Int(1), r.Int(0)});
      break;
    case wmfPatBlt: {
      Need(r, 6);
      const TRect box{r.Int(5), r.Int(4), r.Int(5) + r.Int(3), r.Int(4) + r.Int(2)};
      // InvertRect is given device coordinates, FillRect logical ones. Any operation but inversion
      // is drawn as a fill.
      if (r.Long(0) == wmfDstInvert)
        canvas_.InvertRect(canvas_.LPtoDP(box));
      else
        canvas_.FillRect(box);
      break;
    }
    case wmfStretchDib: {
      Need(r, 11);
      const QImage image = DibImage(r.Bytes(11));
      if (image.isNull()) throw ETsxError("Metafile bitmap cannot be read");
      // Words 3 to 6 hold the source as height, width, y, x, and words 7 to 10 the destination
      // likewise; the bitmap begins at word 11.
      const TRect source{r.Int(6), r.Int(5), r.Int(6) + r.Int(4), r.Int(5) + r.Int(3)};
      const TRect dest{r.Int(10), r.Int(9), r.Int(10) + r.Int(8), r.Int(9) + r.Int(7)};
      canvas_.CopyRect(dest, image, source, CopyModeOf(r.Long(0)));
      break;
    }
    case wmfCreatePenIndirect: {
      Need(r, 5);
      TPen pen;
      // Style numbers above psInsideFrame are drawn solid, which keeps the cast within the known
      // styles.
      pen.style = r.params[0] <= psInsideFrame ? TPenStyle(r.params[0]) : psSolid;
      pen.width = std::max<int>(r.Int(1), 0);
      pen.color = ColourAt(r, 3);
      pen.mode = canvas_.Pen().mode;
      Create(pen);
      break;
    }
    case wmfCreateBrushIndirect: {
      Need(r, 4);
      TBrush brush;
      brush.color = ColourAt(r, 1);
      const uint16_t style = r.params[0];
      // Hatch 0 is bsHorizontal; numbers above 5 are taken as 5.
      brush.style = style == wmfBsNull ? bsClear
                    : style == wmfBsHatched
                        ? TBrushStyle(bsHorizontal + std::min<int>(r.params[3], 5))
                        : bsSolid;
      Create(brush);
      break;
    }
    case wmfDibCreatePatternBrush:
    case wmfCreatePatternBrush: {
      // A pattern is shown as its middle grey.
      TBrush brush;
      brush.color = 0x00808080;
      Create(brush);
      break;
    }
    case wmfCreateFontIndirect: {
      Need(r, 9);
      TFont font;
      font.height = r.Int(0);
      font.escapement = r.Int(2);
      // Weight is a number, 400 for normal and 700 for bold; the flags after it are packed two to
      // a word, low byte first.
      font.bold = r.params[4] >= 600;
      font.italic = (r.params[5] & 0xFF) != 0;
      font.underline = (r.params[5] >> 8) != 0;
      font.strikeout = (r.params[6] & 0xFF) != 0;
      std::vector<uint8_t> face = r.Bytes(9);
      // The name ends at its first NUL or after 32 bytes, whichever comes first.
      face.resize(std::min<size_t>(face.size(), 32));
      font.name = std::string(face.begin(), std::find(face.begin(), face.end(), 0));
      if (font.name.empty()) font.name = "Arial";
      font.color = canvas_.Font().color;
      Create(font);
      break;
    }
    case wmfCreatePalette:
    case wmfCreateRegion:
      // Without this entry later objects would get lower slots than the file's select records
      // expect.
      Create(TNoObject{});
      break;
    case wmfSelectObject:
      Select(Need(r, 1).params[0]);
      break;
    case wmfDeleteObject: {
      const size_t i = Need(r, 1).params[0];
      // Deleting an empty slot is ignored. A freed slot is the next to be reused if it is the
      // lowest: with 0 to 2 live, deleting 1 gives the next object slot 1.
      if (slots_.Live(i)) {
        slots_.Free(i);
        objects_[i].reset();
      }
      break;
    }
    default: {
      char text[80];
      std::snprintf(text, sizeof text,
                    "The metafile uses a drawing record this program cannot show (0x%04X).",
                    r.function);
      throw ETsxError(text);
    }
    }
  }

private:
  // Returns the record so that a check and a read fit in one expression.
  static const TMetaRecord& Need(const TMetaRecord& r, size_t words)
  {
    if (r.params.size() < words) throw ETsxError("Metafile record is too short");
    return r;
  }
  void Create(TMetaObject object)
  {
    const size_t slot = slots_.Take();
    if (slot >= objects_.size()) objects_.resize(slot + 1);
    objects_[slot] = std::move(object);
  }
  void Select(size_t i)
  {
    // Live also guarantees that the optional dereferenced below holds a value.
    if (!slots_.Live(i)) throw ETsxError("Metafile selects a missing object");
    const TMetaObject& o = *objects_[i];
    if (const auto* pen = std::get_if<TPen>(&o)) {
      TPen p = *pen;
      // Drawing mode and text colour have records of their own and belong to the canvas state, so
      // selecting a pen or font must not bring back those from its creation.
      p.mode = canvas_.Pen().mode;
      canvas_.SetPen(p);
    } else if (const auto* brush = std::get_if<TBrush>(&o)) {
      canvas_.SetBrush(*brush);
    } else if (const auto* font = std::get_if<TFont>(&o)) {
      TFont f = *font;
      f.color = canvas_.Font().color;
      canvas_.SetFont(f);
    }
  }

  TCanvas& canvas_;
  TWmfObjectSlots slots_;
  std::vector<std::optional<TMetaObject>> objects_; // by slot
};

} // namespace

void PlayMetafile(const TMetafileContents& metafile, TCanvas& canvas, const TRect& dest)
{
  // The destructor restores this level on the early returns and when a record throws.
  const int level = canvas.SaveDC();
  struct TRestore
  {
    TCanvas& canvas;
    int level;
    ~TRestore() { canvas.RestoreDC(level); }
  } restore{canvas, level};
  // Without a placeable header the frame is dest itself, so units map one to one until a record
  // changes the window.
  const TRect frame = metafile.placeable ? metafile.bounds : dest;
  // GDI heeds extents only in the scalable map modes, so the mode goes first. With bounds from 0
  // to 1000 and dest 100 wide at 10, x = 500 lands at 10 + 50 = 60.
  canvas.SetMapMode(mmAnisotropic);
  canvas.SetWindowOrg(frame.left, frame.top);
  if (!canvas.SetWindowExt(std::max(1, frame.Width()), std::max(1, frame.Height()))) return;
  canvas.SetViewportOrg(dest.left, dest.top);
  // Only zero is replaced here; a negative size is passed on, which mirrors the picture.
  if (!canvas.SetViewportExt(dest.Width() == 0 ? 1 : dest.Width(),
                             dest.Height() == 0 ? 1 : dest.Height()))
    return;
  // Records that draw before selecting anything must not pick up the caller's pen and brush.
  canvas.SetPen(TPen{});
  canvas.SetBrush(TBrush{});
  TPlayer player(canvas);
  for (const TMetaRecord& r : metafile.records)
    player.Play(r);
}

} // namespace tsx
