#pragma once
// The component symbols stored in a library's items, as the library's symbol prices list them:
// each top-level symbol of an item's page (symbols inside groups are neither listed nor counted)
// with its bill-of-materials settings, found again by its position among those symbols.
#include <cstdint>
#include <string>
#include <vector>

namespace tsx {

class TAfxDocument;
class TAfxLibrary;
class TAfxLibraryItem;
class TAfxSymbolObj;

constexpr const char* UnnamedSymbolText = "(Unamed Symbol)";

struct TSymbolItem
{
  TAfxLibraryItem* Item = nullptr;
  int16_t Index = 0; // among the top-level component symbols of the item's page
  std::string Name;
  int32_t Cost = 0;
  uint8_t BomMode = 0;
  std::string Value;
  std::string Identifier;
  std::string SymbolId;
  std::string PcbSymbolId;
};

// The top-level component symbols of the document's first page, in page order.
std::vector<TAfxSymbolObj*> TopLevelSymbols(TAfxDocument& document);
// The symbol at that position among them; nil when there are fewer.
TAfxSymbolObj* FindItemSymbol(TAfxDocument& document, int16_t index);
// Takes the entry's name, cost, mode, identifier, value and symbol IDs from the symbol.
void FillSymbolItem(TSymbolItem& entry, const TAfxSymbolObj& symbol);
// Every item's symbols in item order, under the "Scanning Library" progress. An item that does
// not load is skipped without a message.
std::vector<TSymbolItem> ScanLibrarySymbols(TAfxLibrary& library);
// The symbol name of every item of every installed library, in load and item order.
std::vector<std::string> InstalledSymbolNames();

} // namespace tsx
