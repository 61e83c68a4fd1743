#include "drawing/shapes/ui/style_controls.h"

#include "framework/controls/afx_colour_combo_box.h"
#include "platform/qt_colour.h"

#include <QMouseEvent>
#include <QPainter>

namespace tsx {

TColourSwatch::TColourSwatch(QWidget* parent) : QWidget(parent) {}

void TColourSwatch::SetColour(TColor colour)
{
  colour_ = colour;
  update();
}

void TColourSwatch::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setPen(Qt::black);
  p.setBrush(ToQColor(colour_ == clNone ? 0 : colour_));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TColourSwatch::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) return;
  TColor c = colour_ == clNone ? 0 : colour_;
  if (!AskForColour(c)) return;
  SetColour(c);
  emit ColourChosen(c);
}

TStyleSample::TStyleSample(TKind kind, int value, QWidget* parent)
    : QWidget(parent), kind_(kind), value_(value)
{
}

void TStyleSample::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  const QRect r = rect();
  switch (kind_) {
  case Thickness:
    p.fillRect(QRect(r.left(), r.center().y() - value_ / 2, r.width(), std::max(value_, 1)),
               Qt::black);
    break;
  case Dash: {
    QPen pen(Qt::black, 0);
    pen.setStyle(value_ == 1   ? Qt::DashLine
                 : value_ == 2 ? Qt::DotLine
                 : value_ == 3 ? Qt::DashDotLine
                               : Qt::SolidLine);
    p.setPen(pen);
    p.drawLine(r.left(), r.center().y(), r.right(), r.center().y());
    break;
  }
  case Pattern: {
    static const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                            Qt::VerPattern,   Qt::FDiagPattern,    Qt::BDiagPattern,
                                            Qt::CrossPattern, Qt::DiagCrossPattern};
    p.setPen(Qt::black);
    p.setBrush(QBrush(Qt::black, styles[std::clamp(value_, 0, 7)]));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    break;
  }
  }
}

void TStyleSample::mousePressEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton) emit Pressed();
}

} // namespace tsx
