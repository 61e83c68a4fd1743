/*
 * Joins the supply pins of placed ICs to connector symbols, either pasted for the pin or shared
 * with earlier parts of the same supply type. The work has two phases. While components are
 * imported, AddSupplyConnections pastes connectors and only notes the pin pairs in
 * state.PowerNets; once the parts have their final places, ConvertPowerConnections turns the notes
 * into connections. PowerConnectorTable remembers the shared connectors between calls. Both hold
 * plain links to layout symbols, which LeaveOutSymbol removes when a symbol goes.
 */
#include "import/croc_clip/power_connectors.h"

#include "framework/app/menu_text.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "import/aliases/built_in_aliases.h"
#include "import/aliases/component_list.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/croc_clip/component_import.h"
#include "import/croc_clip/croc_clip_conversion_state.h"
#include "import/croc_clip/part_placement.h"
#include "import/kinds/croc_clip_component_obj.h"
#include "import/make_pcb/component_placement.h"
#include "import/make_pcb/convert_connections.h"
#include "import/make_pcb/library_item_paste.h"
#include "library/manager/library_manager.h"
#include "pcb/circuit/schematic_conversion.h"
#include "pcb/circuit/symbol_commands.h"
#include "pcb/circuit/symbol_obj.h"

#include <array>
#include <exception>
#include <utility>
#include <vector>

namespace tsx {

namespace {

constexpr int LibraryNameLength = 255;
constexpr const char* ConnectionRemoved = "The connection has been removed.";
// The pin every connector joins its ICs with.
constexpr int ConnectorPin = 1;

struct TRailKind
{
  const char* ClassName; // the rail kind's class
  const char* BuiltInID; // its connector when its alias names none
};
// By rail: positive, negative, zero volt.
constexpr std::array<TRailKind, PowerRailCount> RailKinds = {{
    {"CVPos", "PWR:RAIL.POS"},
    {"CVNeg", "PWR:RAIL.NEG"},
    {"CVZero", "PWR:RAIL.ZERO"},
}};

using TPinLinks = std::vector<std::pair<int, int>>;
// The fixed pin links of the auto-wire kinds 1..7 ("4017B", "4510B", "4516B", "7442", "7448",
// "7490", "7493").
const TPinLinks& AutoWireLinks(int kind)
{
  // The index is the kind, so the empty entries have to stay: kinds 1 and 4 need no links. Each
  // pair joins two pins of the same symbol; kind 2 joins pins 1 and 5 to pin 8, and pin 10 to pin
  // 16.
  static const std::array<TPinLinks, 8> links = {{
      {},
      {},
      {{1, 8}, {5, 8}, {10, 16}},
      {{1, 8}, {5, 8}, {10, 16}},
      {},
      {{3, 16}, {4, 16}, {5, 8}},
      {{6, 10}, {7, 10}, {1, 12}, {2, 10}, {3, 10}},
      {{1, 12}, {2, 10}, {3, 10}},
  }};
  static const TPinLinks none;
  // A kind out of range gets the empty list, so the caller simply adds nothing.
  return kind >= 0 && size_t(kind) < links.size() ? links[size_t(kind)] : none;
}

// The rail kind's own alias record, through the registry of importable kinds.
const TImportComponentAliasData* RailAlias(int rail)
{
  // The search goes from class name to class ID, built-in alias, keyword and list entry. A gap
  // after the ID lookup gives nil, and RailConnectorSymbolID then falls back on the built-in ID.
  const TBuiltInAlias* builtIn =
      FindBuiltInAlias(FindCrocClipClassId(RailKinds[size_t(rail)].ClassName));
  if (!builtIn) return nullptr;
  const TImportComponentListItem* entry = CrocClipComponentList().FindKeyword(builtIn->Keyword);
  return entry && entry->PartClass ? entry->PartClass->AliasData() : nullptr;
}

// The component has to have a placed symbol, which PlacePowerConnector checks first. Nil means
// that no connector can be used and that the user has already been told why.
TAfxSymbolObj* PasteConnector(TCrocClipConversion& state, TCrocClipBaseComponentObj& component,
                              int pin, const std::string& id, const std::string& label)
{
  std::string libraryName;
  int index = -1;
  if (id.empty() || !FindLibraryItemBySymbol(id, libraryName, LibraryNameLength, index)) {
    ShowImportError(
        id.empty()
            ? std::string("No symbol ID specified for power connection: ") + ConnectionRemoved
            : "Invalid symbol ID ('" + id + "') for power connection: " + ConnectionRemoved);
    return nullptr;
  }
  const std::string failure =
      LoadLibraryItem(state, libraryName, index,
                      {"connector component", ConnectionRemoved, DoubleAmpersands(libraryName)});
  if (!failure.empty()) {
    ShowImportError(failure);
    return nullptr;
  }
  const int n = FirstSymbolIndex(*state.Item);
  TAfxSymbolObj* placed = component.PlacedSymbol;
  // With AutoPlace the connector starts on the supply pin itself. Otherwise, or when the symbol
  // lacks that pin, it is positioned like a part; that call advances the row layout, so it is made
  // only when its result is used.
  TPoint at = state.Options.AutoPlace && SymbolHasPin(*placed, int16_t(pin), true)
                  ? SymbolPinPosition(*placed, int16_t(pin), true)
                  : CrocClipPartPosition(state, component, n);
  SnapToPlacementGrid(at);
  TAfxSymbolObj* itemSymbol = LoadedItemSymbol(state, n);
  if (!itemSymbol) {
    ShowImportError(std::string("Invalid library item for connector component: It must contain "
                                "at least one symbol. ") +
                    ConnectionRemoved);
    return nullptr;
  }
  itemSymbol->ArrangeLabels();
  const TPoint anchor = FirstSymbolOffset(*state.Item, {0, 0});
  if (state.Options.AddLabels && !label.empty()) CopyValueToLoadedSymbol(state, label, n);
  // Tested before the paste, so a connector that does not fit leaves nothing behind in the layout.
  if (!PastedItemFits(state, ItemPasteOffset(at, anchor))) {
    ShowImportError(PowerConnectorDoesNotFitMessage(id));
    return nullptr;
  }
  const auto& objects = state.Pcb->FirstPage()->Objects;
  // Pasted objects are expected at the end of the page in the item's order, so the size has to be
  // read before the paste: with 40 objects on the page and n = 2, the connector is object 42.
  const size_t base = objects.size() + size_t(n);
  PasteLibraryItem(state, at, anchor);
  auto* connector =
      base < objects.size() ? dynamic_cast<TAfxSymbolObj*>(objects[base].get()) : nullptr;
  if (!connector)
    ShowImportError(std::string("Unable to read library item for connector component. ") +
                    ConnectionRemoved);
  return connector;
}

} // namespace

std::string RailConnectorSymbolID(int rail)
{
  if (rail < 0 || rail >= PowerRailCount) return {};
  const TImportComponentAliasData* alias = RailAlias(rail);
  // The alias counts only while its import flag is on and its default slot is within SlotCount;
  // with 3 slots, a default of 3 already falls through to the built-in ID.
  if (alias && alias->Import && alias->DefaultSlot >= 0 && alias->DefaultSlot < alias->SlotCount)
    return alias->Slots[size_t(alias->DefaultSlot)].SymbolID;
  return RailKinds[size_t(rail)].BuiltInID;
}

std::string PowerConnectorDoesNotFitMessage(const std::string& symbolID)
{
  return "The power connector '" + symbolID + "' does not fit on the PCB layout. " +
         ConnectionRemoved;
}

void AddPowerNetItem(TCrocClipConversion& state, TAfxSymbolObj* first, int firstPin,
                     TAfxSymbolObj* second, int secondPin, int priority)
{
  state.PowerNets.push_back(
      {first, int16_t(firstPin), second, int16_t(secondPin), int16_t(priority ? 1 : 0)});
}

void PlacePowerConnector(TCrocClipConversion& state, TCrocClipBaseComponentObj& component, int pin,
                         int supplyType, int rail, const std::string& connectorID,
                         const std::string& label)
{
  TAfxSymbolObj* placed = component.PlacedSymbol;
  if (!placed || rail < 0 || rail >= PowerRailCount) return;
  // An unknown supply type becomes 0, which keeps the table index in range and gives the part a
  // connector of its own.
  int type = supplyType >= 0 && supplyType < PowerSupplyTypeCount ? supplyType : 0;
  // Every supply type shares one zero-volt connector.
  if (type != 0 && rail == prZero) type = 1;
  // A reference into the table, so that the assignment at the end fills the slot. Zero volt of
  // type 3 uses slot [1][2], as types 1 and 2 do, while its positive rail keeps [3][0].
  TAfxSymbolObj*& shared = state.PowerConnectorTable[size_t(type)][size_t(rail)];
  // A connector already there is reused as it is: the ID and label passed for this part are
  // ignored.
  if (pin > 0 && type != 0 && shared) {
    AddPowerNetItem(state, placed, pin, shared, ConnectorPin, 1);
    return;
  }
  // No pin for this rail means no connector, so none is pasted that nothing would join.
  if (pin <= 0) return;
  TAfxSymbolObj* connector = PasteConnector(state, component, pin, connectorID, label);
  // The slot stays empty after a failure, so the next part of this supply type tries again.
  if (!connector) return;
  AddPowerNetItem(state, placed, pin, connector, ConnectorPin, 1);
  if (type != 0) shared = connector;
}

void AddAutoWireConnections(TCrocClipConversion& state, TCrocClipBaseComponentObj& component,
                            int kind)
{
  if (!component.PlacedSymbol) return;
  // Both ends are the same symbol, and the priority is 0 where connector links have 1.
  for (const auto& [a, b] : AutoWireLinks(kind))
    AddPowerNetItem(state, component.PlacedSymbol, a, component.PlacedSymbol, b, 0);
}

void AddSupplyConnections(TCrocClipConversion& state, TCrocClipBaseComponentObj& component)
{
  const TImportAliasSlot* slot = ChosenAliasSlot(component);
  if (!slot || !component.PlacedSymbol) return;
  // The three calls run in the order positive, zero, negative, which is also the order in which
  // connectors are pasted and take places in the row layout.
  PlacePowerConnector(state, component, slot->PositivePin, slot->SupplyType, prPositive,
                      RailConnectorSymbolID(prPositive), component.PositiveRailName());
  PlacePowerConnector(state, component, slot->ZeroPin, slot->SupplyType, prZero,
                      RailConnectorSymbolID(prZero), component.ZeroRailName());
  PlacePowerConnector(state, component, slot->NegativePin, slot->SupplyType, prNegative,
                      RailConnectorSymbolID(prNegative), component.NegativeRailName());
  if (slot->AutoWire != 0) AddAutoWireConnections(state, component, slot->AutoWire);
}

void ConvertPowerConnections(TCrocClipConversion& state)
{
  if (!state.Pcb) return;
  const std::string kind = ConnectionKindText(state);
  for (const TCrocClipPowerNetItem& item : state.PowerNets) {
    // Entries without a usable pin number are passed over silently; a pin the symbol turns out not
    // to have is reported below.
    if (item.FirstPin <= 0 || item.SecondPin <= 0) continue;
    // One connection that cannot be made is left out; the import goes on with the rest.
    try {
      TAfxSymbolObj* a = item.FirstSymbol;
      TAfxSymbolObj* b = item.SecondSymbol;
      if (!a || !b || !SymbolHasPin(*a, item.FirstPin, true) ||
          !SymbolHasPin(*b, item.SecondPin, true)) {
        ShowImportError("Unable to place " + kind + " (missing pins). " + ConnectionRemoved);
        continue;
      }
      // Pin positions are read only now, because the symbols may have moved since the pair was
      // noted.
      AddStraightConnection(state, SymbolPinPosition(*a, item.FirstPin, true),
                            SymbolPinPosition(*b, item.SecondPin, true), item.Priority != 0);
    } catch (const std::exception&) {
      ShowImportError("Unable to place " + kind + ". " + ConnectionRemoved);
    }
  }
}

} // namespace tsx
