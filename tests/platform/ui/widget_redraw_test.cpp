#include "platform/ui/widget_redraw.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace tsx
