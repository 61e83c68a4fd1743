/*
 * Keeps the one shared state of a circuit conversion and answers its questions about components,
 * pins and label texts. A TConversionRun fills that state on construction and clears it on
 * destruction, and ComponentOfPin finds entries only in between. The text and pin queries read the
 * symbols directly and need no run.
 */
#include "pcb/circuit/schematic_conversion.h"

#include "framework/app/message_box.h"
#include "pcb/circuit/circuit_analysis.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/symbol_obj.h"
#include "platform/exceptions.h"
#include "platform/muldiv.h"

#include <algorithm>

namespace tsx {

TCircuitConversionState& CircuitConversion()
{
  static TCircuitConversionState state;
  return state;
}

// Three quarter turns plus a PCB rotation of 2 make 5, which is 1 turn. A component whose link is
// nil or names no symbol gets 0.
void TSchematicComponentObj::GetPcbOrientation(int& turns, bool& flipX, bool& flipY) const
{
  const auto* symbol = dynamic_cast<const TAfxSymbolObj*>(Symbol);
  turns = symbol ? (symbol->QuarterTurns + symbol->PcbRotation) % 4 : 0;
  flipX = flipY = false;
}

// The state is shared, so runs must not nest: the end of an inner run would clear the switches and
// the list for the outer one too.
TConversionRun::TConversionRun(std::vector<TSchematicComponentObj*> components)
{
  TCircuitConversionState& s = CircuitConversion();
  s.NetAnalysisMode = true;
  s.JunctionUpdatesSuspended = true;
  s.Components = std::move(components);
}

TConversionRun::~TConversionRun()
{
  TCircuitConversionState& s = CircuitConversion();
  s.NetAnalysisMode = false;
  s.JunctionUpdatesSuspended = false;
  s.Components.clear();
}

// Searches the list in order and skips nil entries; the first entry with the symbol wins.
TSchematicComponentObj* ComponentOfPin(TAfxDocumentObj* pin)
{
  TAfxDocumentObj* symbol = OwningSymbol(pin);
  if (!symbol) return nullptr;
  for (TSchematicComponentObj* c : CircuitConversion().Components)
    if (c && c->Symbol == symbol) return c;
  return nullptr;
}

void ShowConversionError(const std::string& text)
{
  ShowMessageBox(text, mkError, mbCancel);
}

std::string ComponentMessageName(const TSchematicComponentObj& component)
{
  auto* symbol = dynamic_cast<TAfxSymbolObj*>(component.Symbol);
  if (!symbol) return {};
  std::string name = symbol->GetKindName();
  const std::string id = SymbolLabelText(IdentifierSlot, *symbol);
  if (!id.empty()) name += " '" + id + "'";
  return name;
}

std::string ComponentValueText(const TSchematicComponentObj& component)
{
  auto* symbol = dynamic_cast<const TAfxSymbolObj*>(component.Symbol);
  return symbol ? SymbolLabelText(ValueSlot, *symbol) : std::string();
}

bool SymbolHasPin(const TAfxSymbolObj& symbol, int16_t number, bool pcb)
{
  return FindSymbolPin(pcb ? pkPcb : AnyCircuitPinKind, number, symbol) != nullptr;
}

TPoint SymbolPinPosition(const TAfxSymbolObj& symbol, int16_t number, bool pcb)
{
  const uint8_t kind = pcb ? pkPcb : AnyCircuitPinKind;
  // The check comes first because SymbolPinOffset answers (0, 0) for a missing pin, which could
  // also be a real position.
  if (!FindSymbolPin(kind, number, symbol)) throw EStreamReadError();
  return SymbolPinOffset(kind, number, symbol) + symbol.Bounds.TopLeft();
}

int VazarAdiroMarginDistance(int marginSetting)
{
  constexpr int Step = 91; // a tenth of an inch
  const int m = std::clamp(marginSetting, 0, 4);
  // Half a step plus one step for each setting from 0 up: setting 0 gives about one and a half
  // steps, setting 4 about five and a half.
  return MulDiv(Step, 1, 2) + (m + 1) * Step;
}

} // namespace tsx
