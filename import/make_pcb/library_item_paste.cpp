/*
 * Loads a library item into the layout and copies its objects to a target document through a local
 * clipboard store. Changes to the loaded item, such as a part's value, must be made between load
 * and paste, since the paste copies what the item holds then. The paste offset is shared document
 * state, replaced only while the paste runs.
 */
#include "import/make_pcb/library_item_paste.h"

#include "framework/app/clipboard_objects.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "import/make_pcb/make_pcb_components.h"
#include "import/make_pcb/make_pcb_state.h"
#include "library/drag/library_drag.h"
#include "library/manager/library_manager.h"
#include "pcb/circuit/symbol_obj.h"

namespace tsx {

namespace {

// The paste offset of a conversion's paste, the user's own restored afterwards.
struct TPasteOffsetScope
{
  // Saved first and restored by the destructor, so a paste that throws still leaves the user's
  // offset as it was.
  TPoint kept = DocState().PasteOffset;
  explicit TPasteOffsetScope(TPoint offset) { DocState().PasteOffset = offset; }
  ~TPasteOffsetScope() { DocState().PasteOffset = kept; }
};

} // namespace

std::string LoadLibraryItem(TConversionLayout& layout, const std::string& libraryName, int index,
                            const TLibraryItemUse& use)
{
  // Dropped before any check, so a bad library or index can't leave the previous part's item in
  // place.
  layout.Item.reset();
  TAfxLibrary* library = FindListedLibraryByFileName(libraryName);
  if (!library)
    return "Invalid library '" + use.LibraryShown + "' for " + use.Subject + ". " + use.Removed;
  // The negative test comes first because the cast would turn -1 into a huge index.
  if (index < 0 || size_t(index) >= library->Items.size())
    return "Invalid library item for " + use.Subject + ". " + use.Removed;
  // The loader stays silent: the conversion says which part it could not read.
  layout.Item = ReadLibraryItemDocument(*library->Items[size_t(index)], "symbol", true);
  if (!layout.Item || !layout.Item->FirstPage()) {
    layout.Item.reset();
    return "Unable to read library item for " + use.Subject + ". " + use.Removed;
  }
  // Item stays set in this case, so callers must judge success by the returned text, not by Item.
  if (layout.Item->FirstPage()->Objects.empty())
    return "Invalid library item for " + use.Subject + ": It must contain at least one symbol. " +
           use.Removed;
  return {};
}

bool LoadComponentLibraryItem(TMakePcbState& state, TMakePcbComponent& component,
                              const std::string& libraryName, int index)
{
  const std::string failure =
      LoadLibraryItem(state, libraryName, index,
                      {"component '" + ComponentMessageText(component) + "'",
                       "The component has been removed.", libraryName});
  if (!failure.empty()) {
    RemoveComponent(state, component, failure);
    return false;
  }
  // A good load still answers false when the component's Included flag is off.
  return component.Included;
}

void CopyDocumentToClipboard(TAfxDocument& document, TAfxClipboard& store)
{
  CopyItemObjectsToClipboard(document, store);
}

TPoint ItemPasteOffset(TPoint insertionPoint, TPoint symbolOffset)
{
  // For example, insertion point (5000, 3000) and symbol offset (200, 100) give (4800, 2900);
  // adding the offset back lands the reference point on (5000, 3000).
  return {insertionPoint.x - symbolOffset.x, insertionPoint.y - symbolOffset.y};
}

std::vector<TAfxDocumentObj*> PasteDocumentObjects(TAfxDocument& item, TAfxDocument& target,
                                                   TPoint pasteOffset)
{
  TAfxClipboard store;
  CopyDocumentToClipboard(item, store);
  // An empty store returns before the shared paste offset is touched.
  if (!store.HasClipboardObjects()) return {};
  TPasteOffsetScope offset(pasteOffset);
  return store.PasteFromClipboard(target, nullptr);
}

std::vector<TAfxDocumentObj*> PasteLibraryItem(TConversionLayout& layout, TPoint insertionPoint,
                                               TPoint symbolOffset)
{
  if (!layout.Item || !layout.Pcb) return {};
  return PasteDocumentObjects(*layout.Item, *layout.Pcb,
                              ItemPasteOffset(insertionPoint, symbolOffset));
}

TAfxSymbolObj* LoadedItemSymbol(const TConversionLayout& layout, int n)
{
  if (!layout.Item || !layout.Item->FirstPage()) return nullptr;
  const auto& objects = layout.Item->FirstPage()->Objects;
  if (n < 0 || size_t(n) >= objects.size()) return nullptr;
  // Gives null when object n is something other than a symbol, which callers must check.
  return dynamic_cast<TAfxSymbolObj*>(objects[size_t(n)].get());
}

void CopyValueToLoadedSymbol(TConversionLayout& layout, const std::string& value, int n)
{
  TAfxSymbolObj* symbol = LoadedItemSymbol(layout, n);
  // An empty value leaves the item's own value and label as they are.
  if (!symbol || value.empty()) return;
  symbol->Value = value.substr(0, SymbolValueLength);
  // Takes the shortened value, so that label and symbol agree.
  symbol->SetLabelText(ValueSlot, symbol->Value);
}

} // namespace tsx
