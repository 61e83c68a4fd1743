/*
 * Takes a library part from its name to the page: the index found by name selects the item read
 * into state.Item, and pasting works from that item until the next load replaces it. A paste
 * therefore needs a successful load before it and a document with a page. Two further helpers work
 * on groups, one locating a pin, the other dissolving a group into its page.
 */
#include "import/design_and_make/import_part_items.h"

#include "drawing/groups/custom_group_obj.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "import/design_and_make/design_and_make_state.h"
#include "import/make_pcb/library_item_paste.h"
#include "library/manager/library_manager.h"
#include "pcb/circuit/numbering.h"
#include "pcb/circuit/pin_obj.h"

namespace tsx {

std::string PartLibraryName(bool circuit)
{
  return circuit ? CircuitPartLibrary : PcbPartLibrary;
}

bool FindPartLibraryItem(bool circuit, const std::string& kindName, int& index)
{
  if (kindName.empty()) return false;
  const TAfxLibrary* library = FindLibraryByFileName(PartLibraryName(circuit));
  if (!library) return false;
  for (size_t i = 0; i < library->Items.size(); ++i)
    if (library->Items[i]->Name == kindName) {
      index = int(i);
      return true;
    }
  return false;
}

bool LoadPartLibraryItem(TDesignAndMakeState& state, const std::string& libraryName, int index)
{
  // Dropped before the checks, so a refused load cannot leave the previous part to be pasted in
  // its place.
  state.Item.reset();
  const TAfxLibrary* library = FindLibraryByFileName(libraryName);
  if (!library || index < 0 || size_t(index) >= library->Items.size()) return false;
  state.Item = ReadLibraryItemDocument(*library->Items[size_t(index)], "symbol", true);
  if (state.Item && state.Item->FirstPage()) return true;
  state.Item.reset();
  return false;
}

TAfxDocumentObj* PastePartAt(TDesignAndMakeState& state, TPoint target, TPoint itemPoint, int n)
{
  if (!state.Item || !state.Document || !state.Document->FirstPage()) return nullptr;
  const auto& objects = state.Document->FirstPage()->Objects;
  const size_t before = objects.size();
  // The blocks are numbered once, all together, when every part is in.
  struct TNumberingOff
  {
    // Restored by the destructor, so an exception during the paste does not leave numbering
    // switched off.
    bool kept = NumberingSwitches().NumberPastedSymbolsEnabled;
    TNumberingOff() { NumberingSwitches().NumberPastedSymbolsEnabled = false; }
    ~TNumberingOff() { NumberingSwitches().NumberPastedSymbolsEnabled = kept; }
  } numberingOff;
  PasteDocumentObjects(*state.Item, *state.Document, ItemPasteOffset(target, itemPoint));
  // Relies on pasted objects being appended in item order: with 12 objects on the page before,
  // object 2 of the item is at index 14.
  const size_t at = before + size_t(n);
  return n >= 0 && at < objects.size() ? objects[at].get() : nullptr;
}

TPoint SymbolPinPositionByKind(const TAfxCustomGroupObj& group, uint8_t kind, int16_t number)
{
  const bool anyNumber = kind == pkOrigin || kind == pkSystemBlock;
  for (const auto& child : group.Children) {
    const auto* pin = dynamic_cast<const TPinObj*>(child.get());
    if (!pin || pin->PinKind != kind || (!anyNumber && pin->PinNumber != number)) continue;
    const TRect r = group.PlaceChild(*pin, group.Bounds);
    return {r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2};
  }
  return MissingPinPosition;
}

void UngroupIntoDocument(TAfxDocument& document, TAfxCustomGroupObj& group)
{
  TAfxDocumentPage* page = group.Page ? group.Page : document.FirstPage();
  // Placement and reference size are read while the group still has its children.
  const TRect placedIn = group.Bounds;
  const TPoint reference = group.ReferenceSize();
  for (std::unique_ptr<TAfxDocumentObj>& child : group.TakeChildren()) {
    if (!child) continue;
    TAfxDocumentObj* c = child.get();
    c->GroupMember = false;
    c->Parent = nullptr;
    // Until here the member's bounds are in the group's reference coordinates; this turns them
    // into page coordinates.
    const TRect r = PlaceInRect(c->Bounds, placedIn, reference);
    document.AddObjectToPage(page, std::move(child));
    // A member of its own size only moves: set directly, a symbol's labels (members too) are not
    // dragged along a second time.
    if (r.Width() == c->Bounds.Width() && r.Height() == c->Bounds.Height())
      c->Bounds = r;
    else
      c->SetBounds(r, nullptr);
  }
  // Last, as the loop works on the group's children; callers must not use the group afterwards.
  group.Delete();
}

} // namespace tsx
