/*
 * Renders each pattern's SVG once, reduces it to one bit and hands out a pointer to the static
 * copy.
 */
#include "shell/resources/pattern_pictures.h"

#include "framework/controls/svg_picture.h"

#include <QImage>

#include <optional>

namespace tsx {

namespace {

QImage* Pattern(std::optional<QImage>& pattern, const char* resource)
{
  if (!pattern) {
    const QImage drawn = RenderSvgPicture(resource, {8, 8});
    QImage mono;
    if (!drawn.isNull()) {
      // Over white, so that the clear pixels stay clear in one bit.
      QImage flat(drawn.size(), QImage::Format_RGB32);
      flat.fill(Qt::white);
      // Only opacity decides, not colour: alpha 128 turns the pixel black, alpha 127 leaves it
      // white.
      for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
          if (qAlpha(drawn.pixel(x, y)) >= 128) flat.setPixel(x, y, qRgb(0, 0, 0));
      mono = flat.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    }
    // Stored even when null, so a source that failed is not rendered again.
    pattern = mono;
  }
  return pattern->isNull() ? nullptr : &*pattern;
}

} // namespace

QImage* SelectionPattern()
{
  static std::optional<QImage> pattern;
  return Pattern(pattern, ":/icons/pattern_selection.svg");
}

QImage* DotPattern()
{
  static std::optional<QImage> pattern;
  return Pattern(pattern, ":/icons/pattern_dots.svg");
}

} // namespace tsx
