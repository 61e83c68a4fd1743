// Junction dots after wire edits, and the indexed analysis against the plain rule on seeded
// random diagrams.
#include "pcb/circuit/junction_upkeep.h"

#include "pcb/circuit/circuit_analysis.h"
#include "pcb/circuit/schematic_conversion.h"
#include "random_wires.h"
#include "wire_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace tsx {

namespace {

using TWirePoints = std::vector<TPoint>;

// The nodes come back as a vector of the caller's own, so they stay readable after the analysis
// object is gone. Their Junction pointers still refer to dots in the document and hold only while
// those dots stay on the page.
std::vector<TSchematicNodeItem> AnalysedNodes(TAfxDocument& doc, TAfxDocumentView* view,
                                              bool indexed)
{
  TCircuitAnalysis a(view, false);
  a.Indexed = indexed;
  a.Run(doc);
  return a.Nodes();
}

// Writes one line per node in list order, so a single string comparison covers the order,
// position, end count and direction of the nodes together. A dot shows only as present or absent,
// not which object it is.
std::string Describe(const std::vector<TSchematicNodeItem>& nodes)
{
  std::string out;
  for (const auto& n : nodes)
    out += "(" + std::to_string(n.Point.x) + "," + std::to_string(n.Point.y) + ") x" +
           std::to_string(n.EndCount) + " d" + std::to_string(n.Direction) +
           (n.Junction ? " dot" : "") + "\n";
  return out;
}

} // namespace

TEST(JunctionUpkeep, DotsWhereThreeOrMoreEndsMeet)
{
  // In the first row the other two ends lie 8 and 5 units, and 5 and 10 units, from (100, 100)
  // along x and y. All three count as one point, and the dot takes the place of the first end, not
  // an average.
  const struct
  {
    const char* name;
    std::vector<TWirePoints> wires;
    std::vector<TPoint> dots;
  } cases[] = {
      {"three ends within 10 units: one dot at the first end",
       {{{100, 100}, {100, 300}}, {{108, 95}, {400, 95}}, {{95, 110}, {-200, 110}}},
       {{100, 100}}},
      {"two ends meet: no dot", {{{100, 100}, {300, 100}}, {{300, 100}, {300, 400}}}, {}},
      {"a horizontal wire through a vertical wire's end: 2 + 1",
       {{{100, 200}, {500, 200}}, {{300, 200}, {300, 500}}},
       {{300, 200}}},
      {"a vertical wire through a horizontal wire's end",
       {{{300, 100}, {300, 500}}, {{300, 300}, {0, 300}}},
       {{300, 300}}},
      {"overlapping horizontal wires, end to middle: 1 + 1",
       {{{100, 200}, {500, 200}}, {{300, 200}, {700, 200}}},
       {}},
      {"a right-angle bend counts two, a third end makes a dot",
       {{{100, 100}, {300, 100}, {300, 300}}, {{300, 100}, {500, 100}}},
       {{300, 100}}},
      {"a straight wire's middle node counts once",
       {{{100, 100}, {200, 100}, {300, 100}}, {{200, 100}, {200, 300}}},
       {}},
      {"a straight middle node and two more ends",
       {{{100, 100}, {200, 100}, {300, 100}}, {{200, 100}, {200, 300}}, {{200, 100}, {200, -50}}},
       {{200, 100}}},
      {"a crossing without ends makes no dot",
       {{{100, 300}, {500, 300}}, {{300, 100}, {300, 500}}},
       {}},
      {"four ends at a point: one dot",
       {{{0, 0}, {100, 0}}, {{100, 0}, {200, 0}}, {{100, 0}, {100, 100}}, {{100, 0}, {100, -100}}},
       {{100, 0}}},
      {"a diagonal wire ending on a horizontal one",
       {{{100, 200}, {500, 200}}, {{300, 200}, {400, 400}}},
       {{300, 200}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TWireFixture f;
    for (const auto& w : c.wires)
      f.AddWire(w);
    // Set by hand, so that the check after the upkeep shows the flag being cleared whatever
    // AddWire did with it.
    f.doc->JunctionsOutOfDate = true;
    UpdateJunctions(*f.doc, nullptr);
    EXPECT_EQ(f.DotCentres(), c.dots);
    EXPECT_FALSE(f.doc->JunctionsOutOfDate);
    UpdateJunctions(*f.doc, nullptr);
    EXPECT_EQ(f.DotCentres(), c.dots) << "a second upkeep changes nothing";
  }
}

TEST(JunctionUpkeep, DotsFollowEdits)
{
  TWireFixture f;
  TWireObj* a = f.AddWire({{100, 200}, {500, 200}});
  f.AddWire({{300, 200}, {300, 500}});
  UpdateJunctions(*f.doc, nullptr);
  ASSERT_EQ(f.DotCentres(), (std::vector<TPoint>{{300, 200}}));

  // Without the horizontal wire, only one end is left at (300, 200), so the dot there has lost its
  // reason.
  a->Delete();
  EXPECT_TRUE(f.doc->JunctionsOutOfDate);
  EXPECT_EQ(f.DotCentres().size(), 1u) << "the dot stays until the next upkeep";
  UpdateJunctions(*f.doc, nullptr);
  EXPECT_TRUE(f.DotCentres().empty());

  f.AddDot({900, 900});
  UpdateJunctions(*f.doc, nullptr);
  EXPECT_TRUE(f.DotCentres().empty()) << "a dot where no wires meet goes";

  // The vertical wire from the start of the test is still on the page, so two vertical ends now
  // lie on the new horizontal wire at (300, 200) and the point needs a dot.
  f.AddWire({{100, 200}, {500, 200}});
  f.AddWire({{300, 200}, {300, 500}});
  f.AddDot({300, 200});
  // Only 5 and 2 units from the dot before it, so both count as dots of the same point.
  f.AddDot({305, 202});
  UpdateJunctions(*f.doc, nullptr);
  EXPECT_EQ(f.DotCentres(), (std::vector<TPoint>{{305, 202}}))
      << "of two dots at one point the later is kept and the earlier removed";
}

TEST(JunctionUpkeep, NothingChangesWhileSuspended)
{
  TWireFixture f;
  f.AddWire({{100, 200}, {500, 200}});
  f.AddWire({{300, 200}, {300, 500}});
  f.AddDot({900, 900});
  // The suspended upkeep must leave this set, or the work it put off would be forgotten.
  f.doc->JunctionsOutOfDate = true;
  {
    // The upkeep is suspended for as long as this object lives. The closing brace ends that, and
    // the same call then removes the stray dot and adds the missing one.
    TConversionRun run({});
    UpdateJunctions(*f.doc, nullptr);
    EXPECT_EQ(f.DotCentres(), (std::vector<TPoint>{{900, 900}}));
    EXPECT_TRUE(f.doc->JunctionsOutOfDate) << "still to be done";
  }
  UpdateJunctions(*f.doc, nullptr);
  EXPECT_EQ(f.DotCentres(), (std::vector<TPoint>{{300, 200}}));
}

TEST(JunctionUpkeep, AWireBeingDrawnLeavesOutItsRubberBand)
{
  TWireFixture f;
  f.AddWire({{100, 200}, {500, 200}});
  TWireObj* drawn = f.AddWire({{300, 500}, {300, 300}});
  // Done before the append, so that the new node can be given in page coordinates like the wires
  // above.
  drawn->MakeNodesAbsolute();
  drawn->AppendNode({300, 200}); // the band reaches the first wire
  // Marks the last node as not yet placed. If it counted, (300, 200) would have 2 + 1 ends and get
  // a dot; the last placed node, (300, 300), is 100 units away from the first wire.
  drawn->Path.PendingLastNode = true;
  UpdateJunctions(*f.doc, nullptr);
  EXPECT_TRUE(f.DotCentres().empty());
}

// Random lattice wires and some dots already placed.
TEST(JunctionUpkeep, IndexedAnalysisMatchesThePlainRuleOnRandomDiagrams)
{
  // Counted in both passes over each diagram, so the same meeting can count twice. Twenty diagrams
  // make 40 passes, and the limit at the end asks for more than 2.5 meetings a pass on average.
  int meetings = 0;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TWireFixture f;
    TRandomLattice lattice(seed);
    const int wires = 20 + lattice.Below(60);
    for (int w = 0; w < wires; ++w)
      f.AddWire(lattice.Wire());
    for (int d = 0; d < 5; ++d)
      f.AddDot(lattice.Point());
    // The null view gives the positions as they are, the fixture's view the snapped ones; the
    // index has to agree with the plain rule in both.
    for (TAfxDocumentView* view :
         {static_cast<TAfxDocumentView*>(nullptr), static_cast<TAfxDocumentView*>(f.view)}) {
      const auto indexed = AnalysedNodes(*f.doc, view, true);
      const auto literal = AnalysedNodes(*f.doc, view, false);
      // Has to stop the test on failure: equal texts mean equally many nodes, which the loop below
      // relies on when it uses one index for both lists.
      ASSERT_EQ(Describe(indexed), Describe(literal)) << (view ? "snapped" : "not snapped");
      for (size_t i = 0; i < indexed.size(); ++i) {
        // The text shows only that there is a dot; this checks that both analyses found the same
        // object.
        EXPECT_EQ(indexed[i].Junction, literal[i].Junction);
        if (indexed[i].EndCount >= 3) ++meetings;
      }
    }
    UpdateJunctions(*f.doc, nullptr);
    for (const auto& n : AnalysedNodes(*f.doc, nullptr, false))
      EXPECT_EQ(n.Junction != nullptr, n.EndCount >= 3)
          << "after the upkeep a dot is exactly where three or more ends meet: (" << n.Point.x
          << "," << n.Point.y << ")";
  }
  EXPECT_GT(meetings, 100) << "the diagrams are dense enough to have dots";
}

TEST(JunctionUpkeep, EditSequenceKeepsTheDotsOfThePlainRule)
{
  TWireFixture f;
  // A fixed seed, and a generator whose output the standard lays down, give the same edits on
  // every run, so a failing step can be repeated.
  std::mt19937 rng(7);
  std::vector<TWireObj*> wires;
  for (int step = 0; step < 60; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    if (!wires.empty() && rng() % 4 == 0) {
      const size_t k = rng() % wires.size();
      wires[k]->Delete();
      // Dropped from the list together with the wire, so that no later step picks it again.
      wires.erase(wires.begin() + long(k));
    } else {
      const TPoint a{int(rng() % 6) * 100, int(rng() % 6) * 100};
      // The second end shares either y or x with the first, so each wire is horizontal or
      // vertical. In about one case in six both ends coincide and the wire has no length.
      const TPoint b =
          rng() % 2 ? TPoint{int(rng() % 6) * 100, a.y} : TPoint{a.x, int(rng() % 6) * 100};
      wires.push_back(f.AddWire({a, b}));
    }
    UpdateJunctions(*f.doc, nullptr);
    // Checked after every single edit, so a dot left behind or forgotten is reported at the step
    // that caused it and not covered up by a later one.
    for (const auto& n : AnalysedNodes(*f.doc, nullptr, false))
      ASSERT_EQ(n.Junction != nullptr, n.EndCount >= 3)
          << "(" << n.Point.x << "," << n.Point.y << ") x" << n.EndCount;
  }
}

} // namespace tsx
