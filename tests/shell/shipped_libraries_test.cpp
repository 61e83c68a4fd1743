// The libraries the build lays out beside the program, read back as the program reads them:
// every PCB symbol ID the built-in aliases of the registered import kinds name is there with the
// pads their pin maps join, every circuit part's Make PCB footprint exists with a pad for each of
// its pins, the two system-block libraries hold an item per block kind, the resistors carry their
// bands, and the shipped supplier database prices every symbol ID they use.
#include "bom/database/supplier_database_file.h"
#include "bom/database/symbol_component_lookup.h"
#include "shipped_libraries_fixture.h"

#include "drawing/drawing_module.h"
#include "drawing/groups/group_obj.h"
#include "drawing/shapes/rectangle_obj.h"
#include "framework/app/program_files.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "import/aliases/alias_part_class.h"
#include "import/aliases/built_in_aliases.h"
#include "import/exchange/exchange_block_kinds.h"
#include "import/kinds/croc_clip_kind_registration.h"
#include "library/manager/library_manager.h"
#include "pcb/circuit/colour_band.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/pcb_module.h"
#include "shell/document/tdocument.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tsx {
namespace {

std::vector<int> Range(int from, int to)
{
  std::vector<int> out;
  for (int i = from; i <= to; ++i)
    out.push_back(i);
  return out;
}

// Circuit pins of the kinds whose choices carry no maps, where a choice keeps circuit pin n on
// PCB pin n: two unless listed.
int PinsOfAKindWithoutMaps(const std::string& keyword)
{
  static const std::map<std::string, int> pins = {
      {"555", 8},   {"DPDT", 6},    {"DPST", 4},     {"SPDT", 3},    {"Clock", 1},
      {"Earth", 1}, {"LogicIn", 1}, {"LogicOut", 1}, {"RailEnd", 1}, {"VSlide", 1}};
  const auto it = pins.find(keyword);
  return it == pins.end() ? 2 : it->second;
}

// Every importable kind as the program registers it, with its built-in alias as its class builds
// it and the row of the built-in table the alias comes from, which says what each choice is.
struct TRegisteredKind
{
  const TBuiltInAlias* Row = nullptr;
  TImportComponentAliasData Alias;
  bool HasClass = false;
};

std::vector<TRegisteredKind> RegisteredKinds()
{
  TImportComponentList list;
  RegisterCrocClipKinds(list);
  std::vector<TRegisteredKind> out;
  for (size_t i = 0; i < list.Count(); ++i) {
    const TImportComponentListItem& item = list.Item(i);
    TRegisteredKind kind;
    for (const TBuiltInAlias& row : BuiltInAliases())
      if (row.Keyword == item.Keyword) kind.Row = &row;
    if (!kind.Row) {
      ADD_FAILURE() << item.Keyword << " is registered without a built-in alias";
      continue;
    }
    kind.HasClass = item.PartClass != nullptr;
    if (item.PartClass)
      item.PartClass->BuildDefaultAlias(kind.Alias);
    else
      ADD_FAILURE() << item.Keyword << " has no class";
    out.push_back(std::move(kind));
  }
  return out;
}

// Every PCB symbol ID the registered kinds' built-in aliases name, with the PCB pins its choices'
// pin, gate and supply maps use.
std::map<std::string, std::set<int>> AliasSymbols()
{
  std::map<std::string, std::set<int>> out;
  for (const TRegisteredKind& kind : RegisteredKinds()) {
    const TBuiltInAlias& a = *kind.Row;
    const TImportComponentAliasData& alias = kind.Alias;
    EXPECT_EQ(size_t(alias.SlotCount), a.Choices.size()) << a.Keyword;
    for (size_t j = 0; j < a.Choices.size(); ++j) {
      const TBuiltInAliasChoice& c = a.Choices[j];
      std::set<int>& pins = out[alias.Slots[j].SymbolID];
      switch (c.Kind) {
      case TBuiltInAliasChoice::ckBlock:
      case TBuiltInAliasChoice::ckWideBlock:
        for (int n : Range(1, c.Ways))
          pins.insert(n);
        break;
      case TBuiltInAliasChoice::ckSlot:
        for (int n : Range(1, PinsOfAKindWithoutMaps(a.Keyword)))
          pins.insert(n);
        break;
      case TBuiltInAliasChoice::ckMaps:
      case TBuiltInAliasChoice::ckGates: {
        std::vector<int> used = c.Pins;
        for (const TAliasValues& gate : c.GateMaps)
          used.insert(used.end(), gate.begin(), gate.end());
        used.insert(used.end(), {c.Power.Positive, c.Power.Zero, c.Power.Negative});
        for (int n : used)
          if (n != 0) pins.insert(n); // 0: not connected
        break;
      }
      }
    }
  }
  return out;
}

// The registered kinds with a PCB symbol choice, by display name, and their default choice: the
// footprint a circuit part of that kind must name for Make PCB.
std::vector<std::pair<std::string, std::string>> KindDefaults()
{
  std::vector<std::pair<std::string, std::string>> out;
  for (const TRegisteredKind& kind : RegisteredKinds())
    if (kind.Alias.SlotCount > 0)
      out.emplace_back(kind.Alias.Name, kind.Alias.Slots[size_t(kind.Alias.DefaultSlot)].SymbolID);
  return out;
}

TPoint CentreOf(const TRect& r)
{
  return {(r.right - r.left) / 2 + r.left, (r.bottom - r.top) / 2 + r.top};
}

using ShippedLibraries = ShippedLibrariesFixture;

TEST_F(ShippedLibraries, LibrariesByCategoryHoldEveryItem)
{
  struct TRow
  {
    const char* file;
    int16_t category;
    size_t items;
  };
  const TRow rows[] = {{"CCTPASS", 2, 16},  {"CCTSEMI", 2, 22},  {"CCTICS", 2, 19},
                       {"CCTIO", 2, 37},    {"CCT74", 2, 14},    {"PCBPASS", 1, 24},
                       {"PCBDISC", 1, 22},  {"PCBICS", 1, 33},   {"PCBIO", 1, 43},
                       {"PELNDSCH", 3, 57}, {"PELNDDIO", 3, 58}, {"CCTSUPP", 2, 14},
                       {"CCTHC", 2, 11},    {"CCTCONN", 2, 23},  {"PCBPKG", 1, 47}};
  EXPECT_EQ(LibraryState().AllLibraries.size(), std::size(rows));
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.file);
    TAfxLibrary* lib = FindListedLibraryByFileName(row.file);
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(lib->Category, row.category);
    EXPECT_EQ(lib->Items.size(), row.items);
    EXPECT_FALSE(lib->Title.empty());
    for (auto& item : lib->Items) {
      EXPECT_EQ(item->Group, row.category) << item->Name;
      EXPECT_NE(item->Name, "(Untitled)");
    }
  }
}

TEST_F(ShippedLibraries, EveryRegisteredKindHasAClassAndABuiltInAlias)
{
  const std::vector<TRegisteredKind> kinds = RegisteredKinds();
  EXPECT_EQ(kinds.size(), BuiltInAliases().size());
  size_t withClass = 0;
  for (const TRegisteredKind& kind : kinds) {
    SCOPED_TRACE(kind.Row->Keyword);
    EXPECT_TRUE(kind.HasClass);
    withClass += kind.HasClass ? 1 : 0;
    EXPECT_FALSE(kind.Alias.Name.empty());
  }
  EXPECT_EQ(withClass, kinds.size());
}

TEST_F(ShippedLibraries, EveryAliasSymbolIdHasAFootprintWithThePadsItsMapsJoin)
{
  std::set<TAfxLibraryItem*> found;
  const std::map<std::string, std::set<int>> symbols = AliasSymbols();
  for (const auto& [id, pins] : symbols) {
    SCOPED_TRACE(id);
    TAfxLibraryItem* item = FindLibraryItemBySymbolId(id);
    ASSERT_NE(item, nullptr);
    found.insert(item);
    auto* symbol = FirstObject<TAfxSymbolObj>(*item);
    ASSERT_NE(symbol, nullptr) << "the item's first object is its symbol";
    EXPECT_EQ(symbol->SymbolId, id);
    EXPECT_TRUE(IsPcbSymbol(*symbol));
    for (int n : pins) {
      SCOPED_TRACE(n);
      TPinObj* pin = FindSymbolPin(pkPcb, int16_t(n), *symbol);
      ASSERT_NE(pin, nullptr);
      // The pin marks a pad: a drilled pad centred on it.
      bool onPad = false;
      for (auto& c : symbol->Children)
        if (auto* pad = dynamic_cast<TPCBPadObj*>(c.get()))
          onPad = onPad || (CentreOf(pad->Bounds) == pin->Centre() && pad->HasHole);
      EXPECT_TRUE(onPad);
    }
  }
  EXPECT_EQ(symbols.size(), 122u);
  EXPECT_EQ(found.size(), 122u) << "each ID its own item";
}

// A symbol ID finds its footprint only as the libraries write it, in capitals.
TEST_F(ShippedLibraries, SymbolIdsAreFoundExactlyAsWritten)
{
  const TAfxLibraryItem* exact = FindLibraryItemBySymbolId("OUT:LED.R.1");
  ASSERT_NE(exact, nullptr);
  EXPECT_EQ(FindLibraryItemBySymbolId("out:led.r.1"), nullptr);
  std::string name;
  int index = -1;
  EXPECT_FALSE(FindLibraryItemBySymbol("Trn:Bc547", name, 255, index));
  ASSERT_TRUE(FindLibraryItemBySymbol("TRN:BC547", name, 255, index));
  EXPECT_EQ(name, "PCBDISC");
  EXPECT_EQ(FindListedLibraryByFileName(name)->Items[size_t(index)]->SymbolName, "TRN:BC547");
}

TEST_F(ShippedLibraries, EveryCircuitPartNamesAFootprintWithAPadForEachPin)
{
  int parts = 0;
  for (TAfxLibrary* lib : LibrariesOfCategory(2)) {
    for (auto& item : lib->Items) {
      SCOPED_TRACE(lib->FileName() + ": " + item->Name);
      const std::vector<TAfxSymbolObj*> symbols = Symbols(*item);
      ASSERT_FALSE(symbols.empty());
      std::set<int> gates;
      for (TAfxSymbolObj* s : symbols) {
        ASSERT_FALSE(s->MakePcbSymbol.empty());
        EXPECT_FALSE(IsPcbSymbol(*s));
        EXPECT_EQ(s->SymbolId, "::" + s->MakePcbSymbol);
        gates.insert(s->Gate);
        TAfxLibraryItem* footprintItem = FindLibraryItemBySymbolId(s->MakePcbSymbol);
        ASSERT_NE(footprintItem, nullptr) << s->MakePcbSymbol;
        auto* footprint = FirstObject<TAfxSymbolObj>(*footprintItem);
        ASSERT_NE(footprint, nullptr);
        const std::set<int> pads = PinNumbers(*footprint, false);
        const std::set<int> pins = PinNumbers(*s, true);
        EXPECT_FALSE(pins.empty());
        for (int n : pins)
          EXPECT_TRUE(pads.count(n)) << "pin " << n << " of gate " << s->Gate;
      }
      // One symbol of one gate, or gates 1..n of one package.
      const std::vector<int> numbered = Range(1, int(symbols.size()));
      if (symbols.size() == 1)
        EXPECT_EQ(*gates.begin(), 0);
      else
        EXPECT_EQ(gates, std::set<int>(numbered.begin(), numbered.end()));
      EXPECT_EQ(item->SymbolName, symbols.front()->SymbolId);
      ++parts;
    }
  }
  EXPECT_EQ(parts, 16 + 22 + 19 + 37 + 14 + 14 + 11 + 23);
}

TEST_F(ShippedLibraries, EveryKindWithAFootprintChoiceHasAPartOnItsDefault)
{
  std::map<std::string, std::string> byTitle; // item name -> Make PCB symbol
  for (TAfxLibrary* lib : LibrariesOfCategory(2))
    for (auto& item : lib->Items)
      if (const auto symbols = Symbols(*item); !symbols.empty())
        byTitle[item->Name] = symbols.front()->MakePcbSymbol;
  int kinds = 0;
  for (const auto& [kind, footprint] : KindDefaults()) {
    SCOPED_TRACE(kind);
    // The variable supply lands on the positive rail's footprint, whose circuit part is the
    // "Positive Voltage Rail"; the circuit libraries draw no part of its own.
    if (kind == "Variable Voltage Supply") continue;
    ++kinds;
    ASSERT_TRUE(byTitle.count(kind)) << "no part named after the kind";
    EXPECT_EQ(byTitle[kind], footprint);
  }
  EXPECT_EQ(kinds, 68) << "every kind with a choice but the variable supply";
}

TEST_F(ShippedLibraries, SystemBlockLibrariesHoldAnItemPerKind)
{
  TAfxLibrary* circuit = FindLibraryByFileName("pelndsch");
  TAfxLibrary* pcb = FindLibraryByFileName("pelnddio");
  ASSERT_NE(circuit, nullptr);
  ASSERT_NE(pcb, nullptr);
  const auto itemNamed = [](TAfxLibrary& lib, const std::string& name) -> TAfxLibraryItem* {
    for (auto& item : lib.Items)
      if (item->Name == name) return item.get();
    return nullptr;
  };
  // The prefixes of the symbols whose values the import sets and that its notes name, by kind.
  const std::map<std::string, std::vector<std::string>> valued = {
      {"Input.Power", {"TB", "D"}},
      {"Input.PowerDual", {"TB", "TB"}},
      {"Process.Astable", {"R", "R", "C", "IC"}},
      {"Process.Monostable", {"R", "C", "IC"}},
      {"Output.Buzzer", {"BZ"}},
      {"Output.Relay", {"RL", "TB"}},
      {"Output.Segment", {"IN", "IC"}},
      {"Output.LED.Red", {"R", "IN"}},
      {"Output.LED.Yellow", {"R", "IN"}},
      {"Output.LED.Green", {"R", "IN"}}};
  for (int kind = 1; kind <= ExchangeBlockKindCount; ++kind) {
    const std::string name = ExchangeBlockKindName(kind);
    for (bool isCircuit : {true, false}) {
      SCOPED_TRACE(name + (isCircuit ? " (circuit)" : " (PCB)"));
      TAfxLibraryItem* item = itemNamed(isCircuit ? *circuit : *pcb, name);
      ASSERT_NE(item, nullptr);
      auto* part = FirstObject<TAfxGroupObj>(*item);
      ASSERT_NE(part, nullptr) << "the item's first object is the block's group";
      const std::set<int> pins = PinNumbers(*part, false);
      EXPECT_TRUE(pins.count(1) && pins.count(2)) << "pins 1 and 2 give the block's width";
      TPinObj* left = nullptr;
      TPinObj* right = nullptr;
      bool systemPin = false, supplyPin = false;
      std::multiset<std::string> prefixes;
      for (auto& c : part->Children) {
        if (auto* pin = dynamic_cast<TPinObj*>(c.get())) {
          if (pin->PinKind == pkPcb && pin->PinNumber == 1) left = pin;
          if (pin->PinKind == pkPcb && pin->PinNumber == 2) right = pin;
          systemPin = systemPin || pin->PinKind == pkSystemBlock;
          supplyPin = supplyPin || (pin->PinKind == pkPower && pin->PinNumber == 99);
        }
        if (auto* s = dynamic_cast<TAfxSymbolObj*>(c.get())) prefixes.insert(s->Prefix);
      }
      ASSERT_TRUE(left && right);
      EXPECT_GT(right->Centre().x, left->Centre().x);
      EXPECT_TRUE(systemPin);
      EXPECT_EQ(supplyPin, isCircuit) << "the circuit part's supply pin joins the top rail";
      if (const auto it = valued.find(name); it != valued.end())
        for (const std::string& prefix : it->second)
          EXPECT_GE(prefixes.count(prefix),
                    size_t(std::count(it->second.begin(), it->second.end(), prefix)))
              << prefix;
    }
  }
  EXPECT_EQ(circuit->Items.size(), 57u);
  ASSERT_NE(itemNamed(*pcb, "Input.MoistureProbe"), nullptr);
  EXPECT_NE(FirstObject<TAfxGroupObj>(*itemNamed(*pcb, "Input.MoistureProbe")), nullptr);
}

// Children 4 to 7 of the band group are the rectangles that take the colour code; the value
// 4K7 paints them yellow, violet, red and gold, left to right along the body.
TEST_F(ShippedLibraries, ResistorFootprintsCarryTheirColourBands)
{
  const TColor yellow = 0x00FFFF, violet = 0xFF00FF, red = 0x0000FF, gold = 0x69C1E2;
  for (const char* id : {"RES:4", "RES:5", "RES:6"}) {
    SCOPED_TRACE(id);
    const TBandLayout* layout = ResistorBandLayout(id);
    ASSERT_NE(layout, nullptr);
    TAfxLibraryItem* item = FindLibraryItemBySymbolId(id);
    ASSERT_NE(item, nullptr);
    auto* symbol = FirstObject<TAfxSymbolObj>(*item);
    ASSERT_NE(symbol, nullptr);
    ASSERT_GT(symbol->Children.size(), size_t(layout->groupChild));
    auto* group = dynamic_cast<TAfxGroupObj*>(symbol->Children[size_t(layout->groupChild)].get());
    ASSERT_NE(group, nullptr);
    std::vector<TAfxRectangleObj*> bands;
    for (int child : layout->bandChild) {
      ASSERT_GT(group->Children.size(), size_t(child));
      auto* band = dynamic_cast<TAfxRectangleObj*>(group->Children[size_t(child)].get());
      ASSERT_NE(band, nullptr) << "child " << child;
      bands.push_back(band);
    }
    for (size_t i = 1; i < bands.size(); ++i)
      EXPECT_GT(bands[i]->Bounds.left, bands[i - 1]->Bounds.left) << "band " << i;
    symbol->SetLabelText(ValueSlot, "4K7");
    ApplyResistorBands(*symbol);
    const TColor expected[4] = {yellow, violet, red, gold};
    for (size_t i = 0; i < 4; ++i)
      EXPECT_EQ(bands[i]->BrushColour, expected[i]) << "band " << i;
  }
}

TEST_F(ShippedLibraries, EverySymbolIdHasAnEntryWithAComponentInTheShippedSupplierDatabase)
{
  std::unique_ptr<TBoMDatabase> db;
  ASSERT_NO_THROW(db = LoadSupplierDatabase(SupplierDatabasePath(), false))
      << SupplierDatabasePath() << ": the build writes SUPPLIER.ZQD beside the programs";
  // Every symbol of every item, inside groups and blocks too, as the items load.
  std::set<std::string> ids;
  std::set<std::string> notFromDatabase; // symbols on the bill at a price of their own
  std::function<void(TAfxDocumentObj&)> walk = [&](TAfxDocumentObj& o) {
    if (auto* symbol = dynamic_cast<TAfxSymbolObj*>(&o)) {
      if (!symbol->SymbolId.empty()) ids.insert(symbol->SymbolId);
      if (symbol->BomMode != 0 && symbol->BomMode != 3) notFromDatabase.insert(symbol->SymbolId);
    }
    o.ForEachOwnedObject(walk);
  };
  for (const auto& library : LibraryState().AllLibraries)
    for (const auto& item : library->Items)
      if (TAfxDocument* doc = Load(*item))
        for (auto& o : doc->FirstPage()->Objects)
          walk(*o);
  ASSERT_GT(ids.size(), 100u);
  EXPECT_TRUE(notFromDatabase.empty())
      << *notFromDatabase.begin() << ": a shipped part is priced from the database";
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    const TBoMDatabaseItem* entry = FindDatabaseItem(*db, id);
    ASSERT_NE(entry, nullptr);
    ASSERT_FALSE(entry->Components.empty());
    const TSymbolComponent priced = LookupSymbolComponent(*db, nullptr, id);
    EXPECT_GT(priced.UnitCost, 0);
    EXPECT_NE(priced.Supplier, NotAvailableText);
  }
  // The board is priced per square centimetre: a 100 mm x 80 mm board at a few hundredths.
  const TSymbolComponent board = LookupSymbolComponent(*db, nullptr, "VAZARADIRO");
  EXPECT_GT(board.UnitCost, 0);
  EXPECT_LT(board.UnitCost * 80, 2000) << "a small board costs less than 20.00";
}

} // namespace
} // namespace tsx
