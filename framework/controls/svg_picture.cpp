/*
 * Rasterises an SVG resource into a freshly cleared image.
 */
#include "framework/controls/svg_picture.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace tsx {

QImage RenderSvgPicture(const char* resource, QSize size)
{
  QSvgRenderer svg{QString::fromLatin1(resource)};
  if (!svg.isValid()) {
    qWarning("The picture %s cannot be drawn", resource);
    return {};
  }
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has uninitialised pixels, which would show through wherever the drawing leaves
  // gaps.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  svg.render(&painter);
  return image;
}

} // namespace tsx
