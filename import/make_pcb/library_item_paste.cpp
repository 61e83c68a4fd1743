#include "import/make_pcb/library_item_paste.h"

#include "framework/app/clipboard_objects.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "import/make_pcb/make_pcb_components.h"
#include "import/make_pcb/make_pcb_state.h"
#include "library/drag/library_drag.h"
#include "library/manager/library_manager.h"

namespace tsx {

namespace {

// The paste offset of a conversion's paste, the user's own restored afterwards.
struct TPasteOffsetScope
{
  TPoint kept = DocState().PasteOffset;
  explicit TPasteOffsetScope(TPoint offset) { DocState().PasteOffset = offset; }
  ~TPasteOffsetScope() { DocState().PasteOffset = kept; }
};

} // namespace

bool LoadComponentLibraryItem(TMakePcbState& state, TMakePcbComponent& component,
                              const std::string& libraryName, int index)
{
  state.Item.reset();
  const std::string name = ComponentMessageText(component);
  TAfxLibrary* library = FindListedLibraryByFileName(libraryName);
  if (!library) {
    RemoveComponent(state, component,
                    "Invalid library '" + libraryName + "' for component '" + name +
                        "'. The component has been removed.");
    return false;
  }
  if (index < 0 || size_t(index) >= library->Items.size()) {
    RemoveComponent(state, component,
                    "Invalid library item for component '" + name +
                        "'. The component has been removed.");
    return false;
  }
  // The loader stays silent: the conversion says which component it could not read.
  state.Item = ReadLibraryItemDocument(*library->Items[size_t(index)], "symbol", true);
  if (!state.Item || !state.Item->FirstPage()) {
    state.Item.reset();
    RemoveComponent(state, component,
                    "Unable to read library item for component '" + name +
                        "'. The component has been removed.");
    return false;
  }
  if (state.Item->FirstPage()->Objects.empty()) {
    RemoveComponent(state, component,
                    "Invalid library item for component '" + name +
                        "': It must contain at least one symbol. The component has been removed.");
    return false;
  }
  return component.Included;
}

void CopyDocumentToClipboard(TAfxDocument& document, TAfxClipboard& store)
{
  CopyItemObjectsToClipboard(document, store);
}

TPoint ItemPasteOffset(TPoint insertionPoint, TPoint symbolOffset)
{
  return {insertionPoint.x - symbolOffset.x, insertionPoint.y - symbolOffset.y};
}

std::vector<TAfxDocumentObj*> PasteDocumentObjects(TAfxDocument& item, TAfxDocument& target,
                                                   TPoint pasteOffset)
{
  TAfxClipboard store;
  CopyDocumentToClipboard(item, store);
  if (!store.HasClipboardObjects()) return {};
  TPasteOffsetScope offset(pasteOffset);
  return store.PasteFromClipboard(target, nullptr);
}

std::vector<TAfxDocumentObj*> PasteLibraryItem(TMakePcbState& state, TMakePcbComponent& component,
                                               TPoint insertionPoint, TPoint symbolOffset)
{
  if (!state.Item || !state.Pcb) return {};
  return PasteDocumentObjects(*state.Item, *state.Pcb,
                              ItemPasteOffset(insertionPoint, symbolOffset));
}

} // namespace tsx
