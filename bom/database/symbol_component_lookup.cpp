/*
 * Picks one component for a symbol ID, preferring the one the symbol's own key names, then the
 * entry's default, then the first. An ID without an entry or without components gets placeholder
 * texts and a cost of 0 instead of an error.
 */
#include "bom/database/symbol_component_lookup.h"

#include "pcb/circuit/symbol_obj.h"

namespace tsx {

TSymbolComponent LookupSymbolComponent(const TBoMDatabase& db, const TAfxPersistent* object,
                                       const std::string& symbolId)
{
  TSymbolComponent out;
  std::string key;
  if (object && object->IsA(TAfxSymbolObj::StaticClass()))
    key = static_cast<const TAfxSymbolObj*>(object)->DatabaseItem;
  const TBoMDatabaseItem* entry = FindDatabaseItem(db, symbolId);
  if (!entry) {
    out.Supplier = out.StockCode = NotAvailableText;
    out.Notes = "(Symbol ID '" + symbolId + "' not in database)";
    return out;
  }
  if (entry->Components.empty()) {
    out.Supplier = out.StockCode = NotAvailableText;
    out.Notes = "(No components for symbol ID '" + symbolId + "')";
    return out;
  }
  const int count = int(entry->Components.size());
  // The list is not empty here, so index 0 is valid. With three components, a default of 5 or -1
  // falls back to it.
  const TBoMDatabaseComponent* chosen =
      entry
          ->Components[entry->DefaultComponent >= 0 && entry->DefaultComponent < count
                           ? size_t(entry->DefaultComponent)
                           : 0]
          .get();
  // A key that matches no component leaves the default chosen.
  if (!key.empty())
    if (const TBoMDatabaseComponent* keyed = FindComponentByKey(*entry, key)) chosen = keyed;
  out.Supplier = chosen->Supplier;
  out.StockCode = chosen->StockCode;
  out.UnitCost = chosen->UnitCost;
  out.Notes = chosen->Notes;
  return out;
}

} // namespace tsx
