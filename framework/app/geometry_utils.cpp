#include "framework/app/geometry_utils.h"

#include <algorithm>
#include <cmath>

namespace tsx {

bool PointNearSegment(TPoint p, TPoint a, TPoint b, int32_t tolerance)
{
  const double threshold = tolerance == 0 ? 2.0 : 4.0 * double(tolerance) + 11.0;
  const double dx = double(p.x) - b.x, dy = double(p.y) - b.y; // d = P - B
  const double ex = double(a.x) - b.x, ey = double(a.y) - b.y; // e = A - B
  double distanceSquared;
  if (a.x != b.x && a.y != b.y) {
    const double de = dx * ex + dy * ey;
    const double ee = ex * ex + ey * ey;
    const double t = de / ee;
    distanceSquared = dx * dx + dy * dy - t * (2.0 * de - t * ee);
  } else {
    // Axis-parallel or a single point: the nearest point of the segment itself, which also keeps
    // a zero-length segment from dividing by zero.
    const double ee = ex * ex + ey * ey;
    const double t = ee == 0.0 ? 0.0 : std::clamp((dx * ex + dy * ey) / ee, 0.0, 1.0);
    const double nx = dx - t * ex, ny = dy - t * ey;
    distanceSquared = nx * nx + ny * ny;
  }
  return std::sqrt(std::max(0.0, distanceSquared)) <= threshold;
}

} // namespace tsx
