#include "import/make_pcb/convert_components.h"

#include "framework/app/progress.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "import/make_pcb/component_placement.h"
#include "import/make_pcb/library_item_paste.h"
#include "import/make_pcb/make_pcb_components.h"
#include "import/make_pcb/make_pcb_state.h"
#include "library/manager/library_manager.h"
#include "pcb/circuit/symbol_commands.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/conversion/conversion_progress.h"

namespace tsx {

namespace {

// The longest library name a look-up hands back.
constexpr int LibraryNameLength = 255;

// A footprint that lacks a pad for one of the circuit symbol's pins would lose that connection
// without a word; the component is left out and named instead.
bool PadsMatchPins(TMakePcbState& state, TMakePcbComponent& component, const TAfxSymbolObj& pcb)
{
  const std::optional<int16_t> pin = FirstPinWithoutPad(*component.CircuitSymbol(), pcb);
  if (!pin) return true;
  RemoveComponent(state, component,
                  "Invalid PCB symbol ('" + component.CircuitSymbol()->MakePcbSymbol +
                      "') for component '" + ComponentMessageText(component) +
                      "': It has no pad for pin " + std::to_string(*pin) +
                      ". The component has been removed.");
  return false;
}

// The supplier component chosen for the circuit symbol goes with it when the circuit symbol
// names this very PCB symbol's database entry and the PCB symbol has no choice of its own.
void CopySupplierChoice(const TAfxSymbolObj& circuit, TAfxSymbolObj& pcb)
{
  const std::string& id = circuit.SymbolId;
  const std::string prefix = CircuitSymbolIdPrefix;
  if (id.compare(0, prefix.size(), prefix) != 0 || id.substr(prefix.size()) != pcb.SymbolId)
    return;
  if (pcb.DatabaseItem.empty()) pcb.DatabaseItem = circuit.DatabaseItem.substr(0, DatabaseItemLength);
}

void PasteComponent(TMakePcbState& state, TMakePcbComponent& component)
{
  TAfxSymbolObj& circuit = *component.CircuitSymbol();
  const int n = FirstSymbolIndex(*state.Item);
  const size_t base = state.Pcb->FirstPage()->Objects.size() + size_t(n);
  TPoint at = InitialComponentPosition(state, component, n);
  SnapToPlacementGrid(at);
  TPoint offset;
  if (!ComponentSymbolOffset(state, component, n, offset)) return;
  if (!PadsMatchPins(state, component, *LoadedItemSymbol(state, n))) return;
  // A place beyond what the layout's records hold would wrap onto a wrong one.
  if (!PastedItemFits(state, ItemPasteOffset(at, offset))) {
    RemoveComponent(state, component, ComponentDoesNotFitMessage(component));
    return;
  }
  if (state.Options.AddLabels) CopyValueToItemSymbol(state, component, n);
  PasteLibraryItem(state, at, offset);
  const auto& objects = state.Pcb->FirstPage()->Objects;
  TAfxDocumentObj* pasted = base < objects.size() ? objects[base].get() : nullptr;
  if (auto* pcb = dynamic_cast<TAfxSymbolObj*>(pasted)) {
    CopySupplierChoice(circuit, *pcb);
    pcb->ArrangeLabels();
    circuit.ConversionDone = true;
    circuit.ConvertedSymbol = pcb;
    component.PcbSymbol = pcb;
  }
  if (state.Options.AutoPlace && pasted) {
    int turns = 0;
    bool flipX = false, flipY = false;
    component.GetPcbOrientation(turns, flipX, flipY);
    pasted->SetRotation(turns);
    if (flipX || flipY) pasted->Flip(flipX, flipY);
  }
  ++state.ConvertedCount;
}

// Answers false only when the symbol ID is in no library: that entry does not advance the
// progress.
bool ConvertComponent(TMakePcbState& state, TMakePcbComponent& component)
{
  const std::string& id = component.CircuitSymbol()->MakePcbSymbol;
  std::string libraryName;
  int index = -1;
  if (!FindLibraryItemBySymbol(id, libraryName, LibraryNameLength, index)) {
    RemoveComponent(state, component,
                    "Invalid symbol ID ('" + id + "') for component '" +
                        ComponentMessageText(component) + "': The component has been removed.");
    return false;
  }
  if (!LoadComponentLibraryItem(state, component, libraryName, index)) return true;
  // At most one item is held: it goes whatever happens to this component.
  struct TFreeItem
  {
    TMakePcbState& state;
    ~TFreeItem() { state.Item.reset(); }
  } freeItem{state};
  if (FindConvertedSiblingPart(state, component)) return true;
  PasteComponent(state, component);
  return true;
}

} // namespace

bool FindConvertedSiblingPart(TMakePcbState& state, TMakePcbComponent& component)
{
  TAfxSymbolObj& circuit = *component.CircuitSymbol();
  if (circuit.Gate <= 0) return false;
  for (TAfxSymbolObj* sibling : circuit.Parts) {
    if (!sibling || !sibling->ConversionDone || !sibling->ConvertedSymbol) continue;
    TAfxSymbolObj* pcb = sibling->ConvertedSymbol;
    // This part's pins must have their pads on the shared package too.
    if (PadsMatchPins(state, component, *pcb)) {
      component.PcbSymbol = pcb;
      circuit.ConversionDone = true;
      circuit.ConvertedSymbol = pcb;
    }
    return true;
  }
  return false;
}

bool ComponentSymbolOffset(TMakePcbState& state, TMakePcbComponent& component, int n,
                           TPoint& offset)
{
  if (LoadedItemSymbol(state, n)) {
    offset = FirstSymbolOffset(*state.Item, {0, 0});
    return true;
  }
  RemoveComponent(state, component,
                  "Invalid library item for component '" + ComponentMessageText(component) +
                      "': It must contain at least one symbol. The component has been removed.");
  return false;
}

void CopyValueToItemSymbol(TMakePcbState& state, const TMakePcbComponent& component, int n)
{
  CopyValueToLoadedSymbol(state, ComponentValueText(component), n);
}

void ConvertComponents(TMakePcbState& state)
{
  SetConversionStepState(crPlaceComponents, csRunning);
  StepProgressWithText("Converting components");
  CircuitComponentBounds(state);
  CircuitPlacementOffset(state);
  state.ConvertedCount = 0;
  for (const auto& entry : state.Components) {
    if (!entry->Included) {
      StepProgress();
      continue;
    }
    if (ConvertComponent(state, *entry)) StepProgress();
  }
  SetConversionStepState(crPlaceComponents, csDone);
}

} // namespace tsx
