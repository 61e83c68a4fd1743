#pragma once
// The router's grid model: two sides of cells in one flat array, each cell's words, owners and
// search directions side by side (what one search step reads lies in one place). The search and the
// retrace work on this alone; documents reach it only through the grid mapping.
#include "router/grid/cell_bits.h"
#include "router/grid/grid_geometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tsx {

// Grids never exceed what a 16-bit page at the fine pitch gives (718 x 718); a larger request is
// refused rather than allocated.
constexpr int MaxGridCells = 1024;

class TRouteGrid
{
public:
  // Where a checked accessor reports a bad index ("bad r in GetCell 12"); the access is not made.
  using TBadAccessHandler = std::function<void(const std::string&)>;

  TRouteGrid() = default;
  // Throws ERouteGridError when a side is 0 or beyond MaxGridCells.
  TRouteGrid(int rows, int columns);

  int Rows() const { return FRows; }
  int Columns() const { return FColumns; }
  bool Contains(int row, int column) const
  {
    return unsigned(row) < unsigned(FRows) && unsigned(column) < unsigned(FColumns);
  }
  static void SetBadAccessHandler(TBadAccessHandler handler);

  // Checked accessors of the cell plane; a bad index reads 0 and writes nothing.
  TCellWord GetCell(int row, int column, int side) const;
  void SetCell(int row, int column, int side, TCellWord word);
  void OrCell(int row, int column, int side, TCellWord bits);

  int32_t GetDistance(int row, int column, int plane) const;
  void SetDistance(int row, int column, int plane, int32_t value);
  uint8_t GetDirection(int row, int column, int plane) const;
  void SetDirection(int row, int column, int plane, uint8_t code);
  int16_t GetOwner(int row, int column, int side) const;
  void SetOwner(int row, int column, int side, int16_t net);

  // What a search step reads of one cell at once: both sides' words and owners and the four
  // direction and distance planes (plane = side + 2 x search), side by side in 32 bytes, aligned
  // so that no cell straddles two cache lines.
  struct alignas(32) TCellState
  {
    TCellWord word[2];
    int16_t owner[2];
    uint8_t direction[4];
    int32_t distance[4];
  };
  static_assert(sizeof(TCellState) == 32);

  // Unchecked access for the search's inner loop: the caller has checked Contains.
  int Index(int row, int column) const { return row * FColumns + column; }
  const TCellState& State(int index) const { return FStates[index]; }
  TCellWord Cell(int index, int side) const { return FStates[index].word[side]; }
  int16_t Owner(int index, int side) const { return FStates[index].owner[side]; }
  uint8_t Direction(int index, int plane) const { return FStates[index].direction[plane]; }
  int32_t Distance(int index, int plane) const { return FStates[index].distance[plane]; }
  // Records the cell so that ClearDirections resets only what a search touched.
  void Reach(int index, int plane, uint8_t code, int32_t distance)
  {
    TCellState& state = FStates[index];
    if (state.direction[plane] == 0) FTouched.push_back(4 * index + plane);
    state.direction[plane] = code;
    state.distance[plane] = distance;
  }
  // Resets every direction plane to "never entered", in time proportional to what was reached.
  void ClearDirections();

  // Copies of the planes in [side][row][column] order.
  std::vector<TCellWord> CellPlanes() const;
  std::vector<int16_t> OwnerPlanes() const;
  // Every cell of both sides, with the owner plane left alone.
  void FillCells(TCellWord word);

private:
  int FRows = 0;
  int FColumns = 0;
  int FArea = 0;
  std::vector<TCellState> FStates; // [row][column]
  std::vector<int32_t> FTouched;   // 4 x index + plane of each direction set since the last clear

  bool Check(int row, int column, int side, const char* name) const;
};

} // namespace tsx
