#pragma once
// What the circuit analysis and the net list take from the circuit conversion (Make PCB) that
// drives them: its component list, and the two switches it holds while it runs. The conversion
// sets them through TConversionRun; until one runs, every component list is empty.
#include "platform/types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tsx {

class TAfxDocumentObj;
class TAfxSymbolObj;

// One circuit symbol that has a PCB symbol, as the conversion lists it.
class TSchematicComponentObj
{
public:
  virtual ~TSchematicComponentObj() = default;

  TAfxDocumentObj* Symbol = nullptr; // a link
  bool Included = true;              // only included components take part in the net list

  // Quarter turns of the PCB symbol: the symbol's own plus its PCB rotation, mod 4; no flips.
  virtual void GetPcbOrientation(int& turns, bool& flipX, bool& flipY) const;
};

struct TCircuitConversionState
{
  bool NetAnalysisMode = false;
  bool JunctionUpdatesSuspended = false;
  std::vector<TSchematicComponentObj*> Components; // links; the conversion owns them
};
TCircuitConversionState& CircuitConversion();

// A conversion in progress: net analysis on, junction upkeep suspended, the components listed;
// everything cleared again at the end, also when the conversion fails.
class TConversionRun
{
public:
  explicit TConversionRun(std::vector<TSchematicComponentObj*> components);
  ~TConversionRun();
  TConversionRun(const TConversionRun&) = delete;
  TConversionRun& operator=(const TConversionRun&) = delete;
};

// The entry of the component list whose symbol owns the pin; nil when none.
TSchematicComponentObj* ComponentOfPin(TAfxDocumentObj* pin);

// What the conversion asks about circuits and their components.
// The message with the error icon and Cancel.
void ShowConversionError(const std::string& text);
// A circuit point on the PCB: circuits convert at 1:1.
constexpr TPoint ScaleCircuitPoint(TPoint p)
{
  return p;
}
// The symbol's kind name, with its identifier in quotes when it has one: "Resistor 'R1'".
std::string ComponentMessageName(const TSchematicComponentObj& component);
// The text of the symbol's value label.
std::string ComponentValueText(const TSchematicComponentObj& component);
// Whether the symbol has a PCB pin (pcb) or a circuit-diagram pin of the number.
bool SymbolHasPin(const TAfxSymbolObj& symbol, int16_t number, bool pcb);
// That pin's centre in document units; raises EStreamReadError when the symbol has no such pin.
TPoint SymbolPinPosition(const TAfxSymbolObj& symbol, int16_t number, bool pcb);
// The outline's distance from the parts for the margin setting 0 to 4 (others are clamped).
int VazarAdiroMarginDistance(int marginSetting);

} // namespace tsx
