#pragma once
// The circuit import's conversion tests: circuits built in memory as the analysis leaves them
// (components, their terminals and the wires in the load table, the importable components listed
// by name), stand-in kinds whose aliases name symbol IDs the shipped libraries hold, the
// conversion run with the working options, and the new layout walked with every symbol named by
// its value (or its symbol ID when it has none).
#include "../make_pcb/layout_fixture.h"
#include "import/croc_clip/circuit_tables.h"
#include "import/croc_clip/croc_clip_conversion.h"
#include "import/kinds/croc_clip_component_obj.h"
#include "import/kinds/croc_clip_data_kinds.h"
#include "import/kinds/croc_clip_data_obj.h"
#include "import/make_pcb/make_pcb_shell_service.h"
#include "import/options/conversion_options.h"
#include "pcb/copper/board_outline.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tsx {

class TStandInPartObj : public TCrocClipBaseComponentObj
{
public:
  static constexpr const char* KindClassName = "TStandInPartObj";
};

// A kind of n terminals (terminal i is pin i + 1) with an alias record of its own, which each
// test fills with the choices it needs.
class TStandInKind : public TCrocClipClassOf<TStandInPartObj>
{
public:
  TStandInKind(const std::string& name, int terminals, bool connects = false)
      : terminals_(terminals), connects_(connects)
  {
    alias.SetAliasName(name);
  }
  int TerminalCount() const override { return terminals_; }
  bool ConnectsTerminals() const override { return connects_; }
  TImportComponentAliasData* AliasData() const override { return &alias; }

  mutable TImportComponentAliasData alias;

private:
  int terminals_;
  bool connects_;
};

// What the layout walk records of the shell: the display styles applied.
class TRecordingConversionShell : public TMakePcbShellService
{
public:
  TRecordingConversionShell(bool infoMessages, std::vector<int>& styles)
      : infoMessages_(infoMessages), styles_(styles)
  {
  }
  bool InfoMessagesOn() override { return infoMessages_; }
  void ApplyDisplayStyle(TAfxDocumentView&, int16_t style) override { styles_.push_back(style); }

private:
  bool infoMessages_;
  std::vector<int>& styles_;
};

class CrocClipConversionFixture : public LayoutFixture
{
protected:
  void SetUp() override
  {
    LayoutFixture::SetUp();
    if (HasFatalFailure()) return;
    ResetCircuitTables();
    savedOptions_ = CrocodileClipsWorkingOptions();
    options = TConversionOptions{};
    options.AutoRoute = false;
    options.UseStyle = false;
    resistor.alias.AddSlotWithMaps("Resistor (0.4in)", "RES:4", {1, 2}, {0, 0}, 0, 0, 0, 0, 0);
    battery.alias.AddSlotWithMaps("Battery Connector", "PWR:BATTERY", {1, 2}, {1, 1}, 0, 0, 0, 0,
                                  0);
    // A quad AND gate package: gate A on pins 1, 2 and 3, supply on 14 (+V) and 7 (-V).
    andGate.alias.AddSlotWithGates("4081B", "IC:4K.4081B", {1, 2, 3}, {0, 0, 0}, 14, 0, 7, 1, 0, 4,
                                   {{5, 6, 4}, {8, 9, 10}, {12, 13, 11}});
  }
  void TearDown() override
  {
    ResetCircuitTables();
    CrocodileClipsWorkingOptions() = savedOptions_;
    InstallMakePcbShellService(nullptr);
    LayoutFixture::TearDown();
  }

  // A component of the kind with its top-left corner at `at` (circuit units), 40 x 20, valued
  // `value`; terminal i is a lead of 5 units down from the bottom edge at x = at.x + 10 i.
  TCrocClipBaseComponentObj* AddPart(const TCrocClipClass& kind, TPoint at,
                                     const std::string& value)
  {
    auto made = kind.Create();
    auto* part =
        dynamic_cast<TCrocClipBaseComponentObj*>(ArchiveLoadTable().Append(std::move(made)));
    part->Bounds = {at.x, at.y, at.x + 40, at.y + 20};
    part->SetValueText(value);
    for (int i = 0; i < kind.TerminalCount(); ++i) {
      auto terminal = std::make_unique<TCrocClipTerminalObj>();
      const int x = at.x + 10 * i;
      terminal->Bounds = {x, at.y + 20, x, at.y + 25};
      part->Terminals.push_back(
          static_cast<TCrocClipTerminalObj*>(ArchiveLoadTable().Append(std::move(terminal))));
    }
    return part;
  }
  // The free end of terminal i.
  static TPoint Tip(const TCrocClipBaseComponentObj& part, int i)
  {
    return part.Terminals[size_t(i)]->EndPoint(1);
  }
  TCrocClipWireObj* AddWire(TPoint a, TPoint b)
  {
    auto wire = std::make_unique<TCrocClipWireObj>();
    wire->Bounds = {a.x, a.y, b.x, b.y};
    return static_cast<TCrocClipWireObj*>(ArchiveLoadTable().Append(std::move(wire)));
  }
  void Wire(const TCrocClipBaseComponentObj& a, int ta, const TCrocClipBaseComponentObj& b, int tb)
  {
    AddWire(Tip(a, ta), Tip(b, tb));
  }

  // What the analysis leaves: every component listed by display name, the gate data cleared.
  void ListComponents()
  {
    std::vector<TImportableComponent>& list = ImportableComponents();
    list.clear();
    const TCrocClipLoadTable& table = ArchiveLoadTable();
    for (int i = 1; i < table.Count(); ++i)
      if (auto* c = dynamic_cast<TCrocClipBaseComponentObj*>(table.Get(i))) {
        if (TImportComponentAliasData* alias = c->Alias()) alias->ClearRuntime();
        list.push_back({c->GetDisplayName(), c});
      }
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.DisplayName < b.DisplayName; });
  }

  void Convert()
  {
    ListComponents();
    SetImportFileName("/tmp/circuits/amplifier.ckt");
    CrocodileClipsWorkingOptions() = options;
    ImportCrocClipCircuit();
  }

  std::string SymbolName(const TAfxSymbolObj& symbol) const override
  {
    return symbol.Value.empty() ? symbol.SymbolId : symbol.Value;
  }
  // The layout's symbols with the ID.
  std::vector<TAfxSymbolObj*> SymbolsWithId(const std::string& id) const
  {
    std::vector<TAfxSymbolObj*> out;
    for (TAfxSymbolObj* s : LayoutSymbols())
      if (s->SymbolId == id) out.push_back(s);
    return out;
  }
  TAfxSymbolObj* SymbolValued(const std::string& value) const
  {
    for (TAfxSymbolObj* s : LayoutSymbols())
      if (s->Value == value) return s;
    return nullptr;
  }
  static TPinPair Pair(const std::string& a, int pa, const std::string& b, int pb)
  {
    return {{a, pa}, {b, pb}};
  }

  // A battery and two resistors in a ring.
  void BuildRing()
  {
    b = AddPart(battery, {0, 0}, "9V");
    ra = AddPart(resistor, {100, 0}, "1k");
    rb = AddPart(resistor, {200, 0}, "2k2");
    Wire(*b, 1, *ra, 0);
    Wire(*ra, 1, *rb, 0);
    Wire(*rb, 1, *b, 0);
  }
  const std::set<TPinPair> ring{Pair("9V", 2, "1k", 1), Pair("1k", 2, "2k2", 1),
                                Pair("2k2", 2, "9V", 1)};
  TCrocClipBaseComponentObj* b = nullptr;
  TCrocClipBaseComponentObj* ra = nullptr;
  TCrocClipBaseComponentObj* rb = nullptr;

  TConversionOptions options;
  TStandInKind resistor{"Resistor", 2};
  TStandInKind battery{"Battery", 2};
  TStandInKind andGate{"AND Gate", 3};

private:
  TConversionOptions savedOptions_;
};

} // namespace tsx
