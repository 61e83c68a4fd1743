#pragma once
// A figure's corners moved to another place and the clip it is drawn in there, for the tests that
// draw one shape again and again as pages do.
#include "platform/canvas.h"

#include <QPoint>
#include <QRect>

#include <random>
#include <vector>

namespace tsx {

struct TMovedFigure
{
  std::vector<QPoint> points;  // the corners moved
  std::vector<TPoint> corners; // the same, as the canvas takes them
  QRect clip;                  // the pixels of the 40 x 40 image that may change
};

// The shape moved by the offset; when clipped, into a random part of the image.
inline TMovedFigure MoveFigure(const std::vector<QPoint>& shape, QPoint by, bool clipped,
                               std::mt19937& random)
{
  TMovedFigure f;
  f.clip = QRect(0, 0, 40, 40);
  if (clipped) {
    std::uniform_int_distribution<int> edge(0, 40);
    const QPoint a(edge(random), edge(random)), b(edge(random), edge(random));
    f.clip = QRect(a, b).normalized();
  }
  for (const QPoint& p : shape) {
    f.points.push_back(p + by);
    f.corners.push_back({p.x() + by.x(), p.y() + by.y()});
  }
  return f;
}

inline void ClipTo(TCanvas& canvas, const QRect& clip)
{
  canvas.SetClipRect({clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1});
}

} // namespace tsx
