#pragma once
// One run of the circuit import's conversion: besides what every conversion keeps, the power
// connectors placed so far, the supply connections still to be made, and the net list with the
// circuit components as it sees them. It lives for one conversion.
#include "import/make_pcb/conversion_layout.h"
#include "pcb/circuit/net_list.h"
#include "pcb/circuit/schematic_conversion.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace tsx {

class TCrocClipBaseComponentObj;

// A supply connection between pins of two placed symbols (or two pins of one), made once every
// part is placed.
struct TCrocClipPowerNetItem
{
  TAfxSymbolObj* FirstSymbol = nullptr; // links into the layout
  int16_t FirstPin = 0;
  TAfxSymbolObj* SecondSymbol = nullptr;
  int16_t SecondPin = 0;
  int16_t Priority = 0; // 0 or 1
};

// A circuit component as the net list sees it; Included follows its import flag.
class TCrocClipNetComponent : public TSchematicComponentObj
{
public:
  TCrocClipBaseComponentObj* Part = nullptr; // a link into the circuit tables
};

// Supply types 0 (none) to 3, and the rails of each.
constexpr int PowerSupplyTypeCount = 4;
enum TPowerRail : int8_t { prPositive = 0, prNegative = 1, prZero = 2 };
constexpr int PowerRailCount = 3;

struct TCrocClipConversion : TConversionLayout
{
  // The connector placed for each supply type 1..3 and rail; row 0 stays empty, since parts of
  // no supply type get connectors of their own.
  std::array<std::array<TAfxSymbolObj*, PowerRailCount>, PowerSupplyTypeCount>
      PowerConnectorTable{};
  std::vector<TCrocClipPowerNetItem> PowerNets;
  TCircuitNetList NetList;
  std::vector<std::unique_ptr<TCrocClipNetComponent>> NetComponents;

  TCrocClipConversion();
  ~TCrocClipConversion() override;

  void ClearConnectorTable();
  void ClearPowerNetItems() { PowerNets.clear(); }
  // The components placed as the symbol lose it and leave the import, and the supply connections
  // to it go; the user is told once.
  void LeaveOutSymbol(TAfxSymbolObj* symbol) override;
};

} // namespace tsx
