// The fast search compared with itself as it was before its inner loop was tuned: every node taken
// and every cell written on seeded boards, folded into one number per board. The comparison with
// the literal open list shares the expansion, so only this catches a change in how neighbours are
// tried, costed or skipped. A change meant to alter the search updates these numbers.
#include "random_boards.h"
#include "router/search/bucket_open_list.h"
#include "router/search/route_solver.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// Folds a sequence of numbers into one. The order counts as well as the values, because each byte
// is mixed in before a multiplication: swapping two nodes changes the result.
class TFingerprint
{
public:
  void Add(int64_t v)
  {
    // Takes all eight bytes, lowest first, by shifting. The result does not hang on the byte order
    // of the machine, and a negative value goes in with its sign.
    for (int k = 0; k < 8; ++k) {
      FHash ^= uint64_t(v >> (8 * k)) & 0xFF;
      // Meant to overflow: unsigned arithmetic wraps, so the result is the same everywhere.
      FHash *= 1099511628211u;
    }
  }
  uint64_t Value() const { return FHash; }

private:
  // Must not be zero. From zero, a leading value of 0 would leave the hash at 0, and any number of
  // them would go unnoticed.
  uint64_t FHash = 14695981039346656037u;
};

// The two plain counts stand beside the hash to make a failure readable: an equal pop count with
// another print means different nodes, costs or cells, not a longer search.
struct TSearchPrint
{
  size_t pops = 0;
  int routed = 0;
  uint64_t print = 0;
};

TSearchPrint RouteAndPrint(TRandomBoard board, const TGridGeometry& geometry,
                           const TSearchSettings& settings)
{
  // The order in which values are added from here on is part of the expected numbers: routings as
  // the solver delivers them, then the nodes, then the cells, then the owners. Moving a block
  // changes each print though the search is the same.
  TStepCosts costs(geometry, settings.diagonals);
  TConnectionQueue queue;
  for (const TConnectionEntry& e : board.connections)
    queue.Queue(e, false, 0, {}, costs);
  queue.Sort({});
  TSearchMonitor monitor;
  TFingerprint print;
  std::vector<TSearchNode> pops;
  const TSolveCounts counts = SolveRouteQueue<TBucketOpenList>(
      board.grid, geometry, costs, settings, queue, 0, monitor,
      [&](const TConnectionEntry&, TConnectionRouting& r) {
        // Added for what the callback delivers whether or not a route was found, so a changed
        // result alters the print even without pieces.
        print.Add(int(r.result));
        print.Add(r.cost);
        for (const TRoutedPiece& p : r.pieces) {
          print.Add(p.via);
          print.Add(p.side);
          for (const TPoint q : p.points) {
            print.Add(q.x);
            print.Add(q.y);
          }
        }
      },
      &pops);
  // Costs are folded in along with the position, so a node taken at the same place for another
  // price is caught.
  for (const TSearchNode& n : pops)
    for (const int32_t v : {n.row, n.column, n.side, n.g, n.h, n.e})
      print.Add(v);
  for (const TCellWord w : board.grid.CellPlanes())
    print.Add(w);
  for (const int16_t o : board.grid.OwnerPlanes())
    print.Add(o);
  return {pops.size(), counts.routed, print.Value()};
}

// A goal walled in on both sides: the search floods every cell it can reach and fails.
TRandomBoard WalledGoalBoard(int side, const TGridGeometry& geometry)
{
  TRandomBoard board{TRouteGrid(side, side), {}};
  TConnectionEntry e;
  e.first = {2, 3};
  // For side 48 the goal is (44,45), and the ring round it covers rows 42 to 46 and columns 43 to
  // 47. It just fits, as 47 is the last column; a goal nearer the edge would put the ring outside
  // the grid.
  e.second = {side - 4, side - 3};
  e.startPoint = geometry.CellCentre(e.first);
  e.endPoint = geometry.CellCentre(e.second);
  e.net = 1;
  for (const TGridCell cell : {e.first, e.second})
    for (int s = 0; s < 2; ++s) {
      board.grid.SetCell(cell.row, cell.column, s, HoleBit);
      board.grid.SetOwner(cell.row, cell.column, s, 1);
    }
  // Picks the 16 outer cells of a 5 x 5 square and leaves the 3 x 3 inside as it was. The ring is
  // closed at its corners, so a diagonal step cannot slip through, and it stands on both sides, so
  // a via does not help.
  for (int dr = -2; dr <= 2; ++dr)
    for (int dc = -2; dc <= 2; ++dc)
      if (std::abs(dr) == 2 || std::abs(dc) == 2)
        for (int s = 0; s < 2; ++s)
          board.grid.SetCell(e.second.row + dr, e.second.column + dc, s, HoleBit);
  board.connections.push_back(e);
  return board;
}

} // namespace

TEST(SearchFingerprintTest, SeededBoardsRouteAsBefore)
{
  // The expected values are nodes taken, connections routed and the print. They depend on
  // MakeRandomBoard too: another order or number of random draws there gives other boards. The
  // generator's sequence is fixed by the C++ standard, so a seed means the same board on each
  // platform.
  const struct
  {
    const char* name;
    int pitch;
    TSearchSettings settings;
    unsigned seed;
    int rows, columns, blocked, nets;
    TSearchPrint expected;
  } cases[] = {
      {"one side, diagonals",
       100,
       {true, false, false, false},
       3,
       40,
       50,
       8,
       14,
       {22042, 17, 10151273892795194000u}},
      {"one side, no diagonals",
       50,
       {false, false, false, false},
       5,
       45,
       40,
       12,
       14,
       {9728, 11, 6483875858720666328u}},
      {"both sides, vias",
       50,
       {true, true, true, false},
       11,
       50,
       60,
       15,
       24,
       {58338, 40, 4145509518096253165u}},
      {"both sides, vias, crowded",
       50,
       {true, true, true, false},
       12,
       40,
       40,
       25,
       30,
       {24881, 27, 2271535330371991157u}},
      {"both sides, literal via rule",
       100,
       {true, true, true, true},
       13,
       50,
       45,
       10,
       20,
       {35217, 37, 10574250148729369460u}},
      {"both sides, no diagonals, vias",
       100,
       {false, true, true, false},
       17,
       44,
       52,
       10,
       20,
       {22364, 37, 12688913834585995430u}},
      {"both sides, no vias",
       50,
       {true, false, true, false},
       19,
       60,
       60,
       5,
       30,
       {119736, 44, 11122234284602682867u}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TGridGeometry geometry(c.pitch);
    const TSearchPrint got =
        RouteAndPrint(MakeRandomBoard(c.seed, c.rows, c.columns, c.blocked, c.nets, geometry),
                      geometry, c.settings);
    // Expectations and not assertions, so a failure reports the counts and the print together and
    // the remaining boards still run.
    EXPECT_EQ(got.pops, c.expected.pops);
    EXPECT_EQ(got.routed, c.expected.routed);
    EXPECT_EQ(got.print, c.expected.print);
  }
}

TEST(SearchFingerprintTest, ExhaustiveFailingSearchFloodsAsBefore)
{
  // The board is fixed here, so a case needs no seed. 4560 is twice 2280: with vias the flood
  // covers both sides, without them one. Zero connections are routed either way.
  const struct
  {
    const char* name;
    TSearchSettings settings;
    TSearchPrint expected;
  } cases[] = {
      {"both sides, vias", {true, true, true, false}, {4560, 0, 6712377408398803387u}},
      {"one side, no diagonals", {false, false, false, false}, {2280, 0, 7446679370094630317u}},
  };
  const TGridGeometry geometry(50);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TSearchPrint got = RouteAndPrint(WalledGoalBoard(48, geometry), geometry, c.settings);
    EXPECT_EQ(got.pops, c.expected.pops);
    EXPECT_EQ(got.routed, c.expected.routed);
    EXPECT_EQ(got.print, c.expected.print);
  }
}

} // namespace tsx
