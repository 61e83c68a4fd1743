#pragma once
// Seeded random wires on a coarse lattice with small jitter, so that ends meet, nearly meet and
// run through each other; some segments diagonal.
#include "platform/types.h"

#include <random>
#include <vector>

namespace tsx {

struct TRandomLattice
{
  std::mt19937 rng;
  explicit TRandomLattice(unsigned seed) : rng(seed) {}
  int Below(int n) { return int(rng() % unsigned(n)); }
  int Coordinate() { return Below(8) * 100; }
  int Jitter() { return Below(25) - 12; }
  // Braced: the x is drawn before the y.
  TPoint Point() { return TPoint{Coordinate() + Jitter(), Coordinate() + Jitter()}; }
  std::vector<TPoint> Wire()
  {
    std::vector<TPoint> points{Point()};
    const int nodes = 2 + Below(3);
    for (int k = 1; k < nodes; ++k) {
      TPoint p = points.back();
      switch (rng() % 5) {
      case 0:
        p.x = Coordinate() + Jitter();
        break;
      case 1:
        p.y = Coordinate() + Jitter();
        break;
      case 2:
        p.x += 100;
        p.y += 100;
        break; // diagonal
      default:
        p = (rng() % 2) ? TPoint{Coordinate(), p.y} : TPoint{p.x, Coordinate()};
      }
      points.push_back(p);
    }
    return points;
  }
};

} // namespace tsx
