#pragma once
// Our drawings of the program's cursors, 32 x 32 with a transparent background.
#include <QPixmap>
#include <QPoint>
#include <string>

namespace tsx {

struct TCursorImage
{
  QPixmap pixmap;
  QPoint hotSpot;
};

// The image of a cursor resource name of the table; a null pixmap for an unknown name.
TCursorImage DrawCursorImage(const std::string& resource);

} // namespace tsx
