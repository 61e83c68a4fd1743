/*
 * Wires a block's nets on a grid of cells, one net at a time, each as a tree grown by repeated
 * cheapest-path searches. RouteBlockNets picks an order and RouteInOrder runs it: EmptyGrid marks
 * parts, pins and reserved ground, FindWay searches from a pin to the net's laid cells, and Lay
 * writes the result back, so each wire limits the ones after it. A net that finds no way ends the
 * attempt, and the next begins on a fresh grid with that net first.
 */
#include "data/tools/block_routing.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <queue>
#include <stdexcept>

namespace tsx {
namespace {

// A bend weighs as much as one and a half steps and a crossing as much as four, so going straight
// over one foreign wire costs 2 * 10 + 40 = 60, the same as six plain steps.
constexpr int StepCost = 10, BendCost = 15, CrossCost = 40, PinSideCost = 60;
constexpr int Attempts = 8;

// Decides whether another net may cross a wire in this cell. PassAcross and PassDown can be
// crossed, at right angles; Node marks ends, bends and joins; Crossed is closed to every later
// wire, its owner's included.
enum class TUse : uint8_t { None, Node, PassAcross, PassDown, Crossed };

struct TCell
{
  bool Blocked = false;
  int Reserved = -1; // only this net may come here
  int Owner = -1;    // the net whose wire is here
  TUse Use = TUse::None;
  // Nets with a pin beside it, up to two: a wire of another net here would wall the pin in.
  int PinBeside[2] = {-1, -1};
};

// Directions: right, down, left, up.
constexpr int DX[4] = {1, 0, -1, 0}, DY[4] = {0, 1, 0, -1};
bool Across(int d)
{
  return d % 2 == 0;
}

bool Inside(const TRect& r, TPoint p)
{
  return r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom;
}

struct TTerminal
{
  int Net;
  TPoint Pin;  // where the pin is
  TPoint Cell; // its grid point, the pin itself when it lies on the grid
};

class TGrid
{
public:
  explicit TGrid(const TBlockRouteProblem& p)
      : Problem(p), Step(p.Step), Columns(p.Width / Step + 1), Rows(p.Height / Step + 1),
        Cells(size_t(Columns * Rows))
  {
  }

  const TBlockRouteProblem& Problem;
  // Must stay above Columns, Rows and Cells, whose initialisers use the members declared before
  // them. A width of 1000 at step 100 gives 11 columns, as both edges carry points.
  int Step;
  int Columns, Rows;
  std::vector<TCell> Cells;

  bool OnGrid(TPoint p) const
  {
    return p.x % Step == 0 && p.y % Step == 0 && p.x >= 0 && p.y >= 0 && p.x <= Problem.Width &&
           p.y <= Problem.Height;
  }
  // Expects a point that passes OnGrid. With 11 columns and a step of 100, (300, 200) is 2 * 11 +
  // 3 = 25, and PointOf(25) gives it back.
  int Index(TPoint p) const { return p.y / Step * Columns + p.x / Step; }
  TPoint PointOf(int i) const { return {i % Columns * Step, i / Columns * Step}; }
  TCell& At(TPoint p) { return Cells[size_t(Index(p))]; }
  bool InObstacle(TPoint p, int except = -1) const
  {
    for (size_t i = 0; i < Problem.Obstacles.size(); ++i)
      if (int(i) != except && Inside(Problem.Obstacles[i], p)) return true;
    return false;
  }

  bool Enterable(const TCell& c, int net) const
  {
    // The net's own cells are enterable because reaching one ends the search. Where its wire is
    // crossed they are not, or a join there would touch the other net.
    return !c.Blocked && (c.Reserved < 0 || c.Reserved == net) &&
           (c.Owner < 0 || (c.Owner == net && c.Use != TUse::Crossed));
  }
  bool Crossable(const TCell& c, int net, int d) const
  {
    // Reserved cells are never crossed, not even by the net they are reserved for, which protects
    // pins and lanes.
    return !c.Blocked && c.Reserved < 0 && c.Owner >= 0 && c.Owner != net &&
           (Across(d) ? c.Use == TUse::PassDown : c.Use == TUse::PassAcross);
  }
};

// The grid point beside an off-grid pin for its own short wire: half a step along an axis it
// is off, clear of parts, other pins and other nets' ground.
TPoint StubCell(TGrid& g, const TBlockRoutePin& pin, const std::vector<TTerminal>& placed)
{
  // Half a step reaches the grid only from a pin half a step off on one axis: at step 100, (150,
  // 200) tries (200, 200) and then (100, 200), while (125, 200) or (150, 150) finds nothing and
  // throws.
  const int Step = g.Step, half = Step / 2;
  std::vector<TPoint> candidates;
  if (pin.At.x % Step != 0) {
    candidates.push_back({pin.At.x + half, pin.At.y});
    candidates.push_back({pin.At.x - half, pin.At.y});
  }
  if (pin.At.y % Step != 0) {
    candidates.push_back({pin.At.x, pin.At.y + half});
    candidates.push_back({pin.At.x, pin.At.y - half});
  }
  for (TPoint c : candidates) {
    if (!g.OnGrid(c) || g.InObstacle(c)) continue;
    const TCell& cell = g.At(c);
    if (cell.Reserved >= 0 && cell.Reserved != pin.Net) continue;
    const bool taken = std::any_of(placed.begin(), placed.end(), [&](const TTerminal& t) {
      return t.Cell == c && t.Net != pin.Net;
    });
    if (!taken) return c;
  }
  throw std::runtime_error("a pin off the grid at (" + std::to_string(pin.At.x) + ", " +
                           std::to_string(pin.At.y) + ") has no free grid point beside it");
}

// A pin that its part's box walls in gets a lane of its own to the box's nearest edge.
void OpenLane(TGrid& g, const TBlockRoutePin& pin, TPoint cell,
              const std::vector<TTerminal>& terminals)
{
  const int Step = g.Step;
  const auto free = [&](TPoint p) {
    if (!g.OnGrid(p) || g.InObstacle(p)) return false;
    const TCell& c = g.At(p);
    return !c.Blocked && (c.Reserved < 0 || c.Reserved == pin.Net);
  };
  for (int d = 0; d < 4; ++d)
    if (free({cell.x + DX[d] * Step, cell.y + DY[d] * Step})) return;
  int best = -1, bestLength = INT_MAX;
  for (int d = 0; d < 4; ++d) {
    // Walks out through the pin's own box to the first free point; the grid's edge, another part
    // or a terminal closes the direction. On equal lengths the earlier direction wins: right,
    // down, left, up.
    for (int k = 1;; ++k) {
      const TPoint p{cell.x + DX[d] * k * Step, cell.y + DY[d] * k * Step};
      if (!g.OnGrid(p) || g.InObstacle(p, pin.Obstacle)) break;
      if (std::any_of(terminals.begin(), terminals.end(),
                      [&](const TTerminal& t) { return t.Cell == p; }))
        break;
      if (free(p)) {
        if (k < bestLength) best = d, bestLength = k;
        break;
      }
    }
  }
  if (best < 0)
    throw std::runtime_error("the pin at (" + std::to_string(pin.At.x) + ", " +
                             std::to_string(pin.At.y) + ") has no way out of its part");
  // The free point itself is left as it was. With the box edge 150 from the pin and a step of 100,
  // that point is at k = 2 and one cell is opened.
  for (int k = 1; k < bestLength; ++k) {
    TCell& c = g.At({cell.x + DX[best] * k * Step, cell.y + DY[best] * k * Step});
    c.Blocked = false;
    c.Reserved = pin.Net;
  }
}

// The grid before any wire: parts, pins, lanes and reserved ground.
TGrid EmptyGrid(const TBlockRouteProblem& p, std::vector<TTerminal>& terminals)
{
  TGrid g(p);
  for (int i = 0; i < int(g.Cells.size()); ++i) {
    const TPoint at = g.PointOf(i);
    g.Cells[size_t(i)].Blocked = g.InObstacle(at) || (p.TopRowClosed && at.y == 0);
  }
  const int Step = g.Step;
  // Where areas overlap the later one wins, and a net number past the last name closes the ground
  // to every net.
  for (const TBlockRouteArea& a : p.Reserved)
    for (int y = 0; y <= p.Height; y += Step)
      for (int x = 0; x <= p.Width; x += Step)
        if (Inside(a.Cells, {x, y})) g.At({x, y}).Reserved = a.Net;
  terminals.clear();
  for (const TBlockRoutePin& pin : p.Pins) {
    if (pin.Net < 0) {
      if (g.OnGrid(pin.At)) g.At(pin.At).Blocked = true;
      continue;
    }
    const TPoint cell = g.OnGrid(pin.At) ? pin.At : StubCell(g, pin, terminals);
    TCell& c = g.At(cell);
    // A pin's cell is opened even inside its part's box or in the closed top row. Reserving it
    // after the areas lets the pin's net override theirs.
    c.Blocked = false;
    c.Reserved = pin.Net;
    terminals.push_back({pin.Net, pin.At, cell});
  }
  // Lanes wait until every terminal is known, since they must not run over one. Pins off the grid
  // need none: their cells lie outside all boxes.
  for (const TBlockRoutePin& pin : p.Pins)
    if (pin.Net >= 0 && pin.Obstacle >= 0 && g.OnGrid(pin.At)) OpenLane(g, pin, pin.At, terminals);
  for (const TTerminal& t : terminals)
    for (int d = 0; d < 4; ++d) {
      const TPoint q{t.Cell.x + DX[d] * Step, t.Cell.y + DY[d] * Step};
      if (!g.OnGrid(q)) continue;
      int* beside = g.At(q).PinBeside;
      if (beside[0] < 0 || beside[0] == t.Net)
        beside[0] = t.Net;
      else if (beside[1] < 0)
        beside[1] = t.Net;
    }
  return g;
}

// The cheapest way from the cell to the net's wires, as the cells it passes (crossed cells
// included); empty when there is none.
std::vector<int> FindWay(TGrid& g, int net, TPoint from)
{
  const int Step = g.Step;
  const int n = int(g.Cells.size());
  // A state is a cell with the direction of arrival, cell * 4 + d, because the price of the next
  // step depends on whether it bends.
  std::vector<int> cost(size_t(n * 4), INT_MAX), back(size_t(n * 4), -1);
  using TEntry = std::pair<int, int>; // cost, state
  std::priority_queue<TEntry, std::vector<TEntry>, std::greater<>> open;
  const int start = g.Index(from);
  // All four directions start at zero, so leaving the pin never counts as a bend.
  for (int d = 0; d < 4; ++d) {
    cost[size_t(start * 4 + d)] = 0;
    open.push({0, start * 4 + d});
  }
  int reached = -1;
  while (!open.empty()) {
    const auto [c, state] = open.top();
    open.pop();
    // A state made cheaper is pushed again and its old entry stays queued; the mismatch in cost
    // tells the outdated one.
    if (c != cost[size_t(state)]) continue;
    const int cell = state / 4, dir = state % 4;
    const TCell& here = g.Cells[size_t(cell)];
    // States come out cheapest first, so the first cell of the net to be taken ends the best way.
    if (cell != start && here.Owner == net) {
      reached = state;
      break;
    }
    const TPoint p = g.PointOf(cell);
    for (int d = 0; d < 4; ++d) {
      if (cell != start && d == (dir + 2) % 4) continue;
      int extra = cell != start && d != dir ? BendCost : 0;
      TPoint q{p.x + DX[d] * Step, p.y + DY[d] * Step};
      // Straight over other nets' straight runs to the first point beyond them.
      int steps = 1;
      while (g.OnGrid(q) && g.Crossable(g.At(q), net, d)) {
        q = {q.x + DX[d] * Step, q.y + DY[d] * Step};
        ++steps;
        extra += CrossCost;
      }
      // Refuses the whole jump when the point beyond the crossed wires is closed, so no way stops
      // on top of a foreign wire.
      if (!g.OnGrid(q) || !g.Enterable(g.At(q), net)) continue;
      for (const int beside : g.At(q).PinBeside)
        if (beside >= 0 && beside != net) extra += PinSideCost;
      // A way may not end on a crossing: it arrives straight, so it may turn only after it.
      const int next = g.Index(q) * 4 + d;
      const int nc = c + steps * StepCost + extra;
      if (nc < cost[size_t(next)]) {
        cost[size_t(next)] = nc;
        back[size_t(next)] = state;
        open.push({nc, next});
      }
    }
  }
  if (reached < 0) return {};
  std::vector<int> states;
  for (int s = reached; s >= 0; s = back[size_t(s)])
    states.push_back(s);
  std::reverse(states.begin(), states.end());
  // Fill in the crossed cells between successive states.
  std::vector<int> cells{states.front() / 4};
  for (size_t i = 1; i < states.size(); ++i) {
    const TPoint a = g.PointOf(states[i - 1] / 4), b = g.PointOf(states[i] / 4);
    const int d = states[i] % 4;
    // Crossed cells are stored as -1 - index so that index 0 also turns negative: 0 becomes -1 and
    // 25 becomes -26.
    for (TPoint q{a.x + DX[d] * Step, a.y + DY[d] * Step}; q != b;
         q = {q.x + DX[d] * Step, q.y + DY[d] * Step})
      cells.push_back(-1 - g.Index(q)); // crossed
    cells.push_back(g.Index(b));
  }
  return cells;
}

// Marks the way as the net's and answers its corners.
std::vector<TPoint> Lay(TGrid& g, int net, const std::vector<int>& way)
{
  std::vector<TPoint> points;
  for (size_t i = 0; i < way.size(); ++i) {
    const bool crossed = way[i] < 0;
    const int index = crossed ? -1 - way[i] : way[i];
    TCell& c = g.Cells[size_t(index)];
    const TPoint p = g.PointOf(index);
    points.push_back(p);
    // The cell keeps the crossed wire's net as its owner; only its use changes, which bars a
    // second crossing.
    if (crossed) {
      c.Use = TUse::Crossed;
      continue;
    }
    c.Owner = net;
    // The last cell already belongs to the net; turning it into a Node keeps later wires from
    // crossing at the join.
    if (i == 0 || i + 1 == way.size()) {
      c.Use = TUse::Node;
      continue;
    }
    const int prev = way[i - 1] < 0 ? -1 - way[i - 1] : way[i - 1];
    const int next = way[i + 1] < 0 ? -1 - way[i + 1] : way[i + 1];
    const TPoint a = g.PointOf(prev), b = g.PointOf(next);
    if (a.y == p.y && b.y == p.y && c.Use == TUse::None)
      c.Use = TUse::PassAcross;
    else if (a.x == p.x && b.x == p.x && c.Use == TUse::None)
      c.Use = TUse::PassDown;
    else
      c.Use = TUse::Node;
  }
  std::vector<TPoint> corners;
  // Keeps the ends and the bends: (0, 0), (100, 0), (200, 0), (200, 100) becomes (0, 0), (200, 0),
  // (200, 100).
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0 && i + 1 < points.size()) {
      const TPoint a = points[i - 1], p = points[i], b = points[i + 1];
      if ((a.x == p.x && p.x == b.x) || (a.y == p.y && p.y == b.y)) continue;
    }
    corners.push_back(points[i]);
  }
  return corners;
}

int Distance(TPoint a, TPoint b)
{
  return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// Routes the nets in the order; answers the net that found no way, or -1 with every wire in
// wires.
int RouteInOrder(const TBlockRouteProblem& p, const std::vector<int>& order,
                 std::vector<std::vector<std::vector<TPoint>>>& wires)
{
  std::vector<TTerminal> terminals;
  TGrid g = EmptyGrid(p, terminals);
  wires.assign(p.NetNames.size(), {});
  for (const int net : order) {
    std::vector<TPoint> cells;
    for (const TTerminal& t : terminals)
      if (t.Net == net && std::find(cells.begin(), cells.end(), t.Cell) == cells.end())
        cells.push_back(t.Cell);
    if (cells.size() < 2) continue;
    std::vector<TPoint> joined{cells.front()};
    // Marked as the net's own so that the first search has a cell to reach.
    TCell& seed = g.At(cells.front());
    seed.Owner = net;
    seed.Use = TUse::Node;
    std::vector<TPoint> left(cells.begin() + 1, cells.end());
    while (!left.empty()) {
      // The pin nearest what is joined goes next.
      size_t best = 0;
      int bestDistance = INT_MAX;
      for (size_t i = 0; i < left.size(); ++i)
        for (TPoint j : joined)
          if (Distance(left[i], j) < bestDistance) best = i, bestDistance = Distance(left[i], j);
      const TPoint from = left[best];
      left.erase(left.begin() + long(best));
      if (g.At(from).Owner == net) continue; // a branch already passes it
      const std::vector<int> way = FindWay(g, net, from);
      if (way.empty()) return net;
      const std::vector<TPoint> corners = Lay(g, net, way);
      // Every cell of the way counts, so the next pin is measured to the wires and not just to the
      // pins.
      for (int i : way)
        joined.push_back(g.PointOf(i < 0 ? -1 - i : i));
      wires[size_t(net)].push_back(corners);
    }
    for (const TTerminal& t : terminals)
      if (t.Net == net && t.Cell != t.Pin) wires[size_t(net)].push_back({t.Pin, t.Cell});
  }
  return -1;
}

} // namespace

std::vector<std::vector<std::vector<TPoint>>> RouteBlockNets(const TBlockRouteProblem& problem)
{
  if (problem.Step <= 0 || problem.Width % problem.Step != 0 || problem.Height % problem.Step != 0)
    throw std::runtime_error("a block's wiring grid needs a size in whole steps");
  // Short nets first; a net that finds no way goes first in the next attempt.
  std::vector<int> order;
  std::vector<int> span(problem.NetNames.size(), 0);
  for (size_t n = 0; n < problem.NetNames.size(); ++n) {
    TRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const TBlockRoutePin& pin : problem.Pins)
      if (pin.Net == int(n))
        box = {std::min(box.left, pin.At.x), std::min(box.top, pin.At.y),
               std::max(box.right, pin.At.x), std::max(box.bottom, pin.At.y)};
    // Pins at (0, 0) and (300, 200) give 300 + 200 = 500. A net without pins leaves the box
    // inverted and counts as 0.
    span[n] = box.left > box.right ? 0 : box.Width() + box.Height();
    order.push_back(int(n));
  }
  // Stable, so nets of equal span keep their listed order.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return span[size_t(a)] < span[size_t(b)]; });
  std::vector<std::vector<std::vector<TPoint>>> wires;
  int failed = -1;
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    failed = RouteInOrder(problem, order, wires);
    if (failed < 0) return wires;
    // With the order 2, 0, 1, a failure of net 1 gives 1, 2, 0: it then lays its wires while the
    // grid is still empty.
    order.erase(std::find(order.begin(), order.end(), failed));
    order.insert(order.begin(), failed);
  }
  throw std::runtime_error("net '" + problem.NetNames[size_t(failed)] +
                           "' finds no way between its pins");
}

} // namespace tsx
