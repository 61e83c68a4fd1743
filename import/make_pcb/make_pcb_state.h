#pragma once
// One run of Make PCB: the circuit it converts and the circuit symbols it converts, besides what
// every conversion keeps. It lives for one conversion.
#include "import/make_pcb/conversion_layout.h"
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

struct TMakePcbState : TConversionLayout
{
  TAfxDocument* Circuit = nullptr;
  std::vector<std::unique_ptr<TMakePcbComponent>> Components;
  // The components the run left out, by message name, for the closing message.
  std::vector<std::string> LeftOut;

  TMakePcbState();
  ~TMakePcbState() override;

  // Every component the symbol served loses it and leaves the run; the user is told once.
  void LeaveOutSymbol(TAfxSymbolObj* symbol) override;
};

} // namespace tsx
