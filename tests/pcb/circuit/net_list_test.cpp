// The circuit net list: connections between every pair of pins on a net, and its thinning
// (repeats, components left out, the longest connection of each small loop) against hand-worked
// circuits and against the plain rule on seeded nets.
#include "pcb/circuit/net_list.h"

#include "framework/document/test_objects.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/schematic_conversion.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/nets/connection_length.h"
#include "symbol_fixture.h"
#include "wire_fixture.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace tsx {

namespace {

// Components as the conversion lists them, one per symbol.
struct TNetListFixture : TWireFixture
{
  // Owns the components, while the list below names the same objects in the same order as bare
  // pointers, the form TConversionRun is given. AddComponent has to extend both.
  std::vector<std::unique_ptr<TSchematicComponentObj>> owned;
  std::vector<TSchematicComponentObj*> components;

  // A symbol at `at` with circuit pins numbered 1.. at the given offsets from its corner.
  TSchematicComponentObj* AddComponent(TPoint at, const std::vector<TPoint>& pins,
                                       uint8_t kind = pkInput)
  {
    // Pin offsets count from the symbol's corner, and each pin is a box reaching 10 units to every
    // side. With the symbol at (1000, 0), offset (0, 200) puts the pin's centre at (1000, 200) on
    // the page, where the tests end their wires.
    auto symbol = MakeSymbol({at.x, at.y, at.x + 400, at.y + 400});
    int16_t number = 1;
    for (const TPoint p : pins)
      AddPin(*symbol, {p.x - 10, p.y - 10, p.x + 10, p.y + 10}, kind, number++);
    auto c = std::make_unique<TSchematicComponentObj>();
    c->Symbol = f_add(std::move(symbol));
    components.push_back(c.get());
    owned.push_back(std::move(c));
    return components.back();
  }
  // The page takes over the symbol; the component keeps only the bare pointer returned here.
  TAfxDocumentObj* f_add(std::unique_ptr<TAfxSymbolObj> s)
  {
    return doc->AddObjectToPage(&page(), std::move(s));
  }
};

// A connection cut down to its two ends. Equality goes member by member, so the same connection
// the other way round is unequal, and the tests also fix which end comes first.
struct TEnds
{
  const TSchematicComponentObj* a;
  int16_t pinA;
  const TSchematicComponentObj* b;
  int16_t pinB;
  bool operator==(const TEnds&) const = default;
};

std::vector<TEnds> EndsOf(const TCircuitNetList& list)
{
  // The ends are copied out, so a list taken before thinning can still be compared once
  // connections have been deleted.
  std::vector<TEnds> out;
  for (const auto& c : list.Connections)
    out.push_back({c->ComponentA, c->PinA, c->ComponentB, c->PinB});
  return out;
}

// A net line of the given length standing for the conversion's connection object.
TAfxDocumentObj* LineOfLength(TAfxDocument& doc, int length)
{
  // A box without height, so the distance from corner to corner is exactly the length asked for.
  auto box = std::make_unique<TTestBoxObj>();
  box->CreateRect({0, 0, length, 0});
  return doc.AddObjectToPage(doc.FirstPage(), std::move(box));
}

} // namespace

TEST(NetList, EveryPairOfPinsOnANetIsConnected)
{
  TNetListFixture f;
  auto* r1 = f.AddComponent({0, 0}, {{0, 200}, {400, 200}});
  auto* r2 = f.AddComponent({1000, 0}, {{0, 200}, {400, 200}});
  auto* r3 = f.AddComponent({0, 1000}, {{200, 0}});
  f.AddWire({{400, 200}, {1000, 200}});                         // r1.2 - r2.1
  // Starts at (700, 200), in the middle of the first wire, so the two wires share a net only if an
  // end touching a wire's middle joins them.
  f.AddWire({{700, 200}, {700, 800}, {200, 800}, {200, 1000}}); // joins r3.1 to that net
  f.AddWire({{1400, 200}, {1800, 200}});                        // r2.2 alone
  // Carries the component list to GenerateNetlist, which is given only the document. It is
  // therefore made after the last component and lives until the end of the test.
  TConversionRun run(f.components);
  TCircuitNetList list;
  list.GenerateNetlist(*f.doc, nullptr);
  EXPECT_EQ(EndsOf(list), (std::vector<TEnds>{{r1, 2, r2, 1}, {r1, 2, r3, 1}, {r2, 1, r3, 1}}))
      << "pairs i < j in pin list order";
  ASSERT_EQ(list.Nets.size(), 2u) << "one net per connected group of wires";
  // Members holds connections, not pins: three pins give 3 x 2 / 2 = 3 pairs.
  EXPECT_EQ(list.Nets[0].Members.size(), 3u);
  EXPECT_TRUE(list.Nets[1].Members.empty()) << "a pin alone on a net makes no connection";

  // The three connections close a loop, so one can go and the other two still join all the pins.
  list.OptimizeNetlist();
  EXPECT_EQ(list.Connections.size(), 2u) << "the triangle loses one side";
}

TEST(NetList, PinsLeftOutMakeNoConnection)
{
  TNetListFixture f;
  auto* a = f.AddComponent({0, 0}, {{400, 200}});
  auto* b = f.AddComponent({1000, 0}, {{0, 200}});
  auto* c = f.AddComponent({2000, 0}, {{0, 200}});
  // Its pin lies right at the end of the wire below, so only this switch keeps it out of the net.
  c->Included = false;
  // Runs through the second component's pin at (1000, 200) without a node there; the pin has to
  // count as on the net all the same.
  f.AddWire({{400, 200}, {2000, 200}});
  // A symbol that the conversion does not list.
  auto loose = MakeSymbol({0, 2000, 400, 2400});
  AddPin(*loose, {390, 190, 410, 210}, pkInput, 1);
  f.doc->AddObjectToPage(&f.page(), std::move(loose));
  // Leads from the unlisted symbol's pin at (400, 2200) to the first component's pin, so that pin
  // is on the net but has no component to connect.
  f.AddWire({{400, 2200}, {400, 200}});
  TConversionRun run(f.components);
  TCircuitNetList list;
  list.GenerateNetlist(*f.doc, nullptr);
  EXPECT_EQ(EndsOf(list), (std::vector<TEnds>{{a, 1, b, 1}}));

  // Each call has one bad argument and good ones otherwise, so each refusal has a single cause.
  // The one connection counted is the one GenerateNetlist made.
  list.AddConnection(a, b, 0, 1, 1, false);
  list.AddConnection(a, nullptr, 1, 1, 1, false);
  list.AddConnection(a, b, 1, 1, 7, false);
  EXPECT_EQ(list.Connections.size(), 1u) << "pin 0, a missing component, an unknown net";
}

TEST(NetList, ThreeIdenticalConnectionsLeaveOne)
{
  TNetListFixture f;
  auto* a = f.AddComponent({0, 0}, {});
  auto* b = f.AddComponent({1000, 0}, {});
  TConversionRun run(f.components);
  TCircuitNetList list;
  const int16_t net = list.NewNet();
  list.AddConnection(a, b, 1, 2, net, false);
  list.AddConnection(b, a, 2, 1, net, false); // the same, either way round
  // The first two calls passed false, so one connection given as power is enough to mark the whole
  // net.
  list.AddConnection(a, b, 1, 2, net, true);
  EXPECT_TRUE(list.Nets[0].Power);
  list.OptimizeNetlist();
  // The first of the three stays, with its ends in the order in which they were added.
  EXPECT_EQ(EndsOf(list), (std::vector<TEnds>{{a, 1, b, 2}}));
  EXPECT_EQ(list.Nets[0].Members.size(), 1u);
}

TEST(NetList, LoopsLoseTheirLongestConnection)
{
  // Only a longer connection takes the place of the longest so far, so the first of equals goes:
  // 500, 500, 400 loses index 0. With 0, 200, 100 the 200 at index 1 goes.
  const struct
  {
    const char* name;
    std::vector<int> lengths; // of the triangle's sides a-b, a-c, b-c
    std::vector<int> kept;    // indices of the connections left
  } cases[] = {
      {"the longest goes", {300, 500, 400}, {0, 2}},
      {"of two equal, the first goes", {500, 500, 400}, {1, 2}},
      {"none measured: the first goes", {0, 0, 0}, {1, 2}},
      {"one unmeasured is never the longest", {0, 200, 100}, {0, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TNetListFixture f;
    auto* a = f.AddComponent({0, 0}, {});
    auto* b = f.AddComponent({1000, 0}, {});
    // The c of the sides a-c and b-c listed above; that name is taken by the loop variable here.
    auto* d = f.AddComponent({2000, 0}, {});
    TConversionRun run(f.components);
    TCircuitNetList list;
    const int16_t net = list.NewNet();
    list.AddConnection(a, b, 1, 1, net, false);
    list.AddConnection(a, d, 1, 1, net, false);
    list.AddConnection(b, d, 1, 1, net, false);
    // Taken before the thinning, because the expected result is picked from it by index.
    std::vector<TEnds> all = EndsOf(list);
    // A length of 0 leaves the connection without a net line, which is what makes it unmeasured.
    for (size_t i = 0; i < 3; ++i)
      if (c.lengths[i]) list.Connections[i]->NetLine = LineOfLength(*f.doc, c.lengths[i]);
    list.OptimizeNetlist();
    std::vector<TEnds> want;
    for (const int k : c.kept)
      want.push_back(all[size_t(k)]);
    EXPECT_EQ(EndsOf(list), want);
  }
}

TEST(NetList, RingsOfUpToSixConnectionsLoseTheirLongestAndLongerRingsStay)
{
  // A ring of n components, each joined to the next, with the lengths given in ring order; a
  // repeat of the first connection comes last where asked for.
  const struct
  {
    const char* name;
    std::vector<int> lengths;
    bool repeatFirst;
    std::vector<int> kept; // indices of the ring's connections left
  } cases[] = {
      {"a ring of four", {300, 500, 400, 200}, false, {0, 2, 3}},
      {"a ring of five", {300, 200, 400, 100, 600}, false, {0, 1, 2, 3}},
      {"a ring of six", {700, 200, 400, 100, 600, 300}, false, {1, 2, 3, 4, 5}},
      {"a ring of seven is no small loop", {700, 200, 400, 100, 600, 300, 500}, false,
       {0, 1, 2, 3, 4, 5, 6}},
      {"a repeat goes before the ring is thinned", {300, 500, 400, 200}, true, {0, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TNetListFixture f;
    const size_t n = c.lengths.size();
    std::vector<TSchematicComponentObj*> ring;
    for (size_t i = 0; i < n; ++i)
      ring.push_back(f.AddComponent({int(i) * 1000, 0}, {}));
    TConversionRun run(f.components);
    TCircuitNetList list;
    const int16_t net = list.NewNet();
    // The remainder leads the last component back to the first. The n connections then have
    // exactly n different ends, the mark of a loop, while any smaller choice from a ring of four
    // or more has more ends than connections.
    for (size_t i = 0; i < n; ++i)
      list.AddConnection(ring[i], ring[(i + 1) % n], 1, 1, net, false);
    // Joins the same ends as connection 0, the other way round. If it stayed, the plain rule would
    // find sets of three on three ends: 300, 200 and the repeated 300 would lose connection 0, and
    // the repeat would be left in its place.
    if (c.repeatFirst) list.AddConnection(ring[1], ring[0], 1, 1, net, false);
    const std::vector<TEnds> all = EndsOf(list);
    for (size_t i = 0; i < n; ++i)
      list.Connections[i]->NetLine = LineOfLength(*f.doc, c.lengths[i]);
    // The repeat sits at index n, behind the ring, and gets the length of the connection it
    // repeats.
    if (c.repeatFirst) list.Connections[n]->NetLine = LineOfLength(*f.doc, c.lengths[0]);
    list.OptimizeNetlist();
    std::vector<TEnds> want;
    for (const int k : c.kept)
      want.push_back(all[size_t(k)]);
    EXPECT_EQ(EndsOf(list), want);
  }
}

TEST(NetList, DeletingAConnectionDeletesItsNetLine)
{
  TNetListFixture f;
  auto* a = f.AddComponent({0, 0}, {});
  auto* b = f.AddComponent({1000, 0}, {});
  TConversionRun run(f.components);
  TCircuitNetList list;
  const int16_t net = list.NewNet();
  list.AddConnection(a, b, 1, 1, net, false);
  list.Connections[0]->NetLine = LineOfLength(*f.doc, 100);
  // Counted with the net line already on the page, so the deletion has to take away exactly that
  // one object.
  const size_t before = f.page().Objects.size();
  list.DeleteConnection(list.Connections[0].get());
  EXPECT_EQ(f.page().Objects.size(), before - 1);
  EXPECT_TRUE(list.Connections.empty());
  // The net has to let go of the connection too, or it would keep a pointer to a deleted one.
  EXPECT_TRUE(list.Nets[0].Members.empty());
}

// The thinning as the rule reads, with every later repeat removed: nested loops over the
// combinations of k members in order, each member skipped when it is removed as it is taken.
void PlainOptimize(TCircuitNetList& list)
{
  auto& cs = list.Connections;
  // The earliest of several equal connections stays. Once an entry is removed it marks no others,
  // since the one that removed it has already dealt with its equals.
  for (size_t i = 0; i < cs.size(); ++i)
    for (size_t j = i + 1; j < cs.size() && !cs[i]->Removed; ++j)
      if (!cs[j]->Removed && SameConnection(*cs[i], *cs[j])) cs[j]->Removed = true;
  // Smaller sets come first, and removals carry over: a connection lost from a triangle can no
  // longer take part in a set of four.
  for (int k = 3; k <= 6; ++k)
    for (auto& net : list.Nets) {
      const auto& m = net.Members;
      const int n = int(m.size());
      if (n < k) continue;
      std::vector<int> pos(static_cast<size_t>(k), 0);
      // Lexicographic combinations p1 < ... < pk.
      std::function<void(int, int)> walk = [&](int depth, int from) {
        if (depth == k) {
          // A component and a pin make one end, so two pins of one component are two ends. Three
          // connections a-b, a-c, b-c have three ends and count as a loop; a chain a-b, b-c, c-d
          // has four and is passed over.
          std::set<std::pair<const void*, int>> ends;
          for (const int p : pos) {
            ends.insert({m[size_t(p)]->ComponentA, m[size_t(p)]->PinA});
            ends.insert({m[size_t(p)]->ComponentB, m[size_t(p)]->PinB});
          }
          if (int(ends.size()) != k) return;
          TSchematicNetListItem* longest = m[size_t(pos[0])];
          auto len = [](TSchematicNetListItem* c) {
            // A length of 0 stands for not measured yet. Lengths the seeded test has set
            // beforehand are used as they are.
            if (c->Length == 0) c->Length = MeasureConnection(*c);
            return c->Length;
          };
          for (int q = 1; q < k; ++q)
            if (len(m[size_t(pos[size_t(q)])]) > len(longest)) longest = m[size_t(pos[size_t(q)])];
          longest->Removed = true;
          return;
        }
        for (int p = from; p < n; ++p) {
          // Looked at only when the member is taken. If a set completed further in has just
          // removed a member chosen further out, the inner loops still go on with it until control
          // is back at its level. That is part of the rule compared here.
          if (m[size_t(p)]->Removed) continue;
          pos[size_t(depth)] = p;
          walk(depth + 1, p + 1);
        }
      };
      walk(0, 0);
    }
  // Only Connections is cut down. The Members lists keep their entries, so after this call only
  // Connections may be read.
  std::erase_if(cs, [](const auto& c) { return c->Removed; });
}

TEST(NetList, ThinningMatchesThePlainRuleOnSeededNets)
{
  TNetListFixture f;
  for (int i = 0; i < 8; ++i)
    f.AddComponent({i * 500, 0}, {});
  TConversionRun run(f.components);
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    // Both lists get the same calls in the same order, so a difference in the result can come only
    // from the thinning.
    TCircuitNetList fast, plain;
    for (TCircuitNetList* l : {&fast, &plain})
      for (int n = 0; n < 3; ++n)
        l->NewNet();
    const int count = 10 + int(rng() % 25);
    for (int i = 0; i < count; ++i) {
      auto* a = f.components[rng() % 8];
      auto* b = f.components[rng() % 8];
      const int16_t pa = int16_t(1 + rng() % 2), pb = int16_t(1 + rng() % 2);
      const int16_t net = int16_t(1 + rng() % 3);
      // About one in four is left to be measured; the rest are 1 to 5, so that ties for the
      // longest are common.
      const int16_t length = int16_t(rng() % 4 == 0 ? 0 : 1 + rng() % 5);
      for (TCircuitNetList* l : {&fast, &plain}) {
        l->AddConnection(a, b, pa, pb, net, false);
        // If a call adds nothing, the length goes to the last connection already there, in both
        // lists alike. The check for an empty list covers a first call that adds nothing.
        if (!l->Connections.empty()) l->Connections.back()->Length = length;
      }
    }
    fast.OptimizeNetlist();
    PlainOptimize(plain);
    EXPECT_EQ(EndsOf(fast), EndsOf(plain));
  }
}

} // namespace tsx
