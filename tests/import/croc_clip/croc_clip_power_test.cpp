// The ICs' packages and supplies: gates sharing one package, power connectors per supply rail and
// type, the fixed links of counters, and a supply pin the package lacks.
#include "croc_clip_conversion_fixture.h"
#include "import/aliases/component_list.h"
#include "import/croc_clip/croc_clip_conversion_state.h"
#include "import/croc_clip/power_connectors.h"

namespace tsx {
namespace {

class CrocClipPower : public CrocClipConversionFixture
{
};

TEST_F(CrocClipPower, FourGatesShareAPackageAndEveryPackageReachesTheSharedConnectors)
{
  std::vector<TCrocClipBaseComponentObj*> gates;
  for (int i = 1; i <= 5; ++i)
    gates.push_back(AddPart(andGate, {100 * i, 0}, "A" + std::to_string(i)));
  TCrocClipBaseComponentObj* r = AddPart(resistor, {0, 200}, "1k");
  // The circuit is visited from its last object: A5 is gate 1 of the first package, A4 gate 2
  // (output on pad 4), A3 and A2 gates 3 and 4, and A1 starts the second package.
  Wire(*gates[3], 2, *r, 0);
  // Terminal 0 of A1 is an input on pad 1 of the second package, so this wire shows that the fifth
  // gate starts again at the first gate's pads.
  Wire(*gates[0], 0, *r, 1);
  Convert();
  const std::vector<TAfxSymbolObj*> packages = SymbolsWithId("IC:4K.4081B");
  ASSERT_EQ(packages.size(), 2u);
  // A package carries the value of the first gate put into it. A4's output is therefore expected
  // below as pad 4 of A5, and A2 to A4 have no symbol of their own.
  EXPECT_NE(SymbolValued("A5"), nullptr);
  EXPECT_NE(SymbolValued("A1"), nullptr);
  EXPECT_EQ(SymbolsWithId("PWR:RAIL.POS").size(), 1u) << "one +V connector for supply type 1";
  EXPECT_EQ(SymbolsWithId("PWR:RAIL.NEG").size(), 1u);
  EXPECT_EQ(NetPairs(), (std::set<TPinPair>{
                            Pair("A5", 4, "1k", 1),
                            Pair("A1", 1, "1k", 2),
                            Pair("A5", 14, "+V", 1),
                            Pair("A1", 14, "+V", 1),
                            Pair("A5", 7, "-V", 1),
                            Pair("A1", 7, "-V", 1),
                        }));
  for (TNetObj* n : LayoutObjects<TNetObj>()) {
    // The ends of a pair are sorted by name, and + and - sort before digits and letters, so a
    // supply connector is found by looking at the first end alone.
    const TPinPair ends{PadAt(n->GetHandlePoint(0)), PadAt(n->GetHandlePoint(1))};
    const bool supply = ends.begin()->first == "+V" || ends.begin()->first == "-V";
    EXPECT_EQ(n->Priority, supply ? 1 : 0) << "supply connections are routed first";
  }
}

TEST_F(CrocClipPower, PartsOfNoSupplyTypeGetConnectorsOfTheirOwnAndPinZeroNone)
{
  const struct
  {
    const char* name;
    // The pads of the positive and zero-volt supply, where 0 means that the package has none, and
    // the supply type, where 0 means that nothing is shared. With type 0 the two ICs each get a +V
    // connector of their own, hence 2 in the first row; with type 2 they share one.
    int positive, zero, supplyType;
    size_t positives, zeros;
  } cases[] = {
      {"no supply type", 14, 0, 0, 2, 0},
      {"no positive pin", 0, 7, 0, 0, 2},
      // Every supply type shares the one zero-volt connector.
      {"supply type 2", 14, 7, 2, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    TStandInKind ic{"Gate", 3};
    ic.alias.AddSlotWithMaps("4081B", "IC:4K.4081B", {1, 2, 3}, {}, c.positive, c.zero, 0,
                             c.supplyType, 0);
    TStandInKind other{"Other Gate", 3};
    // This part has another supply type and no positive pad. It adds no +V connector, but its pad
    // 7 must go to the same 0V connector as the type 2 ICs, which keeps the count of zeros at 1.
    other.alias.AddSlotWithMaps("4081B", "IC:4K.4081B", {1, 2, 3}, {}, 0, c.zero, 0, 1, 0);
    AddPart(ic, {0, 0}, "U1");
    AddPart(ic, {100, 0}, "U2");
    if (c.supplyType != 0) AddPart(other, {200, 0}, "U3");
    Convert();
    EXPECT_EQ(SymbolsWithId("PWR:RAIL.POS").size(), c.positives);
    EXPECT_EQ(SymbolsWithId("PWR:RAIL.ZERO").size(), c.zeros);
    for (TAfxSymbolObj* s : SymbolsWithId("PWR:RAIL.ZERO"))
      EXPECT_EQ(s->Value, "0V");
  }
}

TEST_F(CrocClipPower, ASupplyPinThePackageLacksIsReportedAndTheImportGoesOn)
{
  TStandInKind ic{"Gate", 3};
  // The package has 14 pads: pad 30 is not there.
  ic.alias.AddSlotWithMaps("4081B", "IC:4K.4081B", {1, 2, 3}, {}, 30, 0, 7, 1, 0);
  TCrocClipBaseComponentObj* u = AddPart(ic, {0, 0}, "U1");
  TCrocClipBaseComponentObj* r = AddPart(resistor, {100, 0}, "1k");
  // This wire and the negative supply on pad 7 are the connections that must outlive the failed
  // one. Terminal 2 maps to pad 3.
  Wire(*u, 2, *r, 0);
  Convert();
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "Unable to place net (missing pins). The connection has been removed.",
                         "Crocodile Clips circuit successfully imported"}));
  EXPECT_EQ(NetPairs(), (std::set<TPinPair>{Pair("U1", 3, "1k", 1), Pair("U1", 7, "-V", 1)}))
      << "the other connections are all made";
}

TEST_F(CrocClipPower, ACountersFixedLinksJoinPinsOfItsOwnPackage)
{
  TStandInKind counter{"Decade Counter", 4};
  // The pin map covers the four terminals, and the four zeros leave out supply pads and supply
  // type. With no wire in the circuit either, the tracks can only come from the last argument,
  // which selects the fixed links: pads 2, 3, 6 and 7 to pad 10, and pad 1 to pad 12.
  counter.alias.AddSlotWithMaps("7490", "IC:74.7490", {14, 1, 12, 9}, {}, 0, 0, 0, 0, 6);
  AddPart(counter, {0, 0}, "C1");
  // The links must follow the same option as drawn connections, so here they are looked for as
  // tracks.
  options.ConnectionsAsNets = false;
  Convert();
  EXPECT_EQ(TrackPairs(), (std::set<TPinPair>{Pair("C1", 6, "C1", 10), Pair("C1", 7, "C1", 10),
                                              Pair("C1", 1, "C1", 12), Pair("C1", 2, "C1", 10),
                                              Pair("C1", 3, "C1", 10)}));
}

TEST_F(CrocClipPower, WithoutAutoPlaceTheConnectorsFollowTheirICInTheRowLayout)
{
  AddPart(andGate, {0, 0}, "U1");
  options.AutoPlace = false;
  Convert();
  const std::vector<TAfxSymbolObj*> symbols = LayoutSymbols();
  ASSERT_EQ(symbols.size(), 3u);
  EXPECT_EQ(symbols[0]->Value, "U1");
  EXPECT_EQ(symbols[1]->Value, "+V");
  EXPECT_EQ(symbols[2]->Value, "-V");
  int x = 0;
  for (TAfxSymbolObj* s : symbols) {
    SCOPED_TRACE(s->Value);
    // The row is aligned by the anchors, not by the tops of the bounds, which differ between an IC
    // and a connector.
    const TPoint a = s->GetRotatedAnchorOffset();
    EXPECT_EQ(s->Bounds.top + a.y, 914) << "one row, an inch down";
    EXPECT_GT(s->Bounds.left + a.x, x) << "each after the one before";
    // The next anchor must lie beyond this symbol's right edge, so the check also rules out an
    // overlap reaching as far as an anchor.
    x = s->Bounds.right;
  }
}

// The rail kind's alias, as the options may have changed it, names the connector.
TEST_F(CrocClipPower, TheRailKindsAliasNamesTheConnectorWhileItIsImported)
{
  static TStandInKind rail{"Positive Voltage Rail", 1};
  // The kind is static and keeps its slots when the test is run again in the same process, so it
  // is emptied before the one slot is added.
  rail.alias.ClearAlias();
  rail.alias.AddSlot("Rail End", "PWR:RAIL.END");
  TImportComponentList& registry = CrocClipComponentList();
  // The registry is shared by the whole process. Whether it was empty is noted before the lookup
  // may add an entry, so that it can be emptied again at the end.
  const bool wasEmpty = registry.Count() == 0;
  TImportComponentListItem* entry = registry.FindKeyword("VPos");
  if (!entry) entry = &registry.Add("VPos", "Positive Voltage Rail", nullptr);
  const TImportAliasPartClass* kept = entry->PartClass;
  entry->PartClass = &rail;
  // The symbol is looked up at each call, so the same question before and after SetImport(false)
  // gives first the alias's symbol and then the standard one.
  const std::string imported = RailConnectorSymbolID(prPositive);
  rail.alias.SetImport(false);
  const std::string notImported = RailConnectorSymbolID(prPositive);
  // Both answers are held in strings by now, so the registry is put back before anything is
  // checked and no later test sees this kind.
  entry->PartClass = kept;
  if (wasEmpty) registry.Clear();
  EXPECT_EQ(imported, "PWR:RAIL.END");
  EXPECT_EQ(notImported, "PWR:RAIL.POS");
  EXPECT_EQ(RailConnectorSymbolID(prZero), "PWR:RAIL.ZERO");
  EXPECT_EQ(RailConnectorSymbolID(prNegative), "PWR:RAIL.NEG");
}

} // namespace
} // namespace tsx
