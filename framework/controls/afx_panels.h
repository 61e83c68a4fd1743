#pragma once
// The framework's panel, scroll box and sunken-frame shape.
#include <QBrush>
#include <QFrame>
#include <QPen>
#include <QScrollArea>

namespace tsx {

class TAfxPanel : public QFrame
{
  Q_OBJECT

public:
  explicit TAfxPanel(QWidget* parent = nullptr) : QFrame(parent) {}
};

// Dragging a scroll bar's thumb scrolls at once while live scrolling is on.
class TAfxScrollBox : public QScrollArea
{
  Q_OBJECT

public:
  explicit TAfxScrollBox(QWidget* parent = nullptr);
  bool LiveScroll() const { return liveScroll_; }
  void SetLiveScroll(bool on);

private:
  bool liveScroll_ = true;
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// The platform's shape with a sunken frame round the whole control; the forms use it with a clear
// pen and brush as a sunken border.
class TAfxShape : public QWidget
{
  Q_OBJECT

public:
  explicit TAfxShape(QWidget* parent = nullptr);
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType shape);
  QPen Pen() const { return pen_; }
  void SetPen(const QPen& pen);
  QBrush Brush() const { return brush_; }
  void SetBrush(const QBrush& brush);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  TShapeType shape_ = stRectangle;
  QPen pen_{Qt::NoPen};
  QBrush brush_{Qt::NoBrush};
};

} // namespace tsx
