#pragma once
// Circuits made by the circuit writer and read back through the program's archive reader, with
// the program's own kinds wherever it has them and, for the classic component kinds it has not,
// stand-ins that read the records their tables give.
#include "import/archive/croc_clip_archive.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/archive/croc_clip_frame_records.h"
#include "import/archive/croc_clip_load_table.h"
#include "import/kinds/croc_clip_component_obj.h"
#include "import/kinds/croc_clip_data_kinds.h"
#include "import/kinds/croc_clip_electro_mechanical_kinds.h"
#include "import/kinds/croc_clip_further_components.h"
#include "platform/byte_stream.h"
#include "support/croc_clip/circuit_writer.h"

#include <map>
#include <memory>
#include <string>

namespace tsx {

// A classic component: its nested object where its kind has one, then the header, then the
// words its kind keeps after it.
class TStandInPartObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TStandInPartObj";
  TCrocClipBaseObj* Nested = nullptr; // a link into the load table
  void ReadFromArchive(TCrocClipArchive& ar) override
  {
    const std::string name = CrocClipClassName(KindId);
    const bool valued =
        name == "CResistor" || name == "CCapacitor" || name == "CECapacitorD" || name == "CBattery";
    const bool transistor = name == "CNPN";
    if (valued || name == "CSPST" || (transistor && ar.VersionAtLeast(ArchiveV4)))
      Nested = ar.ReadArchiveObject(0);
    if (valued) SetValueText(ValueTextOf(Nested));
    ReadComponentHeader(ar);
    if (name == "CCapacitor" || name == "CECapacitorD") SkipWords(ar, 4);
    if (transistor && !ar.VersionAtLeast(ArchiveV4)) SkipWordsFrom(ar, ArchiveV3, 4);
  }
};

class TStandInKind : public TCrocClipClassOf<TStandInPartObj>
{
public:
  explicit TStandInKind(int terminals) : terminals_(terminals) {}
  int TerminalCount() const override { return terminals_; }

private:
  int terminals_;
};

// The program's kinds where it has them, the stand-ins for the classic ones the writer names.
inline const TCrocClipClass* FindWrittenCircuitClass(int id)
{
  if (const TCrocClipClass* c = FramingCrocClipClass(id)) return c;
  if (const TCrocClipClass* c = DataCrocClipClass(id)) return c;
  if (const TCrocClipClass* c = ElectroMechanicalCrocClipClass(id)) return c;
  if (const TCrocClipClass* c = FurtherComponentCrocClipClass(id)) return c;
  static const auto standIns = [] {
    std::map<int, std::unique_ptr<TStandInKind>> m;
    for (const auto& [name, terminals] : std::map<std::string, int>{{"CResistor", 2},
                                                                    {"CCapacitor", 2},
                                                                    {"CECapacitorD", 2},
                                                                    {"CDiodeD", 2},
                                                                    {"CLED", 2},
                                                                    {"CBattery", 2},
                                                                    {"CSPST", 2},
                                                                    {"CNPN", 3},
                                                                    {"CAND", 3},
                                                                    {"C555", 8},
                                                                    {"CBulb", 2},
                                                                    {"CEarth", 1}})
      m[FindCrocClipClassId(name)] = std::make_unique<TStandInKind>(terminals);
    return m;
  }();
  const auto found = standIns.find(id);
  return found == standIns.end() ? nullptr : found->second.get();
}

// Bytes read as the import reads them; the stream is left where the read stopped.
struct TWrittenRead
{
  TMemoryStream stream;
  TCrocClipLoadTable table;
  TArchiveReadResult result;

  explicit TWrittenRead(const std::vector<uint8_t>& bytes) : stream(bytes)
  {
    result = ReadCrocClipArchive(stream, table, FindWrittenCircuitClass);
  }
  TArchiveFailureKind Kind() const { return result.Failure.ArchiveFailureKind; }
  template <class T> T* At(int index) const { return dynamic_cast<T*>(table.Get(index)); }
};

} // namespace tsx
