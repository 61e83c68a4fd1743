#include "import/archive/croc_clip_frame_records.h"
#include "import/archive/croc_clip_archive.h"
#include "import/archive/croc_clip_class_names.h"

#include <array>
#include <string>

namespace tsx {

namespace {
constexpr int MaxCircuitSections = 8;
constexpr int16_t CircuitHeaderBytes = 32;  // after the first object, in sectioned circuits
constexpr int16_t SectionedSkipBytes = 8;   // values of sectioned circuits the import leaves
constexpr int ReservedHackWords = 5;        // each must be zero
constexpr uint16_t HackShiftedLow = 0x1000; // version words 0x1000..0x1FFF stand for 0x2000..
constexpr uint16_t HackShiftedHigh = 0x1FFF;
constexpr uint16_t SectionedHigh = 0x2FFF; // the last sectioned version the reader knows
} // namespace

void TCrocClipCircuitObj::ReadCircuitRecord(TCrocClipArchive& ar)
{
  if (Schema != CircuitSchema) TCrocClipArchive::Fail(TArchiveFailureKind::LaterVersion);
  ar.ArchiveVersion = ArchiveV2;
  TCrocClipBaseObj* first = ar.ReadArchiveObject(CrocClipSerializeHackId);
  const bool hasHack = first && !first->IsClassEntry && first->KindId == CrocClipSerializeHackId;
  if (hasHack) SerializeHack = first;

  if (ar.VersionAtLeast(ArchiveV2000)) {
    SkipBytes(ar, CircuitHeaderBytes);
    // The list ends at a nil section, once all four known sections were met, or at the 8th.
    static const std::array<const char*, 4> names = {"OTHERS", "COMPONENTS", "WIRES", "PROBES"};
    std::array<TCrocClipBaseObj**, 4> fields = {&Others, &Components, &Wires, &Probes};
    std::array<bool, 4> seen = {};
    for (int n = 0; n < MaxCircuitSections; ++n) {
      const std::string name = ReadString(ar);
      TCrocClipBaseObj* section = ar.ReadArchiveObject(CrocClipPartId);
      if (!section) break;
      for (size_t k = 0; k < names.size(); ++k)
        if (name == names[k]) {
          *fields[k] = section;
          seen[k] = true;
        }
      if (seen[0] && seen[1] && seen[2] && seen[3]) break;
    }
    return;
  }
  Others = hasHack ? ar.ReadArchiveObject(CrocClipPartId) : first;
  Components = ar.ReadArchiveObject(CrocClipPartId);
  Wires = ar.ReadArchiveObject(CrocClipPartId);
}

void TCrocClipSerializeHackObj::ReadSerializeHackRecord(TCrocClipArchive& ar)
{
  ar.ArchiveVersion = ArchiveV3;
  for (int i = 0; i < ReservedHackWords; ++i)
    if (ReadWord(ar) != 0) TCrocClipArchive::Fail(TArchiveFailureKind::Malformed);
  uint16_t w = uint16_t(ReadWord(ar));
  if (w >= HackShiftedLow && w <= HackShiftedHigh) w = uint16_t(w + HackShiftedLow);
  if ((w >= ArchiveV2000 && w <= SectionedHigh) || w == ArchiveV400 || w == ArchiveV401 ||
      w == ArchiveV4)
    ar.ArchiveVersion = w;
  else if (w != ArchiveV3)
    TCrocClipArchive::Fail(TArchiveFailureKind::LaterVersion);
}

void TCrocClipPartObj::ReadPartList(TCrocClipArchive& ar)
{
  // Every reference takes at least two bytes of the file, so the list ends with the file.
  while (TCrocClipBaseObj* part = ar.ReadArchiveObject(0)) {
    Parts.push_back(part);
    if (ar.VersionAtLeast(ArchiveV2000)) SkipBytes(ar, SectionedSkipBytes);
  }
  SkipWords(ar, 4);
  if (ar.VersionAtLeast(ArchiveV3)) SkipWords(ar, 1);
  if (ar.VersionAtLeast(ArchiveV4)) SkipWords(ar, 1);
  if (ar.VersionAtLeast(ArchiveV400)) SkipWords(ar, 1);
  if (ar.VersionAtLeast(ArchiveV2000)) SkipBytes(ar, SectionedSkipBytes);
}

const TCrocClipClass* FramingCrocClipClass(int id)
{
  static const TCrocClipClassOf<TCrocClipCircuitObj> circuit;
  static const TCrocClipClassOf<TCrocClipPartObj> part;
  static const TCrocClipClassOf<TCrocClipSerializeHackObj> hack;
  switch (id) {
  case CrocClipCircuitId:
    return &circuit;
  case CrocClipPartId:
    return &part;
  case CrocClipSerializeHackId:
    return &hack;
  default:
    return nullptr;
  }
}

} // namespace tsx
