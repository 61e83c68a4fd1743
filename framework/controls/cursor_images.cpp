#include "framework/controls/cursor_images.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <map>

namespace tsx {

namespace {

constexpr int Size = 32;
constexpr QPoint Centre(15, 15);

// Every figure is stroked twice, wide in white and thin in black, so it shows on any background.
void Stroke(QPainter& p, const QPainterPath& path, bool filled = false)
{
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPath(path);
  p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
  p.drawPath(path);
}

QPainterPath Crosshair(QPoint c, int arm, int gap)
{
  QPainterPath path;
  path.moveTo(c.x() - arm, c.y());
  path.lineTo(c.x() - gap, c.y());
  path.moveTo(c.x() + gap, c.y());
  path.lineTo(c.x() + arm, c.y());
  path.moveTo(c.x(), c.y() - arm);
  path.lineTo(c.x(), c.y() - gap);
  path.moveTo(c.x(), c.y() + gap);
  path.lineTo(c.x(), c.y() + arm);
  return path;
}

// A small filled arrow head at the tip, pointing along (dx, dy) (unit steps).
QPainterPath ArrowHead(QPointF tip, QPointF dir, double length = 5)
{
  const QPointF back = tip - dir * length;
  const QPointF side(-dir.y() * length * 0.6, dir.x() * length * 0.6);
  QPainterPath path;
  path.moveTo(tip);
  path.lineTo(back + side);
  path.lineTo(back - side);
  path.closeSubpath();
  return path;
}

// The plain pointer with its tip at (0, 0).
QPainterPath Pointer()
{
  QPainterPath path;
  path.moveTo(1, 1);
  path.lineTo(1, 17);
  path.lineTo(5, 13);
  path.lineTo(8, 20);
  path.lineTo(11, 19);
  path.lineTo(8, 12);
  path.lineTo(13, 12);
  path.closeSubpath();
  return path;
}

void DrawPointer(QPainter& p)
{
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawPath(Pointer());
}

void DoubleArrow(QPainter& p, QPointF a, QPointF b)
{
  QPainterPath line;
  line.moveTo(a);
  line.lineTo(b);
  const QPointF d = (b - a) / std::hypot((b - a).x(), (b - a).y());
  Stroke(p, line);
  Stroke(p, ArrowHead(b, d), true);
  Stroke(p, ArrowHead(a, -d), true);
}

TCursorImage Zoom(QPainter& p)
{
  QPainterPath lens;
  lens.addEllipse(QPointF(11, 11), 8, 8);
  QPainterPath handle;
  handle.moveTo(17, 17);
  handle.lineTo(27, 27);
  p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(handle);
  Stroke(p, lens);
  QPainterPath plus;
  plus.moveTo(7, 11);
  plus.lineTo(15, 11);
  plus.moveTo(11, 7);
  plus.lineTo(11, 15);
  p.setPen(QPen(Qt::black, 1));
  p.drawPath(plus);
  return {{}, {11, 11}};
}

TCursorImage Move(QPainter& p)
{
  DoubleArrow(p, {15, 3}, {15, 27});
  DoubleArrow(p, {3, 15}, {27, 15});
  return {{}, Centre};
}

TCursorImage Track(QPainter& p)
{
  Stroke(p, Crosshair(Centre, 10, 2));
  QPainterPath dot;
  dot.addRect(13, 13, 4, 4);
  Stroke(p, dot);
  return {{}, Centre};
}

TCursorImage TrackArrows(QPainter& p, QPointF a, QPointF b)
{
  Stroke(p, Crosshair(Centre, 6, 0));
  DoubleArrow(p, a, b);
  return {{}, Centre};
}

TCursorImage Cross(QPainter& p)
{
  Stroke(p, Crosshair(Centre, 14, 0));
  return {{}, Centre};
}

// Fingers as rounded bars; an open hand spreads them, a fist folds them.
void Palm(QPainter& p, int fingerTop)
{
  QPainterPath hand;
  for (int i = 0; i < 4; ++i)
    hand.addRoundedRect(7 + i * 4.5, fingerTop, 4, 24 - fingerTop, 2, 2);
  hand.addRoundedRect(6, 14, 19, 12, 4, 4);
  hand = hand.simplified();
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawPath(hand);
}

TCursorImage Hand(QPainter& p)
{
  Palm(p, 4);
  QPainterPath thumb;
  thumb.addRoundedRect(1, 12, 9, 4, 2, 2);
  p.drawPath(thumb);
  return {{}, Centre};
}

TCursorImage Grab(QPainter& p)
{
  Palm(p, 10);
  return {{}, Centre};
}

TCursorImage Point(QPainter& p)
{
  QPainterPath hand;
  hand.addRoundedRect(9, 1, 5, 18, 2, 2);
  hand.addRoundedRect(6, 13, 18, 13, 4, 4);
  hand = hand.simplified();
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawPath(hand);
  return {{}, {11, 1}};
}

TCursorImage Link(QPainter& p)
{
  DrawPointer(p);
  QPainterPath chain;
  chain.addRoundedRect(15, 19, 9, 5, 2.5, 2.5);
  chain.addRoundedRect(21, 22, 9, 5, 2.5, 2.5);
  Stroke(p, chain);
  return {{}, {1, 1}};
}

TCursorImage Lock(QPainter& p)
{
  DrawPointer(p);
  QPainterPath shackle;
  shackle.moveTo(18, 21);
  shackle.lineTo(18, 17);
  shackle.arcTo(18, 13, 8, 8, 180, -180);
  shackle.lineTo(26, 21);
  Stroke(p, shackle);
  QPainterPath body;
  body.addRect(16, 21, 12, 9);
  Stroke(p, body, true);
  return {{}, {1, 1}};
}

TCursorImage None(QPainter& p)
{
  QPainterPath sign;
  sign.addEllipse(QPointF(15, 15), 11, 11);
  sign.moveTo(7.2, 22.8);
  sign.lineTo(22.8, 7.2);
  p.setPen(QPen(Qt::white, 5));
  p.drawPath(sign);
  p.setPen(QPen(Qt::black, 3));
  p.drawPath(sign);
  return {{}, Centre};
}

TCursorImage Delete(QPainter& p)
{
  DrawPointer(p);
  QPainterPath cross;
  cross.moveTo(17, 19);
  cross.lineTo(27, 29);
  cross.moveTo(27, 19);
  cross.lineTo(17, 29);
  p.setPen(QPen(Qt::white, 5));
  p.drawPath(cross);
  p.setPen(QPen(Qt::black, 3));
  p.drawPath(cross);
  return {{}, {1, 1}};
}

TCursorImage Over(QPainter& p)
{
  Stroke(p, Crosshair(Centre, 10, 3));
  QPainterPath box;
  box.addRect(19, 19, 10, 10);
  Stroke(p, box);
  return {{}, Centre};
}

TCursorImage Schematic(QPainter& p)
{
  Stroke(p, Crosshair(Centre, 8, 0));
  QPainterPath zigzag;
  zigzag.moveTo(17, 25);
  for (int i = 0; i < 6; ++i)
    zigzag.lineTo(19 + i * 2, i % 2 ? 22 : 28);
  zigzag.lineTo(31, 25);
  Stroke(p, zigzag);
  return {{}, Centre};
}

using TPainterFn = std::function<TCursorImage(QPainter&)>;

const std::map<std::string, TPainterFn>& Drawings()
{
  static const std::map<std::string, TPainterFn> drawings = {
      {"CZOOM", Zoom},
      {"CMOVE", Move},
      {"CTRACK", Track},
      {"CTRACKNS",
       [](QPainter& p) {
         return TrackArrows(p, {25, 4}, {25, 26});
       }},
      {"CTRACKWE",
       [](QPainter& p) {
         return TrackArrows(p, {4, 26}, {26, 26});
       }},
      {"CTRACKNWSE",
       [](QPainter& p) {
         return TrackArrows(p, {14, 14}, {29, 29});
       }},
      {"CTRACKNESW",
       [](QPainter& p) {
         return TrackArrows(p, {29, 14}, {14, 29});
       }},
      {"CCROSS", Cross},
      {"CHAND", Hand},
      {"CHPOINT", Point},
      {"CHGRAB", Grab},
      {"CATLINK", Link},
      {"CLOCK", Lock},
      {"CNONE", None},
      {"CDELETE", Delete},
      {"COVER", Over},
      {"CSCH", Schematic},
  };
  return drawings;
}

} // namespace

TCursorImage DrawCursorImage(const std::string& resource)
{
  const auto it = Drawings().find(resource);
  if (it == Drawings().end()) return {};
  QPixmap pixmap(Size, Size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing, false);
  TCursorImage image = it->second(p);
  p.end();
  image.pixmap = pixmap;
  return image;
}

} // namespace tsx
