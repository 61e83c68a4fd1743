#pragma once
// Make PCB's tests: circuits drawn from the shipped libraries' circuit parts with wires between
// pins, the conversion run headless, and the new layout walked (layout_fixture.h).
#include "framework/app/clipboard_objects.h"
#include "import/make_pcb/make_pcb.h"
#include "import/options/conversion_options.h"
#include "layout_fixture.h"
#include "pcb/circuit/wire_obj.h"
#include "pcb/copper/board_outline.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tsx {

class MakePcbFixture : public LayoutFixture
{
protected:
  void SetUp() override
  {
    wired.clear();
    LayoutFixture::SetUp();
    if (HasFatalFailure()) return;
    savedOptions_ = CircuitDiagramOptions();
    TConversionOptions& o = CircuitDiagramOptions();
    o = TConversionOptions{};
    o.AutoRoute = false;
    o.UseStyle = false;
    circuit = TAfxDocument::CreateNew();
    circuit->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    circuit->FileName = "/tmp/amplifier.zqz";
  }
  void TearDown() override
  {
    CircuitDiagramOptions() = savedOptions_;
    LayoutFixture::TearDown();
  }

  // The circuit item with that title pasted with its origin moved to `at`; its symbols numbered
  // `number` (gates keep their letters). Answers the pasted symbols in page order.
  std::vector<TAfxSymbolObj*> AddPart(const std::string& title, TPoint at, int16_t number)
  {
    TAfxLibraryItem* found = nullptr;
    for (TAfxLibrary* lib : LibrariesOfCategory(2))
      for (auto& item : lib->Items)
        if (item->Name == title) found = item.get();
    EXPECT_NE(found, nullptr) << title;
    if (!found) return {};
    std::unique_ptr<TAfxDocument> item = ReadLibraryItemDocument(*found, "symbol", true);
    EXPECT_NE(item, nullptr) << title;
    if (!item) return {};
    TAfxClipboard store;
    std::vector<TAfxDocumentObj*> objects;
    for (auto& o : item->FirstPage()->Objects)
      objects.push_back(o.get());
    CopyObjectsToClipboard(store, objects);
    item.reset();
    const TPoint kept = DocState().PasteOffset;
    DocState().PasteOffset = at;
    std::vector<TAfxDocumentObj*> pasted = store.PasteFromClipboard(*circuit, nullptr);
    DocState().PasteOffset = kept;
    std::vector<TAfxSymbolObj*> symbols;
    for (TAfxDocumentObj* o : pasted)
      if (auto* s = dynamic_cast<TAfxSymbolObj*>(o)) {
        s->Number = number;
        UpdateSymbolIdentifier(*s);
        symbols.push_back(s);
      }
    return symbols;
  }

  static TPoint PinCentre(TAfxSymbolObj& symbol, int pin)
  {
    return SymbolPinPosition(symbol, int16_t(pin), false);
  }

  // A straight wire from pin a of one symbol to pin b of another; the pair is expected as a
  // connection of the layout.
  void Wire(TAfxSymbolObj& a, int pinA, TAfxSymbolObj& b, int pinB)
  {
    auto w = CreateWireBetween(PinCentre(a, pinA), PinCentre(b, pinB));
    w->RecalcBounds(nullptr, true, 0);
    circuit->AddObjectToPage(circuit->FirstPage(), std::move(w));
    wired.insert({{PackageOf(a), pinA}, {PackageOf(b), pinB}});
  }
  // The identifier a gate's package carries: the gate letter goes.
  static std::string PackageOf(const TAfxSymbolObj& s)
  {
    return SymbolLabelTextWithoutPart(IdentifierSlot, s);
  }

  void Convert() { MakePcbFromCircuit(circuit); }

  // The new layout: the last document opened that is not the circuit.
  TAfxDocument* Layout() const override
  {
    for (auto it = DocState().DocumentList.rbegin(); it != DocState().DocumentList.rend(); ++it)
      if (*it != circuit) return *it;
    return nullptr;
  }

  TAfxDocument* circuit = nullptr;
  std::set<TPinPair> wired;

private:
  TConversionOptions savedOptions_;
};

} // namespace tsx
