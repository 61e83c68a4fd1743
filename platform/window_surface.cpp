/*
 * Keeps an image, a canvas on it and the region that still needs painting. Invalidation grows the
 * region and tells the listener; Update has the region painted and tells the listener again.
 */
#include "platform/window_surface.h"

#include <QPainter>

#include <algorithm>

namespace tsx {

// At least one pixel each way, because a QImage without area is null and cannot be painted on.
TWindowSurface::TWindowSurface(int width, int height)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32)
{
  image_.fill(Qt::white);
  canvas_ = std::make_unique<TRasterCanvas>(image_);
  InvalidateAll();
}

void TWindowSurface::Resize(int width, int height)
{
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == image_.width() && height == image_.height()) return;
  QImage next(width, height, QImage::Format_RGB32);
  next.fill(Qt::white);
  {
    QPainter p(&next);
    p.drawImage(0, 0, image_);
  }
  const QRegion kept(0, 0, std::min(width, image_.width()), std::min(height, image_.height()));
  image_ = std::move(next);
  canvas_ = std::make_unique<TRasterCanvas>(image_);
  // Growing from 100x50 to 120x50 keeps the old invalid part and adds the strip from x 100 to 119.
  invalid_ = (invalid_ & kept) | (QRegion(0, 0, width, height) - kept);
}

void TWindowSurface::Invalidate(const TRect& r)
{
  const QRect q = QRect(r.left, r.top, r.Width(), r.Height()).normalized() &
                  QRect(0, 0, image_.width(), image_.height());
  if (q.isEmpty()) return;
  invalid_ += q;
  NotifyChanged(q);
}

void TWindowSurface::InvalidateAll()
{
  invalid_ = QRegion(0, 0, image_.width(), image_.height());
  NotifyChanged(image_.rect());
}

void TWindowSurface::Update(const std::function<void(TCanvas&)>& paint)
{
  if (invalid_.isEmpty()) return;
  const QRegion region = invalid_;
  // Emptied before painting, so that whatever paint invalidates stays pending for the next Update.
  invalid_ = QRegion();
  for (const QRect& q : region) {
    TRasterCanvas& c = *canvas_;
    const int level = c.SaveDC();
    // QRect's right and bottom are inclusive, the clip's are exclusive.
    c.SetClipRect({q.left(), q.top(), q.right() + 1, q.bottom() + 1});
    paint(c);
    c.RestoreDC(level);
  }
  NotifyChanged(region.boundingRect());
}

} // namespace tsx
