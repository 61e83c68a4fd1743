#pragma once
// The wires of a system block's circuit item: each net's pins joined along a grid of the block,
// its branches found one by one as the cheapest path (few bends) from a pin to what the net has
// joined so far. Wires of two nets never meet: a wire may cross another straight over where
// that one passes straight, never at a bend, an end or a pin, so that the wire/pin connectivity,
// which joins ends and pins lying on a wire, keeps them apart. Coordinates are thou.
#include "platform/types.h"

#include <string>
#include <vector>

namespace tsx {

struct TBlockRoutePin
{
  int Net = -1; // -1: a pin of no net, which every wire keeps clear of
  TPoint At;
  int Obstacle = -1; // the part whose pin it is, an index into Obstacles; -1 none
};

struct TBlockRouteArea
{
  TRect Cells; // thou: the grid points in it, edges included
  int Net = 0; // only this net may use them
};

struct TBlockRouteProblem
{
  int Step = 100;            // the grid's (thou)
  int Width = 0, Height = 0; // the grid runs from (0, 0) to here, both multiples of the step
  // The parts: no wire enters their boxes (edges included) but at their pins.
  std::vector<TRect> Obstacles;
  std::vector<TBlockRoutePin> Pins;
  std::vector<TBlockRouteArea> Reserved;
  // The top row (y = 0) holds only pins: wires leave it at once.
  bool TopRowClosed = true;
  std::vector<std::string> NetNames; // for the message of a net that finds no way
};

// Per net, its wires, each the polyline of its corners from a pin to where it joins the net.
// A pin off the grid gets a wire of its own to the grid point half a step beside it. Throws
// std::runtime_error naming a net that cannot be joined.
std::vector<std::vector<std::vector<TPoint>>> RouteBlockNets(const TBlockRouteProblem& problem);

} // namespace tsx
