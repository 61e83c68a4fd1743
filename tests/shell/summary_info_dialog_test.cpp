/*
 * Opens the Summary Info dialog from its menu item, works it with simulated keys and clicks, and
 * compares the document's Title, Author, Comments and Modified afterwards. Each test first arms an
 * action with WhenDialogShows and then calls ShowDialog, since the action has to be waiting when
 * the dialog comes up. What the dialog displays is copied into local variables by that action and
 * checked once the dialog has closed. The tests cover the length limits, the conversion between
 * typed characters and stored Windows-1252 bytes, and the ways of leaving the dialog.
 */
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

// Gives each test a started program with board.zqz open and active.
class SummaryInfoDialogTest : public ShellFixture
{
protected:
  void SetUp() override
  {
    ShellFixture::SetUp();
    Start({});
    path = MakeDocument("board.zqz");
    // An EAbort from opening is swallowed here, and the check on doc below decides whether the
    // test can go on.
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

  // Arm WhenDialogShows before calling this. The checks that follow a call rely on the dialog
  // having been closed by then.
  void ShowDialog()
  {
    QAction* item = FindMenuItem("FileSummaryInfo");
    ASSERT_NE(item, nullptr);
    item->trigger();
  }

  std::string path;
  // Not owned: it points to the active document, which SetUp has checked for null.
  TAfxDocument* doc = nullptr;
};

TEST_F(SummaryInfoDialogTest, TypedTextsAreStoredOnOKWithTheTitleCutAt80)
{
  const std::string longTitle(90, 't');
  // Filled while the dialog is open, so that the checks below need none of its widgets.
  QString fileName, directory, caption;
  WhenDialogShows([&](QDialog* dialog) {
    caption = dialog->windowTitle();
    fileName = dialog->findChild<QLabel*>("FileName")->text();
    directory = dialog->findChild<QLabel*>("Directory")->text();
    auto* title = dialog->findChild<QLineEdit*>("TitleEdit");
    ASSERT_EQ(dialog->focusWidget(), title) << "the title field has the focus";
    // Ninety letters are typed and the field keeps the first 80.
    QTest::keyClicks(title, QString::fromStdString(longTitle));
    QTest::keyClick(title, Qt::Key_Tab);
    // The author field is reached by Tab and not by its name, so this also checks the tab order of
    // title, author and comments.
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
  // The label holds a shortened path, so the expected text comes from ShortenPath with the same
  // limit of 3.
  EXPECT_EQ(directory.toStdString(), ShortenPath(dir.path().toStdString(), 3));
  EXPECT_EQ(doc->Title, std::string(80, 't'));
  EXPECT_EQ(doc->Author, "Ann");
  EXPECT_EQ(doc->Comments, "two layers");
  EXPECT_TRUE(doc->Modified);
}

TEST_F(SummaryInfoDialogTest, CancelKeepsTheSummaryAndTheDocumentUnchanged)
{
  doc->SetSummary("Old", "Bob", "notes");
  // Cleared after SetSummary, so that a set flag at the end could only come from the dialog.
  doc->Modified = false;
  QString shownTitle;
  WhenDialogShows([&](QDialog* dialog) {
    auto* title = dialog->findChild<QLineEdit*>("TitleEdit");
    shownTitle = title->text();
    // The text is really changed before Escape; otherwise an unchanged title would prove nothing
    // about cancelling.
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
  // The limit of the comments is 255 characters, so 45 of the 300 typed ones are refused.
  EXPECT_EQ(doc->Comments, std::string(255, 'c'));
}

// Types text a key at a time as a keyboard does, also the characters that Qt Test's key names do
// not cover.
void TypeText(QWidget* widget, const QString& text)
{
  // The character travels in the event's text, and the key code stays unknown. The loop sends one
  // UTF-16 unit at a time, so a character made of two units would arrive as two key events.
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The texts are the document's Windows-1252 bytes, one a character, shown and stored through the
// one codec; what Windows-1252 lacks becomes "?" as in every other text field.
TEST_F(SummaryInfoDialogTest, TypedTextsAreStoredAsTheDocumentsCharactersWithCharacterLimits)
{
  const QString aUmlaut = QString::fromUtf8("\xC3\xA4");
  WhenDialogShows([&](QDialog* dialog) {
    // 85 characters are 170 bytes in UTF-8 but 85 bytes in Windows-1252. A limit counted in UTF-8
    // bytes would stop after 40 of them; the right result is 80.
    TypeText(dialog->findChild<QLineEdit*>("TitleEdit"), aUmlaut.repeated(85));
    TypeText(dialog->findChild<QLineEdit*>("AuthorEdit"),
             QString::fromUtf8("\xE5\xB1\xB1\xE7\x94\xB0 J\xC3\xB6rg")); // 山田 Jörg
    auto* comments = dialog->findChild<QPlainTextEdit*>("CommentsMemo");
    comments->setFocus();
    TypeText(comments, QString::fromUtf8("\xE2\x82\xAC").repeated(300)); // €
    dialog->findChild<QPushButton*>("OKBtn")->click();
  });
  ShowDialog();
  EXPECT_EQ(doc->Title, std::string(80, '\xE4')) << "80 characters, not 80 bytes of UTF-8";
  // Each of the two Japanese characters becomes one "?", while the o umlaut has a Windows-1252
  // code, F6, and is kept.
  EXPECT_EQ(doc->Author, "?? J\xF6rg");
  EXPECT_EQ(doc->Comments, std::string(255, '\x80')) << "the euro sign is 0x80";

  // The second showing checks the way back: the 80 stored E4 bytes must be displayed as 80
  // umlauts, not as raw bytes.
  QString shownTitle;
  WhenDialogShows([&](QDialog* dialog) {
    shownTitle = dialog->findChild<QLineEdit*>("TitleEdit")->text();
    dialog->reject();
  });
  ShowDialog();
  EXPECT_EQ(shownTitle, aUmlaut.repeated(80));
}

TEST_F(SummaryInfoDialogTest, OKWithoutAChangeKeepsTheBytesAFileHeld)
{
  // "Verstärker – Übersicht", an undefined code and a long comment, as an older file holds them.
  const std::string title = "Verst\xE4rker \x96 \xDC"
                            "bersicht \x81";
  const std::string author = "Ren\xE9e";
  // The literal is split after \xB5 because a hex escape takes in every hex digit that follows,
  // and the "A" would become part of it. The title is split before "bersicht" for the same reason.
  const std::string comments = "Stufe 1 \xB5"
                               "A, " +
                               std::string(200, '\xE9');
  // The texts are 24 and 212 characters long where limits apply, below 80 and 255, so a difference
  // after OK cannot come from cutting.
  doc->SetSummary(title, author, comments);
  doc->Modified = false;
  QString shownTitle;
  WhenDialogShows([&](QDialog* dialog) {
    shownTitle = dialog->findChild<QLineEdit*>("TitleEdit")->text();
    dialog->findChild<QPushButton*>("OKBtn")->click();
  });
  ShowDialog();
  // The first 22 characters are the readable part of the title. The undefined code 81 behind them
  // is left out here and checked only as a stored byte.
  EXPECT_EQ(shownTitle.left(22), QString::fromUtf8("Verst\xC3\xA4rker \xE2\x80\x93 \xC3\x9C"
                                                   "bersicht"));
  // Byte 81 has no character in Windows-1252, yet pressing OK with nothing typed must not turn it
  // into "?".
  EXPECT_EQ(doc->Title, title);
  EXPECT_EQ(doc->Author, author);
  EXPECT_EQ(doc->Comments, comments);
}

TEST_F(SummaryInfoDialogTest, AModifiedDocumentSaysSo)
{
  // SetUp leaves a document that is labelled "(Original)"; this call alone has to change the label
  // to "(Modified)".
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
