/*
 * Lists the component symbols stored in a library's items and finds one of them again by its
 * position. The scan loads one item document at a time, takes its top-level symbols and copies
 * their values into entries. FindItemSymbol walks the same list in the same order, so an entry's
 * Index leads back to its symbol as long as the page is unchanged.
 */
#include "library/manager/library_symbols.h"

#include "framework/app/afx_hook.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "library/manager/afx_library.h"
#include "library/manager/library_manager.h"
#include "pcb/circuit/symbol_obj.h"

#include <algorithm>
#include <limits>

namespace tsx {

std::vector<TAfxSymbolObj*> TopLevelSymbols(TAfxDocument& document)
{
  std::vector<TAfxSymbolObj*> symbols;
  TAfxDocumentPage* page = document.FirstPage();
  if (!page) return symbols;
  for (const auto& object : page->Objects)
    if (object && object->IsA(TAfxSymbolObj::StaticClass()))
      symbols.push_back(static_cast<TAfxSymbolObj*>(object.get()));
  return symbols;
}

TAfxSymbolObj* FindItemSymbol(TAfxDocument& document, int16_t index)
{
  const std::vector<TAfxSymbolObj*> symbols = TopLevelSymbols(document);
  // The sign is tested before the cast, because -1 as size_t would be a huge number.
  return index >= 0 && size_t(index) < symbols.size() ? symbols[size_t(index)] : nullptr;
}

void FillSymbolItem(TSymbolItem& entry, const TAfxSymbolObj& symbol)
{
  entry.Name = symbol.Name.empty() ? std::string(UnnamedSymbolText) : symbol.Name;
  entry.Cost = symbol.UnitCost;
  entry.BomMode = symbol.BomMode;
  entry.SymbolId = symbol.SymbolId;
  entry.PcbSymbolId = symbol.MakePcbSymbol;
  entry.Identifier = SymbolLabelText(0, symbol);
  entry.Value = SymbolLabelText(1, symbol);
}

std::vector<TSymbolItem> ScanLibrarySymbols(TAfxLibrary& library)
{
  std::vector<TSymbolItem> found;
  TWaitCursorScope wait;
  TAfxHook& hook = ApplicationHook();
  // The progress ends however the scan does.
  struct TProgressScope
  {
    TAfxHook& hook;
    ~TProgressScope()
    {
      hook.CompleteProgress();
      hook.HideProgress();
    }
  } progress{hook};
  hook.ShowProgress("Scanning Library");
  // The empty case is tested first because size() - 1 would wrap around. Ten items give 9, and the
  // cap keeps the value within int16_t.
  hook.SetProgressMax(int16_t(std::min<size_t>(library.Items.empty() ? 0 : library.Items.size() - 1,
                                               std::numeric_limits<int16_t>::max())));
  for (const auto& item : library.Items) {
    // The document is freed at the end of this block and its symbols with it, so entries keep
    // copied values and the item, never a symbol pointer.
    if (std::unique_ptr<TAfxDocument> document = ReadLibraryItemDocument(*item, "item", true)) {
      int16_t index = 0;
      for (TAfxSymbolObj* symbol : TopLevelSymbols(*document)) {
        TSymbolItem entry;
        entry.Item = item.get();
        entry.Index = index++;
        FillSymbolItem(entry, *symbol);
        found.push_back(std::move(entry));
      }
    }
    // Items that did not load are stepped too, so the progress keeps pace with the item count.
    hook.StepProgress();
  }
  return found;
}

std::vector<std::string> InstalledSymbolNames()
{
  std::vector<std::string> names;
  for (const auto& library : LibraryState().AllLibraries)
    for (const auto& item : library->Items) names.push_back(item->SymbolName);
  return names;
}

} // namespace tsx
