#pragma once
// The drawing surface of a window: a backing image that stands for the window's device context.
// Painting, XOR handles, rubber bands and cursor marks all draw into it at any time, as they drew
// on the window; invalidation marks a region that the owner's paint routine redraws into the
// image, and the widget (when there is one) shows the image.
#include "platform/canvas_raster.h"

#include <QImage>
#include <QRegion>

#include <functional>
#include <memory>

namespace tsx {

class TWindowSurface
{
public:
  explicit TWindowSurface(int width = 1, int height = 1);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // A new size keeps what is drawn where it still fits and invalidates the rest.
  void Resize(int width, int height);

  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }
  // The canvas for immediate drawing (no clip beyond the window).
  TRasterCanvas& Canvas() { return *canvas_; }

  void Invalidate(const TRect& r);
  void InvalidateAll();
  bool HasInvalid() const { return !invalid_.isEmpty(); }
  const QRegion& InvalidRegion() const { return invalid_; }
  // Repaints the invalid region now: the painter is called once per invalid rectangle with the
  // canvas clipped to it. Called with nothing invalid, it does nothing.
  void Update(const std::function<void(TCanvas&)>& paint);
  // Called whenever the image changed or a part of it became invalid, so a widget can show it.
  void SetChangeListener(std::function<void(const QRect&)> listener)
  {
    listener_ = std::move(listener);
  }
  void NotifyChanged(const QRect& r)
  {
    if (listener_) listener_(r);
  }

private:
  QImage image_;
  std::unique_ptr<TRasterCanvas> canvas_;
  QRegion invalid_;
  std::function<void(const QRect&)> listener_;
};

} // namespace tsx
