// Items built from small sources, as the library generator builds the shipped ones: footprints
// whose pads each carry the PCB pin of their number, parts whose gates are numbered as their
// rows say, blocks whose connection pins and parts sit where the import looks for them.
#include "data/tools/library_builder.h"
#include "drawing/drawing_module.h"
#include "drawing/groups/group_obj.h"
#include "drawing/shapes/line_obj.h"
#include "drawing/shapes/rectangle_obj.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_units.h"
#include "pcb/pcb_module.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tsx {
namespace {

const char* const Source = R"(
library PCB category=1 title="Footprints"
library CCT category=2 title="Parts"
blocks circuit=CCT pcb=PCB
shape pair
  pad 1 0 0 style=square w=80 hole=40
  pad 2 400 0
  line 0 -100 400 100
  line 0 100 400 -100
  group
    rect 100 -40 300 40 layer=13 fill=FF0000
  endgroup
end
shape gate
  line 0 0 100 0
  pin A 0 0 kind=in
  pin Y 500 0 kind=out
  pin 14 200 -200 kind=power
end
shape dual
  pads w=60 hole=30
  dil 14
end
in PCB
footprint X:PAIR shape=pair name="A pair" prefix=R
footprint IC:DUAL shape=dual name="Dual gate"
in CCT
part "Resistor" shape=pair pcb=X:PAIR pins=A:1 prefix=R value=4K7
part "Gates" shape=gate pcb=IC:DUAL gate=A:1,Y:2 gate=A:3,Y:4 prefix=IC value=4000
block Some.Block width=1600 pins=4 parts=R:X:PAIR,IC:IC:DUAL
)";

class ShippedBuilder : public testing::Test
{
protected:
  void SetUp() override
  {
    InitDocumentModule();
    InitDrawingModule();
    InitPcbModule();
    ParseLibrarySource(Source, "test.txt", set);
  }
  void TearDown() override
  {
    docs.clear();
    FreeDeferredReleases();
  }
  TAfxDocumentPage& Build(size_t item, bool circuit = false)
  {
    docs.push_back(BuildItemDocument(set, set.Items.at(item), circuit));
    return *docs.back()->FirstPage();
  }

  TLibrarySet set;
  std::vector<std::unique_ptr<TAfxDocument>> docs;
};

TEST_F(ShippedBuilder, AFootprintIsOneSymbolWhosePadsCarryTheirPins)
{
  TAfxDocumentPage& page = Build(0);
  ASSERT_EQ(page.Objects.size(), 1u);
  auto* symbol = dynamic_cast<TAfxSymbolObj*>(page.Objects[0].get());
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(symbol->SymbolId, "X:PAIR");
  EXPECT_TRUE(IsPcbSymbol(*symbol));
  EXPECT_EQ(symbol->Name, "A pair");
  EXPECT_EQ(symbol->Prefix, "R");
  // Children in drawing order: each pad followed by its pin, then the lines and the group.
  ASSERT_EQ(symbol->Children.size(), 7u);
  const TRect frame = symbol->Bounds;
  EXPECT_EQ(symbol->ReferenceWidth, frame.Width());
  EXPECT_EQ(symbol->ReferenceHeight, frame.Height());
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    auto* pad = dynamic_cast<TPCBPadObj*>(symbol->Children[size_t(2 * n - 2)].get());
    auto* pin = dynamic_cast<TPinObj*>(symbol->Children[size_t(2 * n - 1)].get());
    ASSERT_NE(pad, nullptr);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->PinKind, pkPcb);
    EXPECT_EQ(pin->PinNumber, n);
    EXPECT_EQ(pad->Centre(), pin->Centre());
    EXPECT_EQ(pad->Layer, ThroughLayer);
    EXPECT_EQ(pin->Layer, PinLayer);
    EXPECT_EQ(pad->Style, n == 1 ? psSquarePad : psRoundPad);
    EXPECT_EQ(pad->Width, n == 1 ? 80 : 65);
    EXPECT_EQ(pad->Hole, n == 1 ? 40 : 32);
    EXPECT_TRUE(pad->HasHole);
  }
  // The pads lie 0.4" apart, in document units as pads measure them.
  auto* pad1 = static_cast<TPCBPadObj*>(symbol->Children[0].get());
  auto* pad2 = static_cast<TPCBPadObj*>(symbol->Children[2].get());
  EXPECT_EQ(pad2->Centre().x - pad1->Centre().x, ThouToDocUnits(400));
  EXPECT_EQ(pad2->Centre().y, pad1->Centre().y);
  // The second line runs from bottom-left to top-right: its box is flipped in y.
  auto* rising = dynamic_cast<TAfxLineObj*>(symbol->Children[5].get());
  ASSERT_NE(rising, nullptr);
  EXPECT_TRUE(rising->FlipY);
  EXPECT_FALSE(rising->FlipX);
  EXPECT_EQ(rising->Layer, FrontSilkLayer);
  auto* group = dynamic_cast<TAfxGroupObj*>(symbol->Children[6].get());
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->Children.size(), 1u);
  auto* body = dynamic_cast<TAfxRectangleObj*>(group->Children[0].get());
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Layer, RealWorldLayer);
  EXPECT_EQ(body->BrushColour, TColor(0x0000FF)) << "RRGGBB FF0000 is red";
  EXPECT_EQ(body->BrushStyle, 0);
}

TEST_F(ShippedBuilder, AFootprintWithoutAPictureOfThePartShowsItsOutlineOnTheRealWorldLayer)
{
  // The dual package's source draws only its silk screen outline.
  TAfxDocumentPage& page = Build(1);
  ASSERT_EQ(page.Objects.size(), 1u);
  auto* symbol = dynamic_cast<TAfxSymbolObj*>(page.Objects[0].get());
  ASSERT_NE(symbol, nullptr);
  std::vector<const TAfxClass*> silk;
  for (auto& c : symbol->Children)
    if (c->Layer == FrontSilkLayer) silk.push_back(&c->ClassType());
  ASSERT_FALSE(silk.empty());
  auto* outline = dynamic_cast<TAfxGroupObj*>(symbol->Children.back().get());
  ASSERT_NE(outline, nullptr) << "the outline is one group after the shape's own objects";
  std::vector<const TAfxClass*> drawn;
  for (auto& c : outline->Children) {
    EXPECT_EQ(c->Layer, RealWorldLayer);
    drawn.push_back(&c->ClassType());
  }
  EXPECT_EQ(drawn, silk) << "the silk screen's drawings, once more";
  // The pair draws its own picture there: it gets none besides (its 7 children, above).
  EXPECT_EQ(dynamic_cast<TAfxSymbolObj*>(Build(0).Objects[0].get())->Children.size(), 7u);
}

TEST_F(ShippedBuilder, APartHasOneSymbolPerGateNumberedAsItsRowSays)
{
  TAfxDocumentPage& page = Build(3);
  std::vector<TAfxSymbolObj*> gates;
  for (auto& o : page.Objects)
    if (auto* s = dynamic_cast<TAfxSymbolObj*>(o.get())) gates.push_back(s);
  ASSERT_EQ(gates.size(), 2u);
  const int expected[2][2] = {{1, 2}, {3, 4}};
  for (size_t g = 0; g < 2; ++g) {
    SCOPED_TRACE(g);
    TAfxSymbolObj& s = *gates[g];
    EXPECT_EQ(s.Gate, int16_t(g + 1));
    EXPECT_EQ(s.MakePcbSymbol, "IC:DUAL");
    EXPECT_EQ(s.SymbolId, "::IC:DUAL");
    EXPECT_FALSE(IsPcbSymbol(s));
    EXPECT_EQ(s.Value, "4000");
    TPinObj* a = FindSymbolPin(pkInput, int16_t(expected[g][0]), s);
    TPinObj* y = FindSymbolPin(pkOutput, int16_t(expected[g][1]), s);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->Centre().x - a->Centre().x, ThouToDocUnits(500));
    // A pin the shape numbers itself keeps its number in every gate.
    EXPECT_NE(FindSymbolPin(pkPower, 14, s), nullptr);
    EXPECT_EQ(s.Children.front()->Layer, CircuitLayer);
  }
  EXPECT_GT(gates[1]->Bounds.left, gates[0]->Bounds.right) << "gates side by side";
  // The value shows beside each gate as its label, a page object of its own.
  EXPECT_EQ(SymbolLabelText(ValueSlot, *gates[0]), "4000");
  EXPECT_EQ(page.Objects.size(), 4u);
}

TEST_F(ShippedBuilder, ABlockIsAGroupOfPartsAndConnectionPins)
{
  for (bool circuit : {false, true}) {
    SCOPED_TRACE(circuit ? "circuit" : "PCB");
    TAfxDocumentPage& page = Build(4, circuit);
    ASSERT_EQ(page.Objects.size(), 1u);
    auto* block = dynamic_cast<TAfxGroupObj*>(page.Objects[0].get());
    ASSERT_NE(block, nullptr);
    std::vector<TPinObj*> connections(5, nullptr);
    TPinObj* system = nullptr;
    TPinObj* supply = nullptr;
    int pads = 0;
    std::vector<TAfxSymbolObj*> parts;
    for (auto& c : block->Children) {
      if (auto* pin = dynamic_cast<TPinObj*>(c.get())) {
        if (pin->PinKind == pkPcb) connections.at(size_t(pin->PinNumber)) = pin;
        if (pin->PinKind == pkSystemBlock) system = pin;
        if (pin->PinKind == pkPower) supply = pin;
      }
      if (dynamic_cast<TPCBPadObj*>(c.get())) ++pads;
      if (auto* s = dynamic_cast<TAfxSymbolObj*>(c.get())) parts.push_back(s);
    }
    for (int n = 1; n <= 4; ++n)
      ASSERT_NE(connections[size_t(n)], nullptr) << n;
    ASSERT_NE(system, nullptr);
    // Pin 1 on the system-block point, pin 2 a block's width to its right, the others between.
    EXPECT_EQ(connections[1]->Centre(), system->Centre());
    EXPECT_EQ(connections[2]->Centre().x - connections[1]->Centre().x, ThouToDocUnits(1600));
    for (int n = 3; n <= 4; ++n) {
      EXPECT_GT(connections[size_t(n)]->Centre().x, connections[1]->Centre().x);
      EXPECT_LT(connections[size_t(n)]->Centre().x, connections[2]->Centre().x);
      EXPECT_EQ(connections[size_t(n)]->Centre().y, connections[1]->Centre().y);
    }
    EXPECT_EQ(supply != nullptr, circuit);
    if (supply) {
      EXPECT_EQ(supply->PinNumber, 99);
    }
    EXPECT_EQ(pads, circuit ? 0 : 4) << "a wire pad on each connection pin of the PCB part";
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->Prefix, "R");
    EXPECT_EQ(parts[1]->Prefix, "IC");
    // The circuit part takes the circuit symbol of the footprint, the PCB part the footprint.
    EXPECT_EQ(parts[0]->SymbolId, circuit ? "::X:PAIR" : "X:PAIR");
    EXPECT_EQ(parts[1]->SymbolId, circuit ? "::IC:DUAL" : "IC:DUAL");
    EXPECT_LT(parts[0]->Bounds.right, parts[1]->Bounds.left) << "parts in a row";
  }
}

// A circuit symbol is dropped, pasted and turned by its origin pin, which sits nearest the middle
// of its drawing on the 0.1" grid of its first pin; a shape that places its own keeps that one.
TEST_F(ShippedBuilder, CircuitSymbolsTurnAboutAnOriginPinOnTheirPinsGrid)
{
  ParseLibrarySource("shape own\n  line 0 0 300 0\n  pin A 0 0\n  pin B 300 0\n"
                     "  pin origin 300 0\nend\n"
                     "shape half\n  line 50 50 450 50\n  pin A 50 50\n  pin B 450 50\nend\n"
                     "in CCT\npart \"Own\" shape=own pcb=X:PAIR pins=A:1,B:2\n"
                     "part \"Half\" shape=half pcb=X:PAIR pins=A:1,B:2\n",
                     "more.txt", set);
  const struct
  {
    const char* name;
    size_t item;
    TPoint origin; // thou from the first circuit pin of the symbol
  } cases[] = {
      // The gate's drawing spans 0..500 by -200..0: its middle (250, -100) rounds to (300, -100).
      {"each gate of a part", 3, {300, -100}},
      {"a shape's own origin pin", 5, {300, 0}},
      // Pins on the tenths of (50, 50): the middle (250, 50) is two tenths from the first pin.
      {"pins off the shape's tenths", 6, {200, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TAfxDocumentPage& page = Build(c.item);
    int symbols = 0;
    for (auto& o : page.Objects) {
      auto* s = dynamic_cast<TAfxSymbolObj*>(o.get());
      if (!s) continue;
      ++symbols;
      int origins = 0;
      TPinObj* first = nullptr;
      TPinObj* origin = nullptr;
      for (auto& child : s->Children)
        if (auto* pin = dynamic_cast<TPinObj*>(child.get())) {
          if (pin->PinKind == pkOrigin) {
            ++origins;
            origin = pin;
          } else if (!first) {
            first = pin;
          }
        }
      ASSERT_EQ(origins, 1);
      ASSERT_NE(first, nullptr);
      const TPoint from = first->Centre(), at = origin->Centre();
      // Circuit drawings measure 914 units to the inch, as the inch grid does; each end is
      // rounded to a unit.
      EXPECT_NEAR(at.x - from.x, c.origin.x * 914 / 1000, 1);
      EXPECT_NEAR(at.y - from.y, c.origin.y * 914 / 1000, 1);
      EXPECT_EQ(s->GetRotatedAnchorOffset(), at) << "the symbol's reference point";
    }
    EXPECT_GT(symbols, 0);
  }
}

// Parts that do not fit side by side would be drawn over one another: the build stops.
TEST_F(ShippedBuilder, PartsWiderThanTheirBlockAreRefused)
{
  ParseLibrarySource("block Narrow.Block width=600 pins=2 parts=R:X:PAIR,IC:IC:DUAL\n", "more.txt",
                     set);
  for (bool circuit : {false, true}) {
    SCOPED_TRACE(circuit ? "circuit" : "PCB");
    try {
      BuildItemDocument(set, set.Items.back(), circuit);
      ADD_FAILURE() << "built";
    } catch (const ELibrarySourceError& e) {
      EXPECT_NE(std::string(e.what()).find("more.txt:1: the "), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("wider than the block"), std::string::npos);
    }
  }
}

} // namespace
} // namespace tsx
