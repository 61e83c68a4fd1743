// Document windows in the main window's document area: while one fills the area, a newly opened
// window and the one left active when it closes fill it too; a restored window ends that. The
// Window menu lists the windows and brings the chosen one to the front.
#include "shell_fixture.h"

#include "shell/main_window/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace tsx {
namespace {

// Drives the real main window through its menu actions and reads the result from the sub-windows
// of its MDI area. Opening and closing go through helpers that process events before they return,
// so a check made right after them sees the new active window. The tests keep pointers to
// sub-windows across those steps and compare them with the active one to tell which window took
// over.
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
    // processEvents alone need not deliver deletions asked for with deleteLater, so they are sent
    // by hand; otherwise the closed window could still be in the area when the test looks.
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
  // With the first window restored, none fills the area, so the third opens at normal size. Going
  // back to the first must not maximize it again either.
  Open("third.zqz");
  EXPECT_FALSE(Active()->isMaximized()) << "a restored window ends the filling";
  form->MdiClient->setActiveSubWindow(first);
  EXPECT_FALSE(first->isMaximized());
}

TEST_F(DocumentAreaFillTest, TheWindowMenuListsTheWindowsAndActivatesTheChosenOne)
{
  Start({"-e"});
  auto* menu = qobject_cast<QMenu*>(FindMenuItem("WindowMenu")->menu());
  ASSERT_NE(menu, nullptr);
  auto listed = [&] {
    // Stands in for the user opening the menu: slots connected to the signal run, but nothing pops
    // up.
    emit menu->aboutToShow();
    std::vector<std::pair<QString, bool>> items;
    for (QAction* a : menu->actions())
      if (a->objectName().startsWith("WindowListItem")) items.push_back({a->text(), a->isChecked()});
    return items;
  };
  EXPECT_TRUE(listed().empty()) << "no window, no list";
  Open("R&D board.zqz");
  Open("second.zqz");
  const auto items = listed();
  ASSERT_EQ(items.size(), 2u);
  // In menu text a single & marks the shortcut key and && shows one ampersand, so "R&D board" in
  // first place reads "&1 R&&D board". The window title checked further down has no shortcuts and
  // keeps the single &.
  EXPECT_TRUE(items[0].first.startsWith("&1 R&&D board")) << items[0].first.toStdString();
  EXPECT_FALSE(items[0].second);
  EXPECT_TRUE(items[1].first.startsWith("&2 second")) << items[1].first.toStdString();
  EXPECT_TRUE(items[1].second) << "the active window is ticked";
  EXPECT_EQ(listed().size(), 2u) << "opening the menu again lists each window once";
  // Item names count from 1, so this is items[0], the window that is not active at this point.
  for (QAction* a : menu->actions())
    if (a->objectName() == "WindowListItem1") a->trigger();
  ASSERT_NE(Active(), nullptr);
  EXPECT_TRUE(Active()->windowTitle().startsWith("R&D board"));
  EXPECT_TRUE(listed()[0].second);
}

} // namespace
} // namespace tsx
