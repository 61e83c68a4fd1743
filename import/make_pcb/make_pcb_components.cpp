/*
 * Builds the list of circuit symbols a run converts and takes entries out of it again.
 * BuildComponentList starts both the list and LeftOut afresh; during the run a failing component
 * only loses its Included flag, through RemoveComponent or LeaveOutSymbol, and stays listed.
 * FreeComponentList then turns the cleared flags into names in LeftOut and drops the entries.
 */
#include "import/make_pcb/make_pcb_components.h"

#include "drawing/groups/group_obj.h"
#include "framework/app/menu_text.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "import/make_pcb/component_placement.h"
#include "import/make_pcb/make_pcb_state.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/schematic_conversion.h"
#include "pcb/circuit/symbol_obj.h"
#include "platform/muldiv.h"

#include <algorithm>

namespace tsx {

namespace {

bool HasCircuitPins(const TAfxSymbolObj& symbol)
{
  for (const auto& child : symbol.Children) {
    const auto* pin = dynamic_cast<const TPinObj*>(child.get());
    if (pin && pin->IsCircuitPin() && pin->PinNumber > 0) return true;
  }
  return false;
}

void AddSymbols(TMakePcbState& state, TAfxDocumentObj& obj)
{
  if (auto* group = dynamic_cast<TAfxGroupObj*>(&obj)) {
    for (auto& member : group->Children)
      if (member) AddSymbols(state, *member);
    return;
  }
  auto* symbol = dynamic_cast<TAfxSymbolObj*>(&obj);
  if (!symbol) return;
  // Cleared before the PCB symbol test, so a symbol that is not listed keeps no link from an
  // earlier run either.
  symbol->ConversionDone = false;
  symbol->ConvertedSymbol = nullptr;
  auto entry = std::make_unique<TMakePcbComponent>();
  entry->Symbol = symbol;
  if (symbol->MakePcbSymbol.empty()) {
    // A drawing without pins has nothing to become; a component that connects is named, so that
    // the user learns why its footprint is missing from the layout.
    if (HasCircuitPins(*symbol)) state.LeftOut.push_back(ComponentMessageText(*entry));
    return;
  }
  entry->Included = true;
  const TRect r = symbol->GetNestedRect();
  // A symbol at left 300, top 600, right 500, bottom 700 moves by 100 and 200 to 400, 800, 600,
  // 900: still 200 by 100.
  entry->CircuitRect = OffsetRect(r, MulDiv(r.left, 1, 3), MulDiv(r.top, 1, 3));
  state.Components.push_back(std::move(entry));
}

} // namespace

bool BuildComponentList(TMakePcbState& state)
{
  state.Components.clear();
  state.LeftOut.clear();
  if (state.Circuit)
    if (TAfxDocumentPage* page = state.Circuit->FirstPage())
      for (auto& obj : page->Objects)
        if (obj) AddSymbols(state, *obj);
  if (!state.Components.empty()) return true;
  ShowConversionError("No circuit diagram found. Unable to convert to PCB layout.");
  return false;
}

void FreeComponentList(TMakePcbState& state)
{
  for (const auto& entry : state.Components)
    if (!entry->Included) state.LeftOut.push_back(ComponentMessageText(*entry));
  state.Components.clear();
}

std::string ComponentMessageText(const TMakePcbComponent& component)
{
  return DoubleAmpersands(ComponentMessageName(component));
}

void RemoveComponent(TMakePcbState& state, TMakePcbComponent& component, const std::string& text)
{
  component.Included = false;
  ShowImportError(text);
}

// Parts of one component can share a PCB symbol, so every entry is searched; the first match gives
// its name to the single message.
void TMakePcbState::LeaveOutSymbol(TAfxSymbolObj* symbol)
{
  const TMakePcbComponent* named = nullptr;
  for (auto& component : Components) {
    if (component->PcbSymbol != symbol) continue;
    if (!named) named = component.get();
    component->PcbSymbol = nullptr;
    component->Included = false;
    if (TAfxSymbolObj* circuit = component->CircuitSymbol()) {
      circuit->ConversionDone = false;
      circuit->ConvertedSymbol = nullptr;
    }
  }
  std::string message;
  if (named) {
    message = ComponentDoesNotFitMessage(*named);
  } else {
    // A symbol no entry links to is named through a temporary entry, built before the symbol is
    // deleted.
    TMakePcbComponent unlisted;
    unlisted.Symbol = symbol;
    message = ComponentDoesNotFitMessage(unlisted);
  }
  symbol->Delete();
  // One symbol counts once however many entries shared it: with 5 converted and three entries on
  // this symbol, 4 remain.
  ConvertedCount = std::max(0, ConvertedCount - 1);
  ShowImportError(message);
}

std::optional<int16_t> FirstPinWithoutPad(const TAfxSymbolObj& circuit, const TAfxSymbolObj& pcb)
{
  for (const auto& child : circuit.Children) {
    const auto* pin = dynamic_cast<const TPinObj*>(child.get());
    if (!pin || !pin->IsCircuitPin() || pin->PinNumber <= 0) continue;
    // With circuit pins 1, 2 and 3 and pads 1 and 3, the answer is 2.
    if (!SymbolHasPin(pcb, pin->PinNumber, true)) return pin->PinNumber;
  }
  return std::nullopt;
}

} // namespace tsx
