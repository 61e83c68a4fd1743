/*
 * Shows small pictures without scaling them. One control draws its own pixmap, recoloured for the
 * look at each painting, and reports clicks. The other asks the application hook for a shared
 * strip at each painting and draws the cell chosen by its index.
 */
#include "framework/controls/afx_glyphs.h"

#include "framework/app/afx_hook.h"
#include "framework/app/shell_look.h"
#include "framework/controls/system_colours.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace tsx {

TAfxGlyphImage::TAfxGlyphImage(QWidget* parent) : QWidget(parent)
{
  resize(25, 25);
}

void TAfxGlyphImage::SetGlyph(const QPixmap& glyph)
{
  glyph_ = glyph;
  update();
}

void TAfxGlyphImage::SetNumGlyphs(int16_t n)
{
  if (n < 0) n = 1;
  numGlyphs_ = std::clamp<int>(n, 1, 4);
  update();
}

void TAfxGlyphImage::SetMargin(int16_t margin)
{
  if (margin < -1) return;
  margin_ = margin;
  update();
}

QImage TAfxGlyphImage::DisplayImage() const
{
  // This format stores each pixel as a QRgb, so the loop can compare whole values. Only fully
  // opaque grey matches.
  QImage image = glyph_.toImage().convertToFormat(QImage::Format_ARGB32);
  if (!NewShellLook) return image;
  const QRgb grey = qRgb(192, 192, 192);
  const QRgb face = SysColour(scBtnFace).rgb();
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (line[x] == grey) line[x] = face;
  }
  return image;
}

void TAfxGlyphImage::paintEvent(QPaintEvent*)
{
  if (glyph_.isNull()) return;
  QPainter p(this);
  // The source area has the widget's size, so a larger picture is cut off at the right and bottom.
  p.drawImage(QPoint(0, 0), DisplayImage(), rect());
}

void TAfxGlyphImage::mouseReleaseEvent(QMouseEvent* event)
{
  // Releasing outside the control cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
}

TAfxCueGlyph::TAfxCueGlyph(QWidget* parent) : QWidget(parent)
{
  resize(32, 32);
}

void TAfxCueGlyph::SetGlyphIndex(int16_t index)
{
  glyphIndex_ = index;
  update();
}

void TAfxCueGlyph::paintEvent(QPaintEvent*)
{
  const QImage* strip = ApplicationHook().GetCueGlyphImages();
  if (!strip || strip->isNull()) return;
  QPainter p(this);
  // Index 2 reads the cell from x 32 to 47.
  p.drawImage(QPoint(0, 0), *strip, QRect(16 * glyphIndex_, 0, 16, 16));
}

} // namespace tsx
