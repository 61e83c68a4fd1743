#pragma once
// Reads a Windows metafile (placeable or not) back into its headers and its list of records, and
// checks that it is well formed: key and checksum, records within the bytes, the largest record
// as the header announces it, the end record, and object-table use within the table the header
// announces. As other programs write them, the size field may be off and words may follow the end
// record; neither is read.
#include "platform/types.h"

#include <cstdint>
#include <vector>

namespace tsx {

struct TMetaRecord
{
  uint16_t function = 0;
  std::vector<uint16_t> params; // the record's words after its size and function
  int16_t Int(size_t i) const { return int16_t(params.at(i)); }
  uint32_t Long(size_t i) const
  {
    return uint32_t(params.at(i)) | (uint32_t(params.at(i + 1)) << 16);
  }
  // Bytes of the parameters from word i on (text, bitmaps, face names).
  std::vector<uint8_t> Bytes(size_t fromWord) const;
};

struct TMetafileContents
{
  bool placeable = false;
  TRect bounds; // placeable header
  int inch = 0; // units per inch; WmfDefaultInch where the placeable header says 0
  uint16_t checksum = 0;
  uint16_t type = 0;
  uint16_t version = 0;
  uint32_t sizeWords = 0;
  uint16_t objectCount = 0;
  uint32_t maxRecordWords = 0;
  std::vector<TMetaRecord> records; // without the end record
  int objectsUsed = 0;              // the largest object table the records need
};

// Raises ETsxError naming the fault when the bytes are not a well-formed metafile.
TMetafileContents ReadMetafile(const std::vector<uint8_t>& bytes);

} // namespace tsx
