#include "import/archive/croc_clip_archive.h"
#include "import/archive/croc_clip_base_obj.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/archive/croc_clip_load_table.h"
#include "platform/byte_stream.h"

#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace tsx {

namespace {
constexpr size_t MaxClassNameKept = 255;

// Counts the nesting of object records for as long as one record is being read.
class TNestingGuard
{
public:
  explicit TNestingGuard(int& depth) : depth_(depth)
  {
    if (++depth_ > MaxArchiveNesting) {
      --depth_;
      TCrocClipArchive::Fail(TArchiveFailureKind::Malformed);
    }
  }
  ~TNestingGuard() { --depth_; }
  TNestingGuard(const TNestingGuard&) = delete;
  TNestingGuard& operator=(const TNestingGuard&) = delete;

private:
  int& depth_;
};
} // namespace

TCrocClipArchive::TCrocClipArchive(TStream& stream, TCrocClipLoadTable& table,
                                   TCrocClipClassLookup findClass)
    : stream_(stream), table_(table), findClass_(std::move(findClass))
{
}

void TCrocClipArchive::Fail(TArchiveFailureKind kind, std::string unknownClassName)
{
  throw EArchiveFailure(kind, std::move(unknownClassName));
}

int64_t TCrocClipArchive::Remaining() const
{
  return std::max<int64_t>(0, stream_.Remaining());
}

void TCrocClipArchive::CheckAvailable(int64_t count) const
{
  if (count < 0 || count > Remaining()) Fail(TArchiveFailureKind::Malformed);
}

void TCrocClipArchive::ReadRaw(void* buffer, int64_t count)
{
  CheckAvailable(count);
  if (stream_.Read(buffer, count) != count) Fail(TArchiveFailureKind::Malformed);
}

void TCrocClipArchive::Skip(int64_t count)
{
  // Never backwards: a negative count is damage, not a request to re-read.
  CheckAvailable(count);
  stream_.SetPosition(stream_.Position() + count);
}

std::string TCrocClipArchive::ReadChars(int64_t count, size_t keep)
{
  CheckAvailable(count);
  std::string text(size_t(std::min<int64_t>(count, int64_t(keep))), '\0');
  if (!text.empty()) ReadRaw(text.data(), int64_t(text.size()));
  Skip(count - int64_t(text.size()));
  return text;
}

const TCrocClipClass& TCrocClipArchive::ClassOf(int id) const
{
  const TCrocClipClass* c = findClass_ ? findClass_(id) : nullptr;
  // A name the table knows but no kind of the program reads cannot be imported either.
  if (!c) Fail(TArchiveFailureKind::UnknownClass, CrocClipClassName(id));
  return *c;
}

int TCrocClipArchive::ReadArchiveClass()
{
  CurrentSchema = uint16_t(TCrocClipBaseObj::ReadWord(*this));
  const int16_t length = TCrocClipBaseObj::ReadWord(*this);
  std::string name = length > 0 ? ReadChars(length, MaxClassNameKept) : std::string();
  // A longer name matches no table name; its first 255 characters are kept for the message.
  if (const size_t zero = name.find('\0'); zero != std::string::npos) name.resize(zero);
  const int id = FindCrocClipClassId(name);
  if (id == 0) Fail(TArchiveFailureKind::UnknownClass, std::move(name));
  return id;
}

TCrocClipBaseObj* TCrocClipArchive::ReadArchiveObject(int expectedKind)
{
  (void)expectedKind; // any object may stand at any reference
  const uint16_t tag = uint16_t(TCrocClipBaseObj::ReadWord(*this));
  const int index = tag & 0x7FFF;
  if (tag == ArchiveNilTag) return nullptr;
  if ((tag & ArchiveClassTag) == 0) {
    if (tag > ArchiveMaxObjectTag || index >= table_.Count()) Fail(TArchiveFailureKind::Malformed);
    return table_.Get(index); // a class entry is answered as it is; consumers skip those
  }

  TNestingGuard nesting(depth_);
  int id = 0;
  uint16_t schema = 0;
  if (tag == ArchiveNewClassTag) {
    id = ReadArchiveClass();
    std::unique_ptr<TCrocClipBaseObj> entry = ClassOf(id).CreateClassEntry();
    entry->KindId = uint16_t(id);
    entry->Schema = CurrentSchema;
    table_.Append(std::move(entry));
    schema = CurrentSchema;
  } else {
    if (index < 1 || index >= table_.Count()) Fail(TArchiveFailureKind::Malformed);
    // Normally a class entry; an object entry lends its own class and schema.
    const TCrocClipBaseObj* entry = table_.Get(index);
    Q_ASSERT(entry); // only index 0 is nil
    id = entry->KindId;
    schema = entry->Schema;
    CurrentSchema = schema;
  }

  std::unique_ptr<TCrocClipBaseObj> made = ClassOf(id).Create();
  made->KindId = uint16_t(id);
  made->Schema = schema;
  TCrocClipBaseObj* object = table_.Append(std::move(made));
  object->ReadFromArchive(*this);
  // A part's record follows the version record, so the version is settled by its end.
  object->ReadVersion = ArchiveVersion;
  return object;
}

TArchiveReadResult ReadCrocClipArchive(TStream& stream, TCrocClipLoadTable& table,
                                       const TCrocClipClassLookup& findClass)
{
  table.Clear();
  TCrocClipArchive ar(stream, table, findClass);
  TArchiveReadResult result;
  try {
    result.Root = ar.ReadArchiveObject(CrocClipCircuitId);
  } catch (const EArchiveFailure& e) {
    result.Failure = e.Failure;
  } catch (const std::exception& e) {
    // Anything else that stops a read is damage the user can do nothing about but to hear of.
    qWarning("Circuit archive read failed: %s", e.what());
    result.Failure.ArchiveFailureKind = TArchiveFailureKind::Malformed;
  }
  result.ArchiveVersion = ar.ArchiveVersion;
  return result;
}

} // namespace tsx
