#pragma once
// The search for one connection's path: a best-first search from each end over the grid, with
// turn penalties, vias and a credit for the net's own copper. Works on the grid alone; the open
// list is a parameter so the fast list and the literal reference run the same search.
#include "router/grid/route_grid.h"
#include "router/search/search_monitor.h"
#include "router/search/search_node.h"
#include "router/search/step_costs.h"

#include <cstdint>
#include <vector>

namespace tsx {

struct TSearchSettings
{
  bool diagonals = true;
  bool vias = false;
  bool bothSides = false;
  // The via step as first written: it only improves a cell the search has already reached on the
  // other side (so vias practically never happen). Off: it also enters an unreached one.
  bool literalViaRule = false;
};

// Failed: no path (or the time ran out) in the first search, the connection is marked failed.
// Unfinished: the first search found the goal but the second did not; nothing is marked.
enum class TSearchResult { Found, SameCell, Failed, Unfinished };

struct TSearchOutcome
{
  TSearchResult result = TSearchResult::Failed;
  // For Found: the path to retrace, from `walkStart` on `walkSide` back to `pathStart` through
  // the direction planes of search `search`.
  int search = 0;
  TGridCell pathStart;
  TGridCell walkStart;
  int walkSide = 0;
  int32_t cost = 0;
};

template <class TList> class TMazeSearch
{
public:
  TMazeSearch(TRouteGrid& grid, const TStepCosts& costs, const TSearchSettings& settings);

  // Searches from `first` to `second` for net `net`. `deadlineMs` < 0: no time limit. Throws
  // EARAbort when the monitor reports Escape. Leaves the direction planes for the retrace; the
  // caller clears them afterwards.
  TSearchOutcome Search(TGridCell first, TGridCell second, int16_t net, int64_t deadlineMs,
                        TSearchMonitor& monitor, int connectionNumber);

  // Every node taken, in order (for comparing open lists); null: not recorded.
  void SetTrace(std::vector<TSearchNode>* trace) { FTrace = trace; }

private:
  TRouteGrid& FGrid;
  const TStepCosts& FCosts;
  TSearchSettings FSettings;
  TList FLists[2];
  std::vector<TSearchNode> FFloodStack;
  std::vector<TSearchNode>* FTrace = nullptr;
  int16_t FNet = 0;
  TGridCell FGoal;
  int FStartIndex = -1; // grid index of the current search's start cell
  int FSearch = 0;

  void Expand(const TSearchNode& node);
  // Out of line, to keep the expansion in open space small: the moves of `moves` from a cell
  // with copper on or around it, and a via that passed the cheap tests.
  [[gnu::noinline]] void ExpandMoves(const TSearchNode& node, unsigned moves, const int32_t* steps);
  [[gnu::noinline]] void EnterVia(const TSearchNode& node, int32_t g, uint8_t otherDirection);
  void Seed(TGridCell start, int side);
  // By neighbour, in the order the moves are examined: the index step to it, what in either
  // neighbour of the cell refuses a via, and for a diagonal move the two cells it passes between
  // with what in each refuses it.
  int FOffsets[8] = {};
  TCellWord FViaMasks[8] = {};
  int FSideOffsets[8][2] = {};
  TCellWord FSideMasks[8][2] = {};
  // The cost of each move by the code the cell was entered by and, after a via, the code it was
  // entered by on the other side (else 0); 10 stands for every code beyond a via.
  int32_t FSteps[11][11][8] = {};
  [[gnu::always_inline]] void Reach(int index, int row, int column, int side, int code, int32_t g,
                                    int32_t e);
  void Flood(const TSearchNode& from);
  bool SideCellsBlocked(int row, int column, int n, int side, bool ownExempt) const;
  bool ViaAllowed(int row, int column) const;
};

// Whether the net's copper in a cell (word `w`, entered by `arrival`) continues towards `code`.
bool CanFollowOwnCopper(int code, TCellWord w, int arrival);

} // namespace tsx
