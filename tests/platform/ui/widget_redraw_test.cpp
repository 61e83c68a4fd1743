#include "platform/ui/widget_redraw.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>
#include <QWidget>

namespace tsx {
namespace {

class TCountingWidget : public QWidget
{
public:
  int paints = 0;

protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(WidgetRedrawTest, PendingUpdatesPaintAtOnceAndRedrawSwitchesOffAndOn)
{
  TCountingWidget widget;
  widget.resize(40, 30);
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  PaintPendingUpdates();

  int before = widget.paints;
  widget.update();
  PaintPendingUpdates();
  EXPECT_EQ(widget.paints, before + 1);

  SetWidgetRedraw(&widget, false, false);
  EXPECT_FALSE(widget.updatesEnabled());
  before = widget.paints;
  widget.update();
  PaintPendingUpdates();
  EXPECT_EQ(widget.paints, before);

  SetWidgetRedraw(&widget, true, true);
  EXPECT_TRUE(widget.updatesEnabled());
  EXPECT_GT(widget.paints, before);
}

// Draws itself red and, as a view does while it draws, has a status widget redrawn at once.
class TStatusShowingWidget : public QWidget
{
public:
  TCountingWidget* status = nullptr;
  int statusPaintsInside = 0;

protected:
  void paintEvent(QPaintEvent*) override
  {
    {
      const TWidgetPaintScope painting;
      const int before = status->paints;
      RepaintWidgetNow(status);
      statusPaintsInside += status->paints - before;
    }
    QPainter(this).fillRect(rect(), Qt::red);
  }
};

TEST(WidgetRedrawTest, ARepaintAskedForInsideAPaintWaitsForIt)
{
  // The window waits with the view marked for painting when the view is grabbed, so that a
  // repaint at once would flush the whole window, the view inside itself included.
  QWidget window;
  window.resize(120, 60);
  auto* view = new TStatusShowingWidget;
  auto* status = new TCountingWidget;
  view->setParent(&window);
  status->setParent(&window);
  view->setGeometry(0, 0, 80, 60);
  status->setGeometry(80, 0, 40, 60);
  view->status = status;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  PaintPendingUpdates();

  view->statusPaintsInside = 0;
  view->update();
  const QImage shown = view->grab().toImage();
  for (const QPoint at : {QPoint(0, 0), QPoint(40, 30), QPoint(79, 59)})
    EXPECT_EQ(shown.pixelColor(at), QColor(Qt::red)) << at.x() << "," << at.y();
  EXPECT_EQ(view->statusPaintsInside, 0);
  const int before = status->paints;
  PaintPendingUpdates();
  EXPECT_GT(status->paints, before) << "redrawn once the paint is done";

  // Outside a paint the widget is redrawn at once.
  const int outside = status->paints;
  RepaintWidgetNow(status);
  EXPECT_EQ(status->paints, outside + 1);
}

} // namespace
} // namespace tsx
