#include "platform/metafile_reader.h"

#include "platform/exceptions.h"
#include "platform/metafile_object_slots.h"
#include "platform/metafile_records.h"

#include <algorithm>
#include <string>

namespace tsx {

std::vector<uint8_t> TMetaRecord::Bytes(size_t fromWord) const
{
  std::vector<uint8_t> b;
  for (size_t i = fromWord; i < params.size(); ++i) {
    b.push_back(uint8_t(params[i]));
    b.push_back(uint8_t(params[i] >> 8));
  }
  return b;
}

namespace {

class TWordReader
{
public:
  TWordReader(const std::vector<uint8_t>& bytes, size_t at) : b_(bytes), at_(at) {}
  size_t Remaining() const { return b_.size() - at_; }
  uint16_t Word()
  {
    if (Remaining() < 2) throw ETsxError("Metafile ends inside a field");
    const uint16_t w = uint16_t(b_[at_] | (b_[at_ + 1] << 8));
    at_ += 2;
    return w;
  }
  uint32_t Long()
  {
    const uint32_t lo = Word();
    return lo | (uint32_t(Word()) << 16);
  }

private:
  const std::vector<uint8_t>& b_;
  size_t at_;
};

// Follows the object table as a player would: creations take the lowest free slot, selections
// and deletions must name a live object. The table never grows past the objects the header
// announces, so a file that needs more is refused at the first record too many.
class TObjectTable
{
public:
  explicit TObjectTable(uint16_t announced) : announced_(announced) {}
  void Apply(const TMetaRecord& r)
  {
    if (WmfCreatesObject(r.function)) {
      if (slots_.Next() >= announced_) throw ETsxError("Records need more objects than announced");
      slots_.Take();
    } else if (r.function == wmfSelectObject || r.function == wmfDeleteObject) {
      if (r.params.empty()) throw ETsxError("Object record without an index");
      const size_t i = r.params[0];
      if (!slots_.Live(i))
        throw ETsxError("Record names object " + std::to_string(i) + ", which does not exist");
      if (r.function == wmfDeleteObject) slots_.Free(i);
    }
  }
  int Used() const { return int(slots_.Size()); }

private:
  size_t announced_;
  TWmfObjectSlots slots_;
};

} // namespace

TMetafileContents ReadMetafile(const std::vector<uint8_t>& bytes)
{
  TMetafileContents c;
  size_t start = 0;
  if (bytes.size() >= 4) {
    TWordReader r(bytes, 0);
    if (r.Long() == WmfPlaceableKey) {
      if (bytes.size() < size_t(WmfPlaceableHeaderBytes))
        throw ETsxError("Placeable header cut short");
      uint16_t sum = 0;
      TWordReader words(bytes, 0);
      for (int i = 0; i < 10; ++i)
        sum ^= words.Word();
      c.placeable = true;
      r.Word(); // handle
      c.bounds.left = int16_t(r.Word());
      c.bounds.top = int16_t(r.Word());
      c.bounds.right = int16_t(r.Word());
      c.bounds.bottom = int16_t(r.Word());
      c.inch = r.Word();
      // Zero units per inch would make the picture as large as a page can hold.
      if (c.inch == 0) c.inch = WmfDefaultInch;
      r.Long(); // reserved
      c.checksum = r.Word();
      if (c.checksum != sum) throw ETsxError("Placeable header checksum is wrong");
      start = WmfPlaceableHeaderBytes;
    }
  }
  TWordReader r(bytes, start);
  c.type = r.Word();
  const uint16_t headerWords = r.Word();
  c.version = r.Word();
  c.sizeWords = r.Long();
  c.objectCount = r.Word();
  c.maxRecordWords = r.Long();
  r.Word(); // members
  if ((c.type != 1 && c.type != 2) || headerWords != WmfHeaderWords)
    throw ETsxError("Not a metafile header");
  if (c.version != 0x0100 && c.version != 0x0300) throw ETsxError("Unknown metafile version");
  // The size field is not trusted: other programs write it a little off, and the records end at
  // the end record whatever it says.

  TObjectTable table(c.objectCount);
  uint32_t largest = 0;
  bool ended = false;
  // Other programs pad their files after the end record; what follows it is not read.
  while (!ended && r.Remaining() > 0) {
    const uint32_t size = r.Long();
    if (size < 3 || uint64_t(size - 2) * 2 > r.Remaining())
      throw ETsxError("Record size runs past the metafile");
    if (size > c.maxRecordWords) throw ETsxError("Largest record field is wrong");
    TMetaRecord rec;
    rec.function = r.Word();
    rec.params.resize(size - 3);
    for (auto& w : rec.params)
      w = r.Word();
    largest = std::max(largest, size);
    if (rec.function == wmfEOF) {
      ended = true;
      continue;
    }
    table.Apply(rec);
    c.records.push_back(std::move(rec));
  }
  if (!ended) throw ETsxError("Metafile has no end record");
  if (largest != c.maxRecordWords) throw ETsxError("Largest record field is wrong");
  c.objectsUsed = table.Used();
  if (c.objectsUsed > c.objectCount) throw ETsxError("Records need more objects than announced");
  return c;
}

} // namespace tsx
