#include "shell/main_window/drag_outline.h"

#include "shell/resources/pattern_pictures.h"

#include <QImage>
#include <QPainter>

namespace tsx {

TDragOutline::TDragOutline(QWidget* parent) : QWidget(parent)
{
  setObjectName("SplitterOutline");
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TDragOutline::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  const QImage* pattern = DotPattern();
  if (!pattern) {
    p.fillRect(rect(), Qt::darkGray);
    return;
  }
  // The set pixels in black, the others clear; the tile starts at the parent's origin, so that
  // the dots stay put as the outline moves.
  QImage tile(pattern->size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < tile.height(); ++y)
    for (int x = 0; x < tile.width(); ++x)
      tile.setPixel(x, y, qGray(pattern->pixel(x, y)) < 128 ? qRgba(0, 0, 0, 255) : 0);
  QBrush brush(tile);
  brush.setTransform(QTransform::fromTranslate(-x(), -y()));
  p.fillRect(rect(), brush);
}

} // namespace tsx
