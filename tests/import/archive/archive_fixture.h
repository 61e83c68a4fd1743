#pragma once
// Hand-made circuit archives: the byte builder for tags, class records, back references and
// records, and a few small kinds that stand in for the program's part kinds.
#include "import/archive/croc_clip_archive.h"
#include "import/archive/croc_clip_base_obj.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/archive/croc_clip_frame_records.h"
#include "import/archive/croc_clip_load_table.h"
#include "platform/byte_stream.h"
#include "support/croc_clip/archive_bytes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tsx {

// Stand-ins for the part kinds, under names of the class table.
// "CValue": a word and a counted string.
class TTestValueObj : public TCrocClipBaseObj
{
public:
  std::string Text;
  void ReadFromArchive(TCrocClipArchive& ar) override
  {
    ReadWord(ar);
    Text = ReadString(ar);
  }
};
// "CTerminal": its two end points.
class TTestTerminalObj : public TCrocClipBaseObj
{
public:
  void ReadFromArchive(TCrocClipArchive& ar) override { ReadBounds(ar); }
};
// "CText": no record at all, so an object costs only its tag.
class TTestEmptyObj : public TCrocClipBaseObj
{
};
// "CMassComp" and "CExplode": kinds the import refuses as soon as they are read.
class TTestRefusedObj : public TCrocClipBaseObj
{
public:
  void ReadFromArchive(TCrocClipArchive& ar) override
  {
    TCrocClipArchive::Fail(KindId == FindCrocClipClassId("CExplode")
                               ? TArchiveFailureKind::DestroyedComponent
                               : TArchiveFailureKind::ElectroMechanical);
  }
};

inline const TCrocClipClass* FindTestClass(int id)
{
  static const TCrocClipClassOf<TTestValueObj> value;
  static const TCrocClipClassOf<TTestTerminalObj> terminal;
  static const TCrocClipClassOf<TTestEmptyObj> empty;
  static const TCrocClipClassOf<TTestRefusedObj> refused;
  if (const TCrocClipClass* frame = FramingCrocClipClass(id)) return frame;
  const std::string name = CrocClipClassName(id);
  if (name == "CValue") return &value;
  if (name == "CTerminal") return &terminal;
  if (name == "CText") return &empty;
  if (name == "CMassComp" || name == "CExplode") return &refused;
  return nullptr;
}

// Reads bytes as the import does; the stream is left where the read stopped.
struct TArchiveRead
{
  TMemoryStream stream;
  TCrocClipLoadTable table;
  TArchiveReadResult result;

  explicit TArchiveRead(const std::vector<uint8_t>& bytes) : stream(bytes)
  {
    result = ReadCrocClipArchive(stream, table, FindTestClass);
  }
  TArchiveFailureKind Kind() const { return result.Failure.ArchiveFailureKind; }
  template <class T> T* At(int index) const { return dynamic_cast<T*>(table.Get(index)); }
};

// The length in bytes of a circuit's part-list trailer at version v: four words, one more word
// each from versions 3, 4 and 400, and eight bytes more from version 0x2000, all of them zero.
inline size_t PartTrailerBytes(uint16_t v)
{
  return 8 + (v >= 3 ? 2 : 0) + (v >= 4 ? 2 : 0) + (v >= 400 ? 2 : 0) + (v >= 0x2000 ? 8 : 0);
}

} // namespace tsx
