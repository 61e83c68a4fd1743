// The help window as a user meets it: a dialog's Help button and F1 open the dialog's page, the
// window still takes clicks while the dialog runs, Back and Forward retrace the pages, the Help
// menu opens the contents, the find field and the page on help, and whatever has no page (an
// unknown number, a link out of the folder) shows the contents.
#include "file_dialog_driver.h"
#include "shell_fixture.h"

#include "framework/app/afx_hook.h"
#include "framework/controls/help_context.h"
#include "platform/exceptions.h"
#include "shell/help/help_browser.h"
#include "shell/help/help_folder.h"
#include "shell/help/help_window.h"
#include "shell/main_window/main_menu.h"

#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextDocument>
#include <QWindow>

#include <string>

namespace tsx {
namespace {

// Each test gets a help folder of its own inside the temporary program folder and a program
// started on it, so the tests can open pages by number and read back the file name shown. The
// numbers used below are fixed by the pages: 1413 is layers.html, 1107 circuit_info.html and 1305
// zoom.html.
class HelpWindowTest : public ShellFixture
{
protected:
  void SetUp() override
  {
    // The base set-up comes first because ProgramDir() is used right after it, and Start comes
    // last so that the pages are in place before the program runs.
    ShellFixture::SetUp();
    // The laid-out pages, copied into the test's own program folder.
    const QDir from(QDir(QCoreApplication::applicationDirPath()).filePath(HelpFolderName));
    const QDir to(QDir(QString::fromStdString(ProgramDir())).filePath(HelpFolderName));
    ASSERT_TRUE(QDir().mkpath(to.path()));
    // QDir::Files leaves subfolders out, and QFile::copy refuses to overwrite, so a page already
    // in the target would fail the set-up. A failed ASSERT returns from SetUp before Start, and
    // the test body is then skipped.
    for (const QString& name : from.entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(from.filePath(name), to.filePath(name))) << name.toStdString();
    Start({});
  }
  void TearDown() override
  {
    ++DialogActionGeneration();
    // The help window is reached through free functions and does not belong to the fixture, so it
    // has to be destroyed by hand. Otherwise the next test would begin with this one's page and
    // history.
    DestroyHelpWindow();
    ShellFixture::TearDown();
  }

  // The page the help window shows, by file name; empty without a window.
  static QString ShownPage()
  {
    THelpWindow* w = ExistingHelpWindow();
    // A hidden window counts as no window. The folder is dropped from the name, so this tells
    // which page is shown but not where it was loaded from.
    return w && w->isVisible() ? QFileInfo(w->Browser->source().toLocalFile()).fileName()
                               : QString();
  }

  void OpenDocument()
  {
    // An EAbort on the way is swallowed; whether the document opened is judged by the active
    // document alone.
    try {
      ApplicationHook().OpenFile(MakeDocument("board.zqz"));
    } catch (const EAbort&) {
    }
    ASSERT_NE(ActiveDocument(), nullptr);
  }
};

// The menu command does not return until the dialog has closed, so the action on the dialog is set
// up before the trigger. What it sees is kept in locals and compared afterwards.
TEST_F(HelpWindowTest, ADialogsHelpButtonOpensItsPageAndTheWindowStillTakesClicks)
{
  OpenDocument();
  QString shownFromButton, title, afterContents;
  bool dialogStayed = false;
  WhenDialogShows([&](QDialog* dialog) {
    auto* help = dialog->findChild<QPushButton*>("BtnHelp");
    // This ASSERT leaves just the lambda. The strings then stay empty and the comparisons after
    // the trigger fail as well.
    ASSERT_NE(help, nullptr);
    QTest::mouseClick(help, Qt::LeftButton);
    shownFromButton = ShownPage();
    title = ExistingHelpWindow() ? ExistingHelpWindow()->Browser->documentTitle() : QString();
    dialogStayed = dialog->isVisible();
    // The dialog runs modally: a window it blocked would drop this click, which comes through
    // the window as the window system's would.
    if (THelpWindow* w = ExistingHelpWindow()) {
      // The click goes to the QWindow and not to the button, so its point must be in window
      // coordinates; mapTo converts the button's centre into them.
      const QPoint at = w->ContentsBtn->mapTo(w, w->ContentsBtn->rect().center());
      QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
    }
    afterContents = ShownPage();
  });
  FindMenuItem("FileSummaryInfo")->trigger();
  EXPECT_EQ(shownFromButton, "circuit_info.html");
  EXPECT_EQ(title, "Circuit Info");
  EXPECT_TRUE(dialogStayed) << "Help leaves the dialog open";
  EXPECT_EQ(afterContents, HelpContentsPageName);
}

TEST_F(HelpWindowTest, ADialogKeptForItsNextUseLetsTheWindowGoWhenItCloses)
{
  // The dialog lives on the stack and is merely hidden by reject(), so it still exists when the
  // help window's transient parent is checked at the end.
  QDialog dialog(form.get());
  SetHelpContext(&dialog, 1413);
  auto* edit = new QLineEdit(&dialog);
  QString shown;
  // A zero timer fires once exec() runs its event loop, which is how the steps happen inside the
  // modal dialog. The captured locals outlive it because exec() blocks until reject().
  QTimer::singleShot(0, &dialog, [&] {
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();
    // The edit has no topic of its own. F1 pressed in it has to find the number set on the dialog
    // around it.
    QTest::keyClick(edit, Qt::Key_F1);
    shown = ShownPage();
    dialog.reject();
  });
  dialog.exec();
  EXPECT_EQ(shown, "layers.html");
  THelpWindow* w = ExistingHelpWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible()) << "the help outlives the dialog";
  EXPECT_EQ(w->windowHandle()->transientParent(), nullptr)
      << "a window left with a hidden dialog would go wherever that dialog goes";
}

TEST_F(HelpWindowTest, F1InADialogOpensItsPageAndInTheMainWindowTheContents)
{
  // No document window is open: the main window itself answers F1.
  form->activateWindow();
  form->MdiClient->setFocus();
  // QApplication::focusWidget() is null when no window of the program is active; the key then goes
  // to the main window itself.
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(),
                  Qt::Key_F1);
  EXPECT_EQ(ShownPage(), HelpContentsPageName);
  // The second half starts without a window, so a page name there can come from nothing but the F1
  // pressed in the dialog.
  DestroyHelpWindow();

  OpenDocument();
  QString shownFromKey;
  WhenDialogShows([&](QDialog* dialog) {
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_F1);
    shownFromKey = ShownPage();
  });
  FindMenuItem("FileSummaryInfo")->trigger();
  EXPECT_EQ(shownFromKey, "circuit_info.html");
}

TEST_F(HelpWindowTest, F1OnTheHighlightedItemOfAnOpenMenuShowsItsTopic)
{
  QMenu menu(form.get());
  QAction* plain = menu.addAction("Plain");
  QAction* layers = menu.addAction("Layers");
  SetActionHelpContext(layers, 1413);
  // Unlike exec(), popup() returns at once, so the test can go on working the open menu.
  menu.popup(form->mapToGlobal(QPoint(20, 20)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));

  // The item without a topic is tried first: once the other item has opened the help, ShownPage()
  // would no longer be empty.
  menu.setActiveAction(plain);
  QTest::keyClick(&menu, Qt::Key_F1);
  EXPECT_EQ(ShownPage(), "") << "an item without a topic leaves F1 to the menu";
  EXPECT_TRUE(menu.isVisible());

  menu.setActiveAction(layers);
  QTest::keyClick(&menu, Qt::Key_F1);
  EXPECT_EQ(ShownPage(), "layers.html");
  EXPECT_FALSE(menu.isVisible()) << "the menu closes for the help";
}

TEST_F(HelpWindowTest, WhatHasNoPageOpensTheContents)
{
  // One window serves all the cases in turn. 1413 puts layers.html in it, so 4242 has to bring the
  // contents back and cannot pass on a page that was there already. The negative case shows that
  // the sign counts, as 1413 without it has a page.
  const struct
  {
    const char* name;
    int32_t context;
    QString expected;
  } cases[] = {
      {"a number of the index", 1413, "layers.html"},
      {"a number the index lacks", 4242, HelpContentsPageName},
      {"a negative number", -1413, HelpContentsPageName},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShowHelpTopic(c.context);
    EXPECT_EQ(ShownPage(), c.expected);
  }
  // A link out of the folder stays in it.
  THelpBrowser* browser = HelpWindow().Browser;
  browser->setSource(
      QUrl::fromLocalFile(QDir(QString::fromStdString(ProgramDir())).filePath("CONFIG.INI")));
  EXPECT_EQ(ShownPage(), HelpContentsPageName);
  // This path begins with the help folder's own path and leaves it through "..", so comparing the
  // beginning of the text would take it for a page inside.
  browser->setSource(
      QUrl::fromLocalFile(HelpWindow().Browser->Folder().Folder() + "/../CONFIG.INI"));
  EXPECT_EQ(ShownPage(), HelpContentsPageName);
  EXPECT_FALSE(browser->toPlainText().contains("CreateNew")) << "CONFIG.INI is never shown";
}

TEST_F(HelpWindowTest, BackAndForwardRetraceThePagesShown)
{
  ShowHelpTopic(1107);
  ShowHelpTopic(1305);
  // The history is now circuit_info.html, then zoom.html, with the window at its end: Back is
  // possible and Forward is not. The reference is kept to compare addresses at the end.
  THelpWindow& w = HelpWindow();
  ASSERT_EQ(ShownPage(), "zoom.html");
  EXPECT_FALSE(w.ForwardBtn->isEnabled());
  QTest::mouseClick(w.BackBtn, Qt::LeftButton);
  EXPECT_EQ(ShownPage(), "circuit_info.html");
  EXPECT_FALSE(w.BackBtn->isEnabled()) << "the first page has nothing before it";
  QTest::mouseClick(w.ForwardBtn, Qt::LeftButton);
  EXPECT_EQ(ShownPage(), "zoom.html");
  EXPECT_EQ(&HelpWindow(), &w) << "one window serves every request";
}

TEST_F(HelpWindowTest, TheHelpMenuOpensTheContentsTheFindFieldAndThePageOnHelp)
{
  FindMenuItem("HelpContents")->trigger();
  EXPECT_EQ(ShownPage(), HelpContentsPageName);

  FindMenuItem("HelpUsingHelp")->trigger();
  EXPECT_EQ(ShownPage(), UsingHelpPageName);

  // The hidden Using Tessarix item: the page that introduces the program.
  ASSERT_FALSE(FindMenuItem("HelpUsingOhmsted")->isVisible());
  FindMenuItem("HelpUsingOhmsted")->trigger();
  EXPECT_EQ(ShownPage(), "getting_started.html");

  FindMenuItem("HelpSearch")->trigger();
  THelpWindow& w = HelpWindow();
  EXPECT_EQ(ShownPage(), HelpContentsPageName);
  // The window's own focusWidget() names its focus child even when the window is not active, which
  // QApplication::focusWidget() would not.
  EXPECT_EQ(w.focusWidget(), w.FindEdit) << "the find field is ready for typing";
  // The capitals and the singular are deliberate: the text to be found reads "NC drill files", so
  // case must not matter and a word may match the beginning of a longer one.
  QTest::keyClicks(w.FindEdit, "DRILL file");
  QTest::keyClick(w.FindEdit, Qt::Key_Return);
  const QString found = w.Browser->toPlainText();
  EXPECT_TRUE(found.contains("CAD/CAM output and NC drill files")) << found.toStdString();
  EXPECT_TRUE(found.contains("Export")) << "every page holding both words is listed";
  EXPECT_FALSE(found.contains("Colours")) << "a page without the words is not";
  EXPECT_FALSE(found.contains("Tessarix Help"))
      << "the contents name every page, so they are left out";

  // setText replaces the earlier words where typing would add to them. This search starts from the
  // button, the one above from Return.
  w.FindEdit->setText("zzzqqq");
  QTest::mouseClick(w.FindBtn, Qt::LeftButton);
  EXPECT_TRUE(w.Browser->toPlainText().contains("No page holds")) << "nothing found says so";
}

} // namespace
} // namespace tsx
