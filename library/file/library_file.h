#pragma once
// The bytes of a component library file: the header, the index and the symbol-name table in
// front, one document record per item in its slot behind them. Reading checks the index against
// the file; every change builds the new file in memory and replaces the old one only when it is
// complete, so an interrupted change never loses a library. The in-memory library changes only
// after the file did.
#include "library/manager/afx_library.h"
#include "platform/exceptions.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tsx {

constexpr int32_t LibraryHeaderSize = 1039;
constexpr int32_t NewIndexEntrySize = 76, OldIndexEntrySize = 172;
constexpr int32_t NewSymbolNameSize = 33, OldSymbolNameSize = 41;
constexpr int32_t LibraryTerminatorSize = 2;
// An old-format library's items move this far toward the start when it is converted.
constexpr int32_t OldToNewDataShift = OldLibraryDataStart - NewLibraryDataStart;
// The slot an insertion makes before its document is written into it.
constexpr int32_t InsertedSlotSize = 256;
// The size of a new, empty library file.
constexpr int32_t EmptyLibraryFileSize = LibraryHeaderSize + LibraryTerminatorSize;

// Not a library file at all (signature or codes).
class ENotALibrary : public ETsxError
{
public:
  ENotALibrary() : ETsxError("This is not a library file.") {}
};
// A library file whose index does not fit the file; the message says what is wrong.
class ELibraryDamaged : public ETsxError
{
public:
  explicit ELibraryDamaged(const std::string& why) : ETsxError(why) {}
};

// n bytes rounded up with their 8 bytes of slack to a multiple of 32.
int32_t LibrarySlotSize(int32_t n);
// The slot an append gives a record of n bytes; the file then ends behind the record.
int32_t LibraryAppendedSlotSize(int32_t n);

// Reads header, index and symbol names from the library's FilePath into the library (its old
// items are replaced). Raises EFileOpenError when the file cannot be read, ENotALibrary or
// ELibraryDamaged; the library is unchanged then.
void ReadLibraryHeader(TAfxLibrary& library);
// The same from the bytes of a file.
void ReadLibraryHeaderFrom(TAfxLibrary& library, const std::vector<uint8_t>& file);
// The same from the file's first bytes (LibraryIndexReadSize of them are enough) and its length.
void ReadLibraryHeaderFrom(TAfxLibrary& library, const std::vector<uint8_t>& head,
                           int64_t fileSize);
// The most that header, index and symbol names can take: the old layout's data start.
constexpr int64_t LibraryIndexReadSize = OldLibraryDataStart;
// Header, index, symbol names and terminator as WriteLibraryHeader writes them (codes set from
// the generation; an 11927 library is written as 11928).
std::vector<uint8_t> EncodeLibraryHeader(const TAfxLibrary& library);
// Rewrites the header in front of the file's items (with create: a new file of just the header).
// Raises ETsxError with the reason when the file cannot be read or written, ELibraryDamaged when
// the file no longer matches the library; the file is then untouched.
void WriteLibraryHeader(TAfxLibrary& library, bool create);

// The edits of a library's items. Each checks the file against the library first, and raises
// like WriteLibraryHeader; on failure neither the file nor the library changed.
// Appends a record (an item's document as the document writer makes it) as the last item, named
// "(Untitled)"; answers the new item.
TAfxLibraryItem& AppendLibraryRecord(TAfxLibrary& library, const std::vector<uint8_t>& record,
                                     const std::string& symbolName);
// Replaces the item's record, moving the later items as its slot grows or shrinks.
void ReplaceLibraryRecord(TAfxLibrary& library, TAfxLibraryItem& item,
                          const std::vector<uint8_t>& record, const std::string& symbolName);
// Inserts the record before item `before` (an index; the item count appends).
TAfxLibraryItem& InsertLibraryRecord(TAfxLibrary& library, int before,
                                     const std::vector<uint8_t>& record,
                                     const std::string& symbolName);
// Removes item `index`'s slot and entry; answers the entry taken out of the library.
std::unique_ptr<TAfxLibraryItem> DeleteLibraryRecord(TAfxLibrary& library, int index);
// Moves an old-format library's items to the new data start and writes the new layout.
void ConvertLibraryFile(TAfxLibrary& library);

// The bytes of the item's record as stored in its slot (the rest of the slot may be stale).
// Raises like ReadLibraryHeader.
std::vector<uint8_t> ReadLibraryRecord(const TAfxLibraryItem& item);

} // namespace tsx
