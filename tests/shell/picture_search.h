#pragma once
// Finding a picture in a shot of a widget: every fully opaque pixel of the picture must be there
// unchanged (its half-transparent edge pixels blend with what lies below).
#include <QImage>
#include <QPoint>

#include <optional>

namespace tsx {

inline bool PictureShownAt(const QImage& shot, QPoint at, const QImage& picture)
{
  const QImage s = shot.convertToFormat(QImage::Format_ARGB32);
  const QImage p = picture.convertToFormat(QImage::Format_ARGB32);
  if (!s.rect().contains(QRect(at, p.size()))) return false;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      const QRgb c = p.pixel(x, y);
      if (qAlpha(c) == 255 && (s.pixel(at.x() + x, at.y() + y) & 0xFFFFFF) != (c & 0xFFFFFF))
        return false;
    }
  return true;
}

// The first offset at which the shot shows the picture.
inline std::optional<QPoint> FindPicture(const QImage& shot, const QImage& picture)
{
  for (int oy = 0; oy + picture.height() <= shot.height(); ++oy)
    for (int ox = 0; ox + picture.width() <= shot.width(); ++ox)
      if (PictureShownAt(shot, {ox, oy}, picture)) return QPoint(ox, oy);
  return std::nullopt;
}

} // namespace tsx
