// The junction upkeep over the region that changed: on random edits it gives the dots a
// whole-page upkeep gives, it leaves alone what lies away from the change, and after undo it
// looks at the whole page again.
#include "framework/document/junction_region.h"
#include "framework/document/move_broadcasts.h"
#include "framework/document/undo_buffer.h"
#include "pcb/circuit/junction_upkeep.h"
#include "random_wires.h"
#include "symbol_fixture.h"
#include "wire_fixture.h"

#include <gtest/gtest.h>

#include <array>

namespace tsx {

namespace {

std::string Describe(const std::vector<TPoint>& dots)
{
  std::string out;
  for (const TPoint p : dots)
    out += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ") ";
  return out;
}

// One diagram of a symbol with a circuit pin and random wires, kept by a fixture.
struct TDiagram
{
  TWireFixture f;
  TAfxSymbolObj* symbol = nullptr;
  std::vector<TWireObj*> wires;

  explicit TDiagram(bool snapped)
  {
    RegisterCircuitClassesOnce();
    if (snapped) {
      f.view->GridDivisionsX = 4;
      f.view->GridSpacingX = 91;
    }
    // The pin's centre is (400, 350).
    auto made = MakeSymbol({300, 300, 500, 400});
    AddPin(*made, {70, 20, 130, 80}, pkInput, 1);
    made->PropagateGroupFlags();
    symbol = static_cast<TAfxSymbolObj*>(f.doc->AddObjectToPage(&f.page(), std::move(made)));
  }
  // What the select tool does around a move of one object.
  void Move(TAfxDocumentObj* o, TPoint by)
  {
    DocState().ActiveView = f.view;
    f.view->ClearSelection();
    f.view->Select(o, false);
    RememberObjectBounds();
    o->SetBounds(OffsetRect(o->Bounds, by.x, by.y), f.view);
    NotifySelectionMoved(false);
    f.view->ClearSelection();
  }
};

} // namespace

// Two copies of each diagram take the same edits; one is kept by the upkeep of what each edit
// marked, the other by a whole-page upkeep after every edit. Their dots stay the same, in page
// order, after every edit.
TEST(JunctionRegion, UpkeepOfTheMarkedRegionGivesTheDotsOfAWholePageUpkeep)
{
  int regionalRuns = 0, dots = 0;
  for (unsigned seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::array<TDiagram, 2> twins{TDiagram(seed % 2 == 0), TDiagram(seed % 2 == 0)};
    TDiagram& regional = twins[0];
    TDiagram& whole = twins[1];
    TRandomLattice lattice(seed);
    auto addWire = [&](const std::vector<TPoint>& points) {
      for (TDiagram& d : twins)
        d.wires.push_back(d.f.AddWire(points));
    };
    const int count = 20 + lattice.Below(40);
    for (int w = 0; w < count; ++w)
      addWire(lattice.Wire());
    addWire({{400, 350}, {400, 700}});
    addWire({{400, 350}, {0, 350}});
    for (TDiagram& d : twins)
      UpdateJunctions(*d.f.doc, d.f.view);

    for (int step = 0; step < 50; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      const int edit = lattice.Below(8);
      const size_t k =
          regional.wires.empty() ? 0 : size_t(lattice.Below(int(regional.wires.size())));
      const TPoint to = lattice.Point();
      const TPoint by{lattice.Below(5) * 50 - 100, lattice.Below(5) * 50 - 100};
      std::string what;
      if (edit <= 1 || regional.wires.empty()) {
        const std::vector<TPoint> points = lattice.Wire();
        addWire(points);
        what = "add a wire";
      } else {
        for (TDiagram& d : twins) {
          TWireObj* w = d.wires[k];
          switch (edit) {
          case 2:
            w->Delete();
            d.wires.erase(d.wires.begin() + long(k));
            what = "delete a wire";
            break;
          case 3: { // as the pin followers and node drags change a node
            const int node = int(k) % w->NodeCount();
            w->MakeNodesAbsolute();
            w->Path.Nodes[size_t(node)] = to;
            w->RecalcBounds(nullptr, true, 0);
            what = "move a node";
            break;
          }
          case 4:
            d.Move(w, by);
            what = "move a wire";
            break;
          case 5:
            d.Move(d.symbol, by);
            what = "move the symbol, its pin's wires following";
            break;
          case 6:
            w->RotateLeft();
            what = "turn a wire";
            break;
          default:
            if (k % 2)
              w->BringToFront();
            else
              w->SendToBack();
            what = "change the page order";
          }
        }
      }
      SCOPED_TRACE(what);
      if (!regional.f.doc->JunctionRegion.WholePage) ++regionalRuns;
      UpdateJunctions(*regional.f.doc, regional.f.view);
      ForgetJunctionRegion(*whole.f.doc);
      UpdateJunctions(*whole.f.doc, whole.f.view);
      ASSERT_EQ(Describe(regional.f.DotCentres()), Describe(whole.f.DotCentres()));
      dots += int(whole.f.DotCentres().size());
    }
  }
  EXPECT_GT(regionalRuns, 400) << "most edits are looked at only where they were marked";
  EXPECT_GT(dots, 2000) << "the diagrams are dense enough to have dots";
}

// A wire whose nodes are set by hand marks nothing, so its dot goes stale; only upkeeps that look
// there put it right.
TEST(JunctionRegion, AChangeFarAwayLeavesADotAloneAndUndoLooksAtTheWholePage)
{
  TWireFixture f;
  TWireObj* a = f.AddWire({{100, 200}, {500, 200}});
  f.AddWire({{300, 200}, {300, 500}});
  UpdateJunctions(*f.doc, nullptr);
  ASSERT_EQ(f.DotCentres(), (std::vector<TPoint>{{300, 200}}));

  const auto setByHand = [](TWireObj* w) {
    w->MakeNodesAbsolute();
    w->Path.Nodes[0] = {100, 900};
    w->Path.Nodes[1] = {500, 900};
  };
  setByHand(a);
  ASSERT_TRUE(StoreUndo(f.doc, "Stale"));
  f.AddWire({{5000, 5000}, {5400, 5000}});
  UpdateJunctions(*f.doc, nullptr);
  EXPECT_EQ(f.DotCentres(), (std::vector<TPoint>{{300, 200}})) << "far from the change";

  f.AddWire({{300, 600}, {300, 700}});
  UpdateJunctions(*f.doc, nullptr);
  EXPECT_EQ(f.DotCentres(), (std::vector<TPoint>{{300, 200}})) << "just beyond the reach";

  ASSERT_TRUE(PerformUndo(f.doc->UndoBuffer));
  EXPECT_TRUE(f.doc->JunctionRegion.WholePage);
  EXPECT_EQ(f.DotCentres(), (std::vector<TPoint>{{300, 200}})) << "the stale page is back";
  f.AddWire({{5000, 6000}, {5400, 6000}});
  UpdateJunctions(*f.doc, nullptr);
  EXPECT_TRUE(f.DotCentres().empty()) << "after undo the next upkeep looked at the whole page";

  TWireObj* b = f.AddWire({{100, 300}, {500, 300}});
  f.AddWire({{300, 300}, {300, 100}});
  UpdateJunctions(*f.doc, nullptr);
  ASSERT_EQ(f.DotCentres(), (std::vector<TPoint>{{300, 300}}));
  setByHand(b);
  b->MarkJunctionsOutOfDate();
  UpdateJunctions(*f.doc, nullptr);
  EXPECT_TRUE(f.DotCentres().empty()) << "a mark covers where the wire was counted before";
}

// Ends 8 units apart along a line pair off from the first: which node each joins depends on the
// ends before it, so an end put first at one end of the chain moves the dot at the other, far
// beyond the reach of the change.
TEST(JunctionRegion, AChainOfNearlyMeetingEndsIsFollowedOutOfTheRegion)
{
  std::vector<std::vector<TPoint>> wires;
  // Diagonal wires, whose segments count nowhere, from ends at x = 1000, 1008 ... 1048 with a
  // second end at 1040; alone they meet as {1000, 1008} {1016, 1024} {1032, 1040, 1040} {1048}.
  for (int i = 0; i <= 6; ++i)
    wires.push_back({{1000 + 8 * i, 100}, {200 * i, 1000 + 100 * i}});
  wires.push_back({{1040, 100}, {3000, 2000}});
  std::array<TWireFixture, 2> twins;
  for (TWireFixture& f : twins) {
    for (const auto& w : wires)
      f.AddWire(w);
    UpdateJunctions(*f.doc, nullptr);
    ASSERT_EQ(f.DotCentres(), (std::vector<TPoint>{{1032, 100}}));
  }
  // First in page order, an end at 992 makes them {992, 1000} {1008, 1016} {1024, 1032}
  // {1040, 1040, 1048}.
  for (TWireFixture& f : twins) {
    f.AddWire({{992, 100}, {0, 3000}})->SendToBack();
    if (&f == &twins[1]) ForgetJunctionRegion(*f.doc);
    UpdateJunctions(*f.doc, nullptr);
  }
  EXPECT_EQ(twins[0].DotCentres(), (std::vector<TPoint>{{1040, 100}}));
  EXPECT_EQ(Describe(twins[0].DotCentres()), Describe(twins[1].DotCentres()));
}

} // namespace tsx
