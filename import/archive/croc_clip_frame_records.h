#pragma once
// The three records that frame a circuit archive: the circuit, the record that carries the
// archive version, and the part lists that hold the circuit's objects.
#include "import/archive/croc_clip_base_obj.h"

#include <vector>

namespace tsx {

class TCrocClipCircuitObj : public TCrocClipBaseObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipCircuitObj";
  static constexpr uint16_t CircuitSchema = 2; // the only circuit class schema the reader takes
  void ReadFromArchive(TCrocClipArchive& ar) override { ReadCircuitRecord(ar); }
  void ReadCircuitRecord(TCrocClipArchive& ar);

  // The circuit's sections, links into the load table (nil when the file has none).
  TCrocClipBaseObj* SerializeHack = nullptr;
  TCrocClipBaseObj* Others = nullptr;
  TCrocClipBaseObj* Components = nullptr;
  TCrocClipBaseObj* Wires = nullptr;
  TCrocClipBaseObj* Probes = nullptr;
};

class TCrocClipSerializeHackObj : public TCrocClipBaseObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipSerializeHackObj";
  void ReadFromArchive(TCrocClipArchive& ar) override { ReadSerializeHackRecord(ar); }
  void ReadSerializeHackRecord(TCrocClipArchive& ar);
};

class TCrocClipPartObj : public TCrocClipBaseObj
{
public:
  static constexpr const char* KindClassName = "TCrocClipPartObj";
  void ReadFromArchive(TCrocClipArchive& ar) override { ReadPartList(ar); }
  void ReadPartList(TCrocClipArchive& ar);

  std::vector<TCrocClipBaseObj*> Parts; // links into the load table, in file order
};

// The class of a framing record's id; nil for every other id.
const TCrocClipClass* FramingCrocClipClass(int id);

} // namespace tsx
