#pragma once
// One run of Make PCB: the circuit it converts, the new layout it fills, the circuit symbols it
// converts, and what the placement keeps between components. It lives for one conversion.
#include "import/options/conversion_options.h"
#include "pcb/circuit/schematic_conversion.h"
#include "platform/types.h"

#include <memory>
#include <string>
#include <vector>

namespace tsx {

class TAfxDocument;
class TAfxDocumentView;
class TAfxSymbolObj;

// A circuit symbol that names a PCB symbol. The base's Symbol is the circuit symbol, and its
// Included flag is cleared once the component has been removed from the conversion.
class TMakePcbComponent : public TSchematicComponentObj
{
public:
  TAfxSymbolObj* CircuitSymbol() const;
  TAfxSymbolObj* PcbSymbol = nullptr; // a link into the new layout; nil until converted
  // The symbol's rectangle in circuit document units, its top-left stretched by four thirds.
  TRect CircuitRect;
};

// Where the row layout puts the next item, and where the circuit's top-left lands.
struct TPlacementState
{
  TPoint Cursor{0, 0};
  int RowHeight = 0;
  TRect CircuitBounds;
  TPoint CircuitOffset{0, 0};
};

struct TMakePcbState
{
  TAfxDocument* Circuit = nullptr;
  TAfxDocument* Pcb = nullptr;          // the new layout; the open documents own it
  TAfxDocumentView* PcbView = nullptr;  // its view, when one was made
  std::unique_ptr<TAfxDocument> Item;   // the library item loaded for the current component
  std::vector<std::unique_ptr<TMakePcbComponent>> Components;
  int ConvertedCount = 0;               // PCB symbols made; parts sharing one count once
  TPlacementState Placement;
  TConversionOptions Options;           // the working copy this run uses
  // The components the run left out, by message name, for the closing message.
  std::vector<std::string> LeftOut;

  TMakePcbState();
  ~TMakePcbState();
  TMakePcbState(const TMakePcbState&) = delete;
  TMakePcbState& operator=(const TMakePcbState&) = delete;
};

} // namespace tsx
