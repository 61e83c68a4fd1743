#pragma once
// A picture as the object stream carries it: a kind and the graphic's own bytes (a BMP file for
// a bitmap, a placeable WMF for a metafile).
#include "platform/byte_stream.h"
#include "platform/metafile_records.h"

#include <cstdint>
#include <vector>

namespace tsx {

enum TPictureKind : int16_t { pkNone = -1, pkBitmap = 0, pkMetafile = 1 };

struct TAfxPicture
{
  TPictureKind kind = pkNone;
  std::vector<uint8_t> bytes;
  bool HasGraphic() const { return kind != pkNone && !bytes.empty(); }
};


// Whether the bytes are a graphic of the kind that the reader can load back.
bool IsLoadableGraphic(TPictureKind kind, const std::vector<uint8_t>& bytes);

// Kind word, size long, the bytes, long padding. Only a loadable bitmap or metafile is written:
// anything else raises ETsxError before a byte goes out, so no file holds a picture it cannot
// read back.
void WriteStreamPicture(TStream& s, const TAfxPicture& picture);
// Reads a picture and leaves the stream just past its bytes and padding. An unknown kind is the
// silent abort; a size beyond the data or bytes that are no graphic of the kind fail the load.
TAfxPicture ReadStreamPicture(TStream& s);

} // namespace tsx
