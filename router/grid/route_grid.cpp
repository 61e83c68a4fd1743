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
  FCells.assign(size_t(2) * FArea, 0);
  FDistances.assign(size_t(4) * FArea, 0);
  FDirections.assign(size_t(4) * FArea, 0);
  FOwners.assign(size_t(2) * FArea, NoOwner);
}

void TRouteGrid::SetBadAccessHandler(TBadAccessHandler handler)
{
  BadAccessHandler() = std::move(handler);
}

bool TRouteGrid::Check(int row, int column, int side, const char* name) const
{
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
  return Check(row, column, side, "GetCell") ? Cell(Index(row, column), side) : 0;
}

void TRouteGrid::SetCell(int row, int column, int side, TCellWord word)
{
  if (Check(row, column, side, "SetCell")) FCells[side * FArea + Index(row, column)] = word;
}

void TRouteGrid::OrCell(int row, int column, int side, TCellWord bits)
{
  if (Check(row, column, side, "OrCell")) FCells[side * FArea + Index(row, column)] |= bits;
}

int32_t TRouteGrid::GetDistance(int row, int column, int plane) const
{
  if (!Contains(row, column) || plane < 0 || plane > 3) return 0;
  return Distance(Index(row, column), plane);
}

void TRouteGrid::SetDistance(int row, int column, int plane, int32_t value)
{
  if (Contains(row, column) && plane >= 0 && plane <= 3)
    FDistances[plane * FArea + Index(row, column)] = value;
}

uint8_t TRouteGrid::GetDirection(int row, int column, int plane) const
{
  if (!Contains(row, column) || plane < 0 || plane > 3) return 0;
  return Direction(Index(row, column), plane);
}

void TRouteGrid::SetDirection(int row, int column, int plane, uint8_t code)
{
  if (!Contains(row, column) || plane < 0 || plane > 3) return;
  uint8_t& d = FDirections[plane * FArea + Index(row, column)];
  if (d == 0 && code != 0) FTouched.push_back(plane * FArea + Index(row, column));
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
    FOwners[side * FArea + Index(row, column)] = net;
}

void TRouteGrid::ClearDirections()
{
  for (const int32_t i : FTouched)
    FDirections[i] = 0;
  FTouched.clear();
}

void TRouteGrid::FillCells(TCellWord word)
{
  std::fill(FCells.begin(), FCells.end(), word);
}

} // namespace tsx
