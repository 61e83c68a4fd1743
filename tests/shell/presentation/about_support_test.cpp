// Help > About... and Help > Technical Support... on the real main window: the windows open from
// the menu with their texts, the about box opens the support window over itself, and both go
// again with OK; and the contact text as the support window's memo takes it apart.
#include "shell/shell_fixture.h"

#include "framework/app/dialog_counter.h"
#include "framework/app/version_text.h"
#include "framework/controls/afx_bit_btn.h"
#include "platform/text_codec.h"
#include "modal_watch.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/status_bar.h"
#include "shell/presentation/about_box.h"
#include "shell/presentation/presentation_pictures.h"
#include "shell/presentation/support_window.h"

#include <QAction>
#include <QLabel>
#include <QTextEdit>
#include <QTextBlock>

namespace tsx {
namespace {

using AboutSupportTest = ShellFixture;

// Reads the memo back as plain text, where each paragraph ends in one line feed, so an empty
// contact line comes back as an empty string and counts in the comparison.
QStringList MemoLines(const TSupportDlg& support)
{
  return support.m1->toPlainText().split('\n');
}

// The expected lines come from the same ContactLines that ContactLinesTest checks against fixed
// tables, so the dialog tests only prove that the memo shows its result line by line.
QStringList ContactAsShown()
{
  QStringList lines;
  for (const std::string& line : ContactLines(SupportContactText))
    lines << StringToQString(line);
  return lines;
}

TEST_F(AboutSupportTest, AboutOpensFromTheHelpMenuWithTheVersionAndOpensTheSupportWindow)
{
  TMainForm& f = Start({"-e"});
  QAction* about = FindMenuItem("HelpAbout");
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->text(), "&About...");

  QString status;
  bool supportShown = false;
  // Both watchers must exist before the menu item is triggered, because the trigger returns only
  // when the about box has closed. This one keeps polling while the about box is up and acts only
  // once a TSupportDlg is the active modal window.
  TWhenModal<TSupportDlg> support([&](TSupportDlg& s) {
    supportShown = s.isVisible();
    EXPECT_EQ(s.windowTitle(), "Technical Support");
    EXPECT_EQ(MemoLines(s), ContactAsShown());
    QTest::mouseClick(s.CancelBtn, Qt::LeftButton);
  });
  TWhenModal<TAboutDlg> box([&](TAboutDlg& a) {
    if (qEnvironmentVariableIsSet("TSX_SHOT")) a.grab().save(qEnvironmentVariable("TSX_SHOT"));
    // Read while the box is open, since the text is gone again by the time the trigger returns; it
    // is compared further down.
    status = f.StatusBar->lblStatus->text().trimmed();
    EXPECT_EQ(a.windowTitle(), "About Tessarix");
    EXPECT_EQ(a.VersionLabel->text(), QString("Version ") + GetVersionText());
    EXPECT_EQ(a.VersionLabel->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(a.SupportBtn->isVisible()) << "every showing shows the Support... button";
    EXPECT_TRUE(a.CancelBtn->isDefault());
    EXPECT_EQ(a.CancelBtn->text(), "OK");
    // This click runs the support window's own event loop, so it returns only after the step above
    // has pressed that window's button.
    QTest::mouseClick(a.SupportBtn, Qt::LeftButton);
    EXPECT_TRUE(a.isVisible()) << "the about box stays open behind the support window";
    QTest::mouseClick(a.CancelBtn, Qt::LeftButton);
  });
  about->trigger();
  EXPECT_TRUE(box.Ran());
  EXPECT_TRUE(support.Ran() && supportShown);
  EXPECT_EQ(status, "Displays information about this version of Tessarix");
  EXPECT_EQ(f.StatusBar->lblStatus->text().trimmed(), "Ready") << "the status text is cleared";
  // A box that was only hidden would still be found among the main window's children.
  EXPECT_EQ(f.findChildren<TAboutDlg*>().size(), 0) << "released after each showing";
  EXPECT_EQ(ShownDialogCount, 0);
}

TEST_F(AboutSupportTest, TechnicalSupportOpensFromTheHelpMenuWithTheContact)
{
  TMainForm& f = Start({"-e"});
  QAction* item = FindMenuItem("HelpSupport");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "&Technical Support...");
  TWhenModal<TSupportDlg> support([&](TSupportDlg& s) {
    if (qEnvironmentVariableIsSet("TSX_SHOT")) s.grab().save(qEnvironmentVariable("TSX_SHOT"));
    EXPECT_EQ(s.l1->text(), "For technical support in your area contact:");
    EXPECT_EQ(s.l4->text(), "Further information is available on the Internet at:");
    EXPECT_EQ(s.l9->text(), StringToQString(SupportWebAddress));
    EXPECT_TRUE(s.l9->font().bold());
    EXPECT_TRUE(s.m1->isReadOnly());
    EXPECT_EQ(MemoLines(s), ContactAsShown());
    // The alignment value can also carry vertical flags, so the mask keeps the horizontal part
    // alone for the comparison.
    EXPECT_EQ(s.m1->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    // Closes by keyboard, where the about test closes the same window with its button.
    QTest::keyClick(&s, Qt::Key_Escape);
  });
  item->trigger();
  EXPECT_TRUE(support.Ran());
  EXPECT_EQ(f.findChildren<TSupportDlg*>().size(), 0);
  EXPECT_EQ(ShownDialogCount, 0);
}

TEST(ContactLinesTest, EveryLineEndEndsALineAndOnlyPrintableCharactersStay)
{
  // In "A\r\nB" the CR ends "A", the LF ends an empty line and "B" is left over. Text after the
  // last line end counts only if there is some, so "A\n" gives one line. The "C" is a literal of
  // its own because "\x7FC" would be read as one longer hex number.
  const struct
  {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"CR LF gives an empty line between", "A\r\nB", {"A", "", "B"}},
      {"a last line feed adds no empty line", "A\n", {"A"}},
      {"a lone CR ends a line", "A\rB", {"A", "B"}},
      {"tabs and control characters are dropped", "A\tB\x01\x7F" "C", {"ABC"}},
      {"the upper half of the code page stays", "\x80\xA9\xFF", {"\x80\xA9\xFF"}},
      {"two line ends give an empty line", "\n\n", {"", ""}},
      {"nothing gives no line", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ContactLines(c.text), c.lines);
  }
}

} // namespace
} // namespace tsx
