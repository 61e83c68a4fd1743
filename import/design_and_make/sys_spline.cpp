/*
 * Collects the points of a curve and evaluates it as a weighted sum. Real points sit at indices
 * 1..pointCount_, and an accepted AddPoint refreshes the phantom points on both sides, so Evaluate
 * needs no closing step.
 */
#include "import/design_and_make/sys_spline.h"

#include <cmath>

namespace tsx {

void TSysSpline::AddNode(TPoint p)
{
  if (nodeCount_ < MaxNodes) nodes_[size_t(nodeCount_++)] = p;
  AddPoint(p, false);
}

void TSysSpline::AppendPoint(TPoint p)
{
  points_[size_t(++pointCount_)] = {float(p.x), float(p.y), 0};
}

void TSysSpline::AddPoint(TPoint p, bool corner)
{
  if (pointCount_ >= MaxPoints) return;
  AppendPoint(p);
  // pointCount_ already counts the first copy: with 87 points held before, 88 + 2 = 90 still
  // triples; with 88 the corner stays single.
  if (corner && pointCount_ + 2 <= MaxCornerPoints) {
    AppendPoint(p);
    AppendPoint(p);
  }
  SetPhantomPoints();
}

void TSysSpline::SetPhantomPoints()
{
  const int n = pointCount_;
  if (n < 2) return;
  TSplinePoint& first = points_[0];
  // The end weights 1/6, 2/3, 1/6 then give (2*P1 - P2)/6 + 4*P1/6 + P2/6 = P1.
  first.x = 2 * points_[1].x - points_[2].x;
  first.y = 2 * points_[1].y - points_[2].y;
  TSplinePoint& last = points_[size_t(n + 1)];
  last.x = 2 * points_[size_t(n)].x - points_[size_t(n - 1)].x;
  last.y = 2 * points_[size_t(n)].y - points_[size_t(n - 1)].y;
}

int TSysSpline::StepCount() const
{
  return nodeCount_ * 5 < 5 ? 5 : nodeCount_ * 5;
}

TSplinePoint TSysSpline::Evaluate(double t) const
{
  const int n = pointCount_;
  if (n == 0) return {};
  if (n == 1) return points_[1];
  const double u = t * (n - 1);
  const int base = int(std::trunc(u));
  double x = 0, y = 0;
  for (int i = base - 2; i <= base + 3; ++i) {
    if (i < 0 || i > n + 1) continue;
    // Point i is centred at u = i - 1: with n = 4 and t = 0.5, u is 1.5 and points 1..4 weigh
    // 1/48, 23/48, 23/48, 1/48.
    const double a = std::fabs(u - (i - 1));
    double w = 0;
    if (a < 1)
      w = 2.0 / 3.0 - a * a + a * a * a / 2;
    else if (a < 2)
      w = (2 - a) * (2 - a) * (2 - a) / 6;
    x += w * points_[size_t(i)].x;
    y += w * points_[size_t(i)].y;
  }
  return {float(x), float(y), 0};
}

} // namespace tsx
