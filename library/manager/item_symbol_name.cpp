/*
 * Searches the first page in stored order, passing over null entries; the cast relies on the IsA
 * test before it.
 */
#include "library/manager/item_symbol_name.h"

#include "framework/document/document.h"
#include "pcb/circuit/symbol_obj.h"

namespace tsx {

std::string FirstSymbolIdOf(const TAfxDocument& document)
{
  const TAfxDocumentPage* page = document.FirstPage();
  if (!page) return {};
  for (const auto& object : page->Objects)
    if (object && object->IsA(TAfxSymbolObj::StaticClass()))
      return static_cast<const TAfxSymbolObj&>(*object).SymbolId;
  return {};
}

} // namespace tsx
