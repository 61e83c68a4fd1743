#include "router/search/maze_search.h"

#include "router/router_errors.h"
#include "router/search/bucket_open_list.h"
#include "router/search/literal_open_list.h"

#include <bit>
#include <cstdio>

namespace tsx {

namespace {

// The eight neighbours in the order the search examines them.
struct TNeighbour
{
  int dr;
  int dc;
  int code;
};
constexpr TNeighbour kNeighbours[8] = {{1, -1, rdSW}, {1, 0, rdS},    {1, 1, rdSE}, {0, -1, rdW},
                                       {0, 1, rdE},   {-1, -1, rdNW}, {-1, 0, rdN}, {-1, 1, rdNE}};

// The two orthogonal cells a diagonal move passes between, and what in each refuses it.
struct TSideCells
{
  int dr1, dc1;
  int towards1; // a shape in cell 1 ending this way crosses the move
  int dr2, dc2;
  int towards2;
};
constexpr TSideCells kSideCells[8] = {
    {0, -1, rdSE, 1, 0, rdNW},  {}, {1, 0, rdNE, 0, 1, rdSW}, {}, {},
    {0, -1, rdNE, -1, 0, rdSW}, {}, {-1, 0, rdSE, 0, 1, rdNW}};

constexpr TCellWord CornerShapes = ShapeSW | ShapeES | ShapeNW | ShapeNE;

// Bits of the neighbours S, W, E and N in the order above.
constexpr unsigned kOrthogonalMoves = (1u << 1) | (1u << 3) | (1u << 4) | (1u << 6);

// Which moves a shared cell lets out, by its corner class.
bool CornerAllows(TCellWord w, int code)
{
  if (w & ShapeSW) return code == rdE || code == rdN;
  if (w & ShapeES) return code == rdW || code == rdN;
  if (w & ShapeNW) return code == rdS || code == rdE;
  if (w & ShapeNE) return code == rdS || code == rdW;
  return true;
}

// What in neighbour n of a via cell refuses the via: the hole, or a shape pointing at the cell
// (or, for an edge neighbour, at the cells beside it on that edge).
struct TViaMasks
{
  TCellWord mask[8] = {};
  TViaMasks()
  {
    mask[0] = ShapesEnding(rdNE);
    mask[1] = ShapesEnding(rdN) | ShapesEnding(rdNE) | ShapesEnding(rdNW);
    mask[2] = ShapesEnding(rdNW);
    mask[3] = ShapesEnding(rdE) | ShapesEnding(rdNE) | ShapesEnding(rdSE);
    mask[4] = ShapesEnding(rdW) | ShapesEnding(rdNW) | ShapesEnding(rdSW);
    mask[5] = ShapesEnding(rdSE);
    mask[6] = ShapesEnding(rdS) | ShapesEnding(rdSE) | ShapesEnding(rdSW);
    mask[7] = ShapesEnding(rdSW);
    for (TCellWord& m : mask)
      m |= HoleBit;
  }
};

const TViaMasks& ViaMasks()
{
  static const TViaMasks masks;
  return masks;
}

TCellWord SideCellMask(int towards)
{
  static const TCellWord masks[9] = {0,
                                     HoleBit | ShapesEnding(1),
                                     HoleBit | ShapesEnding(2),
                                     HoleBit | ShapesEnding(3),
                                     HoleBit | ShapesEnding(4),
                                     HoleBit | ShapesEnding(5),
                                     HoleBit | ShapesEnding(6),
                                     HoleBit | ShapesEnding(7),
                                     HoleBit | ShapesEnding(8)};
  return masks[towards];
}

bool ShapeTest(int code, TCellWord w, int arrival)
{
  if (arrival == 0) return false;
  if (arrival == rdVia) return (w & HoleBit) && (w & ExitBit(code));
  const TCellWord bit = ShapeBit(OppositeDirection(arrival), code);
  return bit != 0 && (w & bit) != 0;
}

constexpr int kClockEvery = 16; // pops between readings of the clock

TSearchOutcome Ended(TSearchResult result)
{
  TSearchOutcome o;
  o.result = result;
  return o;
}

} // namespace

bool CanFollowOwnCopper(int code, TCellWord w, int arrival)
{
  if (code < 1 || code > 8) return false;
  if (w & CornerMark) {
    TCellWord edge = 0;
    switch (code) {
    case rdN:
      edge = ShapeNE | ShapeNW;
      break;
    case rdW:
      edge = ShapeNW | ShapeSW;
      break;
    case rdS:
      edge = ShapeES | ShapeSW;
      break;
    case rdE:
      edge = ShapeES | ShapeNE;
      break;
    default:
      break;
    }
    if (w & edge) return true;
    return ShapeTest(code, w, arrival);
  }
  if (w & HoleBit) return (w & ExitBit(code)) != 0;
  return ShapeTest(code, w, arrival);
}

template <class TList>
TMazeSearch<TList>::TMazeSearch(TRouteGrid& grid, const TStepCosts& costs,
                                const TSearchSettings& settings)
    : FGrid(grid), FCosts(costs), FSettings(settings)
{
  if (!FSettings.bothSides) FSettings.vias = false;
  const int columns = grid.Columns();
  for (int n = 0; n < 8; ++n) {
    FOffsets[n] = kNeighbours[n].dr * columns + kNeighbours[n].dc;
    FViaMasks[n] = ViaMasks().mask[n];
    const TSideCells& sc = kSideCells[n];
    FSideOffsets[n][0] = sc.dr1 * columns + sc.dc1;
    FSideOffsets[n][1] = sc.dr2 * columns + sc.dc2;
    FSideMasks[n][0] = SideCellMask(sc.towards1);
    FSideMasks[n][1] = SideCellMask(sc.towards2);
  }
  for (int a = 0; a <= 10; ++a)
    for (int z = 0; z <= 10; ++z)
      for (int n = 0; n < 8; ++n)
        FSteps[a][z][n] = costs.StepCost(kNeighbours[n].code, a, z);
  FLists[0].Prepare(grid.Rows(), grid.Columns());
  FLists[1].Prepare(grid.Rows(), grid.Columns());
}

template <class TList>
bool TMazeSearch<TList>::SideCellsBlocked(int row, int column, int n, int side,
                                          bool ownExempt) const
{
  const int i = FGrid.Index(row, column);
  for (int k = 0; k < 2; ++k) {
    const int j = i + FSideOffsets[n][k];
    if ((FGrid.Cell(j, side) & FSideMasks[n][k]) != 0 &&
        !(ownExempt && FGrid.Owner(j, side) == FNet))
      return true;
  }
  return false;
}

template <class TList> bool TMazeSearch<TList>::ViaAllowed(int row, int column) const
{
  const int i = FGrid.Index(row, column);
  const bool interior = unsigned(row - 1) < unsigned(FGrid.Rows() - 2) &&
                        unsigned(column - 1) < unsigned(FGrid.Columns() - 2);
  for (int n = 0; n < 8; ++n) {
    if (!interior && !FGrid.Contains(row + kNeighbours[n].dr, column + kNeighbours[n].dc)) continue;
    const TRouteGrid::TCellState& there = FGrid.State(i + FOffsets[n]);
    if ((there.word[0] | there.word[1]) & FViaMasks[n]) return false;
  }
  return true;
}

template <class TList>
inline void TMazeSearch<TList>::Reach(int index, int row, int column, int side, int code, int32_t g,
                                      int32_t e)
{
  const int plane = side + 2 * FSearch;
  const uint8_t d = FGrid.Direction(index, plane);
  // Both read at once: the expansion has mostly dropped the neighbours this refuses, so one
  // branch is nearly always taken the same way.
  if ((d != 0) & (FGrid.Distance(index, plane) <= g)) return;
  FGrid.Reach(index, plane, uint8_t(code), g);
  const TSearchNode node{row, column, side, g, FCosts.ApproxDistance({row, column}, FGoal), e};
  if (d == 0)
    FLists[FSearch].Insert(node);
  else
    FLists[FSearch].Update(node);
  // An empty cell holds no copper to follow.
  if (FGrid.Cell(index, side) != 0) Flood(node);
}

template <class TList> void TMazeSearch<TList>::Flood(const TSearchNode& from)
{
  // An empty cell holds no copper to follow (CanFollowOwnCopper is false for every move).
  if (FGrid.Cell(FGrid.Index(from.row, from.column), from.side) == 0) return;
  const int base = int(FFloodStack.size());
  FFloodStack.push_back(from);
  const bool diagonals = FSettings.diagonals;
  while (int(FFloodStack.size()) > base) {
    const TSearchNode cur = FFloodStack.back();
    FFloodStack.pop_back();
    const int t = cur.side;
    const int plane = t + 2 * FSearch;
    const int i = FGrid.Index(cur.row, cur.column);
    const TCellWord w = FGrid.Cell(i, t);
    const int a = FGrid.Direction(i, plane);
    for (int n = 0; n < 8; ++n) {
      const TNeighbour& nb = kNeighbours[n];
      const bool diagonal = IsDiagonal(nb.code);
      if (diagonal && !diagonals) continue;
      const int r = cur.row + nb.dr, c = cur.column + nb.dc;
      if (!FGrid.Contains(r, c)) continue;
      const int j = FGrid.Index(r, c);
      if (FGrid.Owner(j, t) != FNet || !CanFollowOwnCopper(nb.code, w, a)) continue;
      if (diagonal && SideCellsBlocked(cur.row, cur.column, n, t, true)) continue;
      const int32_t step = FCosts.StepCost(nb.code, a, 0);
      const int32_t g = cur.g + step;
      const uint8_t d = FGrid.Direction(j, plane);
      if (d != 0 && FGrid.Distance(j, plane) <= g) continue;
      FGrid.Reach(j, plane, uint8_t(nb.code), g);
      const TSearchNode node{r, c, t, g, FCosts.ApproxDistance({r, c}, FGoal), cur.e + step};
      if (d == 0)
        FLists[FSearch].Insert(node);
      else
        FLists[FSearch].Update(node);
      FFloodStack.push_back(node);
    }
  }
}

template <class TList> void TMazeSearch<TList>::Seed(TGridCell start, int side)
{
  const TCellWord w = FGrid.GetCell(start.row, start.column, side);
  for (const TNeighbour& nb : kNeighbours) {
    if (IsDiagonal(nb.code) && !FSettings.diagonals) continue;
    const int r = start.row + nb.dr, c = start.column + nb.dc;
    if (!FGrid.Contains(r, c) || !(w & ExitBit(nb.code))) continue;
    const int32_t step = FCosts.StepCost(nb.code, 0, 0);
    FGrid.Reach(FGrid.Index(r, c), side + 2 * FSearch, uint8_t(nb.code), step);
    const TSearchNode node{r, c, side, step, FCosts.ApproxDistance({r, c}, FGoal), step};
    FLists[FSearch].Insert(node);
    Flood(node);
  }
}

template <class TList>
void TMazeSearch<TList>::ExpandMoves(const TSearchNode& node, unsigned moves, const int32_t* steps)
{
  const int r = node.row, c = node.column, t = node.side;
  const int i = FGrid.Index(r, c);
  const TRouteGrid::TCellState& here = FGrid.State(i);
  const TCellWord w = here.word[t];
  const int a = here.direction[t + 2 * FSearch];
  const bool ownHere = here.owner[t] == FNet;
  for (; moves != 0; moves &= moves - 1) {
    const int n = std::countr_zero(moves);
    const TNeighbour& nb = kNeighbours[n];
    const bool diagonal = IsDiagonal(nb.code);
    const int r2 = r + nb.dr, c2 = c + nb.dc;
    const int j = i + FOffsets[n];
    const TRouteGrid::TCellState& there = FGrid.State(j);
    const TCellWord w2 = there.word[t];
    const bool own2 = there.owner[t] == FNet;
    int32_t g, e = node.e;
    if (own2 && ownHere && CanFollowOwnCopper(nb.code, w, a)) {
      if (diagonal && SideCellsBlocked(r, c, n, t, true)) continue;
      const int32_t step = a == rdVia ? FCosts.StepCost(nb.code, a, 0) : steps[n];
      g = node.g + step;
      e += step;
    } else if (own2) {
      if (diagonal && SideCellsBlocked(r, c, n, t, true)) continue;
      g = node.g + steps[n];
    } else {
      if (w2 & HoleBit) {
        if (r2 != FGoal.row || c2 != FGoal.column) continue;
      } else if (w2 != 0) {
        // Another net's copper runs through the centre of every cell it uses: sharing the cell,
        // even at opposite corners, would make the two tracks touch.
        continue;
      }
      if (diagonal && SideCellsBlocked(r, c, n, t, false)) continue;
      g = node.g + steps[n];
    }
    Reach(j, r2, c2, t, nb.code, g, e);
  }
}

template <class TList> void TMazeSearch<TList>::Expand(const TSearchNode& node)
{
  const int r = node.row, c = node.column, t = node.side;
  const int s = FSearch;
  const int i = FGrid.Index(r, c);
  const TRouteGrid::TCellState& here = FGrid.State(i);
  const TCellWord w = here.word[t];
  const int plane = t + 2 * s;
  const int a = here.direction[plane];
  const int z = a == rdVia ? here.direction[(1 - t) + 2 * s] : 0;
  // The cost of each move not along own copper (along it the other side's arrival is left out);
  // every code beyond a via counts as none, as in StepCost.
  const int32_t* const steps = FSteps[std::min(a, 10)][std::min(z, 10)];
  // The moves to try, one bit per neighbour: diagonals only when allowed, the corner class of a
  // shared cell, the grid's edges.
  unsigned moves = FSettings.diagonals ? 0xFFu : kOrthogonalMoves;
  if ((!(w & HoleBit) || (w & CornerMark)) && (w & CornerShapes)) {
    for (int n = 0; n < 8; ++n)
      if (!CornerAllows(w, kNeighbours[n].code)) moves &= ~(1u << n);
  }
  // Away from the edges every neighbour exists.
  const bool interior = unsigned(r - 1) < unsigned(FGrid.Rows() - 2) &&
                        unsigned(c - 1) < unsigned(FGrid.Columns() - 2);
  if (!interior) {
    for (int n = 0; n < 8; ++n)
      if (!FGrid.Contains(r + kNeighbours[n].dr, c + kNeighbours[n].dc)) moves &= ~(1u << n);
  }
  // Out of a cell not entered by a via every kind of move costs the same, so the neighbours
  // already reached as cheaply are dropped at once, without a branch for each (Reach checks the
  // rest).
  if (a != rdVia && interior) {
    for (int dr = -1; dr <= 1; ++dr)
      FLists[s].Prefetch(i + dr * FGrid.Columns());
    unsigned better = 0;
    TCellWord copper = w; // anything on this side of the cell or its neighbours
    // The neighbours at fixed distances from three rows, in the order of kNeighbours.
    const TRouteGrid::TCellState* const below = &here + FGrid.Columns();
    const TRouteGrid::TCellState* const above = &here - FGrid.Columns();
    const TRouteGrid::TCellState* const cells[8] = {below - 1, below,     below + 1, &here - 1,
                                                    &here + 1, above - 1, above,     above + 1};
    for (int n = 0; n < 8; ++n) {
      const TRouteGrid::TCellState& there = *cells[n];
      const int32_t g = node.g + steps[n];
      better |= unsigned((there.direction[plane] == 0) | (there.distance[plane] > g)) << n;
      copper |= there.word[t];
    }
    moves &= better;
    // In open space (most of any board) no move follows or meets copper and no side cell blocks
    // a diagonal: every move kept is reached at its plain step cost, and none floods.
    if (copper == 0) {
      for (; moves != 0; moves &= moves - 1) {
        const int n = std::countr_zero(moves);
        const int j = i + FOffsets[n];
        const int32_t g = node.g + steps[n];
        const uint8_t d = FGrid.Direction(j, plane);
        FGrid.Reach(j, plane, uint8_t(kNeighbours[n].code), g);
        const int r2 = r + kNeighbours[n].dr, c2 = c + kNeighbours[n].dc;
        const TSearchNode next{r2, c2, t, g, FCosts.ApproxDistance({r2, c2}, FGoal), node.e};
        // A cell never reached holds no node, but for the start cell, which is put in the list
        // without being reached.
        if (d == 0 && j != FStartIndex)
          FLists[s].InsertNew(next);
        else if (d == 0)
          FLists[s].Insert(next);
        else
          FLists[s].Update(next);
      }
      moves = 0;
    }
  }
  if (moves != 0) ExpandMoves(node, moves, steps);

  if (!FSettings.vias || a == rdVia || w != 0) return;
  const int other = 1 - t;
  if (FGrid.Cell(i, other) != 0) return;
  const int32_t g = node.g + ViaStepCost;
  const int otherPlane = other + 2 * s;
  const uint8_t d = FGrid.Direction(i, otherPlane);
  if (d == 0 && FSettings.literalViaRule) return;
  if (d != 0 && FGrid.Distance(i, otherPlane) <= g) return;
  EnterVia(node, g, d);
}

template <class TList>
void TMazeSearch<TList>::EnterVia(const TSearchNode& node, int32_t g, uint8_t otherDirection)
{
  const int r = node.row, c = node.column, other = 1 - node.side;
  // Last, as the dearest test: most cells are reached on the other side more cheaply.
  if (!ViaAllowed(r, c)) return;
  FGrid.Reach(FGrid.Index(r, c), other + 2 * FSearch, rdVia, g);
  const TSearchNode via{r, c, other, g, node.h, node.e};
  if (otherDirection == 0)
    FLists[FSearch].Insert(via);
  else
    FLists[FSearch].Update(via);
}

template <class TList>
TSearchOutcome TMazeSearch<TList>::Search(TGridCell first, TGridCell second, int16_t net,
                                          int64_t deadlineMs, TSearchMonitor& monitor,
                                          int connectionNumber)
{
  TSearchOutcome outcome;
  if (first == second) {
    outcome.result = TSearchResult::SameCell;
    return outcome;
  }
  FNet = net;
  FFloodStack.clear();
  const TGridCell ends[2] = {first, second};
  const int sides = FSettings.bothSides ? 2 : 1;
  const int32_t h0 = FCosts.ApproxDistance(first, second);
  for (int s = 0; s < 2; ++s) {
    FLists[s].Reset();
    FLists[s].SetGoal(ends[1 - s].row, ends[1 - s].column);
  }
  for (int side = 0; side < sides; ++side)
    for (int s = 0; s < 2; ++s)
      FLists[s].Insert({ends[s].row, ends[s].column, side, 0, h0, 0});

  int64_t nextPoll = monitor.NowMs() + RoutePollMs;
  bool blue = false;
  int found = 0;
  int32_t cost[2] = {0, 0};
  int side0 = 0;
  int32_t g0 = 0;
  outcome.result = TSearchResult::Failed;
  for (int s = 0; s < 2; ++s) {
    char text[96];
    std::snprintf(text, sizeof text, "Routing net %d between %d,%d and %d,%d [%d]",
                  connectionNumber, first.row, first.column, second.row, second.column, s);
    monitor.StepProgress(text);
    if (s == 1 && found == 0) break;
    FSearch = s;
    FGoal = ends[1 - s];
    FStartIndex = FGrid.Index(ends[s].row, ends[s].column);
    for (int side = 0; side < sides; ++side)
      Seed(ends[s], side);
    TSearchNode node;
    int untilClock = kClockEvery;
    bool done = false;
    while (!done && FLists[s].Pop(node)) {
      if (FTrace) FTrace->push_back(node);
      if (--untilClock == 0) {
        untilClock = kClockEvery;
        const int64_t now = monitor.NowMs();
        if (now >= nextPoll) {
          if (monitor.EscapePressed()) {
            monitor.RoutingCancelled();
            throw EARAbort();
          }
          blue = !blue;
          monitor.PaintConnection(blue ? RouteBlue : RouteYellow);
          nextPoll = now + RoutePollMs;
          if (deadlineMs >= 0 && now >= deadlineMs) {
            // Past the first search the connection is left unrouted but not marked failed.
            if (s == 0) monitor.PaintConnection(RouteRed);
            return Ended(s == 0 ? TSearchResult::Failed : TSearchResult::Unfinished);
          }
        }
      }
      if (node.row == FGoal.row && node.column == FGoal.column) {
        cost[s] = node.g - node.e;
        if (s == 0) {
          side0 = node.side;
          g0 = node.g;
        } else if (cost[0] <= cost[1]) {
          outcome = TSearchOutcome{TSearchResult::Found, 0, first, second, side0, g0};
        } else {
          outcome = TSearchOutcome{TSearchResult::Found, 1, second, first, node.side, node.g};
        }
        ++found;
        done = true;
      } else {
        Expand(node);
      }
    }
    if (!done) {
      if (s == 0) monitor.PaintConnection(RouteRed);
      return Ended(s == 0 ? TSearchResult::Failed : TSearchResult::Unfinished);
    }
  }
  return outcome;
}

template class TMazeSearch<TBucketOpenList>;
template class TMazeSearch<TLiteralOpenList>;

} // namespace tsx
