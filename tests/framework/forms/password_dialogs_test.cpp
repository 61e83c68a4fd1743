// The options password's dialogs driven as a user drives them: the password asked for before
// an options dialog, and the password set, changed, refused and cleared.
#include "framework/app/options_password.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_edits.h"
#include "framework/document/test_objects.h"
#include "framework/forms/password_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace tsx {
namespace {

// Few rounds: the dialogs' behaviour, not the hash's cost, is under test.
struct TPasswordFixture
{
  // Built before the constructor body and destroyed after the destructor body, so it records for
  // the fixture's whole life.
  TMessageRecorder messages{mrOk};
  TPasswordFixture() { OptionsPasswordRounds = 50; }
  ~TPasswordFixture()
  {
    // Both settings are globals, so they are put back here; a hash left behind would make later
    // tests ask for a password.
    OptionsPasswordRounds = DefaultOptionsPasswordRounds;
    OptionsPasswordHash.clear();
  }
};

// Runs the steps on the modal dialog once it is up, one after another; a dialog still open
// afterwards is cancelled, so a test never hangs.
template <class Dialog> void WhenShown(std::function<void(Dialog&)> steps)
{
  // The zero timer fires only when an event loop runs, normally the dialog's own modal loop, so
  // this must be called before the dialog is opened. The steps are copied, but whatever they
  // capture by reference must outlive that loop.
  QTimer::singleShot(0, [steps] {
    auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    // No modal dialog, or one of another class, means the steps are silently skipped.
    if (!d) return;
    steps(*d);
    if (d->isVisible()) d->reject();
  });
}

// Sends real key events instead of setting the text, so the dialog reacts as it does to typing.
// The Backspace empties the field first, which makes the new text replace the old.
void Type(TAfxEdit* edit, const QString& text)
{
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
}

TEST(PasswordDialogs, NoPasswordAsksNothing)
{
  TPasswordFixture f;
  bool shown = false;
  // QDialog matches whatever modal dialog might come up, not just the password one.
  WhenShown<QDialog>([&](QDialog&) { shown = true; });
  EXPECT_TRUE(CheckOptionsPassword());
  // With no dialog there was no modal loop to run the timer. It is run here, while shown still
  // exists and before the next test could receive it.
  QApplication::processEvents();
  EXPECT_FALSE(shown);
}

TEST(PasswordDialogs, WrongPasswordKeepsTheDialogOpenAndTheRightOneInAnyCaseOpensIt)
{
  TPasswordFixture f;
  OptionsPasswordHash = HashOptionsPassword("Gate7");
  bool stayedOpen = false;
  // The one dialog takes both attempts: gate8 is refused with a message and leaves it open, then
  // gATE7 matches the hash of Gate7 because case is ignored.
  WhenShown<TAfxPasswordDlg>([&](TAfxPasswordDlg& d) {
    EXPECT_EQ(d.focusWidget(), d.Password);
    EXPECT_EQ(d.Password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.Password->maxLength(), 32);
    Type(d.Password, "gate8");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    stayedOpen = d.isVisible();
    EXPECT_EQ(d.Password->text(), "gate8") << "the text is left as typed";
    Type(d.Password, "gATE7");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  EXPECT_TRUE(CheckOptionsPassword());
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(f.messages.messages, std::vector<std::string>{"Invalid password"});
}

TEST(PasswordDialogs, CancelRefusesAccess)
{
  TPasswordFixture f;
  OptionsPasswordHash = HashOptionsPassword("x");
  WhenShown<TAfxPasswordDlg>(
      [](TAfxPasswordDlg& d) { QTest::mouseClick(d.CancelBtn, Qt::LeftButton); });
  EXPECT_FALSE(CheckOptionsPassword());
}

TEST(PasswordDialogs, SettingAPasswordWhereNoneExists)
{
  TPasswordFixture f;
  std::string stored;
  WhenShown<TAfxEditPasswordDlg>([](TAfxEditPasswordDlg& d) {
    EXPECT_FALSE(d.OldPassword->isEnabled());
    EXPECT_FALSE(d.OldPasswordLabel->isEnabled());
    EXPECT_EQ(d.focusWidget(), d.NewPassword);
    EXPECT_FALSE(d.NewPasswordAgain->isEnabled());
    EXPECT_FALSE(d.ClearBtn->isEnabled());
    // Each of the three clicks on OK yields one message, in the order checked below.
    QTest::mouseClick(d.OKBtn, Qt::LeftButton); // nothing typed
    Type(d.NewPassword, "Open;Sesame=");
    EXPECT_TRUE(d.NewPasswordAgain->isEnabled());
    // Lacks the final =, so it is a real mismatch; the next attempt differs only in case and is
    // accepted.
    Type(d.NewPasswordAgain, "open;sesame");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    Type(d.NewPasswordAgain, "OPEN;SESAME=");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  EXPECT_TRUE(ShowEditPasswordDialog(stored, 255));
  EXPECT_EQ(f.messages.messages,
            (std::vector<std::string>{"No password has been entered", "New passwords do not match",
                                      "The password has now been set"}));
  EXPECT_TRUE(OptionsPasswordMatches(stored, "Open;Sesame="));
  EXPECT_EQ(stored.find("Sesame"), std::string::npos) << "never kept in the clear";
}

TEST(PasswordDialogs, ChangingNeedsTheOldPassword)
{
  TPasswordFixture f;
  std::string stored = HashOptionsPassword("old");
  const std::string before = stored;
  WhenShown<TAfxEditPasswordDlg>([](TAfxEditPasswordDlg& d) {
    EXPECT_TRUE(d.OldPassword->isEnabled());
    EXPECT_EQ(d.focusWidget(), d.OldPassword);
    EXPECT_FALSE(d.NewPassword->isEnabled());
    // Typing anything unlocks the other fields and the Clear button. Whether the old password is
    // right is checked only when a button is clicked.
    Type(d.OldPassword, "wrong");
    EXPECT_TRUE(d.NewPassword->isEnabled());
    EXPECT_TRUE(d.ClearBtn->isEnabled());
    Type(d.NewPassword, "new");
    Type(d.NewPasswordAgain, "new");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    // The refused OK left the dialog open, so Cancel closes it; the call then returns false and
    // stored stays as it was.
    QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
  });
  EXPECT_FALSE(ShowEditPasswordDialog(stored, 255));
  EXPECT_EQ(stored, before);
  EXPECT_EQ(f.messages.messages, std::vector<std::string>{"Old password invalid"});

  // The second run starts from the unchanged hash, and OLD passes for old.
  WhenShown<TAfxEditPasswordDlg>([](TAfxEditPasswordDlg& d) {
    Type(d.OldPassword, "OLD");
    Type(d.NewPassword, "new");
    Type(d.NewPasswordAgain, "new");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  EXPECT_TRUE(ShowEditPasswordDialog(stored, 255));
  EXPECT_TRUE(OptionsPasswordMatches(stored, "new"));
  EXPECT_FALSE(OptionsPasswordMatches(stored, "old"));
}

TEST(PasswordDialogs, ClearingWithTheRightOldPasswordRemovesIt)
{
  TPasswordFixture f;
  std::string stored = HashOptionsPassword("old");
  WhenShown<TAfxEditPasswordDlg>([](TAfxEditPasswordDlg& d) {
    // Clear checks the old password just as OK does: olx is refused and the dialog stays open for
    // the second try.
    Type(d.OldPassword, "olx");
    QTest::mouseClick(d.ClearBtn, Qt::LeftButton);
    Type(d.OldPassword, "old");
    QTest::mouseClick(d.ClearBtn, Qt::LeftButton);
  });
  EXPECT_TRUE(ShowEditPasswordDialog(stored, 255));
  EXPECT_EQ(stored, "");
  EXPECT_EQ(f.messages.messages, (std::vector<std::string>{"Old password invalid",
                                                           "The password has now been cleared"}));
}

} // namespace
} // namespace tsx
