#include "file_dialog_driver.h"
#include "hook_recorders.h"
#include "shell_fixture.h"

#include "framework/app/afx_hook.h"
#include "framework/app/path_utils.h"
#include "framework/controls/afx_edits.h"
#include "platform/exceptions.h"
#include "shell/main_window/main_menu.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string>

namespace tsx {
namespace {

class SummaryInfoDialogTest : public ShellFixture
{
protected:
  void SetUp() override
  {
    ShellFixture::SetUp();
    Start({});
    path = MakeDocument("board.zqz");
    try {
      ApplicationHook().OpenFile(path);
    } catch (const EAbort&) {
    }
    doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
  }
  void TearDown() override
  {
    ++DialogActionGeneration();
    ForgetChanges();
    ShellFixture::TearDown();
  }

  void ShowDialog()
  {
    QAction* item = FindMenuItem("FileCircuitInfo");
    ASSERT_NE(item, nullptr);
    item->trigger();
  }

  std::string path;
  TAfxDocument* doc = nullptr;
};

TEST_F(SummaryInfoDialogTest, TypedTextsAreStoredOnOKWithTheTitleCutAt80)
{
  const std::string longTitle(90, 't');
  QString fileName, directory, caption;
  WhenDialogShows([&](QDialog* dialog) {
    caption = dialog->windowTitle();
    fileName = dialog->findChild<QLabel*>("FileName")->text();
    directory = dialog->findChild<QLabel*>("Directory")->text();
    auto* title = dialog->findChild<QLineEdit*>("TitleEdit");
    ASSERT_EQ(dialog->focusWidget(), title) << "the title field has the focus";
    QTest::keyClicks(title, QString::fromStdString(longTitle));
    QTest::keyClick(title, Qt::Key_Tab);
    QTest::keyClicks(dialog->focusWidget(), "Ann");
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
    auto* comments = dialog->findChild<QPlainTextEdit*>("CommentsMemo");
    ASSERT_EQ(dialog->focusWidget(), comments);
    QTest::keyClicks(comments, "two layers");
    // Enter in the comments confirms the dialog rather than starting a new line.
    QTest::keyClick(comments, Qt::Key_Return);
  });
  ShowDialog();
  EXPECT_EQ(caption, "Summary Info");
  EXPECT_EQ(fileName, "board.zqz  (Original)");
  EXPECT_EQ(directory.toStdString(), ShortenPath(dir.path().toStdString(), 3));
  EXPECT_EQ(doc->Title, std::string(80, 't'));
  EXPECT_EQ(doc->Author, "Ann");
  EXPECT_EQ(doc->Comments, "two layers");
  EXPECT_TRUE(doc->Modified);
}

TEST_F(SummaryInfoDialogTest, CancelKeepsTheSummaryAndTheDocumentUnchanged)
{
  doc->SetSummary("Old", "Bob", "notes");
  doc->Modified = false;
  QString shownTitle;
  WhenDialogShows([&](QDialog* dialog) {
    auto* title = dialog->findChild<QLineEdit*>("TitleEdit");
    shownTitle = title->text();
    QTest::keyClicks(title, " changed");
    QTest::keyClick(title, Qt::Key_Escape);
  });
  ShowDialog();
  EXPECT_EQ(shownTitle, "Old");
  EXPECT_EQ(doc->Title, "Old");
  EXPECT_FALSE(doc->Modified);
}

TEST_F(SummaryInfoDialogTest, CommentsStopAtWhatTheFileStores)
{
  WhenDialogShows([&](QDialog* dialog) {
    auto* comments = dialog->findChild<QPlainTextEdit*>("CommentsMemo");
    comments->setFocus();
    QTest::keyClicks(comments, QString(300, 'c'));
    dialog->findChild<QPushButton*>("OKBtn")->click();
  });
  ShowDialog();
  EXPECT_EQ(doc->Comments, std::string(255, 'c'));
}

TEST_F(SummaryInfoDialogTest, AModifiedDocumentSaysSo)
{
  doc->SetModified();
  QString fileName;
  WhenDialogShows([&](QDialog* dialog) {
    fileName = dialog->findChild<QLabel*>("FileName")->text();
    dialog->reject();
  });
  ShowDialog();
  EXPECT_EQ(fileName, "board.zqz  (Modified)");
}

} // namespace
} // namespace tsx
