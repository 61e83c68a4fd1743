// The block wiring's router on small grids, its wires walked with the program's connectivity
// analysis: a net whose way is barred by another crosses it straight over and stays apart from
// it, a net of three pins becomes one net of wires, an off-grid pin gets its own short wire, and
// a net that has no way is named in the failure.
#include "data/tools/block_routing.h"
#include "pcb/circuit/circuit_analysis.h"
#include "pcb/circuit/wire_obj.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace tsx {
namespace {

struct TRouted
{
  std::vector<std::unique_ptr<TWireObj>> wires;
  std::vector<int> netOf; // the declared net of each wire
};

TRouted Route(const TBlockRouteProblem& p)
{
  TRouted out;
  const auto nets = RouteBlockNets(p);
  for (size_t n = 0; n < nets.size(); ++n)
    for (const std::vector<TPoint>& corners : nets[n]) {
      auto w = CreateWireBetween(corners[0], corners[1]);
      for (size_t i = 2; i < corners.size(); ++i)
        w->AppendNode(corners[i]);
      w->RecalcBounds(nullptr, true, 0);
      out.wires.push_back(std::move(w));
      out.netOf.push_back(int(n));
    }
  std::vector<TPlacedObject> placed;
  for (auto& w : out.wires)
    placed.push_back({w.get(), w->Bounds});
  TCircuitAnalysis(nullptr, true).Run(placed);
  return out;
}

// The analysis's net of the wire that reaches the point; 0 when none does.
int16_t NetAt(const TRouted& r, TPoint p)
{
  for (const auto& w : r.wires)
    for (int i = 0; i < w->SegmentCount(); ++i) {
      const auto [a, b] = w->SegmentEnds(w->Bounds, i);
      if (PointOnSegment(p, a, b)) return w->NetId;
    }
  return 0;
}

// Four corner blocks leave a cross of free points through the middle of a 4 x 4 grid.
TBlockRouteProblem Cross()
{
  TBlockRouteProblem p;
  p.Width = p.Height = 400;
  p.TopRowClosed = false;
  p.Obstacles = {{0, 0, 100, 100}, {300, 0, 400, 100}, {0, 300, 100, 400}, {300, 300, 400, 400}};
  p.NetNames = {"across", "down"};
  return p;
}

TEST(BlockRouting, ANetBarredByAnotherCrossesItStraightAndStaysApart)
{
  TBlockRouteProblem p = Cross();
  p.Pins = {{0, {0, 200}}, {0, {400, 200}}, {1, {200, 0}}, {1, {200, 400}}};
  const TRouted r = Route(p);
  const int16_t across = NetAt(r, {0, 200}), down = NetAt(r, {200, 0});
  EXPECT_NE(across, 0);
  EXPECT_NE(down, 0);
  EXPECT_EQ(NetAt(r, {400, 200}), across);
  EXPECT_EQ(NetAt(r, {200, 400}), down);
  EXPECT_NE(across, down) << "a crossing is no joint";
  for (size_t i = 0; i < r.wires.size(); ++i)
    EXPECT_EQ(r.wires[i]->NetId, r.netOf[i] == 0 ? across : down);
}

TEST(BlockRouting, ThreePinsBecomeOneNetOfWiresAndAnOffGridPinGetsItsOwnWire)
{
  TBlockRouteProblem p = Cross();
  p.NetNames = {"tee"};
  p.Pins = {{0, {0, 200}}, {0, {400, 200}}, {0, {200, 400}}, {-1, {200, 0}}};
  TRouted r = Route(p);
  const int16_t tee = NetAt(r, {0, 200});
  EXPECT_NE(tee, 0);
  EXPECT_EQ(NetAt(r, {400, 200}), tee);
  EXPECT_EQ(NetAt(r, {200, 400}), tee);
  EXPECT_EQ(NetAt(r, {200, 0}), 0) << "a pin of no net stays clear";

  // Half a step off the grid, beside a free point.
  TBlockRouteProblem off;
  off.Width = 400;
  off.Height = 200;
  off.NetNames = {"n"};
  off.Pins = {{0, {150, 0}}, {0, {400, 200}}};
  r = Route(off);
  EXPECT_NE(NetAt(r, {150, 0}), 0);
  EXPECT_EQ(NetAt(r, {150, 0}), NetAt(r, {400, 200}));
}

TEST(BlockRouting, ANetWithNoWayIsNamed)
{
  TBlockRouteProblem p = Cross();
  p.NetNames = {"walled", "other"};
  // The other net holds the whole cross's middle as pins: nothing can pass it.
  p.Pins = {{0, {0, 200}}, {0, {400, 200}}, {1, {200, 200}}, {1, {200, 100}}};
  try {
    RouteBlockNets(p);
    ADD_FAILURE() << "routed through a pin";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("'walled'"), std::string::npos) << e.what();
  }
}

} // namespace
} // namespace tsx
