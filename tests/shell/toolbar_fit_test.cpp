// The docked toolbars of a main window 1024 pixels wide and 768 high, in the small and in the
// large button size: every button shows on its toolbar (none is pushed into the toolbar's
// overflow menu), inside the window, and no toolbar covers another.
#include "shell/main_window/command_table.h"
#include "shell/resources/toolbar_glyphs.h"
#include "shell_fixture.h"

#include <QAction>
#include <QToolBar>

#include <vector>

namespace tsx {
namespace {

class ToolbarFitTest : public ShellFixture
{
protected:
  void TearDown() override
  {
    SetToolbarGlyphSize(false);
    ShellFixture::TearDown();
  }
};

TEST_F(ToolbarFitTest, EveryButtonShowsOnItsDockedToolbarAtBothSizes)
{
  TMainForm& f = Start({});
  f.resize(1024, 768);
  for (bool large : {false, true}) {
    SCOPED_TRACE(large ? "large buttons" : "small buttons");
    SetToolbarGlyphSize(large);
    QTest::qWait(50);
    ASSERT_EQ(f.size(), QSize(1024, 768));
    std::vector<QToolBar*> bars;
    for (QToolBar* bar : f.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
      if (bar->isVisible()) bars.push_back(bar);
    ASSERT_GT(bars.size(), ToolbarLines().size()) << "the five toolbars and the co-ordinates bar";
    for (QToolBar* bar : bars) {
      SCOPED_TRACE(bar->objectName().toStdString());
      EXPECT_TRUE(f.rect().contains(bar->geometry()));
      for (QAction* a : bar->actions()) {
        QWidget* w = bar->widgetForAction(a);
        if (!w || !a->isVisible()) continue;
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_TRUE(w->isVisible()) << "on the toolbar, not in its overflow menu";
        EXPECT_TRUE(bar->rect().contains(w->geometry()));
      }
      for (QToolBar* other : bars)
        if (other != bar)
          EXPECT_FALSE(bar->geometry().intersects(other->geometry()))
              << "covers " << other->objectName().toStdString();
    }
  }
}

} // namespace
} // namespace tsx
