#include "router/search/route_retrace.h"

#include "router/router_errors.h"

#include <string>

namespace tsx {

void RetraceRoute(TRouteGrid& grid, const TSearchOutcome& path, int16_t net,
                  TRouteTrackBuilder& builder)
{
  const int s = path.search;
  const TGridCell a = path.pathStart;
  TGridCell cur = path.walkStart;
  int side = path.walkSide;
  int prevSide = side;
  int prevDirection = 0; // the arrival code of the cell walked before cur
  int previousCode = 0;
  bool first = true;
  // Every cell of both sides at most once, plus the vias: anything longer is a loop in the planes.
  long stepsLeft = 2L * grid.Rows() * grid.Columns() + 2;
  while (true) {
    if (--stepsLeft < 0)
      throw ERouteRetraceError("(1) error: no way back in, rev=" + std::to_string(2 * s));
    const int d = grid.GetDirection(cur.row, cur.column, side + 2 * s);
    builder.AddTrackPoint(cur, previousCode, side);
    previousCode = d;
    TGridCell next = cur;
    int nextSide = side;
    if (d >= 1 && d <= 8) {
      next = {cur.row - DirectionDelta[d].dr, cur.column - DirectionDelta[d].dc};
    } else if (d == rdVia) {
      builder.PlaceRouteVia(cur, side);
      nextSide = 1 - side;
    } else {
      throw ERouteRetraceError("(1) error: no way back in, rev=" + std::to_string(2 * s));
    }

    if (first || side != prevSide) {
      if (d == rdVia) throw ERouteRetraceError("(2) error");
      grid.OrCell(cur.row, cur.column, side, ExitBit(OppositeDirection(d)));
    } else {
      const int dp = prevDirection;
      if (dp < 1 || dp > 8) throw ERouteRetraceError("(3) error");
      const TCellWord w = grid.GetCell(cur.row, cur.column, side);
      if (d == rdVia) {
        grid.OrCell(cur.row, cur.column, side, HoleBit | ExitBit(dp));
        grid.OrCell(cur.row, cur.column, 1 - side, HoleBit);
        grid.SetOwner(cur.row, cur.column, 1 - side, net);
      } else if (w & HoleBit) {
        // A hole of the net's own (a pad it runs through) keeps exit bits only: shape bits there
        // would later read as exits that no track takes.
        grid.OrCell(cur.row, cur.column, side, ExitBit(OppositeDirection(d)) | ExitBit(dp));
      } else {
        TCellWord bits = ShapeBit(OppositeDirection(d), dp);
        const bool turn = (IsOrthogonal(d) && IsOrthogonal(dp) &&
                           ((d == rdN || d == rdS) != (dp == rdN || dp == rdS)));
        if (turn) bits |= CornerMark;
        grid.OrCell(cur.row, cur.column, side, bits);
      }
      grid.SetOwner(cur.row, cur.column, side, net);
    }

    if (next == a) {
      if (d < 1 || d > 8) throw ERouteRetraceError("(4) error");
      grid.OrCell(a.row, a.column, nextSide, ExitBit(d));
    }
    prevSide = side;
    prevDirection = d;
    first = false;
    cur = next;
    side = nextSide;
    if (cur == a) break;
  }
  builder.AddTrackPoint(a, previousCode, side);
  builder.FinishTrackAtPad(side);
  builder.FlushTrackSegment(side);
}

} // namespace tsx
