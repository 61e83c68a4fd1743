#pragma once
// The built-in aliases of the importable part kinds, in the order the kinds are registered: for
// each kind its settings keyword, its PCB symbol choices (choice 0 first) with their maps, and
// its default choice. The kinds' classes build their built-in alias from here.
#include "import/aliases/component_alias_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tsx {

// A choice's supply connections: the pins (0 = none), the supply type and the auto-wire kind.
struct TBuiltInAliasPower
{
  int Positive = 0, Zero = 0, Negative = 0, SupplyType = 0, AutoWire = 0;
};

struct TBuiltInAliasChoice
{
  enum TKind : uint8_t { ckSlot, ckBlock, ckWideBlock, ckMaps, ckGates };
  TKind Kind = ckSlot;
  int Ways = 0;            // a terminal block's ways
  std::string Description; // a slot's; a block's comes with the block
  std::string SymbolID;
  // With maps: the PCB pins of circuit pins 1, 2, ... as far as the list goes, one priority
  // flag per pin, the supply and, with gates, the gate count and the maps of gates 2, 3, ...
  TAliasValues Pins, Priority;
  TBuiltInAliasPower Power;
  int GateCount = 1;
  std::vector<TAliasValues> GateMaps;
};

struct TBuiltInAlias
{
  int16_t KindId = 0; // the class id of the kind
  std::string Keyword;
  int DefaultSlot = 0;
  std::vector<TBuiltInAliasChoice> Choices; // empty: the kind has no PCB symbol of its own
};

const std::vector<TBuiltInAlias>& BuiltInAliases();
// Nil when the kind has no built-in alias of its own.
const TBuiltInAlias* FindBuiltInAlias(int kindId);
// Into a cleared record: the kind's display name as title, the choices in order, the default.
void BuildBuiltInAlias(const TBuiltInAlias& builtIn, TImportComponentAliasData& alias);

} // namespace tsx
