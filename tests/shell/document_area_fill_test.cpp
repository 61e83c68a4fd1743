// Document windows in the main window's document area: while one fills the area, a newly opened
// window and the one left active when it closes fill it too; a restored window ends that.
#include "shell_fixture.h"

#include "shell/main_window/main_menu.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace tsx {
namespace {

class DocumentAreaFillTest : public ShellFixture
{
protected:
  void Open(const char* name)
  {
    form->OpenDocumentFile(MakeDocument(name));
    QApplication::processEvents();
  }
  QMdiSubWindow* Active() const { return form->MdiClient->activeSubWindow(); }
  void CloseActive()
  {
    FindMenuItem("FileClose")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
};

TEST_F(DocumentAreaFillTest, TheNextWindowFillsTheAreaWhileOneDoes)
{
  Start({"-e"});
  Open("first.zqz");
  QMdiSubWindow* first = Active();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isMaximized()) << "the only window fills the area";

  Open("second.zqz");
  QMdiSubWindow* second = Active();
  ASSERT_NE(second, first);
  EXPECT_TRUE(second->isMaximized()) << "opened while the first fills the area";

  CloseActive();
  ASSERT_EQ(Active(), first);
  EXPECT_TRUE(first->isMaximized()) << "the window left takes the closed one's place";
  EXPECT_GT(first->width(), 400);

  first->showNormal();
  QApplication::processEvents();
  Open("third.zqz");
  EXPECT_FALSE(Active()->isMaximized()) << "a restored window ends the filling";
  form->MdiClient->setActiveSubWindow(first);
  EXPECT_FALSE(first->isMaximized());
}

} // namespace
} // namespace tsx
