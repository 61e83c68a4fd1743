/*
 * Writes Windows metafile bytes, low byte first on every machine. MetafileBody wraps recorded
 * words in a header and an end record, with sizes counted in 16-bit words. SaveToBytes puts the
 * placeable header before a body, calling MetafileBody for an empty one when nothing was recorded.
 */
#include "platform/metafile.h"

#include "platform/metafile_records.h"

#include <algorithm>

namespace tsx {

namespace {
void PutWord(std::vector<uint8_t>& b, uint16_t w)
{
  b.push_back(uint8_t(w));
  b.push_back(uint8_t(w >> 8));
}
void PutLong(std::vector<uint8_t>& b, uint32_t l)
{
  PutWord(b, uint16_t(l));
  PutWord(b, uint16_t(l >> 16));
}
} // namespace

std::vector<uint8_t> MetafileBody(const std::vector<uint16_t>& records, int objects,
                                  uint32_t maxRecord)
{
  constexpr uint16_t endRecordWords = 3;
  std::vector<uint8_t> b;
  b.reserve((records.size() + WmfHeaderWords + endRecordWords) * 2);
  PutWord(b, 1); // a memory metafile
  PutWord(b, WmfHeaderWords);
  PutWord(b, WmfVersion);
  // Without records this is 9 + 0 + 3 = 12 words, or 24 bytes.
  PutLong(b, uint32_t(WmfHeaderWords + records.size() + endRecordWords));
  PutWord(b, uint16_t(objects));
  PutLong(b, std::max<uint32_t>(maxRecord, endRecordWords));
  PutWord(b, 0);
  for (uint16_t w : records)
    PutWord(b, w);
  PutLong(b, endRecordWords);
  PutWord(b, wmfEOF);
  return b;
}

std::vector<uint8_t> TMetafile::SaveToBytes() const
{
  std::vector<uint8_t> b;
  PutLong(b, WmfPlaceableKey);
  PutWord(b, 0); // no handle on disk
  // Corners are signed 16-bit: a Width of 40000 is stored as 32767, where a bare cast would wrap
  // to -25536.
  const uint16_t box[4] = {0, 0, uint16_t(std::clamp(Width, -32768, 32767)),
                           uint16_t(std::clamp(Height, -32768, 32767))};
  for (uint16_t w : box)
    PutWord(b, w);
  PutWord(b, uint16_t(Inch));
  PutLong(b, 0);
  uint16_t checksum = 0;
  // XOR of the ten words written so far, so the checksum must come after them.
  for (size_t i = 0; i < 20; i += 2)
    checksum ^= uint16_t(b[i] | (b[i + 1] << 8));
  PutWord(b, checksum);
  if (Body.empty()) {
    const std::vector<uint8_t> empty = MetafileBody({}, 0, 0);
    b.insert(b.end(), empty.begin(), empty.end());
  } else {
    b.insert(b.end(), Body.begin(), Body.end());
  }
  return b;
}

} // namespace tsx
