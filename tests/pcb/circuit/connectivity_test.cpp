// Net analysis: which wires and circuit-diagram pins share a net, how near a pin must lie, and
// that a long chain of wires floods without a machine stack as deep as the chain.
#include "pcb/circuit/circuit_analysis.h"

#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/schematic_conversion.h"
#include "pcb/circuit/symbol_obj.h"
#include "platform/exceptions.h"
#include "symbol_fixture.h"
#include "wire_fixture.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// A symbol on (1000, 1000) - (1200, 1200) with one pin whose centre is (1100, 1100).
TPinObj* AddSymbolWithPin(TWireFixture& f, uint8_t kind = pkInput, TPoint at = {1000, 1000})
{
  auto symbol = MakeSymbol({at.x, at.y, at.x + 200, at.y + 200});
  // Pin rectangles are relative to the symbol's corner: 90 to 110 becomes 1090 to 1110, with its
  // centre at 1100.
  AddPin(*symbol, {90, 90, 110, 110}, kind, 1);
  // Fetched before the symbol is moved to the page. The symbol owns the pin, so the pointer is
  // good while the symbol lives.
  auto* pin = static_cast<TPinObj*>(symbol->Children.back().get());
  f.doc->AddObjectToPage(&f.page(), std::move(symbol));
  return pin;
}

void AnalyseNets(TWireFixture& f)
{
  TCircuitAnalysis a(nullptr, true);
  a.Run(*f.doc);
}

} // namespace

// Any kind takes part in an analysis by overriding the drawable object's own registrations: each
// object is asked with its placed rectangle, for its ends, then its segments, then its dots.
TEST(Connectivity, EveryObjectIsAskedThroughTheDrawableObjectsRegistrations)
{
  // `pass` numbers the rounds of the analysis, and the defaulted comparison lets whole call lists
  // be compared, order and repeats included.
  struct TCall
  {
    TRect rect;
    int pass; // 0 ends, 1 segments, 2 junctions
    bool operator==(const TCall&) const = default;
  };
  struct TRecordingObj : TAfxDocumentObj
  {
    std::vector<TCall>* calls = nullptr;
    void RegisterConnections(const TRect& rect, bool segments) override
    {
      calls->push_back({rect, segments ? 1 : 0});
    }
    void RegisterJunctions(const TRect& rect) override { calls->push_back({rect, 2}); }
  };
  TWireFixture f;
  std::vector<TCall> calls;
  auto obj = std::make_unique<TRecordingObj>();
  obj->CreateRect({100, 200, 300, 400});
  // Must be set before the analysis runs, as the overrides use it without a check.
  obj->calls = &calls;
  TAfxDocumentObj* placed = f.doc->AddObjectToPage(&f.page(), std::move(obj));
  TCircuitAnalysis analysis(nullptr, false);
  analysis.Run(*f.doc);
  // Taken from the placed object and not from the numbers above, since placing may adjust the
  // rectangle.
  const TRect r = placed->Bounds;
  EXPECT_EQ(calls, (std::vector<TCall>{{r, 0}, {r, 1}, {r, 2}}));
}

TEST(Connectivity, APinJoinsAWireWithinTenUnits)
{
  // The pin's centre is (1100, 1100). A wire at x = 1110 is 10 away and joins, one at 1111 does
  // not; likewise a wire ending at y = 1090 reaches the pin and one ending at 1085, 15 short, does
  // not. The first diagonal runs exactly through the centre yet does not join, because a slanting
  // wire connects only at its ends.
  const struct
  {
    const char* name;
    std::vector<TPoint> wire;
    uint8_t kind;
    bool joined;
  } cases[] = {
      {"10 beside a vertical wire", {{1110, 500}, {1110, 1500}}, pkInput, true},
      {"11 beside a vertical wire", {{1111, 500}, {1111, 1500}}, pkInput, false},
      {"10 above a horizontal wire", {{500, 1090}, {1500, 1090}}, pkOutput, true},
      {"past the wire's end", {{1100, 500}, {1100, 1085}}, pkInputOutput, false},
      {"at the wire's end", {{1100, 500}, {1100, 1090}}, pkPower, true},
      {"in the middle of a diagonal", {{900, 900}, {1300, 1300}}, pkInput, false},
      {"at the end of a diagonal", {{700, 900}, {1100, 1100}}, pkInput, true},
      {"a PCB pin takes no net", {{1100, 500}, {1100, 1500}}, pkPcb, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TWireFixture f;
    TPinObj* pin = AddSymbolWithPin(f, c.kind);
    TWireObj* w = f.AddWire(c.wire);
    AnalyseNets(f);
    // The wire gets a net with or without the pin; a NetId of 0 on the pin means that it has none.
    EXPECT_EQ(w->NetId, 1);
    EXPECT_EQ(pin->NetId, c.joined ? 1 : 0);
  }
}

TEST(Connectivity, TouchingWiresShareANetInPageOrder)
{
  TWireFixture f;
  TWireObj* a = f.AddWire({{0, 0}, {500, 0}});
  TWireObj* b = f.AddWire({{0, 800}, {500, 800}});
  TWireObj* c = f.AddWire({{500, 0}, {500, 300}});       // touches a at its end
  TWireObj* d = f.AddWire({{250, 800}, {250, 600}});     // ends on b's middle
  TWireObj* e = f.AddWire({{2000, 2000}, {2100, 2000}}); // alone
  TWireObj* g = f.AddWire({{490, 300}, {100, 300}});     // within 10 of c's end
  // A net takes its number from its first wire in page order. Wire a opens net 1, and c and g join
  // it although b comes before them; b then opens 2 and e opens 3.
  AnalyseNets(f);
  EXPECT_EQ(a->NetId, 1);
  EXPECT_EQ(c->NetId, 1);
  EXPECT_EQ(g->NetId, 1);
  EXPECT_EQ(b->NetId, 2);
  EXPECT_EQ(d->NetId, 2);
  EXPECT_EQ(e->NetId, 3);
}

TEST(Connectivity, APinOutsideASymbolTakesNoNet)
{
  TWireFixture f;
  auto loose = MakePin({1090, 1090, 1110, 1110}, pkInput, 1);
  auto* pin = static_cast<TPinObj*>(f.doc->AddObjectToPage(&f.page(), std::move(loose)));
  f.AddWire({{1100, 500}, {1100, 1500}});
  AnalyseNets(f);
  // The wire passes through the pin's centre, so position is not what keeps it off the net; having
  // no owning symbol is.
  EXPECT_EQ(pin->NetId, 0);
  EXPECT_EQ(OwningSymbol(pin), nullptr);
}

TEST(Connectivity, PcbOrientationAddsThePcbRotation)
{
  RegisterCircuitClasses();
  auto symbol = MakeSymbol({0, 0, 100, 100});
  symbol->QuarterTurns = 1;
  symbol->PcbRotation = 3;
  TSchematicComponentObj c;
  c.Symbol = symbol.get();
  // Starting values that differ from the expected results, so an output left unwritten is caught.
  int turns = -1;
  bool fx = true, fy = true;
  c.GetPcbOrientation(turns, fx, fy);
  // The turns add up modulo four: 1 + 3 = 4 quarter turns is 0.
  EXPECT_EQ(turns, 0);
  EXPECT_FALSE(fx);
  EXPECT_FALSE(fy);
}

// 20,000 wires joined end to end in rows: one net, flooded with an explicit stack.
TEST(Connectivity, ALongChainOfWiresFloodsIntoOneNet)
{
  TWireFixture f;
  std::vector<TWireObj*> wires;
  // Each row has 300 wires and one link down to the next: 67 * 301 = 20,167 wires.
  constexpr int PerRow = 300, Rows = 67;
  for (int r = 0; r < Rows; ++r) {
    const int y = r * 100;
    for (int i = 0; i < PerRow; ++i) {
      // Even rows run rightwards and odd rows back, so each row starts where the link from the row
      // above ends: row 0 stops at x = 30000 and row 1 begins there.
      const int x0 = (r % 2 == 0) ? i * 100 : (PerRow - i) * 100;
      const int x1 = (r % 2 == 0) ? x0 + 100 : x0 - 100;
      wires.push_back(f.AddWire({{x0, y}, {x1, y}}));
    }
    const int xe = (r % 2 == 0) ? PerRow * 100 : 0;
    wires.push_back(f.AddWire({{xe, y}, {xe, y + 100}}));
  }
  ASSERT_GE(wires.size(), 20000u);
  int16_t nets = 0;
  // The function passed in hands out a number for each new net, so its counter shows that the
  // whole chain took a single one.
  TCircuitAnalysis a(nullptr, true, [&nets] { return ++nets; });
  a.Run(*f.doc);
  EXPECT_EQ(nets, 1);
  // ASSERT stops at the first wrong wire instead of reporting thousands of them.
  for (const TWireObj* w : wires)
    ASSERT_EQ(w->NetId, 1);
}

} // namespace tsx

namespace tsx {

TEST(Connectivity, ConversionAsksForPinsAndMargins)
{
  RegisterCircuitClasses();
  EXPECT_EQ(VazarAdiroMarginDistance(0), 137);
  EXPECT_EQ(VazarAdiroMarginDistance(4), 501);
  EXPECT_EQ(VazarAdiroMarginDistance(9), 501) << "a setting past 4 is clamped";
  EXPECT_EQ(ScaleCircuitPoint({123, -45}), (TPoint{123, -45}));

  auto symbol = MakeSymbol({1000, 2000, 1200, 2200});
  // Its centre is (100, 200) from the symbol's corner (1000, 2000), which gives the (1100, 2200)
  // expected below.
  AddPin(*symbol, {90, 190, 110, 210}, pkOutput, 2);
  AddPin(*symbol, {0, 0, 20, 20}, pkPcb, 1);
  // Circuit pins and PCB pins are looked up separately, so number 2 is found only as a circuit pin
  // and number 1 only as a PCB pin. Asking for the position of a pin that is not there throws, so
  // SymbolHasPin is the way to ask first.
  const struct
  {
    int16_t number;
    bool pcb;
    bool has;
    TPoint at;
  } cases[] = {
      {2, false, true, {1100, 2200}},
      {2, true, false, {}},
      {1, true, true, {1010, 2010}},
      {1, false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + (c.pcb ? " pcb" : " circuit"));
    EXPECT_EQ(SymbolHasPin(*symbol, c.number, c.pcb), c.has);
    if (c.has)
      EXPECT_EQ(SymbolPinPosition(*symbol, c.number, c.pcb), c.at);
    else
      EXPECT_THROW(SymbolPinPosition(*symbol, c.number, c.pcb), EStreamReadError);
  }
  TSchematicComponentObj component;
  component.Symbol = symbol.get();
  EXPECT_EQ(ComponentMessageName(component), symbol->GetKindName()) << "no identifier to add";
  EXPECT_EQ(ComponentValueText(component), "");
}

} // namespace tsx
