/*
 * Fills in what all components share: reading the record header, turning the stored rotation, and
 * answering pin, gate and priority questions from the alias record of the part's kind. Create sets
 * AliasSlot from that alias, and the lookups then go through ChosenSlot, while the gate calls hand
 * AliasSlot to the alias itself. Readers consume the archive strictly in record order, so each
 * skip counts towards where the next field begins.
 */
#include "import/kinds/croc_clip_component_obj.h"
#include "import/archive/croc_clip_archive.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/kinds/croc_clip_data_kinds.h"
#include "import/kinds/croc_clip_data_obj.h"
#include "import/kinds/croc_clip_mech_term_obj.h"

namespace tsx {

namespace {
int TerminalClassId()
{
  // The name is looked up on the first call and the id kept from then on.
  static const int id = FindCrocClipClassId("CTerminal");
  return id;
}
int MechTermClassId()
{
  static const int id = FindCrocClipClassId("CMechTerm");
  return id;
}
constexpr int HeaderOrientationWords = 4; // the first holds the quarter turns

// count references in record order; the first CrocClipTerminalLimit are kept, as T where they
// are one.
template <class T> void ReadLinks(TCrocClipArchive& ar, int count, int kind, std::vector<T*>& links)
{
  links.clear();
  for (int i = 0; i < count; ++i) {
    // Read even past the limit, because the next field starts after the last reference: of 40
    // references all 40 are consumed and 32 kept.
    TCrocClipBaseObj* object = ar.ReadArchiveObject(kind);
    // A failed cast stores null rather than dropping the entry, so index i still means terminal i.
    if (i < CrocClipTerminalLimit) links.push_back(dynamic_cast<T*>(object));
  }
}
} // namespace

void TCrocClipBaseComponentObj::Create()
{
  TCrocClipBaseObj::Create();
  IsComponent = 1;
  Terminals.clear();
  MechanicalTerminals.clear();
  GateNumber = 0;
  // A kind without an alias leaves ImportEnabled and AliasSlot as the base Create set them.
  if (const TImportComponentAliasData* alias = Alias()) {
    ImportEnabled = alias->Import ? 1 : 0;
    AliasSlot = uint16_t(alias->DefaultSlot);
  }
}

int TCrocClipBaseComponentObj::GetTerminalPin(int index) const
{
  return Class ? Class->PinOfTerminal(index) : index + 1;
}

int TCrocClipBaseComponentObj::GetTerminalPin2(int index) const
{
  return Class ? Class->PinOfTerminal2(index) : index + 1;
}

void TCrocClipBaseComponentObj::Reserved22()
{
  TCrocClipArchive::Fail(TArchiveFailureKind::Malformed);
}

const TImportAliasSlot* TCrocClipBaseComponentObj::ChosenSlot() const
{
  const TImportComponentAliasData* alias = Alias();
  if (!alias || AliasSlot >= AliasSlotLimit) return nullptr;
  return &alias->Slots[AliasSlot];
}

int TCrocClipBaseComponentObj::MapPinToPcb(int pin, int gate) const
{
  const TImportAliasSlot* slot = ChosenSlot();
  // Pins and gates are 1-based: pin 3 reads element 2 of its gate's map. The GateNumber 0 that
  // Create sets is no valid gate and gives 0.
  if (!slot || pin < 1 || pin > AliasPinLimit || gate < 1 || gate > AliasGateLimit) return 0;
  return slot->GateMap(gate)[size_t(pin - 1)];
}

bool TCrocClipBaseComponentObj::IsPriorityPin(int pin) const
{
  const TImportAliasSlot* slot = ChosenSlot();
  return slot && pin >= 1 && pin <= AliasPinLimit && slot->Priority[size_t(pin - 1)];
}

TAfxSymbolObj* TCrocClipBaseComponentObj::AllocateGate()
{
  TImportComponentAliasData* alias = Alias();
  // GateNumber keeps its old value when the kind has no alias.
  if (!alias) return nullptr;
  const TAliasGate gate = alias->NextGate(AliasSlot);
  GateNumber = uint16_t(gate.Gate);
  return gate.Symbol;
}

void TCrocClipBaseComponentObj::StoreSharedSymbol(TAfxSymbolObj* symbol)
{
  if (TImportComponentAliasData* alias = Alias()) alias->StoreGateSymbol(AliasSlot, symbol);
}

void TCrocClipBaseComponentObj::ReadTerminalLinks(TCrocClipArchive& ar)
{
  // An object without a class reads no references at all.
  ReadLinks(ar, Class ? Class->TerminalCount() : 0, TerminalClassId(), Terminals);
}

void TCrocClipBaseComponentObj::ReadMechanicalLinks(TCrocClipArchive& ar)
{
  ReadLinks(ar, Class ? Class->MechanicalTerminalCount() : 0, MechTermClassId(),
            MechanicalTerminals);
}

void TCrocClipBaseComponentObj::ReadComponentHeader(TCrocClipArchive& ar)
{
  ReadTerminalLinks(ar);
  ReadMechanicalLinks(ar); // none for a kind without mechanical terminals
  SkipWords(ar, 1);
  ReadBounds(ar);
  SkipWordsFrom(ar, ArchiveV3, 1);
  if (ar.VersionAtLeast(ArchiveV4)) {
    const int16_t turns = ReadWord(ar);
    // With the turns word, these three make up the four orientation words.
    SkipWords(ar, HeaderOrientationWords - 1);
    SkipWordsFrom(ar, ArchiveV2000, 4);
    SkipWords(ar, 2);
    // Only the low two bits count, so a stored 5 becomes 1. Older archives skip this block and
    // keep the rotation the object already had.
    SetRotation(uint8_t(turns & 3));
    FlipX = FlipY = 0;
    SkipWordsFrom(ar, ArchiveV400, 1);
  }
  SkipWords(ar, 4);
}

void TCrocClipBaseComponentObj::TurnOrientation(TCrocClipTurn turn)
{
  switch (turn) {
  case TCrocClipTurn::Clockwise:
    // SetRotation wraps the sum, so 3 + 1 gives 0.
    SetRotation(uint8_t(Rotation + 1));
    break;
  case TCrocClipTurn::Anticlockwise:
    // Adding three is one step back modulo four: 1 + 3 = 4 becomes 0, with no negative value on
    // the way.
    SetRotation(uint8_t(Rotation + 3));
    break;
  case TCrocClipTurn::EvenToOne:
    SetRotation(Rotation % 2 == 0 ? 1 : 2);
    break;
  }
  FlipX = FlipY = 0;
}

std::string TCrocClipBaseComponentObj::ValuedDisplayName(const TCrocClipBaseObj* value) const
{
  const std::string base = TCrocClipBaseObj::GetDisplayName();
  // Anything but a value record, nil included, shows no value.
  const std::string* text = ValueRecordText(value);
  return text ? *text + " " + base : base;
}

} // namespace tsx
