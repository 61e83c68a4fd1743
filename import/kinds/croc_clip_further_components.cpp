/*
 * Reads the records of the later component kinds and supplies the class object for each of their
 * ids. A record usually starts with nested objects, such as a value, followed by the component
 * header and sometimes by words that are skipped; each reader must take these in exactly that
 * order. Some readers then adjust the orientation, which has to wait until the header is in. The
 * lookup builds its table once, pairing each part type with its terminal count and, where needed,
 * pin names, pin order and default orientation.
 */
#include "import/kinds/croc_clip_further_components.h"
#include "import/archive/croc_clip_archive.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/kinds/croc_clip_component_kind.h"
#include "import/kinds/croc_clip_data_kinds.h"

#include <map>
#include <memory>

namespace tsx {

namespace {
// Readers and table both find ids by class name, so the two cannot disagree about a kind's number.
int IdOf(const char* name)
{
  return FindCrocClipClassId(name);
}

// O(k)->value H: the value's text becomes the component's once the record is read.
void ReadValuedRecord(TCrocClipArchive& ar, TCrocClipBaseComponentObj& part, const char* valueKind)
{
  // The value object stands ahead of the header in the archive, so it is read first and held until
  // the header is done.
  const TCrocClipBaseObj* value = ar.ReadArchiveObject(IdOf(valueKind));
  part.ReadComponentHeader(ar);
  part.SetValueText(ValueTextOf(value));
}

// Compared for exact equality with the width and height of the bounds.
constexpr int FilamentWidth = 96, FilamentHeight = 106; // the one size drawn upright

// The rail link is no part of the layout and no one edits its alias: its built-in alias only
// switches the import on, so that the link's nets are joined.
class TRailThruKind : public TCrocClipComponentKind<TCrocClipRailThruObj>
{
public:
  using TCrocClipComponentKind::TCrocClipComponentKind;
  void BuildDefaultAlias(TImportComponentAliasData& alias) const override { alias.SetImport(true); }
};
} // namespace

void TCrocClip4511Obj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadComponentHeader(ar);
}

void TCrocClipCurrentObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadValuedRecord(ar, *this, "CValue");
}

void TCrocClipFilamentObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadValuedRecord(ar, *this, "CValue");
  // Needs the bounds from the record just read. Bounds from (10, 20) to (106, 126) measure 96 by
  // 106 and count as upright; 96 by 105 does not, since both sides must match.
  const bool upright =
      Bounds.right - Bounds.left == FilamentWidth && Bounds.bottom - Bounds.top == FilamentHeight;
  // Keeps the two drawings apart after the orientation has been changed below.
  SizeVariant = upright ? 1 : 0;
  if (upright) {
    // The upright drawing has a fixed orientation, so whatever the record held is overwritten,
    // flips included.
    SetRotation(0);
    FlipX = FlipY = 0;
  } else {
    // Other sizes keep their recorded orientation as the starting point and are turned from there.
    TurnOrientation(TCrocClipTurn::Clockwise);
  }
}

void TCrocClipFilamentHObj::ReadFromArchive(TCrocClipArchive& ar)
{
  // No size test and no turn here, unlike CFilament, although the two share an alias.
  ReadValuedRecord(ar, *this, "CValue");
}

void TCrocClipFloatSwitchObj::ReadFromArchive(TCrocClipArchive& ar)
{
  // The result is not used, but the object must still be read so that the header is taken from the
  // right place.
  ar.ReadArchiveObject(IdOf("CWaterLevel"));
  ReadComponentHeader(ar);
}

void TCrocClipIsolatorObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadComponentHeader(ar);
}

void TCrocClipLoudSpeakerObj::ReadFromArchive(TCrocClipArchive& ar)
{
  // The two layouts differ in the leading object, in the number of trailing words (10 against 4)
  // and in orientation: only the newer one is turned. The version must be tested first because it
  // decides which class to expect.
  if (ar.VersionAtLeast(ArchiveV4)) {
    ar.ReadArchiveObject(IdOf("CValue"));
    ReadComponentHeader(ar);
    SkipWords(ar, 10);
    TurnOrientation(TCrocClipTurn::Clockwise);
  } else {
    ar.ReadArchiveObject(IdOf("CTextCallsParent"));
    ReadComponentHeader(ar);
    SkipWords(ar, 4);
  }
}

void TCrocClipPhotoQObj::ReadFromArchive(TCrocClipArchive& ar)
{
  // Two nested objects come before the header, and neither is kept.
  ar.ReadArchiveObject(IdOf("CFixedValue"));
  ar.ReadArchiveObject(IdOf("CLamp"));
  ReadComponentHeader(ar);
  // Replaces the recorded orientation with the same one the kind's table row gives as its default,
  // {1, 0, 0}.
  SetRotation(1);
  FlipX = FlipY = 0;
}

void TCrocClipResistorsObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadValuedRecord(ar, *this, "CValue");
}

void TCrocClipSevenSegmentDisplayObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadComponentHeader(ar);
  SkipWords(ar, 8);
}

void TCrocClipVTriangleObj::ReadFromArchive(TCrocClipArchive& ar)
{
  // Expects a CSineValue where the other valued kinds here expect a CValue.
  ReadValuedRecord(ar, *this, "CSineValue");
}

void TCrocClipRailThruObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadComponentHeader(ar);
}

void TCrocClipSystem7SLEDObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadComponentHeader(ar);
  SkipWords(ar, 2);
}

void TCrocClipMOSFETnObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadComponentHeader(ar);
}

void TCrocClipMOSFETpObj::ReadFromArchive(TCrocClipArchive& ar)
{
  ReadComponentHeader(ar);
}

// Returns a pointer the table still owns; an id without an entry gives nullptr.
const TCrocClipClass* FurtherComponentCrocClipClass(int id)
{
  static const std::map<int, std::unique_ptr<TCrocClipClass>> classes = [] {
    std::map<int, std::unique_ptr<TCrocClipClass>> m;
    // Returns the stored class so that a later row can refer to it. If two names gave the same id,
    // the second class would be dropped and the first returned.
    const auto add = [&m](std::unique_ptr<TCrocClipClass> c, const char* name) {
      return m.emplace(IdOf(name), std::move(c)).first->second.get();
    };
    // Shared by both MOSFET rows, which keeps their pin names and order alike.
    const std::vector<std::string> drainGateSource = {"Drain", "Gate", "Source"};
    // The number list is a permutation of 1 to 14, one for each name, so names and numbers must be
    // changed together.
    add(std::make_unique<TCrocClipComponentKind<TCrocClip4511Obj>>(TCrocClipKindTable{
            IdOf("C4511"),
            14,
            {"A", "B", "C", "D", "~LT", "~BI", "~EL", "a", "b", "c", "d", "e", "f", "g"},
            {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 8, 9, 10}}),
        "C4511");
    add(std::make_unique<TCrocClipComponentKind<TCrocClipCurrentObj>>(
            TCrocClipKindTable{IdOf("CCurrent"), 2}),
        "CCurrent");
    // Must precede CFilamentH, which takes a reference to this class. The reference stays good as
    // the map grows, because the map's unique_ptr owns the object and never moves it.
    const TCrocClipClass* filament =
        add(std::make_unique<TCrocClipComponentKind<TCrocClipFilamentObj>>(
                TCrocClipKindTable{IdOf("CFilament"), 2, {}, {}, {1, 0, 0}}),
            "CFilament");
    add(std::make_unique<TCrocClipSharedAliasKind<TCrocClipFilamentHObj>>(
            TCrocClipKindTable{IdOf("CFilamentH"), 2}, *filament),
        "CFilamentH");
    add(std::make_unique<TCrocClipComponentKind<TCrocClipFloatSwitchObj>>(
            TCrocClipKindTable{IdOf("CFloatSwitch"), 2}),
        "CFloatSwitch");
    add(std::make_unique<TCrocClipComponentKind<TCrocClipIsolatorObj>>(
            TCrocClipKindTable{IdOf("CIsolator"), 4, {"Anode", "Cathode", "Emitter", "Collector"}}),
        "CIsolator");
    add(std::make_unique<TCrocClipComponentKind<TCrocClipLoudSpeakerObj>>(
            TCrocClipKindTable{IdOf("CLoudSpeaker"), 2, {}, {}, {1, 0, 0}}),
        "CLoudSpeaker");
    add(std::make_unique<TCrocClipComponentKind<TCrocClipPhotoQObj>>(
            TCrocClipKindTable{IdOf("CPhotoQ"), 2, {"Anode", "Cathode"}, {}, {1, 0, 0}}),
        "CPhotoQ");
    add(std::make_unique<TCrocClipComponentKind<TCrocClipResistorsObj>>(
            TCrocClipKindTable{IdOf("CResistors"), 16}),
        "CResistors");
    // Nine names and a permutation of 1 to 9: seven segments, the dot and the common pin.
    add(std::make_unique<TCrocClipComponentKind<TCrocClipSevenSegmentDisplayObj>>(
            TCrocClipKindTable{IdOf("CSevenSegmentDisplay"),
                               9,
                               {"a", "b", "c", "d", "e", "f", "g", "Dot", "v-"},
                               {7, 6, 5, 4, 9, 8, 3, 2, 1}}),
        "CSevenSegmentDisplay");
    add(std::make_unique<TCrocClipComponentKind<TCrocClipVTriangleObj>>(
            TCrocClipKindTable{IdOf("CVTriangle"), 2}),
        "CVTriangle");
    add(std::make_unique<TRailThruKind>(
            TCrocClipKindTable{IdOf("CRailThru"), 2, {}, {}, {}, true, false}),
        "CRailThru");
    add(std::make_unique<TCrocClipComponentKind<TCrocClipSystem7SLEDObj>>(
            TCrocClipKindTable{IdOf("CSystem7SLED"), 4}),
        "CSystem7SLED");
    add(std::make_unique<TCrocClipComponentKind<TCrocClipMOSFETnObj>>(
            TCrocClipKindTable{IdOf("CMOSFETn"), 3, drainGateSource}),
        "CMOSFETn");
    add(std::make_unique<TCrocClipComponentKind<TCrocClipMOSFETpObj>>(
            TCrocClipKindTable{IdOf("CMOSFETp"), 3, drainGateSource}),
        "CMOSFETp");
    return m;
  }();
  const auto found = classes.find(id);
  return found == classes.end() ? nullptr : found->second.get();
}

} // namespace tsx
