#include "import/croc_clip/component_import.h"

#include "framework/app/menu_text.h"
#include "framework/app/progress.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "import/croc_clip/circuit_tables.h"
#include "import/croc_clip/croc_clip_conversion_state.h"
#include "import/croc_clip/part_placement.h"
#include "import/croc_clip/power_connectors.h"
#include "import/kinds/croc_clip_component_obj.h"
#include "import/make_pcb/component_placement.h"
#include "import/make_pcb/library_item_paste.h"
#include "library/manager/library_manager.h"
#include "pcb/circuit/symbol_commands.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/conversion/conversion_progress.h"

namespace tsx {

namespace {

// The longest library name a look-up hands back.
constexpr int LibraryNameLength = 255;
constexpr const char* ComponentRemoved = "The component has been removed.";

void RemoveCrocClipComponent(TCrocClipBaseComponentObj& component, const std::string& text)
{
  component.ImportEnabled = 0;
  ShowImportError(text);
}

// The loaded item's symbol pasted at the component's place; the component's symbol from then on.
void PasteComponent(TCrocClipConversion& state, TCrocClipBaseComponentObj& component,
                    const std::string& name)
{
  const int n = FirstSymbolIndex(*state.Item);
  TPoint at = CrocClipPartPosition(state, component, n);
  SnapToPlacementGrid(at);
  if (!LoadedItemSymbol(state, n)) {
    RemoveCrocClipComponent(component, "Invalid library item for component '" + name +
                                           "': It must contain at least one symbol. " +
                                           ComponentRemoved);
    return;
  }
  const TPoint anchor = FirstSymbolOffset(*state.Item, {0, 0});
  // A circuit too large for the layout is placed as far as it fits: a place beyond what the
  // layout's records hold would wrap onto a wrong one.
  if (!PastedItemFits(state, ItemPasteOffset(at, anchor))) {
    RemoveCrocClipComponent(component,
                            PartDoesNotFitMessage("'" + component.GetDisplayName() + "'"));
    return;
  }
  if (state.Options.AddLabels) CopyValueToLoadedSymbol(state, component.ValueText, n);
  const auto& objects = state.Pcb->FirstPage()->Objects;
  const size_t base = objects.size() + size_t(n);
  PasteLibraryItem(state, at, anchor);
  auto* symbol =
      base < objects.size() ? dynamic_cast<TAfxSymbolObj*>(objects[base].get()) : nullptr;
  if (!symbol) {
    RemoveCrocClipComponent(component, "Unable to read library item for component '" + name +
                                           "'. " + ComponentRemoved);
    return;
  }
  component.PlacedSymbol = symbol;
  component.StoreSharedSymbol(symbol);
  symbol->ArrangeLabels();
  if (state.Options.AutoPlace) {
    const TCrocClipOrientation o = component.GetOrientation();
    symbol->SetRotation(o.Rotation);
    if (o.FlipX || o.FlipY) symbol->Flip(o.FlipX != 0, o.FlipY != 0);
  }
  ++state.ConvertedCount;
  AddSupplyConnections(state, component);
}

// Answers false only when the symbol ID is in no library: that entry does not advance the
// progress.
bool ImportComponent(TCrocClipConversion& state, TCrocClipBaseComponentObj& component)
{
  const std::string name = CrocClipMessageName(component);
  const TImportAliasSlot* slot = ChosenAliasSlot(component);
  const std::string id = slot ? slot->SymbolID : std::string();
  std::string libraryName;
  int index = -1;
  if (id.empty() || !FindLibraryItemBySymbol(id, libraryName, LibraryNameLength, index)) {
    RemoveCrocClipComponent(component, id.empty()
                                           ? "No symbol ID specified for component '" + name +
                                                 "': The component has been removed."
                                           : "Invalid symbol ID ('" + id + "') for component '" +
                                                 name + "': The component has been removed.");
    return false;
  }
  // At most one item is held: it goes whatever happens to this component.
  struct TFreeItem
  {
    TConversionLayout& layout;
    ~TFreeItem() { layout.Item.reset(); }
  } freeItem{state};
  TAfxSymbolObj* shared = component.AllocateGate();
  if (!shared) {
    const std::string failure = LoadLibraryItem(
        state, libraryName, index,
        {"component '" + name + "'", ComponentRemoved, DoubleAmpersands(libraryName)});
    if (!failure.empty()) {
      RemoveCrocClipComponent(component, failure);
      return true;
    }
  }
  if (!component.ImportEnabled) return true;
  if (component.GateNumber >= 2) {
    // A further gate of a package: nothing is pasted, counted or connected for it. When the
    // package's first gate was left out (and reported), this gate goes with it.
    component.PlacedSymbol = shared;
    if (!shared) component.ImportEnabled = 0;
    return true;
  }
  PasteComponent(state, component, name);
  return true;
}

} // namespace

std::string CrocClipMessageName(const TCrocClipBaseObj& component)
{
  return DoubleAmpersands(component.GetDisplayName());
}

const TImportAliasSlot* ChosenAliasSlot(const TCrocClipBaseComponentObj& component)
{
  const TImportComponentAliasData* alias = component.Alias();
  if (!alias || component.AliasSlot >= AliasSlotLimit) return nullptr;
  return &alias->Slots[component.AliasSlot];
}

void ImportCrocClipComponents(TCrocClipConversion& state)
{
  SetConversionStepState(crPlaceComponents, csRunning);
  StepProgressWithText("Importing components");
  CrocClipLayoutBounds(state);
  CrocClipLayoutOffset(state);
  state.ConvertedCount = 0;
  const TCrocClipLoadTable& table = ArchiveLoadTable();
  for (int i = table.Count() - 1; i >= 1; --i) {
    TCrocClipBaseObj* object = table.Get(i);
    auto* component = dynamic_cast<TCrocClipBaseComponentObj*>(object);
    if (!component || component->IsClassEntry || !component->IsComponent ||
        !component->ImportEnabled) {
      StepProgress();
      continue;
    }
    if (ImportComponent(state, *component)) StepProgress();
  }
  SetConversionStepState(crPlaceComponents, csDone);
}

} // namespace tsx
