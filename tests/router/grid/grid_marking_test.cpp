#include "router/grid/grid_marking.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// The rows of side 0 as text: '#' blocked (hole), '.' open.
std::vector<std::string> Rows(const TRouteGrid& grid, int side = 0)
{
  std::vector<std::string> out;
  for (int r = 0; r < grid.Rows(); ++r) {
    std::string row;
    for (int c = 0; c < grid.Columns(); ++c)
      row += grid.GetCell(r, c, side) & HoleBit ? '#' : '.';
    out.push_back(row);
  }
  return out;
}

TPassLayout Pass(int trackWidth = 40, bool both = true)
{
  TPassLayout p;
  p.bothSides = both;
  p.pitch = 100;
  p.trackWidth = trackWidth;
  p.clearancePercent = trackWidth == 20 ? 25 : -10;
  return p;
}

TRouteShape Track(TPoint a, TPoint b, int widthThou, int layer = 4)
{
  TRouteShape s;
  s.kind = TRouteShapeKind::Track;
  s.layer = layer;
  s.a = a;
  s.b = b;
  s.width = widthThou * 914 / 1000;
  return s;
}

TRouteShape Pad(TPoint centre, int widthThou, int heightThou, int layer = 9, int holeThou = 0)
{
  TRouteShape s;
  s.kind = TRouteShapeKind::Pad;
  s.layer = layer;
  const int w = widthThou * 914 / 2000, h = heightThou * 914 / 2000;
  s.rect = {centre.x - w, centre.y - h, centre.x + w, centre.y + h};
  s.holeRadius = holeThou * 914 / 2000;
  return s;
}

} // namespace

TEST(GridMarkingTest, TracksBlockTheCellsANewTrackCouldNotPass)
{
  const TGridGeometry g(100);
  const TPoint c22 = g.CellCentre({2, 2}), c28 = g.CellCentre({2, 8});
  const struct
  {
    const char* name;
    TRouteShape track;
    std::vector<std::string> rows;
  } cases[] = {
      {"a standard track on a row blocks that row",
       Track(c22, c28, 40),
       {"...........", "...........", "..#######..", "...........", "..........."}},
      {"a 0.2 inch track blocks the rows beside it too: its copper covers their centres",
       Track(c22, c28, 200),
       {"...........", "..#######..", ".#########.", "..#######..", "..........."}},
      {"between two rows both are blocked, so no diagonal move crosses it",
       Track(c22 + TPoint(0, 45), c28 + TPoint(0, 45), 20),
       {"...........", "...........", "..#######..", "..#######..", "..........."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRouteGrid grid(5, 11);
    TGridMarker marker(grid, g, Pass());
    marker.MarkExistingObjects({{}, {c.track}});
    EXPECT_EQ(Rows(grid), c.rows);
  }
}

TEST(GridMarkingTest, PadsKeepRoomForTheNewTracks)
{
  const TGridGeometry g(100);
  TRouteGrid grid(5, 9);
  TGridMarker marker(grid, g, Pass());
  // A 0.060" round pad and a 0.150" x 0.060" oblong one whose ends reach under the cells beside it;
  // a component-side pad's copper blocks only side 1, but the drill rule blocks its centre cell on
  // both sides, with or without a hole.
  marker.MarkExistingObjects(
      {{},
       {Pad(g.CellCentre({1, 1}), 60, 60), Pad(g.CellCentre({3, 5}), 150, 60),
        Pad(g.CellCentre({1, 7}), 60, 60, 8), Pad(g.CellCentre({3, 1}), 60, 60, 8, 40)}});
  EXPECT_EQ(Rows(grid, 0), (std::vector<std::string>{".........", ".#.....#.", ".........",
                                                     ".#..###..", "........."}));
  EXPECT_EQ(Rows(grid, 1), (std::vector<std::string>{".........", ".#.....#.", ".........",
                                                     ".#..###..", "........."}));
}

TEST(GridMarkingTest, BoardsOpenOnlyTheirInsides)
{
  const TGridGeometry g(100);
  TRouteShape board;
  board.kind = TRouteShapeKind::Board;
  board.rect = {g.CellCentre({1, 1}).x, g.CellCentre({1, 1}).y, g.CellCentre({4, 5}).x,
                g.CellCentre({4, 5}).y};
  {
    TRouteGrid grid(6, 7);
    TGridMarker marker(grid, g, Pass());
    marker.MarkBoards({{}, {board}});
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"#######", "#######", "##...##", "##...##",
                                                    "#######", "#######"}))
        << "one cell of margin inside the board";
  }
  {
    TRouteGrid grid(3, 3);
    TGridMarker marker(grid, g, Pass());
    marker.MarkBoards({{}, {}});
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"...", "...", "..."})) << "no board";
  }
}

TEST(GridMarkingTest, ConnectionEndsBecomeHolesOwnedByTheirNet)
{
  const TGridGeometry g(100);
  TRouteGrid grid(5, 9);
  TGridMarker marker(grid, g, Pass());
  const TRouteLayout layout{{}, {Pad(g.CellCentre({2, 0}), 150, 60)}};
  ASSERT_TRUE(marker.PrepareEnds(layout, g.CellCentre({2, 0}), g.CellCentre({2, 6}), 3));
  marker.ClaimPadAreas(layout);
  EXPECT_EQ(grid.GetCell(2, 0, 1), HoleBit);
  EXPECT_EQ(grid.GetCell(2, 6, 0), HoleBit);
  EXPECT_EQ(grid.GetOwner(2, 1, 0), 3) << "the pad's area beyond its centre cell";
  EXPECT_EQ(grid.GetOwner(2, 2, 0), NoOwner);
  EXPECT_EQ(grid.GetOwner(2, 6, 1), 3) << "an end without a pad owns its own cell";
  EXPECT_FALSE(marker.PrepareEnds(layout, g.CellCentre({2, 0}), {-500, 10}, 4))
      << "an end off the page is unreachable";
  EXPECT_EQ(grid.GetOwner(2, 0, 0), 3) << "and nothing was touched";
}

TEST(GridMarkingTest, ANetOwnsNoCellThatAnotherNetsCopperKeepsOutOf)
{
  // Pads of 0.065" at 0.1" in a row across the fine grid (two cells apart), as on a DIL
  // package: the cell between two pads lies in both keep-outs. A net passes through its own cells
  // without the hole test, so only a net whose pads alone block a cell may own it.
  const TGridGeometry g(50);
  const TPoint a = g.CellCentre({3, 2}), b = g.CellCentre({3, 4}), c = g.CellCentre({3, 6});
  const struct
  {
    const char* name;
    int16_t netA, netB, netC;
    std::vector<std::string> owners; // side 0: 'a', 'b', 'c' by net, '.' none
  } cases[] = {
      {"three nets: the cells between two pads belong to neither",
       1,
       2,
       3,
       {"..........", "..........", ".aa.b.cc..", ".aa.b.cc..", ".aa.b.cc..", "..........",
        ".........."}},
      {"the first two pads of one net: it owns the cell between them too",
       1,
       1,
       3,
       {"..........", "..........", ".aaaa.cc..", ".aaaa.cc..", ".aaaa.cc..", "..........",
        ".........."}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    TRouteGrid grid(7, 10);
    TPassLayout pass = Pass(20);
    pass.pitch = 50;
    TGridMarker marker(grid, g, pass);
    const TRouteLayout layout{{}, {Pad(a, 65, 65), Pad(b, 65, 65), Pad(c, 65, 65)}};
    marker.MarkExistingObjects(layout);
    // Each pad joined to a point of its own, in either order of preparing.
    ASSERT_TRUE(marker.PrepareEnds(layout, c, g.CellCentre({6, 9}), k.netC));
    ASSERT_TRUE(marker.PrepareEnds(layout, a, g.CellCentre({6, 0}), k.netA));
    ASSERT_TRUE(marker.PrepareEnds(layout, b, g.CellCentre({0, 9}), k.netB));
    marker.ClaimPadAreas(layout);
    std::vector<std::string> owners;
    for (int r = 0; r < grid.Rows(); ++r) {
      std::string row;
      for (int col = 0; col < grid.Columns(); ++col) {
        const bool end = (r == 6 && (col == 0 || col == 9)) || (r == 0 && col == 9);
        const int16_t o = grid.GetOwner(r, col, 0);
        row += end ? '.' : o == k.netA ? 'a' : o == k.netC ? 'c' : o == k.netB ? 'b' : '.';
      }
      owners.push_back(row);
    }
    EXPECT_EQ(owners, k.owners);
  }
}

TEST(GridMarkingTest, AnEndWhoseCellLiesInAnotherNetsPadKeepOutIsNotClear)
{
  // Two 0.065" pads 0.1" apart at the standard pitch, both half a cell off the grid: the cell
  // nearest the right pad's centre lies 46 units from the left pad, within its keep-out, so a
  // track leaving it would pass too close. On the grid each pad has its own cell.
  const TGridGeometry g(100);
  const struct
  {
    const char* name;
    int offset;
    int16_t leftNet;
    bool clear;
  } cases[] = {
      {"on the grid", 0, 1, true},
      {"half a cell off, beside another net", 42, 1, false},
      {"half a cell off, beside a pad of no net", 42, 0, false},
      {"half a cell off, beside a pad of its own net", 42, 2, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    TRouteGrid grid(5, 9);
    TGridMarker marker(grid, g, Pass());
    const TPoint left = g.CellCentre({2, 3}) + TPoint(k.offset, 0);
    const TPoint right = left + TPoint(91, 0);
    const TRouteLayout layout{{}, {Pad(left, 65, 65), Pad(right, 65, 65)}};
    marker.MarkExistingObjects(layout);
    ASSERT_TRUE(marker.PrepareEnds(layout, right, g.CellCentre({0, 8}), 2));
    if (k.leftNet != 0)
      ASSERT_TRUE(marker.PrepareEnds(layout, left, g.CellCentre({4, 0}), k.leftNet));
    marker.ClaimPadAreas(layout);
    EXPECT_EQ(marker.IsEndClear(layout, g.CellAt(right), 2), k.clear);
    EXPECT_TRUE(marker.IsEndClear(layout, g.CellAt(g.CellCentre({0, 8})), 2))
        << "an end without a pad";
  }
}

} // namespace tsx
