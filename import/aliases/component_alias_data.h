#pragma once
// The alias record of a circuit part kind: the PCB symbols that may stand in for a part of that
// kind (up to 12 choices, or slots), each with the PCB pins of the part's circuit pins, its
// priority pins, its supply connections and how several gates share one package.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace tsx {

class TAfxSymbolObj;
class TImportAliasPartClass;

constexpr int AliasSlotLimit = 12; // choices of one kind
constexpr int AliasPinLimit = 16;  // circuit pins a map covers
constexpr int AliasGateLimit = 8;  // gates of one package
constexpr size_t AliasNameLimit = 32;
constexpr size_t AliasDescriptionLimit = 40;
constexpr size_t AliasSymbolIdLimit = 32;

// Supply types of a slot, as the dialogs list them.
enum : uint8_t { stNone, stLogic4000, stLogic74, stOpamp };
constexpr uint8_t AliasSupplyTypeMax = stOpamp;
constexpr uint8_t AliasAutoWireMax = 7;

using TAliasPinMap = std::array<uint8_t, AliasPinLimit>; // PCB pin of circuit pins 1..16

struct TImportAliasSlot
{
  std::string Description; // the PCB symbol's name as the dialogs show it
  std::string SymbolID;    // the library symbol ID of the PCB symbol
  TAliasPinMap PinMap{};   // gate 1; 0 = not connected
  // Gates 2..8, index g - 2. Each covers all 16 circuit pins, as the pin map does, so that a gate
  // list as long as the kind's terminals always has room.
  std::array<TAliasPinMap, AliasGateLimit - 1> GateMaps{};
  std::array<bool, AliasPinLimit> Priority{};
  uint8_t PositivePin = 0, ZeroPin = 0, NegativePin = 0; // 0 = none
  uint8_t SupplyType = stNone;                           // 0..3
  uint8_t AutoWire = 0;                                  // 0..7
  uint8_t GateCount = 1;                                 // 1..8
  // While a conversion runs: the gate last given out, and the symbol placed for gate 1. Neither
  // is stored nor copied.
  uint8_t GateCounter = 0;
  TAfxSymbolObj* GateSymbol = nullptr; // a link, not owned

  // The map of gate g (1..8); gate 1 is the pin map.
  const TAliasPinMap& GateMap(int g) const;
  TAliasPinMap& GateMap(int g);
};

// What NextGate gives a component: its gate, and for gate 2 or more the symbol it shares.
struct TAliasGate
{
  int Gate = 1;
  TAfxSymbolObj* Symbol = nullptr;
};

// A list of values as the built-in aliases and the dialogs hand them over; at most 16 count.
using TAliasValues = std::vector<int>;

class TImportComponentAliasData
{
public:
  TImportComponentAliasData() { ClearAlias(); }

  const TImportAliasPartClass* PartClass = nullptr; // a link
  int16_t SlotCount = 0;                            // 0..12
  std::string Name;                                 // the alias title
  std::string KindName;                             // the kind's built-in display name
  int16_t DefaultSlot = 0;                          // 0..11
  bool Import = true;
  std::array<TImportAliasSlot, AliasSlotLimit> Slots;

  // No slots, no name, default slot 0, import on, every slot as new; the kind name and the part
  // class stay.
  void ClearAlias();
  void SetAliasName(const std::string& text);
  // Outside 0..11 the default becomes 0.
  void SetDefaultSlot(int n);
  void SetImport(bool flag);
  // Fills the slot after the last with gate count 1 and answers its index; with 12 slots already
  // it changes nothing and answers -1.
  int AddSlot(const std::string& description, const std::string& symbolID);
  // AddSlot, then the pin map and priorities from the lists' first 16 entries and the power
  // settings. A pin outside 0..255 keeps circuit pin i on PCB pin i; a supply type above 3 or an
  // auto-wire kind above 7 is none.
  int AddSlotWithMaps(const std::string& description, const std::string& symbolID,
                      const TAliasValues& pins, const TAliasValues& priorities, int positivePin,
                      int zeroPin, int negativePin, int supplyType, int autoWire);
  // AddSlotWithMaps, then the gate count (limited to 1..8) and the maps of gates 2, 3, ...
  int AddSlotWithGates(const std::string& description, const std::string& symbolID,
                       const TAliasValues& pins, const TAliasValues& priorities, int positivePin,
                       int zeroPin, int negativePin, int supplyType, int autoWire, int gateCount,
                       const std::vector<TAliasValues>& gateMaps);
  // Every later slot moves down by one, whole, and the count drops; the default slot index stays
  // as it was. A slot outside the count is left alone.
  void RemoveSlot(int n);
  // Cleared, with the part class set, then the kind's built-in alias; the kind name stays.
  void BuildBuiltIn(const TImportAliasPartClass* partClass);
  // Slots outside 0..11 are left alone.
  void SetSlot(int n, const std::string& description, const std::string& symbolID);
  void SetSlotSymbolID(int n, const std::string& symbolID);
  // Everything but the run-time gate state.
  void AssignAlias(const TImportComponentAliasData& source);
  void ClearRuntime();
  // The gate of the next component placed with slot n: 1, 2, ... up to the slot's gate count,
  // then 1 again. A slot outside 0..11 gives gate 1 alone.
  TAliasGate NextGate(int n);
  void StoreGateSymbol(int n, TAfxSymbolObj* symbol);
  // The 0.2-inch terminal blocks of 2, 3 and 4 ways and the 0.4-inch ones of 2 and 3 ways; any
  // other n adds nothing.
  void AddTerminalBlockSlot(int n);
  void AddWideTerminalBlockSlot(int n);
};

// A slot as new: no names, identity pin and gate maps, no priority pins, no supply, one gate.
void ClearAliasSlot(TImportAliasSlot& slot);

// Value i (1-based) of a map as stored: a pin that no byte holds keeps the identity.
uint8_t AliasPinValue(int value, int i);

} // namespace tsx
