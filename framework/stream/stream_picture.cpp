/*
 * Saves and restores pictures in the object stream, with one header test guarding both directions.
 * The writer applies it before its first byte and the reader once it holds all the bytes, so both
 * accept the same graphics. The test looks only at lengths and leading fields, never at the pixels
 * or records behind them.
 */
#include "framework/stream/stream_picture.h"

#include "framework/stream/persistent.h"
#include "framework/stream/stream_primitives.h"

namespace tsx {

namespace {
// The caller must make sure that four bytes exist from the offset on; 36 00 00 00 gives 54.
uint32_t LongAt(const std::vector<uint8_t>& b, size_t at)
{
  return uint32_t(b[at]) | (uint32_t(b[at + 1]) << 8) | (uint32_t(b[at + 2]) << 16) |
         (uint32_t(b[at + 3]) << 24);
}
} // namespace

bool IsLoadableGraphic(TPictureKind kind, const std::vector<uint8_t>& bytes)
{
  switch (kind) {
  case pkBitmap:
    // File header (14 bytes) and at least the size field of an info header.
    return bytes.size() >= 18 && bytes[0] == 'B' && bytes[1] == 'M' &&
           LongAt(bytes, 10) < bytes.size();
  case pkMetafile:
    // The 22-byte placeable header followed by the 18-byte metafile header.
    return bytes.size() >= 40 && LongAt(bytes, 0) == WmfPlaceableKey;
  default:
    return false;
  }
}

void WriteStreamPicture(TStream& s, const TAfxPicture& picture)
{
  if (!IsLoadableGraphic(picture.kind, picture.bytes))
    throw ETsxError("The picture cannot be stored: it is neither a bitmap nor a metafile");
  WriteStreamWord(s, uint16_t(picture.kind));
  WriteStreamLong(s, int32_t(picture.bytes.size()));
  s.WriteBuffer(picture.bytes.data(), int64_t(picture.bytes.size()));
  WriteLongPadding(s);
}

TAfxPicture ReadStreamPicture(TStream& s)
{
  TAfxPicture picture;
  const int16_t kind = int16_t(ReadStreamWord(s));
  const int32_t size = ReadStreamLong(s);
  if (kind != pkBitmap && kind != pkMetafile) throw EAbort();
  // Comes before the resize, so a damaged size larger than the rest of the stream never becomes an
  // allocation.
  if (size < 0 || size > s.Remaining()) throw EAfxFileLoadFailed();
  picture.kind = TPictureKind(kind);
  picture.bytes.resize(size_t(size));
  s.ReadBuffer(picture.bytes.data(), size);
  if (!IsLoadableGraphic(picture.kind, picture.bytes)) throw EAfxFileLoadFailed();
  SkipLongPadding(s);
  return picture;
}

} // namespace tsx
