/*
 * Loads a cursor's picture from the program's resources, rejects one of the wrong size, and reads
 * its hot spot from the image's text.
 */
#include "framework/controls/cursor_images.h"

#include "framework/controls/cursor_picture_format.h"

#include <QImage>
#include <QRect>
#include <QStringList>

namespace tsx {

TCursorImage LoadCursorImage(const std::string& resource)
{
  const QString path = CursorPictureFolder + QString::fromStdString(resource).toLower() + ".png";
  const QImage image(path);
  if (image.isNull() || image.size() != CursorPictureSize) {
    qWarning("The cursor %s has no picture", resource.c_str());
    return {};
  }
  const QStringList spot = image.text(CursorHotSpotKey).split(' ');
  QPoint hotSpot(0, 0);
  // "16 8" gives the point 16,8; a missing text does not split into two parts and leaves 0,0.
  if (spot.size() == 2) hotSpot = QPoint(spot[0].toInt(), spot[1].toInt());
  // Valid co-ordinates run from 0 to 31, so 32,5 falls back to the top-left corner.
  if (!QRect(QPoint(0, 0), CursorPictureSize).contains(hotSpot)) hotSpot = QPoint(0, 0);
  return {QPixmap::fromImage(image), hotSpot};
}

} // namespace tsx
