#pragma once
// Make PCB's tests: the shipped libraries installed from the build's program folder, circuits
// drawn from their circuit parts with wires between pins, the conversion run headless with its
// messages recorded, and the new layout walked for what it holds.
#include "drawing/drawing_module.h"
#include "framework/app/clipboard_objects.h"
#include "framework/app/message_box.h"
#include "framework/app/program_files.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "import/make_pcb/make_pcb.h"
#include "import/options/conversion_options.h"
#include "library/manager/library_manager.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/schematic_conversion.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/circuit/wire_obj.h"
#include "pcb/conversion/conversion_progress.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/track_obj.h"
#include "pcb/pcb_module.h"
#include "router/options/router_options.h"
#include "router/router_module.h"
#include "shell/document/tdocument.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tsx {

struct TShownMessage
{
  std::string text;
  TMessageKind kind;
  TMessageButtons buttons;
};

// One end of a connection: a component by its identifier, and a pin number.
using TPinEnd = std::pair<std::string, int>;
using TPinPair = std::set<TPinEnd>;

class MakePcbFixture : public testing::Test
{
protected:
  void SetUp() override
  {
    messages.clear();
    wired.clear();
    InitDocumentModule();
    RegisterShellDocumentClasses();
    InitDrawingModule();
    InitPcbModule();
    InitRouterModule();
    ResetLibraryManager();
    SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    ASSERT_TRUE(QDir(QString::fromStdString(LibraryFolder())).exists())
        << LibraryFolder() << " is missing: the build writes the libraries beside the programs";
    LoadAllLibraries();
    BuildListedLibraries();
    ASSERT_FALSE(LibraryState().ListedLibraries.empty());
    previousBox_ = SetMessageBoxHandler([this](const std::string& text, TMessageKind kind,
                                               TMessageButtons buttons, int32_t, int, int) {
      messages.push_back({text, kind, buttons});
      return int16_t(mrCancel);
    });
    previousPause_ = SetConversionPause([](int) {});
    savedOptions_ = CircuitDiagramOptions();
    savedRouting_ = RoutingOptions();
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
    RoutingOptions() = savedRouting_;
    SetConversionPause(previousPause_);
    SetMessageBoxHandler(previousBox_);
    // Every document the test made, the layouts too.
    while (!DocState().DocumentList.empty()) {
      TAfxDocument* doc = DocState().DocumentList.back();
      if (!doc->Views.empty())
        doc->Views.front()->Release();
      else
        delete doc;
    }
    ResetLibraryManager();
    FreeDeferredReleases();
    SetProgramFolder("");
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
  TAfxDocument* Layout() const
  {
    for (auto it = DocState().DocumentList.rbegin(); it != DocState().DocumentList.rend(); ++it)
      if (*it != circuit) return *it;
    return nullptr;
  }
  template <class T> std::vector<T*> LayoutObjects() const
  {
    std::vector<T*> out;
    if (TAfxDocument* doc = Layout())
      for (auto& o : doc->FirstPage()->Objects)
        if (auto* t = dynamic_cast<T*>(o.get())) out.push_back(t);
    return out;
  }
  std::vector<TAfxSymbolObj*> LayoutSymbols() const { return LayoutObjects<TAfxSymbolObj>(); }

  // The PCB pad at the point, by its symbol's identifier and pin number; ("", 0) when none.
  TPinEnd PadAt(TPoint p) const
  {
    for (TAfxSymbolObj* s : LayoutSymbols())
      for (auto& c : s->Children)
        if (auto* pin = dynamic_cast<TPinObj*>(c.get()))
          if (pin->PinKind == pkPcb && SymbolPinPosition(*s, pin->PinNumber, true) == p)
            return {SymbolLabelText(IdentifierSlot, *s), pin->PinNumber};
    return {"", 0};
  }
  // The pads each net connection of the layout joins.
  std::set<TPinPair> NetPairs() const
  {
    std::set<TPinPair> out;
    for (TNetObj* n : LayoutObjects<TNetObj>())
      out.insert({PadAt(n->GetHandlePoint(0)), PadAt(n->GetHandlePoint(1))});
    return out;
  }
  std::set<TPinPair> TrackPairs() const
  {
    std::set<TPinPair> out;
    for (TPCBTrackObj* t : LayoutObjects<TPCBTrackObj>())
      out.insert({PadAt(t->NodePosition(0)), PadAt(t->NodePosition(t->NodeCount() - 1))});
    return out;
  }

  std::vector<std::string> Texts() const
  {
    std::vector<std::string> out;
    for (const auto& m : messages)
      out.push_back(m.text);
    return out;
  }

  TAfxDocument* circuit = nullptr;
  std::set<TPinPair> wired;
  std::vector<TShownMessage> messages;

private:
  TMessageBoxHandler previousBox_;
  TConversionPause previousPause_;
  TConversionOptions savedOptions_;
  TRoutingOptions savedRouting_;
};

} // namespace tsx
