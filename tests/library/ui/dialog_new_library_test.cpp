// The New Library dialog as a user types into it: only a valid, unused name of at most 8
// characters that the user confirms closes it with OK.
#include "framework/controls/afx_bit_btn.h"
#include "library/dialogs/ui/library_new_dialog.h"
#include "library/ui/dialog_fixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <stdexcept>

namespace tsx {

namespace {
// Each test gets a temporary folder of its own, so a library name counts as used only if the test
// itself put a file there. The dialog learns where libraries live through the function handed to
// it, which is how the tests point it at this folder.
struct NewLibraryDialog : ::testing::Test
{
  QTemporaryDir folder;
  // Turns a bare name into a full path, so "PARTS" becomes PARTS.LIB inside the folder. The lambda
  // captures the fixture and must not be called after the test has ended.
  TLibraryPathFor pathFor = [this](const std::string& name) {
    return QDir(folder.path()).filePath(QString::fromStdString(name) + ".LIB").toStdString();
  };
  // Leaves an empty file behind, closed when f goes out of scope. A failed assertion here returns
  // from this helper only, and the calling test carries on.
  void Touch(const char* fileName)
  {
    QFile f(QDir(folder.path()).filePath(fileName));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
};
} // namespace

TEST_F(NewLibraryDialog, OkReportsWhatIsWrongWithTheNameAndStaysOpen)
{
  Touch("PARTS.LIB");
  Touch("misc.lib");
  const struct
  {
    const char* typed;
    std::string message;
  } cases[] = {
      {"", "You must supply a library name"},
      {"A.B", "Invalid library name"},
      {"A B", "Invalid library name"},
      {"A:B", "Invalid library name"},
      {"A\"B", "Invalid library name"},
      {"PARTS", "Library name 'PARTS' already in use"},
      // The folder's files are found whatever the case of their letters.
      {"MISC", "Library name 'MISC' already in use"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Yes is the answer that would let a creation go ahead, so a bad name that slipped past the
    // checks would close the dialog and be noticed below.
    TMessageLog log(mrYes);
    TAfxLibraryNew dialog(pathFor);
    dialog.setModal(true);
    dialog.show();
    QTest::keyClicks(dialog.Directory, c.typed);
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    // Comparing the whole list also catches an extra message, such as the confirmation question.
    // The assertion stops the test before shown[0] is read from an empty list.
    ASSERT_EQ(log.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(log.shown[0].kind, mkError);
    EXPECT_EQ(log.shown[0].buttons, mbCancel);
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open for another name";
    // Zero is also the value of QDialog::Rejected, so only together with the visibility check does
    // it show that the dialog has not finished.
    EXPECT_EQ(dialog.result(), 0);
  }
}

TEST_F(NewLibraryDialog, AFreeNameClosesWithOkOnlyAfterTheUserConfirms)
{
  for (const int16_t answer : {mrNo, mrYes}) {
    SCOPED_TRACE(answer);
    TMessageLog log(answer);
    TAfxLibraryNew dialog(pathFor);
    dialog.setModal(true);
    dialog.show();
    QTest::keyClicks(dialog.Directory, "mylib");
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    ASSERT_EQ(log.Texts(),
              std::vector<std::string>{"Are you sure you wish to create new library 'mylib'?"});
    EXPECT_EQ(log.shown[0].kind, mkQuestion);
    EXPECT_EQ(log.shown[0].buttons, mbYes | mbNo);
    EXPECT_EQ(dialog.isVisible(), answer == mrNo);
    EXPECT_EQ(dialog.result(), answer == mrYes ? mrOk : 0);
    // The name can still be read after the dialog has closed, and it keeps the lower case it was
    // typed in.
    EXPECT_EQ(dialog.Name(), "mylib");
  }
}

TEST_F(NewLibraryDialog, TheNameTakesAtMostEightCharacters)
{
  TAfxLibraryNew dialog(pathFor);
  dialog.show();
  // Eleven characters are typed, and the last three, I, J and K, must be dropped.
  QTest::keyClicks(dialog.Directory, "ABCDEFGHIJK");
  EXPECT_EQ(dialog.Name(), "ABCDEFGH");
}

TEST_F(NewLibraryDialog, AFailingPathCheckKeepsTheDialogOpenWithoutAMessage)
{
  TMessageLog log(mrYes);
  // LIB breaks none of the name rules, so the click on OK gets as far as the path function, and
  // its exception is what keeps the dialog open.
  TAfxLibraryNew dialog(
      [](const std::string&) -> std::string { throw std::runtime_error("no library folder"); });
  dialog.setModal(true);
  dialog.show();
  QTest::keyClicks(dialog.Directory, "LIB");
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_TRUE(log.shown.empty());
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(NewLibraryDialog, RunAnswersTheConfirmedNameAndNothingAfterCancel)
{
  TMessageLog log(mrYes);
  // The run call does not return until the dialog is closed, so the user's part has to be set up
  // before it.
  auto step1 = WhenModalShows<TAfxLibraryNew>([](TAfxLibraryNew& d) {
    QTest::keyClicks(d.Directory, "NEWONE");
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
  });
  EXPECT_EQ(RunNewLibraryDialog(pathFor), std::optional<std::string>("NEWONE"));
  auto step2 = WhenModalShows<TAfxLibraryNew>([](TAfxLibraryNew& d) {
    QTest::keyClicks(d.Directory, "OTHER");
    QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
  });
  // OTHER is a valid and unused name, so the empty answer is due to Cancel alone.
  EXPECT_EQ(RunNewLibraryDialog(pathFor), std::nullopt);
}

} // namespace tsx
