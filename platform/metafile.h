#pragma once
// TMetafile: a Windows metafile graphic, as the metafile canvas recorded it (header and records),
// with the size and resolution that its placeable header states. Saved, it is a placeable
// metafile: the 22-byte header with key, bounding box, units per inch and checksum, then the
// metafile itself.
#include <cstdint>
#include <vector>

namespace tsx {

class TMetafile
{
public:
  TMetafile() = default;
  virtual ~TMetafile() = default;

  // The metafile proper (from its 18-byte header to its end record); empty means no picture.
  std::vector<uint8_t> Body;
  int Width = 0; // bounding box, in units of Inch
  int Height = 0;
  int Inch = 1000; // units per inch

  bool Empty() const { return Body.empty(); }
  // The placeable file. A picture without records is saved as a metafile holding only its end
  // record, so that what is saved can always be read back.
  std::vector<uint8_t> SaveToBytes() const;
};

// The metafile proper around records (words, each record's size, function and parameters): its
// 18-byte header, the records and the end record. objects is the object table's size, maxRecord
// the largest record of the records in words.
std::vector<uint8_t> MetafileBody(const std::vector<uint16_t>& records, int objects,
                                  uint32_t maxRecord);

} // namespace tsx
