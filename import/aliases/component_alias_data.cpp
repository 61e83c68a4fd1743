/*
 * Fills and edits the alias record of a part kind and deals out package gates while a conversion
 * runs. The adders build on each other: gates on maps, maps on a plain slot, which takes the place
 * after the last, so the slot count decides where new data lands. Numbers from outside are brought
 * into a byte's range before they are stored. The gate counter and gate symbol are shared state of
 * NextGate and StoreGateSymbol, and copying from slot to slot leaves them where they are.
 */
#include "import/aliases/component_alias_data.h"

#include "import/aliases/alias_part_class.h"

#include <algorithm>

namespace tsx {

namespace {

// Copies what the settings keep of a slot; the run-time gate state stays.
void AssignSlot(TImportAliasSlot& to, const TImportAliasSlot& from)
{
  // The whole-record assignment below overwrites these two as well, so they are saved first and
  // put back after it.
  const uint8_t counter = to.GateCounter;
  TAfxSymbolObj* symbol = to.GateSymbol;
  to = from;
  to.GateCounter = counter;
  to.GateSymbol = symbol;
}

// A value past either end becomes 0, not the nearest limit: with max 7, 9 gives 0 and 7 stays 7.
uint8_t ByteOrNone(int value, int max)
{
  return value >= 0 && value <= max ? uint8_t(value) : 0;
}

// Entries past the end of the list keep what the map held. On a cleared slot {3, 300} gives 3,
// then 2 because 300 fits no byte, then 3, 4 and so on from the identity.
void FillMap(TAliasPinMap& map, const TAliasValues& pins)
{
  const size_t n = std::min(pins.size(), size_t(AliasPinLimit));
  for (size_t i = 0; i < n; ++i)
    map[i] = AliasPinValue(pins[i], int(i) + 1);
}

bool ValidSlot(int n)
{
  return n >= 0 && n < AliasSlotLimit;
}

} // namespace

void ClearAliasSlot(TImportAliasSlot& slot)
{
  slot = TImportAliasSlot{};
  for (int i = 0; i < AliasPinLimit; ++i) {
    slot.PinMap[size_t(i)] = uint8_t(i + 1);
    for (TAliasPinMap& gate : slot.GateMaps)
      gate[size_t(i)] = uint8_t(i + 1);
  }
}

uint8_t AliasPinValue(int value, int i)
{
  return value >= 0 && value <= 255 ? uint8_t(value) : uint8_t(i);
}

const TAliasPinMap& TImportAliasSlot::GateMap(int g) const
{
  // Gate 2 is at index 0 and gate 8 at index 6. A number past 8 gets the map of gate 8, so the
  // index stays inside the array.
  return g <= 1 ? PinMap : GateMaps[size_t(std::min(g, AliasGateLimit) - 2)];
}

TAliasPinMap& TImportAliasSlot::GateMap(int g)
{
  return g <= 1 ? PinMap : GateMaps[size_t(std::min(g, AliasGateLimit) - 2)];
}

// All 12 slots are reset, not just the counted ones, because AddSlot sets no maps and relies on
// finding the identity there.
void TImportComponentAliasData::ClearAlias()
{
  SlotCount = 0;
  Name.clear();
  DefaultSlot = 0;
  Import = true;
  for (TImportAliasSlot& slot : Slots)
    ClearAliasSlot(slot);
}

void TImportComponentAliasData::SetAliasName(const std::string& text)
{
  Name = text.substr(0, AliasNameLimit);
}

void TImportComponentAliasData::SetDefaultSlot(int n)
{
  DefaultSlot = int16_t(ValidSlot(n) ? n : 0);
}

void TImportComponentAliasData::SetImport(bool flag)
{
  Import = flag;
}

int TImportComponentAliasData::AddSlot(const std::string& description, const std::string& symbolID)
{
  // The count is checked before it is raised, so a full record stays at 12.
  if (SlotCount < 0 || SlotCount >= AliasSlotLimit) return -1;
  const int n = SlotCount++;
  SetSlot(n, description, symbolID);
  Slots[size_t(n)].GateCount = 1;
  return n;
}

int TImportComponentAliasData::AddSlotWithMaps(const std::string& description,
                                               const std::string& symbolID,
                                               const TAliasValues& pins,
                                               const TAliasValues& priorities, int positivePin,
                                               int zeroPin, int negativePin, int supplyType,
                                               int autoWire)
{
  const int n = AddSlot(description, symbolID);
  // The -1 of a full record is handed on before any slot is indexed.
  if (n < 0) return n;
  TImportAliasSlot& slot = Slots[size_t(n)];
  FillMap(slot.PinMap, pins);
  for (size_t i = 0; i < std::min(priorities.size(), size_t(AliasPinLimit)); ++i)
    slot.Priority[i] = priorities[i] != 0;
  slot.PositivePin = ByteOrNone(positivePin, 255);
  slot.ZeroPin = ByteOrNone(zeroPin, 255);
  slot.NegativePin = ByteOrNone(negativePin, 255);
  slot.SupplyType = ByteOrNone(supplyType, AliasSupplyTypeMax);
  slot.AutoWire = ByteOrNone(autoWire, AliasAutoWireMax);
  return n;
}

int TImportComponentAliasData::AddSlotWithGates(
    const std::string& description, const std::string& symbolID, const TAliasValues& pins,
    const TAliasValues& priorities, int positivePin, int zeroPin, int negativePin, int supplyType,
    int autoWire, int gateCount, const std::vector<TAliasValues>& gateMaps)
{
  const int n = AddSlotWithMaps(description, symbolID, pins, priorities, positivePin, zeroPin,
                                negativePin, supplyType, autoWire);
  if (n < 0) return n;
  TImportAliasSlot& slot = Slots[size_t(n)];
  slot.GateCount = uint8_t(std::clamp(gateCount, 1, AliasGateLimit));
  // List entry 0 is the map of gate 2. At most 7 lists are taken, and maps past the gate count are
  // stored too, though NextGate does not reach those gates.
  for (size_t g = 0; g < std::min(gateMaps.size(), slot.GateMaps.size()); ++g)
    FillMap(slot.GateMaps[g], gateMaps[g]);
  return n;
}

void TImportComponentAliasData::RemoveSlot(int n)
{
  if (n < 0 || n >= std::min(int(SlotCount), AliasSlotLimit)) return;
  // With 4 slots and n = 1, slot 2 moves to 1 and slot 3 to 2; then slot 3 is cleared and the
  // count becomes 3.
  for (int j = n; j + 1 < SlotCount; ++j)
    AssignSlot(Slots[size_t(j)], Slots[size_t(j + 1)]);
  ClearAliasSlot(Slots[size_t(SlotCount - 1)]);
  --SlotCount;
}

// Clearing comes first because the class adds its slots after the last one. A null class leaves an
// empty alias.
void TImportComponentAliasData::BuildBuiltIn(const TImportAliasPartClass* partClass)
{
  ClearAlias();
  PartClass = partClass;
  if (partClass) partClass->BuildDefaultAlias(*this);
}

void TImportComponentAliasData::SetSlot(int n, const std::string& description,
                                        const std::string& symbolID)
{
  if (!ValidSlot(n)) return;
  Slots[size_t(n)].Description = description.substr(0, AliasDescriptionLimit);
  SetSlotSymbolID(n, symbolID);
}

void TImportComponentAliasData::SetSlotSymbolID(int n, const std::string& symbolID)
{
  if (ValidSlot(n)) Slots[size_t(n)].SymbolID = symbolID.substr(0, AliasSymbolIdLimit);
}

void TImportComponentAliasData::AssignAlias(const TImportComponentAliasData& source)
{
  if (&source == this) return;
  PartClass = source.PartClass;
  SlotCount = source.SlotCount;
  Name = source.Name;
  KindName = source.KindName;
  DefaultSlot = source.DefaultSlot;
  Import = source.Import;
  // Slots past the count are copied as well, so the target keeps no old maps there.
  for (size_t j = 0; j < Slots.size(); ++j)
    AssignSlot(Slots[j], source.Slots[j]);
}

void TImportComponentAliasData::ClearRuntime()
{
  for (TImportAliasSlot& slot : Slots) {
    slot.GateCounter = 0;
    slot.GateSymbol = nullptr;
  }
}

TAliasGate TImportComponentAliasData::NextGate(int n)
{
  if (!ValidSlot(n)) return {};
  TImportAliasSlot& slot = Slots[size_t(n)];
  // A count that no setter would give (0, or past the package's gates) still ends the round:
  // the search for a free gate is never longer than one package.
  const int gates = std::clamp(int(slot.GateCount), 1, AliasGateLimit);
  // With a gate count of 4 the calls give 1, 2, 3, 4, then 1 again for a new package.
  if (slot.GateCounter >= gates) slot.GateCounter = 0;
  ++slot.GateCounter;
  // Gate 1 starts a package, so the symbol of the previous one is held back. The caller has to
  // store the new symbol before it asks for gate 2 of the same slot.
  if (slot.GateCounter == 1) return {1, nullptr};
  return {slot.GateCounter, slot.GateSymbol};
}

void TImportComponentAliasData::StoreGateSymbol(int n, TAfxSymbolObj* symbol)
{
  if (ValidSlot(n)) Slots[size_t(n)].GateSymbol = symbol;
}

// The index from AddSlot is dropped, so a full record goes unnoticed here; the slot count tells
// whether a block was added.
void TImportComponentAliasData::AddTerminalBlockSlot(int n)
{
  switch (n) {
  case 2:
    AddSlot("2-Way Terminal Block (0.2\", 5mm)", "CON:TBLK.2.2");
    break;
  case 3:
    AddSlot("3-Way Terminal Block (0.2\", 5mm)", "CON:TBLK.2.3");
    break;
  case 4:
    AddSlot("4-Way Terminal Block (0.2\", 5mm)", "CON:TBLK.2.4");
    break;
  default:
    break;
  }
}

void TImportComponentAliasData::AddWideTerminalBlockSlot(int n)
{
  switch (n) {
  case 2:
    AddSlot("2-Way Terminal Block (0.4\", 10mm)", "CON:TBLK.4.2");
    break;
  case 3:
    AddSlot("3-Way Terminal Block (0.4\", 10mm)", "CON:TBLK.4.3");
    break;
  default:
    break;
  }
}

} // namespace tsx
