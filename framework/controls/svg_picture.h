#pragma once
// A picture of the program drawn from one of its embedded SVG sources (data/icons and
// data/pictures).
#include <QSize>

class QImage;

namespace tsx {

// The source drawn to fill the size on a clear background; a null image (with a warning) when
// the source cannot be read.
QImage RenderSvgPicture(const char* resource, QSize size);

} // namespace tsx
