// A circuit drawn as a newcomer draws it: two resistors, a LED and a battery dragged from the
// parts bin, every pin wired with the wire tool by clicks at grid points, then Design > Circuit >
// Make PCB; the layout's net connections, walked from pad to pad, join exactly the pins that the
// circuit's wires join, and no component is left unconnected.
#include "framework/app/message_box.h"
#include "import/make_pcb/make_pcb_dialog.h"
#include "import/options/conversion_options.h"
#include "pcb/circuit/schematic_conversion.h"
#include "pcb/copper/net_obj.h"
#include "shipped_parts_fixture.h"

#include <map>
#include <set>

namespace tsx {
namespace {

// A component's pin by the component's identifier and the pin's number.
using TPinName = std::pair<std::string, int>;
using TNets = std::set<std::set<TPinName>>;

class MakePcbFromDrawnCircuitTest : public ShippedPartsFixture
{
protected:
  void SetUp() override
  {
    ShippedPartsFixture::SetUp();
    previousBox_ = SetMessageBoxHandler(
        [this](const std::string& text, TMessageKind, TMessageButtons, int32_t, int, int) {
          messages.push_back(text);
          return int16_t(mrCancel);
        });
    previousDialog_ = SetMakePcbDialogRunner([] { return true; });
  }
  void TearDown() override
  {
    SetMakePcbDialogRunner(previousDialog_);
    SetMessageBoxHandler(previousBox_);
    CircuitDiagramOptions() = {};
    ShippedPartsFixture::TearDown();
  }

  // The end of the dropped symbol's circuit pin of that number.
  TPoint PinEnd(const TAfxDocumentObj* symbol, int number)
  {
    for (const TPlacedPin& p : CircuitPins())
      if (OwningSymbol(p.Pin) == symbol && p.Pin->PinNumber == number) return p.End;
    ADD_FAILURE() << "no pin " << number;
    return {};
  }

  // The circuit's nets as the connectivity analysis gives them.
  TNets CircuitNets()
  {
    AnalyseNets();
    std::map<int, std::set<TPinName>> byNet;
    for (const TPlacedPin& p : CircuitPins()) {
      const auto* symbol = static_cast<const TAfxSymbolObj*>(OwningSymbol(p.Pin));
      EXPECT_NE(p.Pin->NetId, 0) << SymbolLabelText(IdentifierSlot, *symbol) << " pin "
                                 << p.Pin->PinNumber << " is wired";
      byNet[p.Pin->NetId].insert(
          {SymbolLabelTextWithoutPart(IdentifierSlot, *symbol), p.Pin->PinNumber});
    }
    TNets nets;
    for (const auto& [net, pins] : byNet)
      nets.insert(pins);
    return nets;
  }

  // The layout's pads joined by its net connections, each group one net; every pad of every
  // component is listed, a pad that nothing reaches in a group of its own.
  static TNets LayoutNets(TAfxDocument& layout)
  {
    std::map<TPoint, TPinName, bool (*)(const TPoint&, const TPoint&)> pads(
        [](const TPoint& a, const TPoint& b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
    for (auto& o : layout.FirstPage()->Objects)
      if (auto* s = dynamic_cast<TAfxSymbolObj*>(o.get()))
        for (auto& c : s->Children)
          if (auto* pin = dynamic_cast<TPinObj*>(c.get()); pin && pin->PinKind == pkPcb)
            pads[SymbolPinPosition(*s, pin->PinNumber, true)] = {
                SymbolLabelText(IdentifierSlot, *s), pin->PinNumber};
    // Each pad its own group at first; a connection merges the groups of its two ends.
    std::map<TPinName, TPinName> parent;
    for (const auto& [at, pad] : pads)
      parent[pad] = pad;
    auto root = [&](TPinName p) {
      while (parent[p] != p)
        p = parent[p];
      return p;
    };
    for (auto& o : layout.FirstPage()->Objects)
      if (auto* n = dynamic_cast<TNetObj*>(o.get())) {
        const auto a = pads.find(n->GetHandlePoint(0)), b = pads.find(n->GetHandlePoint(1));
        EXPECT_TRUE(a != pads.end() && b != pads.end()) << "a connection ends on a pad";
        if (a != pads.end() && b != pads.end()) parent[root(a->second)] = root(b->second);
      }
    std::map<TPinName, std::set<TPinName>> groups;
    for (const auto& [at, pad] : pads)
      groups[root(pad)].insert(pad);
    TNets nets;
    for (const auto& [r, members] : groups)
      nets.insert(members);
    return nets;
  }

  std::vector<std::string> messages;

private:
  TMessageBoxHandler previousBox_;
  TMakePcbDialogRunner previousDialog_;
};

TEST_F(MakePcbFromDrawnCircuitTest, EveryPadOfALayoutMadeFromAWiredCircuitIsOnItsCircuitNet)
{
  ASSERT_TRUE(StartWithCircuit());
  ASSERT_TRUE(SnapsToTenthsOfAnInch());
  TConversionOptions& o = CircuitDiagramOptions();
  o.AutoRoute = false;
  o.UseStyle = false;
  const TPoint m = GridPoint(view->ScreenToDoc(TPoint{client->width() / 2, client->height() / 2}));
  // R1, R2 and the LED in a row, the battery below them.
  const struct
  {
    const char* title;
    TPoint at;
  } parts[] = {{"Resistor", GridStep(m, -6, -2)},
               {"Resistor", GridStep(m, 0, -2)},
               {"LED (Red)", GridStep(m, 6, -2)},
               {"Battery", GridStep(m, 0, 4)}};
  std::vector<TAfxDocumentObj*> symbols;
  for (const auto& p : parts) {
    TAfxLibraryItem* item = CircuitItem(p.title);
    ASSERT_NE(item, nullptr) << p.title;
    for (TAfxDocumentObj* added : DropItem(*item, p.at))
      if (dynamic_cast<TAfxSymbolObj*>(added)) symbols.push_back(added);
  }
  ASSERT_EQ(symbols.size(), 4u);
  TAfxDocumentObj *r1 = symbols[0], *r2 = symbols[1], *led = symbols[2], *battery = symbols[3];
  // Clicks at the grid points nearest the pin ends, as the grid shows them; a wire between pins
  // out of line turns its corner at a grid point too.
  const auto at = [&](TAfxDocumentObj* s, int pin) { return GridPoint(PinEnd(s, pin)); };
  DrawWire({at(r1, 2), at(r2, 1)});
  DrawWire({at(r2, 2), at(led, 1)});
  DrawWire({at(led, 2), TPoint{at(led, 2).x, at(battery, 2).y}, at(battery, 2)});
  DrawWire({at(battery, 1), TPoint{at(r1, 1).x, at(battery, 1).y}, at(r1, 1)});
  ASSERT_EQ(Wires().size(), 4u);

  const TNets circuit = CircuitNets();
  EXPECT_EQ(circuit, (TNets{{{"R1", 2}, {"R2", 1}},
                            {{"R2", 2}, {"LED1", 1}},
                            {{"LED1", 2}, {"B1", 2}},
                            {{"B1", 1}, {"R1", 1}}}))
      << "the wires join the pins they were drawn to, and only those";

  TAfxDocument* drawn = view->GetDocument();
  messages.clear();
  FindMenuItem("DesignCircuitMakePCB")->trigger();
  EXPECT_EQ(messages, std::vector<std::string>{"PCB layout successfully converted"});
  TAfxDocumentView* layoutView = ActiveDocumentView();
  ASSERT_TRUE(layoutView && layoutView->GetDocument() != drawn);
  EXPECT_EQ(LayoutNets(*layoutView->GetDocument()), circuit)
      << "each component's pads are connected as its circuit pins are wired";
}

} // namespace
} // namespace tsx
