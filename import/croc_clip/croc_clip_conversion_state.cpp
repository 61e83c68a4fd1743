/*
 * Keeps the links of one conversion in step with the layout. LeaveOutSymbol takes a symbol out of
 * the circuit components, the supply list and the connector table before deleting it, so that none
 * of them points to a deleted object.
 */
#include "import/croc_clip/croc_clip_conversion_state.h"

#include "framework/document/document.h"
#include "import/croc_clip/circuit_tables.h"
#include "import/croc_clip/power_connectors.h"
#include "import/kinds/croc_clip_component_obj.h"
#include "import/make_pcb/component_placement.h"
#include "pcb/circuit/symbol_obj.h"

#include <algorithm>

namespace tsx {

TCrocClipConversion::TCrocClipConversion() = default;
TCrocClipConversion::~TCrocClipConversion() = default;

void TCrocClipConversion::ClearConnectorTable()
{
  for (auto& rails : PowerConnectorTable)
    rails.fill(nullptr);
}

void TCrocClipConversion::LeaveOutSymbol(TAfxSymbolObj* symbol)
{
  const TCrocClipBaseComponentObj* named = nullptr;
  const TCrocClipLoadTable& table = ArchiveLoadTable();
  for (int i = 1; i < table.Count(); ++i) {
    auto* component = dynamic_cast<TCrocClipBaseComponentObj*>(table.Get(i));
    if (!component || component->IsClassEntry || component->PlacedSymbol != symbol) continue;
    // Gates of one package share the symbol: each of them loses it, but only the first in the
    // table gives its name to the message.
    if (!named) named = component;
    component->PlacedSymbol = nullptr;
    component->ImportEnabled = 0;
  }
  std::erase_if(PowerNets, [symbol](const TCrocClipPowerNetItem& item) {
    return item.FirstSymbol == symbol || item.SecondSymbol == symbol;
  });
  for (auto& rails : PowerConnectorTable)
    std::replace(rails.begin(), rails.end(), symbol, static_cast<TAfxSymbolObj*>(nullptr));
  // Composed before the deletion, because the connector's message reads the symbol's ID.
  const std::string message = named ? PartDoesNotFitMessage("'" + named->GetDisplayName() + "'")
                                    // Nothing else is placed: the symbol is a power connector.
                                    : PowerConnectorDoesNotFitMessage(symbol->SymbolId);
  symbol->Delete();
  // Only the components' symbols were counted; a connector was not.
  if (named) ConvertedCount = std::max(0, ConvertedCount - 1);
  ShowImportError(message);
}

} // namespace tsx
