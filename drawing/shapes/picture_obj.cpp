/*
 * Holds a graphic as its stored bytes and decodes them on first use: Bitmap and Metafile fill
 * mutable caches from Picture, and SetPicture empties both, so new bytes must come in through it.
 * Streams carry the bytes, not the decoded form. The creating functions check their data, work out
 * a size in document units and pass both to Placed, which sets position and layer and leaves
 * adding the object to the caller.
 */
#include "drawing/shapes/picture_obj.h"

#include "framework/app/afx_hook.h"
#include "framework/document/document.h"
#include "framework/stream/stream_primitives.h"
#include "framework/view/document_view.h"
#include "platform/canvas.h"
#include "platform/metafile_player.h"
#include "platform/metafile_reader.h"
#include "platform/muldiv.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tsx {

namespace {

// One bitmap pixel is ten document units; a metafile is taken at 96 pixels per inch.
constexpr int UnitsPerPixel = 10;
constexpr int MetafilePixelsPerInch = 96;
constexpr TColor CrossColour = 0x000000FF;

// A null image and a failed save raise the same error, so the caller never gets empty bytes for a
// bad image.
std::vector<uint8_t> BmpBytes(const QImage& image)
{
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, "BMP"))
    throw ETsxError("Unable to import graphic file");
  return {bytes.begin(), bytes.end()};
}

// The metafile's inch says how many of its units make one inch. Bounds 2880 wide at 1440 per inch
// give 2880 * 960 / 1440 = 1920 document units. An inch of zero or less is taken as 1 to avoid
// dividing by zero, and mirrored bounds count by their absolute size.
TPoint MetafileSize(const TMetafileContents& m)
{
  const int inch = std::max(m.inch, 1);
  return {MulDiv(std::abs(m.bounds.Width()), MetafilePixelsPerInch * UnitsPerPixel, inch),
          MulDiv(std::abs(m.bounds.Height()), MetafilePixelsPerInch * UnitsPerPixel, inch)};
}

// The object starts with an empty rectangle and gets its true bounds once the origin is known. The
// active view decides that origin, so the result depends on which view is active now.
std::unique_ptr<TStdPictureObj> Placed(TAfxPicture picture, TPoint size)
{
  auto p = std::make_unique<TStdPictureObj>();
  p->CreateRect({});
  p->SetPicture(std::move(picture));
  const TPoint o = PictureInsertOrigin(ActiveDocumentView());
  p->SetBounds({o.x, o.y, o.x + size.x, o.y + size.y}, nullptr);
  p->Layer = ApplicationHook().GetPictureLayer();
  return p;
}

void DrawCrossedBox(TCanvas& canvas, const TRect& r, TColor colour)
{
  canvas.SetPenColor(colour);
  canvas.SetPenStyle(psInsideFrame);
  canvas.SetBrushStyle(bsClear);
  // The last column and row inside the rectangle are right - 1 and bottom - 1: in a box from 0 to
  // 10 the diagonals run from 0 to 9.
  const TPoint a[2] = {{r.left, r.top}, {r.right - 1, r.bottom - 1}};
  const TPoint b[2] = {{r.left, r.bottom - 1}, {r.right - 1, r.top}};
  TAfxDocumentObj::DrawPolyline(a, 2, canvas);
  TAfxDocumentObj::DrawPolyline(b, 2, canvas);
  canvas.Rectangle(r);
}

} // namespace

// Constructor and destructor are defined here because the header only declares TMetafileContents,
// and the unique_ptr needs the full type to delete it.
TStdPictureObj::TStdPictureObj() = default;
TStdPictureObj::~TStdPictureObj() = default;

void TStdPictureObj::ForgetDecoded()
{
  bitmap_.reset();
  metafile_.reset();
}

void TStdPictureObj::SetPicture(TAfxPicture picture)
{
  Picture = std::move(picture);
  ForgetDecoded();
}

const QImage& TStdPictureObj::Bitmap() const
{
  // A failed decode is cached as a null image, so bad bytes are not decoded again at each repaint.
  // The reference returned holds until the picture is replaced.
  if (!bitmap_) {
    QImage image;
    if (Picture.kind == pkBitmap)
      image.loadFromData(Picture.bytes.data(), int(Picture.bytes.size()), "BMP");
    bitmap_ = image;
  }
  return *bitmap_;
}

const TMetafileContents* TStdPictureObj::Metafile() const
{
  if (Picture.kind != pkMetafile) return nullptr;
  // When reading raises, the cache stays empty, so the next call reads and raises again.
  if (!metafile_) metafile_ = std::make_unique<TMetafileContents>(ReadMetafile(Picture.bytes));
  return metafile_.get();
}

void TStdPictureObj::Load(TStream& s)
{
  // The base record comes first and the picture after it, the order in which Store writes them;
  // the copy pair below keeps the same order.
  TAfxDocumentObj::Load(s);
  SetPicture(ReadStreamPicture(s));
}

void TStdPictureObj::Store(TStream& s)
{
  TAfxDocumentObj::Store(s);
  WriteStreamPicture(s, Picture);
}

void TStdPictureObj::StoreCopy(TStream& s)
{
  TAfxDocumentObj::StoreCopy(s);
  WriteStreamPicture(s, Picture);
}

void TStdPictureObj::LoadCopy(TStream& s)
{
  TAfxDocumentObj::LoadCopy(s);
  SetPicture(ReadStreamPicture(s));
}

void TStdPictureObj::FreeData()
{
  SetPicture({});
  TAfxDocumentObj::FreeData();
}

void TStdPictureObj::Draw(TCanvas& canvas, TAfxDocumentView*, uint8_t mode, const TRect& r, int)
{
  // Modes other than normal get a black crossed box without decoding anything, which keeps them
  // quick for large graphics.
  if (mode != dmNormal) {
    DrawCrossedBox(canvas, r, 0);
    return;
  }
  // A damaged metafile raises here. The error is logged and the red box drawn instead, so one bad
  // picture does not stop the rest of the painting. A bitmap that failed to decode reaches the
  // same box, as Metafile answers null for it.
  try {
    if (Picture.kind == pkBitmap && !Bitmap().isNull()) {
      canvas.StretchDraw(r, Bitmap());
      return;
    }
    if (const TMetafileContents* m = Metafile()) {
      PlayMetafile(*m, canvas, r);
      return;
    }
  } catch (const std::exception& e) {
    qWarning("Picture not drawn: %s", e.what());
  }
  DrawCrossedBox(canvas, r, CrossColour);
}

void TStdPictureObj::DrawToPicture(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode,
                                   const TRect& r, int)
{
  // Unlike Draw, a bitmap that cannot be decoded leaves nothing here, not even a box.
  if (Picture.kind == pkBitmap) {
    if (!Bitmap().isNull()) canvas.StretchDraw(r, Bitmap());
    return;
  }
  // A metafile inside a page picture stands as its frame.
  canvas.SetPenColor(view ? view->LayerColours[15] : 0);
  canvas.SetPenWidth(0);
  canvas.SetPenStyle(psInsideFrame);
  canvas.SetBrushStyle(bsClear);
  canvas.Rectangle(r);
  (void)mode;
}

std::string TStdPictureObj::GetKindName()
{
  switch (Picture.kind) {
  case pkBitmap:
    return "Bitmap Picture";
  case pkMetafile:
    return "Metafile Picture";
  default:
    return "Picture";
  }
}

TPoint PictureInsertOrigin(const TAfxDocumentView* view)
{
  if (!view) return {0, 0};
  TPoint p = view->ScreenToDoc(TPoint{0, 0});
  // Snapped first and clamped after, since the grid point may itself be negative. The axes are
  // clamped separately: -30, 120 becomes 0, 120.
  view->SnapPointToGrid(p);
  return {std::max(p.x, 0), std::max(p.y, 0)};
}

std::unique_ptr<TStdPictureObj> CreatePictureFromBitmap(const QImage& bitmap)
{
  TAfxPicture picture{pkBitmap, BmpBytes(bitmap)};
  return Placed(std::move(picture),
                {bitmap.width() * UnitsPerPixel, bitmap.height() * UnitsPerPixel});
}

std::unique_ptr<TStdPictureObj>
CreatePictureFromMetafileScaled(const std::vector<uint8_t>& metafile, int numerator,
                                int denominator)
{
  const TMetafileContents m = ReadMetafile(metafile);
  // The placeable header supplies the bounds and the inch that the size is worked out from, so a
  // metafile without one is refused.
  if (!m.placeable || !IsLoadableGraphic(pkMetafile, metafile))
    throw ETsxError("Unable to import graphic file");
  // A denominator of zero leaves the size unscaled; 1 over 2 turns 1920 into 960.
  TPoint size = MetafileSize(m);
  if (denominator != 0)
    size = {MulDiv(size.x, numerator, denominator), MulDiv(size.y, numerator, denominator)};
  return Placed({pkMetafile, metafile}, size);
}

std::unique_ptr<TStdPictureObj> CreatePictureFromMetafile(const std::vector<uint8_t>& metafile)
{
  return CreatePictureFromMetafileScaled(metafile, 1, 1);
}

std::unique_ptr<TStdPictureObj> CreatePictureFromFile(const std::string& fileName)
{
  QFile file(QString::fromStdString(fileName));
  if (!file.open(QIODevice::ReadOnly)) throw ETsxError("Unable to import graphic file");
  const QByteArray data = file.readAll();
  const std::vector<uint8_t> bytes(data.begin(), data.end());
  // Only the WMF suffix is decided by name. Anything else is recognised by Qt from its content and
  // must decode, as the size is taken from the decoded image even when the file's own bytes are
  // kept.
  if (QFileInfo(file).suffix().toUpper() == "WMF") return CreatePictureFromMetafile(bytes);
  QImage image;
  if (!image.loadFromData(data)) throw ETsxError("Unable to import graphic file");
  // A BMP file is kept as it is; other images travel as the BMP of what they show.
  TAfxPicture picture{pkBitmap, IsLoadableGraphic(pkBitmap, bytes) ? bytes : BmpBytes(image)};
  return Placed(std::move(picture),
                {image.width() * UnitsPerPixel, image.height() * UnitsPerPixel});
}

} // namespace tsx
