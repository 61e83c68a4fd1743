#pragma once
// The meaning of the 32 bits of a routing cell and of the direction codes that the searches write:
// one home for the masks the search, the retrace and the grid marking share.
#include <array>
#include <cstdint>

namespace tsx {

using TCellWord = uint32_t;

// Direction codes of the direction planes; 0 = never entered, 9 = through a via.
enum TRouteDirection : uint8_t {
  rdNone = 0,
  rdN = 1,
  rdNW = 2,
  rdW = 3,
  rdSW = 4,
  rdS = 5,
  rdSE = 6,
  rdE = 7,
  rdNE = 8,
  rdVia = 9
};

constexpr TCellWord HoleBit = 1;            // pad, via, connection end or blocked cell
constexpr TCellWord CornerMark = 1u << 31;  // a routed 90-degree turn in an empty cell
constexpr TCellWord ShapeBits = 0x1FFFFFFE; // bits 1-28
constexpr int16_t NoOwner = -9876;          // the owner plane's "no net"

struct TDirectionDelta
{
  int dr;
  int dc;
};

// (d row, d column) of each move code; index 0 and 9 move nowhere.
constexpr std::array<TDirectionDelta, 10> DirectionDelta = {
    {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {0, 0}}};

constexpr bool IsDiagonal(int code)
{
  return code == rdNW || code == rdSW || code == rdSE || code == rdNE;
}
constexpr bool IsOrthogonal(int code)
{
  return code == rdN || code == rdW || code == rdS || code == rdE;
}

// The code of the move back: N <-> S, NW <-> SE, W <-> E, SW <-> NE.
constexpr int OppositeDirection(int code)
{
  return code >= 1 && code <= 8 ? (code + 3) % 8 + 1 : 0;
}

// Exit bit of a hole cell: a track leaves the hole towards `code`.
constexpr TCellWord ExitBit(int code)
{
  constexpr TCellWord bits[10] = {0, 32, 64, 128, 256, 2, 4, 8, 16, 0};
  return code >= 0 && code <= 9 ? bits[code] : 0;
}

// Shape bit of a track piece joining the cell centre to the neighbours towards `a` and `b`; 0 when
// they are the same neighbour or either is not a move.
TCellWord ShapeBit(int a, int b);

// Every shape with one end towards `code` (seven of them).
TCellWord ShapesEnding(int code);

// The four 90-degree corner shapes.
constexpr TCellWord ShapeES = 8, ShapeNE = 16, ShapeNW = 32, ShapeSW = 64;

} // namespace tsx
