#pragma once
// Reads a circuit archive (object tags, new-class records, back references to classes and objects
// met earlier) into a load table. Every read is bounded by the stream: a count, length or index is
// checked before it is used, so a damaged file fails as Malformed and never reads past its end.
#include "import/archive/archive_failure.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tsx {

class TCrocClipBaseObj;
class TCrocClipClass;
class TCrocClipLoadTable;
class TStream;

// The class that makes the objects of a class id; nil when the program has none for it.
using TCrocClipClassLookup = std::function<const TCrocClipClass*(int id)>;

// The archive version thresholds the records test against.
constexpr uint16_t ArchiveV3 = 3;
constexpr uint16_t ArchiveV4 = 4;
constexpr uint16_t ArchiveV400 = 400;
constexpr uint16_t ArchiveV401 = 401;
constexpr uint16_t ArchiveV2000 = 0x2000;
constexpr uint16_t ArchiveV2082 = 0x2082;
constexpr uint16_t ArchiveV20B0 = 0x20B0;
// What a circuit record starts at, and what a read starts from.
constexpr uint16_t ArchiveV2 = 2;

// Objects nest (a part list holds parts, a part its terminals) a few levels deep; a file that
// nests deeper than this is damaged, and is refused before the reader's own stack runs out.
constexpr int MaxArchiveNesting = 256;

// Object tags.
constexpr uint16_t ArchiveNilTag = 0x0000;
constexpr uint16_t ArchiveNewClassTag = 0xFFFF;
constexpr uint16_t ArchiveClassTag = 0x8000;     // + the class entry's index
constexpr uint16_t ArchiveMaxObjectTag = 0x7FFE; // 0x7FFF would mark a 32-bit index: refused

class TCrocClipArchive
{
public:
  // The table is filled as objects are read; it is not cleared here.
  TCrocClipArchive(TStream& stream, TCrocClipLoadTable& table, TCrocClipClassLookup findClass);

  // One object reference: nil, an object or class entry met earlier, or a new object (after its
  // class record when the tag says one follows). expectedKind documents the caller's intent and
  // is not checked. Raises EArchiveFailure.
  TCrocClipBaseObj* ReadArchiveObject(int expectedKind);
  // A new-class record: schema (kept as CurrentSchema), name length, name. Answers the class id.
  int ReadArchiveClass();

  uint16_t ArchiveVersion = ArchiveV2;
  uint16_t CurrentSchema = 0;
  bool VersionAtLeast(uint16_t threshold) const { return ArchiveVersion >= threshold; }
  bool VersionIn400s() const
  {
    return ArchiveVersion == ArchiveV400 || ArchiveVersion == ArchiveV401;
  }

  TCrocClipLoadTable& LoadTable() const { return table_; }

  // The bounded transfers under the primitives: count bytes, or Malformed with nothing moved.
  void ReadRaw(void* buffer, int64_t count);
  void Skip(int64_t count);
  // count characters; the first `keep` of them are answered, the rest passed over.
  std::string ReadChars(int64_t count, size_t keep);
  int64_t Remaining() const;

  [[noreturn]] static void Fail(TArchiveFailureKind kind, std::string unknownClassName = {});

private:
  void CheckAvailable(int64_t count) const;
  const TCrocClipClass& ClassOf(int id) const;

  TStream& stream_;
  TCrocClipLoadTable& table_;
  TCrocClipClassLookup findClass_;
  int depth_ = 0;
};

struct TArchiveReadResult
{
  TArchiveFailure Failure;          // kind None when the read succeeded
  TCrocClipBaseObj* Root = nullptr; // the object read; nil for a nil tag or a failed read
  uint16_t ArchiveVersion = ArchiveV2;
};

// A whole read as the import runs it: clears the table (index 0 nil), reads one object from the
// stream's position and answers the failure record. Never raises for anything in the file; what
// was read before a failure stays in the table until it is cleared.
TArchiveReadResult ReadCrocClipArchive(TStream& stream, TCrocClipLoadTable& table,
                                       const TCrocClipClassLookup& findClass);

} // namespace tsx
