#pragma once
// The curve of a drawn link: a uniform cubic B-spline through a few nodes, whose phantom end
// points make it start on the first point and end on the last.
#include "platform/types.h"

#include <array>
#include <cstdint>

namespace tsx {

struct TSplinePoint
{
  float x = 0, y = 0, z = 0; // z is always 0
};

class TSysSpline
{
public:
  static constexpr int MaxNodes = 30;
  static constexpr int MaxPoints = 93;
  // A corner is tripled only while the count with it stays at most this.
  static constexpr int MaxCornerPoints = 90;

  // The node list (what the curve was asked to pass) and a plain spline point.
  void AddNode(TPoint p);
  // Ignored once MaxPoints are held; a corner point is tripled, so the curve passes through it.
  void AddPoint(TPoint p, bool corner);
  // 5 per node, at least 5.
  int StepCount() const;
  // t in 0..1 along the whole curve; the first point for t = 0, the last for t = 1.
  TSplinePoint Evaluate(double t) const;

  int16_t NodeCount() const { return nodeCount_; }
  int16_t PointCount() const { return pointCount_; }

private:
  void AppendPoint(TPoint p);
  void SetPhantomPoints();

  int16_t nodeCount_ = 0;
  std::array<TPoint, MaxNodes> nodes_{};
  int16_t pointCount_ = 0;
  // Index 0 and pointCount_ + 1 are the phantom end points.
  std::array<TSplinePoint, MaxPoints + 2> points_{};
};

} // namespace tsx
