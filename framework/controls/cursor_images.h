#pragma once
// The pictures of the program's cursors as the build drew them from data/cursors: 32 x 32 with a
// transparent background, each with the hot spot its source names.
#include <QPixmap>
#include <QPoint>
#include <string>

namespace tsx {

struct TCursorImage
{
  QPixmap pixmap;
  QPoint hotSpot;
};

// The picture of a cursor resource name of the table; a null pixmap (with a warning) for a name
// the program holds no picture of.
TCursorImage LoadCursorImage(const std::string& resource);

} // namespace tsx
