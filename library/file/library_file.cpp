#include "library/file/library_file.h"

#include "framework/stream/stream_primitives.h"
#include "platform/byte_stream.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace tsx {

namespace {

constexpr int SignatureBlock = 256, TextBlock = 256;
constexpr int NewNameBlock = 33, OldNameBlock = 81;
constexpr const char* UntitledItem = "(Untitled)";

// One index entry with its symbol name, as an edit plans it before anything is written.
struct TEntry
{
  int32_t offset = 0, slotSize = 0;
  std::string name, description, symbolName;
  int16_t group = 0;
};

struct TIndex
{
  bool newFormat = true;
  uint16_t formatCode = LibraryFormatNew;
  int32_t dataEnd = NewLibraryDataStart;
  std::vector<TEntry> entries;
  int32_t DataStart() const { return newFormat ? NewLibraryDataStart : OldLibraryDataStart; }
};

// A length byte, the characters and zero padding up to the block's size.
void WriteStringBlock(TStream& s, const std::string& text, int block, size_t keep)
{
  std::vector<uint8_t> raw(size_t(block), 0);
  const size_t len = std::min({text.size(), keep, size_t(block - 1), size_t(255)});
  raw[0] = uint8_t(len);
  std::memcpy(raw.data() + 1, text.data(), len);
  s.WriteBuffer(raw.data(), block);
}

std::string ReadStringBlock(TStream& s, int block, size_t keep)
{
  std::string text = block == SignatureBlock ? ReadOldStreamString(s, 255)
                                             : ReadStreamString(s, size_t(block - 1));
  if (text.size() > keep) text.resize(keep);
  return text;
}

int64_t IndexEnd(bool newFormat, uint16_t formatCode, int64_t count)
{
  const int64_t entry = newFormat ? NewIndexEntrySize : OldIndexEntrySize;
  const int64_t name = formatCode == LibraryFormatFirst ? 0
                       : newFormat                      ? NewSymbolNameSize
                                                        : OldSymbolNameSize;
  return LibraryHeaderSize + count * (entry + name);
}

TIndex IndexOf(const TAfxLibrary& library)
{
  TIndex index;
  index.newFormat = library.NewFormat;
  index.formatCode = library.FormatCode;
  index.dataEnd = library.DataEnd;
  for (const auto& item : library.Items)
    index.entries.push_back({item->Offset, item->SlotSize, item->Name, item->Description,
                             item->SymbolName, item->Group});
  return index;
}

std::vector<uint8_t> EncodeHeader(const TAfxLibrary& library, const TIndex& index)
{
  TMemoryStream s;
  WriteStringBlock(s, library.Signature, SignatureBlock, 255);
  WriteStreamWord(s, index.newFormat ? LibraryFormatNew : LibraryFormatSecond);
  WriteStreamWord(s, LibrarySecondCode);
  WriteStreamWord(s, library.Reserved);
  WriteStringBlock(s, library.Title, TextBlock, MaxLibraryTitle);
  WriteStringBlock(s, library.Author, TextBlock, MaxLibraryAuthor);
  WriteStringBlock(s, library.Description, TextBlock, MaxLibraryDescription);
  WriteStreamWord(s, uint16_t(library.Category));
  WriteStreamByte(s, library.Shown ? 1 : 0);
  WriteStreamLong(s, index.dataEnd);
  WriteStreamWord(s, uint16_t(index.entries.size()));
  const int nameBlock = index.newFormat ? NewNameBlock : OldNameBlock;
  for (const TEntry& e : index.entries) {
    WriteStreamLong(s, e.offset);
    WriteStreamLong(s, e.slotSize);
    WriteStringBlock(s, e.name, nameBlock, MaxItemName);
    WriteStringBlock(s, e.description, nameBlock, MaxItemDescription);
    WriteStreamWord(s, uint16_t(e.group));
  }
  const int symbolBlock = index.newFormat ? NewSymbolNameSize : OldSymbolNameSize;
  for (const TEntry& e : index.entries)
    WriteStringBlock(s, e.symbolName, symbolBlock, MaxSymbolName);
  WriteStreamWord(s, 0);
  // The data area starts at a fixed place; a header that reached it would overwrite items.
  if (s.Size() > index.DataStart())
    throw ELibraryDamaged("The library's index does not fit in front of its items.");
  return std::move(s.Bytes());
}

// Reads and checks the header and index of a file; the result is what the file says.
struct TFileHeader
{
  std::string signature, title, author, description;
  uint16_t reserved = 0;
  int16_t category = 0;
  bool shown = true;
  TIndex index;
};

// `file` holds the file's first bytes (at least its header and index when it is sound) and
// `fileSize` its whole length.
TFileHeader ParseHeader(const std::vector<uint8_t>& file, int64_t fileSize)
{
  if (fileSize < SignatureBlock || file.size() < size_t(SignatureBlock)) throw ENotALibrary();
  TMemoryStream s(file);
  TFileHeader h;
  h.signature = ReadStringBlock(s, SignatureBlock, 255);
  if (h.signature != LibrarySignature) throw ENotALibrary();
  try {
    const uint16_t code = ReadStreamWord(s);
    const uint16_t second = ReadStreamWord(s);
    if (second != LibrarySecondCode ||
        (code != LibraryFormatFirst && code != LibraryFormatSecond && code != LibraryFormatNew))
      throw ENotALibrary();
    h.index.formatCode = code;
    h.index.newFormat = code == LibraryFormatNew;
    h.reserved = ReadStreamWord(s);
    h.title = ReadStringBlock(s, TextBlock, MaxLibraryTitle);
    h.author = ReadStringBlock(s, TextBlock, MaxLibraryAuthor);
    h.description = ReadStringBlock(s, TextBlock, MaxLibraryDescription);
    h.category = int16_t(ReadStreamWord(s));
    h.shown = ReadStreamByte(s) != 0;
    h.index.dataEnd = ReadStreamLong(s);
    const int count = ReadStreamWord(s);
    if (count > 100)
      throw ELibraryDamaged("Its index claims " + std::to_string(count) +
                            " items; a library holds at most 100.");
    if (IndexEnd(h.index.newFormat, code, count) >
        std::min<int64_t>(fileSize, int64_t(file.size())))
      throw ELibraryDamaged("The file ends inside its index.");
    const int nameBlock = h.index.newFormat ? NewNameBlock : OldNameBlock;
    h.index.entries.resize(size_t(count));
    for (TEntry& e : h.index.entries) {
      e.offset = ReadStreamLong(s);
      e.slotSize = ReadStreamLong(s);
      e.name = ReadStringBlock(s, nameBlock, MaxItemName);
      e.description = ReadStringBlock(s, nameBlock, MaxItemDescription);
      e.group = int16_t(ReadStreamWord(s));
    }
    if (code != LibraryFormatFirst) {
      const int symbolBlock = h.index.newFormat ? NewSymbolNameSize : OldSymbolNameSize;
      for (TEntry& e : h.index.entries)
        e.symbolName = ReadStringBlock(s, symbolBlock, MaxSymbolName);
    }
  } catch (const EStreamReadError&) {
    throw ELibraryDamaged("The file ends inside its header.");
  }
  // The slots must follow each other from the data start, each beginning inside the file, and
  // the data end must close the last one. Each slot but the last ends where the next begins, so
  // inside the file; the file may end inside the last one only where an append leaves it,
  // behind its record, and a larger claim would make the next change write a file that large.
  int64_t next = h.index.DataStart();
  for (size_t i = 0; i < h.index.entries.size(); ++i) {
    const TEntry& e = h.index.entries[i];
    const std::string which = "Item " + std::to_string(i + 1);
    if (e.offset != next)
      throw ELibraryDamaged(which + " does not start where the one before ends.");
    if (e.slotSize <= 0) throw ELibraryDamaged(which + " has no room in the file.");
    if (int64_t(e.offset) >= fileSize)
      throw ELibraryDamaged(which + " lies beyond the end of the file.");
    const int64_t inFile = fileSize - e.offset;
    if (i + 1 == h.index.entries.size() && inFile < e.slotSize &&
        e.slotSize > LibraryAppendedSlotSize(int32_t(inFile)))
      throw ELibraryDamaged(which + " claims more room than the file holds.");
    next = int64_t(e.offset) + e.slotSize;
  }
  if (next != h.index.dataEnd)
    throw ELibraryDamaged("The end of its items is not where its header says.");
  return h;
}

// The file's bytes, checked against the library as it was read: an edit plans from the library.
std::vector<uint8_t> ReadCheckedFile(const TAfxLibrary& library)
{
  std::vector<uint8_t> file = ReadFileBytes(library.FilePath);
  const TFileHeader h = ParseHeader(file, int64_t(file.size()));
  const TIndex mine = IndexOf(library);
  bool same = h.index.newFormat == mine.newFormat && h.index.dataEnd == mine.dataEnd &&
              h.index.entries.size() == mine.entries.size();
  for (size_t i = 0; same && i < mine.entries.size(); ++i)
    same = h.index.entries[i].offset == mine.entries[i].offset &&
           h.index.entries[i].slotSize == mine.entries[i].slotSize;
  if (!same) throw ELibraryDamaged("The library file was changed since it was read.");
  return file;
}

// Moves the slots from entry `first` on by delta bytes (the region between them and the data
// end moves as one, which is what moving them one by one in the safe order gives).
void MoveSlots(std::vector<uint8_t>& file, TIndex& index, size_t first, int32_t delta)
{
  if (first >= index.entries.size() || delta == 0) return;
  const int64_t from = index.entries[first].offset;
  const int64_t length = int64_t(index.dataEnd) - from;
  const int64_t needed = std::max<int64_t>(from, from + delta) + length;
  if (int64_t(file.size()) < needed) file.resize(size_t(needed), 0);
  std::memmove(file.data() + from + delta, file.data() + from, size_t(length));
  for (size_t i = first; i < index.entries.size(); ++i)
    index.entries[i].offset += delta;
}

void PutBytes(std::vector<uint8_t>& file, int64_t at, const std::vector<uint8_t>& bytes)
{
  if (int64_t(file.size()) < at + int64_t(bytes.size())) file.resize(size_t(at) + bytes.size(), 0);
  std::copy(bytes.begin(), bytes.end(), file.begin() + at);
}

void SetLength(std::vector<uint8_t>& file, int64_t length)
{
  file.resize(size_t(length), 0);
}

// Writes header and index in front of the items and replaces the file with the result.
void CommitFile(const TAfxLibrary& library, std::vector<uint8_t> file, const TIndex& index)
{
  const std::vector<uint8_t> header = EncodeHeader(library, index);
  PutBytes(file, 0, header);
  TSafeFileStream out(library.FilePath, false);
  out.Bytes() = std::move(file);
  out.Commit();
}

// Takes the planned index into the library (the file already holds it).
void AdoptIndex(TAfxLibrary& library, const TIndex& index)
{
  library.NewFormat = index.newFormat;
  library.FormatCode = index.newFormat ? LibraryFormatNew : LibraryFormatSecond;
  library.SecondCode = LibrarySecondCode;
  library.DataEnd = index.dataEnd;
  Q_ASSERT(library.Items.size() == index.entries.size());
  for (size_t i = 0; i < index.entries.size(); ++i) {
    TAfxLibraryItem& item = *library.Items[i];
    const TEntry& e = index.entries[i];
    item.Offset = e.offset;
    item.SlotSize = e.slotSize;
    item.SymbolName = e.symbolName;
  }
}

std::unique_ptr<TAfxLibraryItem> MakeItem(TAfxLibrary& library, const TEntry& e)
{
  auto item = std::make_unique<TAfxLibraryItem>();
  item->Library = &library;
  item->Offset = e.offset;
  item->SlotSize = e.slotSize;
  item->Name = e.name;
  item->Description = e.description;
  item->Group = e.group;
  item->SymbolName = e.symbolName;
  return item;
}

// The replacement steps on the planned file: the slot is resized to fit, the later slots move.
void ReplaceInPlan(std::vector<uint8_t>& file, TIndex& index, size_t k,
                   const std::vector<uint8_t>& record, const std::string& symbolName)
{
  TEntry& e = index.entries[k];
  const int32_t newSize = LibrarySlotSize(int32_t(record.size()));
  const int32_t delta = newSize - e.slotSize;
  MoveSlots(file, index, k + 1, delta);
  PutBytes(file, index.entries[k].offset, record);
  index.entries[k].slotSize = newSize;
  index.entries[k].symbolName = symbolName.substr(0, MaxSymbolName);
  index.dataEnd += delta;
  if (delta != 0) SetLength(file, index.dataEnd);
}

void CheckRecord(const std::vector<uint8_t>& record)
{
  // A slot's size is a long; a record this big cannot be a component.
  if (record.size() > size_t(0x10000000)) throw ETsxError("The library item is too large.");
}

} // namespace

int32_t LibrarySlotSize(int32_t n)
{
  return (n + 8 + 31) / 32 * 32;
}

int32_t LibraryAppendedSlotSize(int32_t n)
{
  // The append's slack is 7 bytes more than a replacement's (n + 15 rounded up to 32).
  return LibrarySlotSize(n + 7);
}

void ReadLibraryHeaderFrom(TAfxLibrary& library, const std::vector<uint8_t>& file)
{
  ReadLibraryHeaderFrom(library, file, int64_t(file.size()));
}

void ReadLibraryHeaderFrom(TAfxLibrary& library, const std::vector<uint8_t>& head, int64_t fileSize)
{
  const TFileHeader h = ParseHeader(head, fileSize);
  library.Signature = h.signature;
  library.FormatCode = h.index.formatCode;
  library.SecondCode = LibrarySecondCode;
  library.NewFormat = h.index.newFormat;
  library.Reserved = h.reserved;
  library.Title = h.title;
  library.Author = h.author;
  library.Description = h.description;
  library.Category = h.category;
  library.Shown = library.ShownEdited = library.ShownBefore = h.shown;
  library.DataEnd = h.index.dataEnd;
  library.Items.clear();
  for (const TEntry& e : h.index.entries)
    library.Items.push_back(MakeItem(library, e));
}

void ReadLibraryHeader(TAfxLibrary& library)
{
  ReadLibraryHeaderFrom(library, ReadFileBytes(library.FilePath));
}

std::vector<uint8_t> EncodeLibraryHeader(const TAfxLibrary& library)
{
  return EncodeHeader(library, IndexOf(library));
}

void WriteLibraryHeader(TAfxLibrary& library, bool create)
{
  const TIndex index = IndexOf(library);
  std::vector<uint8_t> file = create ? std::vector<uint8_t>() : ReadCheckedFile(library);
  CommitFile(library, std::move(file), index);
  library.FormatCode = library.NewFormat ? LibraryFormatNew : LibraryFormatSecond;
}

TAfxLibraryItem& AppendLibraryRecord(TAfxLibrary& library, const std::vector<uint8_t>& record,
                                     const std::string& symbolName)
{
  CheckRecord(record);
  std::vector<uint8_t> file = ReadCheckedFile(library);
  TIndex index = IndexOf(library);
  TEntry e;
  e.offset = index.dataEnd;
  e.slotSize = LibraryAppendedSlotSize(int32_t(record.size()));
  e.name = UntitledItem;
  e.symbolName = symbolName.substr(0, MaxSymbolName);
  // The file ends where the record ends; it is not extended to the slot's end.
  PutBytes(file, e.offset, record);
  index.dataEnd = e.offset + e.slotSize;
  index.entries.push_back(e);
  CommitFile(library, std::move(file), index);
  library.Items.push_back(MakeItem(library, e));
  AdoptIndex(library, index);
  return *library.Items.back();
}

void ReplaceLibraryRecord(TAfxLibrary& library, TAfxLibraryItem& item,
                          const std::vector<uint8_t>& record, const std::string& symbolName)
{
  CheckRecord(record);
  const int k = library.IndexOf(&item);
  Q_ASSERT(k >= 0); // callers pass an item of this library
  std::vector<uint8_t> file = ReadCheckedFile(library);
  TIndex index = IndexOf(library);
  ReplaceInPlan(file, index, size_t(k), record, symbolName);
  CommitFile(library, std::move(file), index);
  AdoptIndex(library, index);
}

TAfxLibraryItem& InsertLibraryRecord(TAfxLibrary& library, int before,
                                     const std::vector<uint8_t>& record,
                                     const std::string& symbolName)
{
  CheckRecord(record);
  Q_ASSERT(before >= 0 && size_t(before) <= library.Items.size());
  std::vector<uint8_t> file = ReadCheckedFile(library);
  TIndex index = IndexOf(library);
  const size_t k = size_t(before);
  TEntry e;
  e.offset = k < index.entries.size() ? index.entries[k].offset : index.dataEnd;
  e.slotSize = InsertedSlotSize;
  e.name = UntitledItem;
  MoveSlots(file, index, k, InsertedSlotSize);
  index.dataEnd += InsertedSlotSize;
  index.entries.insert(index.entries.begin() + std::ptrdiff_t(k), e);
  SetLength(file, index.dataEnd);
  ReplaceInPlan(file, index, k, record, symbolName);
  // The 256-byte slot may have kept its size; the file still ends at the data end.
  SetLength(file, index.dataEnd);
  CommitFile(library, std::move(file), index);
  library.Items.insert(library.Items.begin() + std::ptrdiff_t(k),
                       MakeItem(library, index.entries[k]));
  AdoptIndex(library, index);
  return *library.Items[k];
}

std::unique_ptr<TAfxLibraryItem> DeleteLibraryRecord(TAfxLibrary& library, int k)
{
  Q_ASSERT(k >= 0 && size_t(k) < library.Items.size());
  std::vector<uint8_t> file = ReadCheckedFile(library);
  TIndex index = IndexOf(library);
  const size_t i = size_t(k);
  const int32_t size = index.entries[i].slotSize;
  if (i + 1 == index.entries.size()) {
    index.dataEnd = index.entries[i].offset;
  } else {
    MoveSlots(file, index, i + 1, -size);
    index.dataEnd -= size;
  }
  index.entries.erase(index.entries.begin() + std::ptrdiff_t(i));
  SetLength(file, index.dataEnd);
  CommitFile(library, std::move(file), index);
  std::unique_ptr<TAfxLibraryItem> removed = std::move(library.Items[i]);
  library.Items.erase(library.Items.begin() + std::ptrdiff_t(i));
  AdoptIndex(library, index);
  return removed;
}

void ConvertLibraryFile(TAfxLibrary& library)
{
  if (library.NewFormat) return;
  std::vector<uint8_t> file = ReadCheckedFile(library);
  TIndex index = IndexOf(library);
  MoveSlots(file, index, 0, -OldToNewDataShift);
  index.dataEnd -= OldToNewDataShift;
  index.newFormat = true;
  index.formatCode = LibraryFormatNew;
  SetLength(file, index.dataEnd);
  CommitFile(library, std::move(file), index);
  AdoptIndex(library, index);
}

std::vector<uint8_t> ReadLibraryRecord(const TAfxLibraryItem& item)
{
  Q_ASSERT(item.Library);
  const std::vector<uint8_t> file = ReadCheckedFile(*item.Library);
  const int64_t from = item.Offset;
  const int64_t to = std::min<int64_t>(int64_t(file.size()), from + item.SlotSize);
  return std::vector<uint8_t>(file.begin() + from, file.begin() + to);
}

} // namespace tsx
