// Make PCB end to end on circuits drawn from the shipped libraries' circuit parts: every
// component becomes its footprint, every wire a net connection or track between the right pads
// (routed, copper that joins them and touches no other net), identifiers and values go along, a
// board goes round everything, and what cannot be converted is named and left out while the
// rest goes on.
#include "make_pcb_fixture.h"

#include "drawing/groups/group_obj.h"
#include "drawing/text/text_obj.h"
#include "import/make_pcb/make_pcb_dialog.h"
#include "pcb/copper/pcb_layers.h"
#include "router/document/route_session.h"
#include "router/document/routed_copper_check.h"
#include "router/grid/grid_marking.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tsx {
namespace {

// Converts drawn circuits and reads the result from two sides: the circuit's symbols, which point
// to their footprints through `ConvertedSymbol`, and the new layout, whose symbols, nets, tracks
// and board are collected by type. `Wire` notes each pin pair in `wired` while drawing, so the
// circuit supplies its own expected connections for `NetPairs` and `TrackPairs`. Tests with a
// table call TearDown and SetUp for each row, since a conversion adds a document and messages that
// the next row must not meet. The later tests spoil single components or place them awkwardly, and
// check both what is reported and what remains.
constexpr const char* Success = "PCB layout successfully converted";

class MakePcb : public MakePcbFixture
{
protected:
  // Resistors, a capacitor, a 555, a transistor, an LED and two gates of a 7400, wired pin to
  // pin, one wire per net so that every wire stays a connection of the layout.
  void DrawCircuit()
  {
    r1 = AddPart("Resistor", {0, 0}, 1).front();
    r2 = AddPart("Resistor", {0, 1800}, 2).front();
    c1 = AddPart("Capacitor", {900, 3600}, 1).front();
    ic1 = AddPart("555 Timer", {2700, 900}, 1).front();
    q1 = AddPart("NPN Transistor", {5400, 0}, 1).front();
    led1 = AddPart("LED (Red)", {5400, 2700}, 1).front();
    std::vector<TAfxSymbolObj*> gates = AddPart("7400 NAND Gate", {8100, 900}, 2);
    // Checked before the indexing below, which reaches up to `gates[3]`.
    ASSERT_EQ(gates.size(), 4u);
    // Two gates of the package are drawn; the others are not.
    gates[3]->Delete();
    gates[2]->Delete();
    // The order matters: gateA is wired at pins 1 to 3 and gateB at pins 4 to 6, so this relies on
    // the pasted gates coming in the package's own order.
    gateA = gates[0];
    gateB = gates[1];
    Wire(*r1, 2, *ic1, 7);
    Wire(*r2, 1, *ic1, 2);
    Wire(*c1, 1, *ic1, 6);
    Wire(*ic1, 3, *q1, 2);
    Wire(*q1, 3, *led1, 2);
    Wire(*led1, 1, *gateA, 3);
    // Both ends lie in one package. `PackageOf` drops the gate letter, so the expected pair has
    // the same identifier twice and differs only in its pins, 1 and 6.
    Wire(*gateA, 1, *gateB, 6);
  }
  std::vector<TAfxSymbolObj*> CircuitSymbols() const
  {
    return {r1, r2, c1, ic1, q1, led1, gateA, gateB};
  }
  // The net of every pad of the layout, by its centre: a number per wired pair, counted from 1,
  // and one of its own for each pad left unwired.
  std::map<std::pair<int, int>, int> WiredNetOfPads() const
  {
    std::map<std::pair<int, int>, int> out;
    auto centre = [](TAfxSymbolObj& s, int pin) {
      const TPoint p = SymbolPinPosition(s, int16_t(pin), true);
      return std::pair{p.x, p.y};
    };
    // Every pad first gets a number from 1000 up, the first one 1000 itself, as the right side is
    // evaluated before the new entry is added. The pass over `wired` then overwrites the wired
    // pads with 1, 2, 3 and so on. The two ranges stay apart while there are fewer than 1000
    // wires, so an unwired pad cannot pass for a member of a net.
    for (TAfxSymbolObj* s : LayoutSymbols())
      for (auto& child : s->Children)
        if (auto* pin = dynamic_cast<TPinObj*>(child.get()); pin && pin->PinKind == pkPcb)
          out[centre(*s, pin->PinNumber)] = 1000 + int(out.size());
    int net = 0;
    // Each pair counts as a net of its own. A pad in two pairs would keep only the later number
    // and its first partner would look unjoined, so a circuit checked with this map must not wire
    // a pin twice.
    for (const TPinPair& pair : wired) {
      ++net;
      for (const TPinEnd& end : pair)
        for (TAfxSymbolObj* s : LayoutSymbols())
          if (SymbolLabelText(IdentifierSlot, *s) == end.first) out[centre(*s, end.second)] = net;
    }
    return out;
  }

  TAfxSymbolObj *r1 = nullptr, *r2 = nullptr, *c1 = nullptr, *ic1 = nullptr, *q1 = nullptr,
                *led1 = nullptr, *gateA = nullptr, *gateB = nullptr;
};

TEST_F(MakePcb, EveryComponentBecomesItsFootprintJoinedAsTheCircuitIsWired)
{
  DrawCircuit();
  Convert();
  EXPECT_EQ(Texts(), std::vector<std::string>{Success});
  TAfxDocument* layout = Layout();
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->GetDisplayTitle(), "Untitled from amplifier.zqz");

  const std::vector<TAfxSymbolObj*> footprints = LayoutSymbols();
  EXPECT_EQ(footprints.size(), 7u) << "the two gates share one package";
  for (TAfxSymbolObj* s : CircuitSymbols()) {
    SCOPED_TRACE(s->Identifier);
    // An assertion, because the lines after it read through the pointer.
    ASSERT_NE(s->ConvertedSymbol, nullptr);
    EXPECT_TRUE(s->ConversionDone);
    EXPECT_EQ(s->ConvertedSymbol->SymbolId, s->MakePcbSymbol);
    EXPECT_EQ(SymbolLabelText(IdentifierSlot, *s->ConvertedSymbol), PackageOf(*s));
    EXPECT_EQ(s->ConvertedSymbol->Number, s->Number);
    EXPECT_EQ(SymbolLabelText(ValueSlot, *s->ConvertedSymbol), SymbolLabelText(ValueSlot, *s));
  }
  EXPECT_EQ(gateA->ConvertedSymbol, gateB->ConvertedSymbol);
  // The comparison in the loop would also hold for two empty values; this one asks for a real
  // text.
  EXPECT_EQ(SymbolLabelText(ValueSlot, *led1->ConvertedSymbol), "Red");

  EXPECT_EQ(NetPairs(), wired) << "each wire joins the pads of its two pins";
  // A set of pairs hides a connection made twice, so the net objects are counted as well.
  EXPECT_EQ(LayoutObjects<TNetObj>().size(), wired.size());
  EXPECT_TRUE(LayoutObjects<TPCBTrackObj>().empty());

  const std::vector<TBoardObj*> boards = LayoutObjects<TBoardObj>();
  ASSERT_EQ(boards.size(), 1u);
  for (TAfxDocumentObj* s : footprints) {
    const TRect& b = boards.front()->Bounds;
    // Strict on all four sides: a board edge that merely touches a symbol's bounds fails.
    EXPECT_TRUE(b.left < s->Bounds.left && b.top < s->Bounds.top && s->Bounds.right < b.right &&
                s->Bounds.bottom < b.bottom)
        << "the board surrounds every symbol";
  }
}

TEST_F(MakePcb, ConnectionsAsTracksAreStraightTracksOfTheTrackWidth)
{
  struct TCase
  {
    const char* name;
    bool autoRoute; // as a hand-edited settings file may have it beside tracks
  };
  for (const TCase c : {TCase{"tracks", false}, TCase{"tracks with auto route", true}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    TConversionOptions& o = CircuitDiagramOptions();
    o.ConnectionsAsNets = false;
    o.TrackWidth = 20;
    o.AutoRoute = c.autoRoute;
    // Leftovers of a failed routing, set on purpose. With tracks in place of nets there is nothing
    // to route, and a run that judged itself by these globals would report a failure that is not
    // its own.
    LastRouteComplete = false;
    RoutingResultText = "an earlier routing's outcome";
    DrawCircuit();
    Convert();
    EXPECT_EQ(Texts(), std::vector<std::string>{Success}) << "nothing to route: converted";
    EXPECT_EQ(TrackPairs(), wired);
    for (TPCBTrackObj* t : LayoutObjects<TPCBTrackObj>()) {
      // Two nodes are the two ends, so the track has no bend.
      EXPECT_EQ(t->NodeCount(), 2);
      EXPECT_EQ(t->Width, 20);
      EXPECT_EQ(t->DrawingWidth, 2); // 20 thou in document units, rounded
    }
    EXPECT_TRUE(LayoutObjects<TNetObj>().empty());
  }
}

TEST_F(MakePcb, AutoRouteTurnsTheNetsIntoTracksJoiningTheWiredPadsWithoutShorts)
{
  struct TCase
  {
    const char* name;
    int layer;     // as the router's options name the sides
    bool crossing; // more wires, across the others: the routing takes both sides
  };
  for (const int grid : {0, 1})
    for (const TCase c : {TCase{"solder side", 0, false}, TCase{"component side", 1, false},
                          TCase{"both sides, vias allowed", 2, true}}) {
      SCOPED_TRACE(testing::Message() << c.name << (grid ? ", fine grid" : ", standard grid"));
      TearDown();
      SetUp();
      RoutingOptions().Grid = grid;
      RoutingOptions().Layer = c.layer;
      RoutingOptions().UseVias = c.layer == 2;
      // SetUp switched auto route off, so this has to come after it.
      CircuitDiagramOptions().AutoRoute = true;
      DrawCircuit();
      if (c.crossing) {
        // These five wires use pins that are still free, so each net keeps exactly two pads, as
        // `WiredNetOfPads` needs. With the seven wires of `DrawCircuit` the nets are numbered 1 to
        // 12.
        Wire(*r1, 1, *gateB, 4);
        Wire(*ic1, 8, *r2, 2);
        Wire(*ic1, 4, *c1, 2);
        Wire(*q1, 1, *gateA, 2);
        Wire(*ic1, 5, *gateB, 5);
      }
      Convert();
      EXPECT_TRUE(LastRouteComplete) << RoutingResultText;
      EXPECT_EQ(Texts(), std::vector<std::string>{Success});
      ASSERT_NE(Layout(), nullptr);
      EXPECT_TRUE(LayoutObjects<TNetObj>().empty()) << "each connection replaced by its tracks";
      std::set<int> sides;
      for (TPCBTrackObj* t : LayoutObjects<TPCBTrackObj>())
        sides.insert(t->Layer);
      const std::set<int> expectedSides = c.layer == 0 ? std::set<int>{SolderLayer}
                                          : c.layer == 1
                                              ? std::set<int>{ComponentLayer}
                                              : std::set<int>{SolderLayer, ComponentLayer};
      // Compared for equality, so with both sides allowed a board routed on one side alone fails
      // too.
      EXPECT_EQ(sides, expectedSides);

      // The copper walked: each wired pair's pads are one net and every other pad a net of its
      // own, so that a track touching a pad it was not routed to shows as a short.
      const std::map<std::pair<int, int>, int> netOfPad = WiredNetOfPads();
      // The two checks complete each other: copper could join every wired pair and still touch a
      // foreign pad, or keep clear of everything and leave a pair open. Each answers a description
      // of what it found, empty when there is nothing.
      EXPECT_EQ(CheckJoinedCopper(*Layout(), netOfPad), "") << "each wired pair joined pad to pad";
      EXPECT_EQ(CheckRoutedCopper(*Layout(), netOfPad, MinCopperGap), "")
          << "no short, the clearance kept";
    }
}

TEST_F(MakePcb, ACircuitWithoutFootprintsAsksNothing)
{
  bool asked = false;
  // The runner refers to the local `asked`, so the previous one is put back before the test ends.
  const TMakePcbDialogRunner previous = SetMakePcbDialogRunner([&] {
    asked = true;
    return true;
  });
  TAfxSymbolObj* r = AddPart("Resistor", {0, 0}, 1).front();
  // The circuit's one component now has nothing to become. The run has to notice this before it
  // opens the dialog or creates a document, which the last two checks confirm.
  r->MakePcbSymbol.clear();
  const size_t documents = DocState().DocumentList.size();
  Convert();
  SetMakePcbDialogRunner(previous);
  EXPECT_EQ(Texts(),
            std::vector<std::string>{"No circuit diagram found. Unable to convert to PCB layout."});
  EXPECT_FALSE(asked);
  EXPECT_EQ(DocState().DocumentList.size(), documents) << "no layout made";
}

TEST_F(MakePcb, ASymbolInAGroupIsConvertedLikeOneAtTopLevel)
{
  TAfxSymbolObj* r = AddPart("Resistor", {0, 0}, 1).front();
  TAfxSymbolObj* led = AddPart("LED (Red)", {1800, 0}, 1).front();
  Wire(*r, 2, *led, 1);
  // Grouped as Group does it: the symbol with its labels, members placed inside the group.
  std::vector<TAfxDocumentObj*> members{r};
  // Labels are objects of the page beside their symbol, and a label slot may be empty.
  for (TAfxTextObj* label : r->Labels)
    if (label) members.push_back(label);
  auto group = std::make_unique<TAfxGroupObj>();
  TRect bounds = r->Bounds;
  for (TAfxDocumentObj* m : members)
    bounds = UnionRect(bounds, m->Bounds);
  // Each member moves from the page to the group without being copied, so `r` stays valid for the
  // checks below. Its bounds become relative to the group's corner: a left edge of 500 in a group
  // starting at 300 becomes 200.
  for (TAfxDocumentObj* m : members) {
    std::unique_ptr<TAfxDocumentObj> owned = circuit->RemoveObjectFromPage(circuit->FirstPage(), m);
    owned->Bounds = OffsetRect(owned->Bounds, -bounds.left, -bounds.top);
    group->AppendChild(std::move(owned));
  }
  group->Bounds = bounds;
  // The same size as the bounds the members were just measured in; a different one would not match
  // their co-ordinates.
  group->ReferenceWidth = int16_t(bounds.Width());
  group->ReferenceHeight = int16_t(bounds.Height());
  group->UpdateFromChildren();
  circuit->AddObjectToPage(circuit->FirstPage(), std::move(group));
  Convert();
  EXPECT_EQ(Texts(), std::vector<std::string>{Success});
  ASSERT_NE(r->ConvertedSymbol, nullptr);
  EXPECT_EQ(r->ConvertedSymbol->SymbolId, "RES:4");
  // The wire stayed outside the group, so its end has to be matched with a pin that now lies one
  // level deeper.
  EXPECT_EQ(NetPairs(), wired);
}

TEST_F(MakePcb, ComponentsThatCannotBeConvertedAreNamedAndLeftOut)
{
  struct TCase
  {
    const char* name;
    std::string footprint; // given to R2
    std::string message;
  };
  const std::vector<TCase> cases = {
      {"unknown symbol ID", "RES:NONE",
       "Invalid symbol ID ('RES:NONE') for component 'R&&D 'R2'': The component has been "
       "removed."},
      {"footprint short of a pad", "PWR:RAIL.POS",
       "Invalid PCB symbol ('PWR:RAIL.POS') for component 'R&&D 'R2'': It has no pad for pin 2. "
       "The component has been removed."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    DrawCircuit();
    // The ampersand is deliberate: the expected messages show it doubled, as `R&&D`.
    r2->Name = "R&D";
    r2->MakePcbSymbol = c.footprint;
    Convert();
    // An assertion, as both messages are indexed below: one for the component, then the closing
    // one.
    ASSERT_EQ(messages.size(), 2u) << testing::PrintToString(Texts());
    EXPECT_EQ(messages[0].text, c.message);
    EXPECT_EQ(messages[0].kind, mkError);
    EXPECT_EQ(messages[0].buttons, mbCancel);
    EXPECT_EQ(messages[1].text,
              std::string(Success) + "\n\nThese components were left out:\nR&&D 'R2'");
    EXPECT_EQ(r2->ConvertedSymbol, nullptr);
    EXPECT_EQ(LayoutSymbols().size(), 6u);
    std::set<TPinPair> expected;
    for (const TPinPair& p : wired)
      if (!p.count({"R2", 1})) expected.insert(p);
    EXPECT_EQ(NetPairs(), expected) << "the left-out component's connections are absent";
  }
}

TEST_F(MakePcb, AComponentWithoutAPcbSymbolIsListedAsLeftOut)
{
  DrawCircuit();
  r2->MakePcbSymbol.clear();
  // A drawing made into a symbol, without pins, has nothing to become and is passed over.
  AddPart("Resistor", {0, 5400}, 3).front()->MakePcbSymbol.clear();
  TAfxSymbolObj* drawing = AddPart("Resistor", {0, 7200}, 4).front();
  drawing->MakePcbSymbol.clear();
  // R3 and this symbol differ only in their pin numbers: with every pin at 0 it counts as having
  // none, so R3 is in the list below and R4 is not.
  for (auto& child : drawing->Children)
    if (auto* pin = dynamic_cast<TPinObj*>(child.get())) pin->PinNumber = 0;
  Convert();
  EXPECT_EQ(Texts(),
            std::vector<std::string>{std::string(Success) + "\n\nThese components were left out:\n"
                                                            "Resistor 'R2'\nResistor 'R3'"})
      << "no error box for them, one list at the end";
  EXPECT_EQ(LayoutSymbols().size(), 6u) << "the two gates share one package";
  EXPECT_EQ(r2->ConvertedSymbol, nullptr);
}

TEST_F(MakePcb, EveryComponentRemovedFailsWithoutABoard)
{
  // One entry for each message, so `back()` is the state while the closing message is up.
  std::vector<int> boardRow, compactRow;
  SetMessageBoxHandler(
      [&](const std::string& text, TMessageKind kind, TMessageButtons buttons, int32_t, int, int) {
        messages.push_back({text, kind, buttons});
        compactRow.push_back(ConversionStepState(crCompactBoard));
        boardRow.push_back(ConversionStepState(crBoard));
        return int16_t(mrCancel);
      });
  AddPart("Resistor", {0, 0}, 1).front()->MakePcbSymbol = "RES:NONE";
  AddPart("LED (Red)", {900, 0}, 1).front()->MakePcbSymbol = "OUT:NONE";
  Convert();
  // One message for each of the two components, then the closing one.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[2].text, "Circuit diagram to PCB layout conversion failed. No components "
                              "were successfully converted.\n\nThese components were left out:\n"
                              "Resistor 'R1'\nLED (Red) 'LED1'");
  EXPECT_EQ(messages[2].kind, mkError);
  // With no component left neither stage gets to report its end, so both rows still stand at
  // running.
  EXPECT_EQ(compactRow.back(), csRunning);
  EXPECT_EQ(boardRow.back(), csRunning);
  EXPECT_TRUE(LayoutObjects<TBoardObj>().empty());
  EXPECT_FALSE(ConversionProgressShown()) << "the panel goes at the end";
}

TEST_F(MakePcb, TheUsersClipboardsKeepWhatTheyHeld)
{
  QClipboard* system = QGuiApplication::clipboard();
  ASSERT_NE(system, nullptr);
  system->setText("the user's own text");
  // Read before the circuit is drawn. `AddPart` pastes through a store of its own, so a difference
  // at the end comes from the conversion. For this clipboard only whether it holds objects is
  // compared, not which ones.
  const bool privateHeld = AfxClipboard().HasClipboardObjects();
  DrawCircuit();
  Convert();
  ASSERT_EQ(LayoutSymbols().size(), 7u);
  EXPECT_EQ(system->text().toStdString(), "the user's own text");
  EXPECT_EQ(AfxClipboard().HasClipboardObjects(), privateHeld);
}

TEST_F(MakePcb, AComponentBeyondWhatALayoutHoldsIsLeftOutNotWrapped)
{
  TAfxSymbolObj* near = AddPart("Resistor", {0, 0}, 1).front();
  // 24000 is itself below 32767, the largest co-ordinate of a layout; it is the place worked out
  // for the footprint that goes past it.
  TAfxSymbolObj* far = AddPart("Resistor", {24000, 0}, 2).front();
  Convert();
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.front().text.find("'R2'"), std::string::npos) << messages.front().text;
  EXPECT_NE(near->ConvertedSymbol, nullptr);
  EXPECT_EQ(far->ConvertedSymbol, nullptr);
  // An edge past the limit that wrapped in 16 bits would turn negative: 32800 becomes -32736, far
  // to the left of its own left edge.
  for (TAfxSymbolObj* s : LayoutSymbols())
    EXPECT_LT(s->Bounds.left, s->Bounds.right) << "no symbol folded over";
  EXPECT_NE(messages.back().text.find("left out:\nResistor 'R2'"), std::string::npos)
      << messages.back().text;
}

TEST_F(MakePcb, ACircuitWiderThanThePaperGrowsThePageToHoldTheLayout)
{
  // Thirty resistors in a row stay wider than an A4 page when compacted.
  for (int i = 0; i < 30; ++i)
    AddPart("Resistor", {600 * i, 0}, int16_t(i + 1));
  // The last resistor stands at 600 x 29 = 17400, more than twice the page's width of 7560.
  Convert();
  EXPECT_EQ(Texts(), std::vector<std::string>{Success});
  TAfxDocument* layout = Layout();
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(LayoutSymbols().size(), 30u);
  const TRect page{0, 0, layout->PageSize.x, layout->PageSize.y};
  // Without this the loop below would also pass for a layout that had fitted the paper from the
  // start.
  EXPECT_GT(page.right, 7560);
  // Takes in whatever lies on the page, the board and the labels as well as the symbols.
  for (const auto& o : layout->FirstPage()->Objects) {
    const TRect& b = o->Bounds;
    EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= page.right && b.bottom <= page.bottom)
        << b.left << "," << b.top << " - " << b.right << "," << b.bottom << " off the page";
  }
}

} // namespace
} // namespace tsx
