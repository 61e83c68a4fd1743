/*
 * Implements the scroll box's live scrolling and a shape widget that repaints itself whenever its
 * shape, pen or brush changes. The shape is fitted inside the control first and a two-pixel sunken
 * frame is drawn over it.
 */
#include "framework/controls/afx_panels.h"

#include "framework/controls/button_face.h"
#include "framework/controls/system_colours.h"

#include <QPainter>
#include <QScrollBar>

namespace tsx {

TAfxScrollBox::TAfxScrollBox(QWidget* parent) : QScrollArea(parent)
{
  SetLiveScroll(true);
}

void TAfxScrollBox::SetLiveScroll(bool on)
{
  liveScroll_ = on;
  horizontalScrollBar()->setTracking(on);
  verticalScrollBar()->setTracking(on);
}

TAfxShape::TAfxShape(QWidget* parent) : QWidget(parent)
{
  resize(65, 65);
}

void TAfxShape::SetShape(TShapeType shape)
{
  shape_ = shape;
  update();
}
void TAfxShape::SetPen(const QPen& pen)
{
  pen_ = pen;
  update();
}
void TAfxShape::SetBrush(const QBrush& brush)
{
  brush_ = brush;
  update();
}

void TAfxShape::paintEvent(QPaintEvent*)
{
  QPainter p(this);
  p.setPen(pen_);
  p.setBrush(brush_);
  // A pen of width 0 still draws one pixel wide, so it counts as 1.
  const int penWidth = pen_.style() == Qt::NoPen ? 0 : std::max(1, pen_.width());
  // Insets the shape so its outline stays inside the control: a pen of 3 takes 1 pixel off the
  // left and top and 2 off the right and bottom.
  QRect r = rect().adjusted(penWidth / 2, penWidth / 2, -(penWidth + 1) / 2, -(penWidth + 1) / 2);
  if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
    const int side = std::min(r.width(), r.height());
    // Centres the largest square that fits: an area of 60 x 40 gives side 40, starting 10 pixels
    // in.
    r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
  }
  const int round = std::min(r.width(), r.height()) / 4;
  switch (shape_) {
  case stRectangle:
  case stSquare:
    p.drawRect(r);
    break;
  case stRoundRect:
  case stRoundSquare:
    p.drawRoundedRect(r, round, round);
    break;
  case stEllipse:
  case stCircle:
    p.drawEllipse(r);
    break;
  }
  TRect frame(0, 0, width(), height());
  // Frame3D shrinks the rectangle, so the second call draws its ring just inside the first.
  Frame3D(p, frame, SysColour(scBtnShadow), SysColour(scBtnHighlight));
  Frame3D(p, frame, SysColour(scWindowFrame), GetFaceHighlightColour());
}

} // namespace tsx
