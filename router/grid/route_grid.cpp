/*
 * Holds the word and owner of each cell by side, and the distance and direction of a search on
 * four planes. The accessors here test the position first: a bad one is reported through a shared
 * handler for cell words, and quietly ignored or answered with a neutral value for the rest.
 * SetDirection lists what it fills, so that ClearDirections can empty it without passing over the
 * whole grid.
 */
#include "router/grid/route_grid.h"

#include "router/router_errors.h"

#include <QtGlobal>
#include <algorithm>

namespace tsx {

namespace {

TRouteGrid::TBadAccessHandler& BadAccessHandler()
{
  static TRouteGrid::TBadAccessHandler handler = [](const std::string& text) {
    qWarning("%s", text.c_str());
  };
  return handler;
}

void ReportBad(const char* what, const char* name, int value)
{
  BadAccessHandler()(std::string("bad ") + what + " in " + name + " " + std::to_string(value));
}

} // namespace

TRouteGrid::TRouteGrid(int rows, int columns) : FRows(rows), FColumns(columns)
{
  if (rows <= 0 || columns <= 0 || rows > MaxGridCells || columns > MaxGridCells)
    throw ERouteGridError("Out of memory");
  FArea = rows * columns;
  FStates.assign(size_t(FArea), TCellState{{0, 0}, {NoOwner, NoOwner}, {0, 0, 0, 0}, {0, 0, 0, 0}});
}

// One handler serves all grids; an empty function would throw at the next report.
void TRouteGrid::SetBadAccessHandler(TBadAccessHandler handler)
{
  BadAccessHandler() = std::move(handler);
}

bool TRouteGrid::Check(int row, int column, int side, const char* name) const
{
  // As unsigned, -1 becomes a huge number, so one comparison catches both negative and too large
  // values.
  if (unsigned(row) >= unsigned(FRows)) {
    ReportBad("r", name, row);
    return false;
  }
  if (unsigned(column) >= unsigned(FColumns)) {
    ReportBad("c", name, column);
    return false;
  }
  if (side != 0 && side != 1) {
    ReportBad("s", name, side);
    return false;
  }
  return true;
}

TCellWord TRouteGrid::GetCell(int row, int column, int side) const
{
  // A bad position reads as 0, a word without HoleBit, after the report.
  return Check(row, column, side, "GetCell") ? Cell(Index(row, column), side) : 0;
}

void TRouteGrid::SetCell(int row, int column, int side, TCellWord word)
{
  if (Check(row, column, side, "SetCell")) FStates[Index(row, column)].word[side] = word;
}

void TRouteGrid::OrCell(int row, int column, int side, TCellWord bits)
{
  if (Check(row, column, side, "OrCell")) FStates[Index(row, column)].word[side] |= bits;
}

int32_t TRouteGrid::GetDistance(int row, int column, int plane) const
{
  if (!Contains(row, column) || plane < 0 || plane > 3) return 0;
  return Distance(Index(row, column), plane);
}

void TRouteGrid::SetDistance(int row, int column, int plane, int32_t value)
{
  if (Contains(row, column) && plane >= 0 && plane <= 3)
    FStates[Index(row, column)].distance[plane] = value;
}

uint8_t TRouteGrid::GetDirection(int row, int column, int plane) const
{
  if (!Contains(row, column) || plane < 0 || plane > 3) return 0;
  return Direction(Index(row, column), plane);
}

void TRouteGrid::SetDirection(int row, int column, int plane, uint8_t code)
{
  if (!Contains(row, column) || plane < 0 || plane > 3) return;
  uint8_t& d = FStates[Index(row, column)].direction[plane];
  // Only the change from 0 is listed, so overwriting a direction adds no second entry. Cell 25 on
  // plane 3 is stored as 103.
  if (d == 0 && code != 0) FTouched.push_back(4 * Index(row, column) + plane);
  d = code;
}

int16_t TRouteGrid::GetOwner(int row, int column, int side) const
{
  if (!Contains(row, column) || (side != 0 && side != 1)) return NoOwner;
  return Owner(Index(row, column), side);
}

void TRouteGrid::SetOwner(int row, int column, int side, int16_t net)
{
  if (Contains(row, column) && (side == 0 || side == 1))
    FStates[Index(row, column)].owner[side] = net;
}

void TRouteGrid::ClearDirections()
{
  // An entry of 103 unpacks to cell 103 >> 2 = 25 and plane 103 & 3 = 3. The distances keep their
  // old values.
  for (const int32_t i : FTouched)
    FStates[i >> 2].direction[i & 3] = 0;
  FTouched.clear();
}

std::vector<TCellWord> TRouteGrid::CellPlanes() const
{
  // All of side 0 comes first, then all of side 1, so side 1 of cell i is at FArea + i.
  std::vector<TCellWord> planes(size_t(2) * FArea);
  for (int i = 0; i < FArea; ++i) {
    planes[i] = FStates[i].word[0];
    planes[FArea + i] = FStates[i].word[1];
  }
  return planes;
}

std::vector<int16_t> TRouteGrid::OwnerPlanes() const
{
  std::vector<int16_t> planes(size_t(2) * FArea);
  for (int i = 0; i < FArea; ++i) {
    planes[i] = FStates[i].owner[0];
    planes[FArea + i] = FStates[i].owner[1];
  }
  return planes;
}

// Replaces only the words; owners, distances and directions stay.
void TRouteGrid::FillCells(TCellWord word)
{
  for (TCellState& s : FStates)
    s.word[0] = s.word[1] = word;
}

} // namespace tsx
