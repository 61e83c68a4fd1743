// What a symbol answers about itself: its kind, its identifier, its pins found by kind and
// number, their offsets, its pivot, and the gate links that never outlive a freed gate.
#include "symbol_fixture.h"

#include "drawing/groups/group_obj.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// These tests build symbols mostly outside any document and ask for what is derived from their
// fields and children: the circuit or PCB kind, the identifier, pins, offsets and pivot. Pins are
// given in the symbol's own frame, and results are scaled from that frame to the current bounds or
// to a fraction of them. The last two tests free linked symbols in different orders, because Parts
// and ConvertedSymbol are plain pointers that must become null when their target goes.
struct SymbolObj : ::testing::Test, TSymbolTest
{
};

} // namespace

TEST_F(SymbolObj, CircuitSymbolsHaveAPcbSymbolOrAnIdBeginningWithTwoColons)
{
  // Either sign is enough for a circuit symbol: a MakePcbSymbol that is not empty, or an ID
  // starting with two colons. One colon is not enough, and a symbol with neither text counts as a
  // PCB symbol.
  const struct
  {
    const char* makePcb;
    const char* id;
    bool pcb;
  } cases[] = {
      {"", "RES:4", true},  {"RES:4", "RES:CCT", false},
      {"", "::GND", false}, {"", ":1", true},
      {"", "", true},       {"X", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.makePcb) + " / " + c.id);
    TAfxSymbolObj s;
    s.MakePcbSymbol = c.makePcb;
    s.SymbolId = c.id;
    EXPECT_EQ(IsPcbSymbol(s), c.pcb);
  }
}

TEST_F(SymbolObj, IdentifierIsThePrefixTheNumberAndTheGateLetter)
{
  // Gates count from 1, so 1 gives "a", 3 gives "c" and 8 gives "h"; gate 0 adds no letter. Number
  // 0 means not numbered yet and leaves the identifier empty whatever the prefix and gate.
  const struct
  {
    const char* prefix;
    int16_t number, gate;
    const char* identifier;
  } cases[] = {
      {"IC", 12, 3, "IC12c"}, {"IC", 0, 3, ""},   {"R", 1, 0, "R1"},
      {"U", 7, 1, "U7a"},     {"U", 7, 8, "U7h"}, {"", 5, 0, "5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.identifier);
    TAfxSymbolObj s;
    s.Prefix = c.prefix;
    s.Number = c.number;
    s.Gate = c.gate;
    UpdateSymbolIdentifier(s);
    EXPECT_EQ(s.Identifier, c.identifier);
    EXPECT_TRUE(s.Labels.empty()) << "a symbol on no page has nowhere to put a label";
  }
}

TEST_F(SymbolObj, KindNameIsTheNameOrTheUnnamedText)
{
  TAfxSymbolObj s;
  EXPECT_EQ(s.GetKindName(), "(Unamed Symbol)");
  s.Name = "NPN transistor";
  EXPECT_EQ(s.GetKindName(), "NPN transistor");
}

TEST_F(SymbolObj, NewSymbolsStartWithCustomBillOfMaterialsAndNoLabels)
{
  auto s = MakeSymbol({0, 0, 100, 100});
  EXPECT_EQ(s->BomMode, BomCustom);
  EXPECT_EQ(s->LabelSlots, (std::array<int16_t, 4>{-1, -1, -1, -1}));
  EXPECT_TRUE(s->Labels.empty());
  EXPECT_EQ(s->Gate, 0);
  EXPECT_EQ(s->Number, 0);
  EXPECT_FALSE(s->Numbered);
  for (TAfxSymbolObj* part : s->Parts)
    EXPECT_EQ(part, nullptr);
  EXPECT_FALSE(s->CanChangeLayer());
  // The call is expected to change nothing: the symbol stays on AllLayers.
  s->SetLayer(4);
  EXPECT_EQ(s->Layer, AllLayers) << "a symbol's children keep their layers";
}

TEST_F(SymbolObj, PinsAreFoundByKindAndNumberAmongTheDirectChildrenOnly)
{
  auto s = MakeSymbol({0, 0, 400, 400});
  AddPin(*s, {0, 0, 60, 60}, pkOrigin, 0);
  AddPin(*s, {100, 0, 160, 60}, pkPcb, 1);
  AddPin(*s, {200, 0, 260, 60}, pkPcb, 2);
  AddPin(*s, {0, 100, 60, 160}, pkInput, 3);
  AddPin(*s, {100, 100, 160, 160}, pkPower, 4);
  AddPin(*s, {200, 100, 260, 160}, pkSystemBlock, 0);
  auto inner = std::make_unique<TAfxGroupObj>();
  inner->CreateRect({0, 200, 100, 300});
  inner->Initialize();
  inner->AppendChild(MakePin({0, 0, 60, 60}, pkPcb, 5));
  s->AppendChild(std::move(inner));
  // Indexes follow the order of the AddPin calls above. The cast is unchecked, so index 6, the
  // nested group, must not be passed.
  const auto pin = [&](size_t i) { return static_cast<TPinObj*>(s->Children[i].get()); };
  const struct
  {
    const char* name;
    uint8_t kind;
    int16_t number;
    TPinObj* found;
  } cases[] = {
      {"any circuit pin 3 is the input", AnyCircuitPinKind, 3, pin(3)},
      {"any circuit pin 4 is the power pin", AnyCircuitPinKind, 4, pin(4)},
      {"a PCB pin is no circuit pin", AnyCircuitPinKind, 1, nullptr},
      {"PCB pin 2", pkPcb, 2, pin(2)},
      {"the origin whatever the number", pkOrigin, 77, pin(0)},
      {"the system block whatever the number", pkSystemBlock, 9, pin(5)},
      {"an input is not a power pin", pkInput, 4, nullptr},
      {"nested groups are not searched", pkPcb, 5, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindSymbolPin(c.kind, c.number, *s), c.found);
  }
}

TEST_F(SymbolObj, PinOffsetIsThePinCentreAtTheSymbolsSize)
{
  auto s = MakeSymbol({1000, 1000, 1200, 1100});
  AddPin(*s, {70, 20, 130, 80}, pkPcb, 1);
  // The centre of (70, 20, 130, 80) is (100, 50), measured from the symbol's top-left and not from
  // the page. A missing pin gives (0, 0), the same answer as a pin centred on that corner.
  EXPECT_EQ(SymbolPinOffset(pkPcb, 1, *s), (TPoint{100, 50}));
  EXPECT_EQ(SymbolPinOffset(pkPcb, 2, *s), (TPoint{0, 0})) << "no such pin";
  s->SetBounds({1000, 1000, 1400, 1200}, nullptr);
  EXPECT_EQ(SymbolPinOffset(pkPcb, 1, *s), (TPoint{200, 100})) << "twice the size";
}

TEST_F(SymbolObj, PivotIsTheOriginPinElsePcbPinOneElseTheCentre)
{
  // The pivot is a fraction of the size on a scale of 20000, so 20 of 200 wide gives 2000 and 20
  // of 100 high gives 4000. A quarter turn takes (x, y) to (y, 20000 - x), a half turn to (20000 -
  // x, 20000 - y), and three quarters to (20000 - y, x).
  const struct
  {
    const char* name;
    bool origin, pcb1;
    uint8_t turns;
    TPoint pivot;
  } cases[] = {
      // Origin centre (20, 20) of 200 x 100: 2000, 4000; PCB pin 1 centre (150, 50): 15000, 10000.
      {"origin pin", true, true, 0, {2000, 4000}},
      {"PCB pin 1 without an origin", false, true, 0, {15000, 10000}},
      {"no pin: the centre", false, false, 0, {10000, 10000}},
      {"a quarter turn", true, true, 1, {4000, 18000}},
      {"a half turn", true, true, 2, {18000, 16000}},
      {"three quarter turns", true, true, 3, {16000, 2000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = MakeSymbol({0, 0, 200, 100});
    if (c.origin) AddPin(*s, {10, 10, 30, 30}, pkOrigin, 0);
    if (c.pcb1) AddPin(*s, {120, 20, 180, 80}, pkPcb, 1);
    // PCB pin 2 is there in each case to show that a PCB pin of another number is not taken as the
    // pivot.
    AddPin(*s, {0, 60, 20, 80}, pkPcb, 2);
    s->QuarterTurns = c.turns;
    s->UpdatePivot();
    EXPECT_EQ(s->GetPivot(), c.pivot);
    EXPECT_EQ(s->GetAnchor(), c.pivot);
  }
  // With a height of 0 both axes fall back to the centre, although the width alone would have
  // given 2000 for x.
  auto flat = MakeSymbol({0, 0, 200, 0});
  AddPin(*flat, {10, 0, 30, 0}, pkOrigin, 0);
  flat->UpdatePivot();
  EXPECT_EQ(flat->Pivot, (TPoint{10000, 10000})) << "no height to divide by";
}

TEST_F(SymbolObj, TurningAboutTheOriginPinKeepsItInPlace)
{
  TDocFixture f;
  auto made = MakeSymbol({1000, 1000, 1200, 1100});
  AddPin(*made, {10, 10, 30, 30}, pkOrigin, 0); // centre (1020, 1020) on the page
  made->UpdatePivot();
  auto* s = static_cast<TAfxSymbolObj*>(f.doc->AddObjectToPage(&f.page(), std::move(made)));
  // Four quarter turns bring the symbol full circle. The pin is looked up and placed again after
  // each one, so a rounding drift in any step would show as a centre other than (1020, 1020).
  for (int turn = 0; turn < 4; ++turn) {
    SCOPED_TRACE(turn);
    s->RotateRight();
    const TPinObj* origin = FindSymbolPin(pkOrigin, 0, *s);
    ASSERT_NE(origin, nullptr);
    const TRect placed = s->PlaceChild(*origin, s->Bounds);
    EXPECT_EQ((TPoint{placed.Width() / 2 + placed.left, placed.Height() / 2 + placed.top}),
              (TPoint{1020, 1020}));
  }
}

TEST_F(SymbolObj, GateLinksAreClearedWhenAGateSymbolIsFreed)
{
  auto a = std::make_unique<TAfxSymbolObj>();
  auto b = std::make_unique<TAfxSymbolObj>();
  // A gate set includes the symbol itself, so clearing the links to the freed one must leave this
  // link to itself alone.
  a->Parts[0] = a.get();
  a->Parts[1] = b.get();
  b->Parts[0] = a.get();
  b->Parts[1] = b.get();
  b.reset();
  EXPECT_EQ(a->Parts[0], a.get());
  EXPECT_EQ(a->Parts[1], nullptr) << "no link may name a freed symbol";
}

TEST_F(SymbolObj, EveryLinkToAFreedSymbolIsClearedAndOnlyThose)
{
  // The freed symbol finds the links to it through its own list: the gate links, the circuit
  // symbols' links to the PCB symbol made from them, and none that was pointed elsewhere since.
  auto pcb = std::make_unique<TAfxSymbolObj>();
  auto other = std::make_unique<TAfxSymbolObj>();
  std::vector<std::unique_ptr<TAfxSymbolObj>> gates;
  for (int i = 0; i < 4; ++i)
    gates.push_back(std::make_unique<TAfxSymbolObj>());
  // Each of the four gates links to all four, itself included, and to the PCB symbol, so one freed
  // gate is named by three others at once.
  for (auto& g : gates) {
    for (size_t k = 0; k < gates.size(); ++k)
      g->Parts[k] = gates[k].get();
    g->ConvertedSymbol = pcb.get();
  }
  gates[3]->ConvertedSymbol = other.get(); // pointed elsewhere: off the PCB symbol's list
  gates[1].reset();
  for (size_t k : {0u, 2u, 3u}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(gates[k]->Parts[1], nullptr);
    EXPECT_EQ(gates[k]->Parts[2], gates[2].get()) << "links to living gates stay";
  }
  pcb.reset();
  EXPECT_EQ(gates[0]->ConvertedSymbol, nullptr);
  EXPECT_EQ(gates[2]->ConvertedSymbol, nullptr);
  EXPECT_EQ(gates[3]->ConvertedSymbol, other.get());
  // A symbol freed before the ones it names leaves their lists: freeing them touches nothing
  // of it (the sanitizer sees to that).
  gates[0].reset();
  gates[2].reset();
  other.reset();
  // Both links of the last gate are null by now because their targets were freed, while its link
  // to itself remains.
  EXPECT_EQ(gates[3]->ConvertedSymbol, nullptr);
  EXPECT_EQ(gates[3]->Parts[0], nullptr);
  EXPECT_EQ(gates[3]->Parts[3], gates[3].get());
}

} // namespace tsx
