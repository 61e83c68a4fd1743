/*
 * Drives ApplicationErrorDialog through scripted message boxes and checks what is asked, whether
 * open work is offered for saving and whether the program is ended. The fixture swaps the
 * process-wide handlers in SetUp and puts the earlier ones back in TearDown. A test queues its
 * answers, makes the call, then reads the recorded boxes, the exit code and FatalErrorChosen. The
 * last test does without the fixture and clicks through the real dialogs, so it installs and
 * restores its own handlers.
 */
#include "framework/app/message_box.h"
#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "message_box_driver.h"
#include "platform/exceptions.h"

#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace tsx {
namespace {

// An answer that makes the box fail to show.
constexpr int16_t Fails = -99;

struct TShownBox
{
  std::string text;
  TMessageKind kind;
  TMessageButtons buttons;
};

// Answers the boxes in turn, records them, and stands in for ending the program.
class ErrorDialogTest : public testing::Test
{
protected:
  void SetUp() override
  {
    // A fatal choice left over from an earlier test would silence every later error dialog, so the
    // flag is cleared before and after each test.
    FatalErrorChosen = false;
    // A box is recorded before it is answered, so one that fails to show still counts in shown_.
    // With an empty queue the box gets the cancel result of its button set, so a test that expects
    // no real choice can leave answers_ alone.
    previousBox_ = SetMessageBoxHandler([this](const std::string& text, TMessageKind kind,
                                               TMessageButtons buttons, int32_t, int, int) {
      shown_.push_back({text, kind, buttons});
      if (answers_.empty()) return MessageBoxCancelResult(buttons);
      const int16_t answer = answers_.front();
      answers_.pop_front();
      // The answer is already off the queue here, so a failing box also leaves answers_ empty for
      // the check in the Abort cases.
      if (answer == Fails) throw std::runtime_error("no resources");
      return answer;
    });
    // Storing the code instead of exiting keeps the test process alive. An empty exitCode_ means
    // the end was not requested.
    previousEnd_ = SetProgramEndHandler([this](int code) { exitCode_ = code; });
    previousError_ = SetErrorDialogHandler(nullptr);
    previousSave_ = SetSaveAllDocumentsHandler(nullptr);
  }
  void TearDown() override
  {
    // The installed handlers capture this fixture, so they must be gone before it is destroyed.
    SetMessageBoxHandler(previousBox_);
    SetProgramEndHandler(previousEnd_);
    SetErrorDialogHandler(previousError_);
    SetSaveAllDocumentsHandler(previousSave_);
    SetApplicationClosingQuery(nullptr);
    FatalErrorChosen = false;
  }

  std::deque<int16_t> answers_;
  std::vector<TShownBox> shown_;
  std::optional<int> exitCode_;

private:
  TMessageBoxHandler previousBox_;
  TProgramEndHandler previousEnd_;
  TErrorDialogHandler previousError_;
  TSaveAllDocumentsHandler previousSave_;
};

TEST_F(ErrorDialogTest, OkReportsTheErrorAndTheProgramGoesOn)
{
  // Two nested calls show that the dialog clears the whole count; taking back one level would
  // leave WaitCursorCount at 1.
  BeginWaitCursor();
  BeginWaitCursor();
  DisableStatusPrompts();
  answers_ = {mrOk};
  ApplicationErrorDialog(std::runtime_error("Out of range"));
  ASSERT_EQ(shown_.size(), 1u);
  const std::string title = QGuiApplication::applicationDisplayName().toStdString();
  EXPECT_EQ(shown_[0].text, "Out of range\n\nChoose OK to ignore the error and continue. "
                            "Choose Abort to close " +
                                title + " immediately (any unsaved work will be lost).");
  EXPECT_EQ(shown_[0].kind, mkError);
  EXPECT_EQ(shown_[0].buttons, mbOK | mbAbort);
  EXPECT_FALSE(exitCode_);
  EXPECT_FALSE(FatalErrorChosen);
  EXPECT_EQ(WaitCursorCount, 0);
  EXPECT_TRUE(StatusPromptsEnabled);
}

TEST_F(ErrorDialogTest, FileErrorsShowTheirMessageAlone)
{
  // Nothing is queued, so both boxes are answered with the cancel result, and the program goes on.
  ApplicationErrorDialog(EStreamReadError());
  ApplicationErrorDialog(EFileOpenError("board.zqz"));
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_EQ(shown_[0].text, "Stream read error");
  EXPECT_EQ(shown_[1].text, "Cannot open file board.zqz");
  for (const TShownBox& b : shown_) {
    EXPECT_EQ(b.kind, mkError);
    EXPECT_EQ(b.buttons, mbCancel);
  }
  EXPECT_FALSE(exitCode_);
}

// One path after Abort: what the save handler does, the answers still to come, and what must have
// happened at the end.
struct TAbortCase
{
  const char* name;
  bool saveOffered;            // a save handler is installed
  std::deque<int16_t> answers; // after the Abort
  bool saveResult;
  bool saveThrows;
  // True once the save handler is entered, even if the save then fails or throws.
  bool expectSaved;
  bool expectEnd;
};

// Listed by name, not as a dump of its bytes.
void PrintTo(const TAbortCase& c, std::ostream* os)
{
  *os << c.name;
}

// ErrorDialogTest already is a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ErrorDialogAbort : public ErrorDialogTest, public testing::WithParamInterface<TAbortCase>
{
};

TEST_P(ErrorDialogAbort, OffersToSaveAndEndsWithAFailureCode)
{
  const TAbortCase& c = GetParam();
  bool saved = false;
  if (c.saveOffered)
    SetSaveAllDocumentsHandler([&] {
      saved = true;
      if (c.saveThrows) throw std::runtime_error("disk full");
      return c.saveResult;
    });
  answers_ = c.answers;
  // The table lists the answers after the first box. SaveFailsKeepWorking therefore runs as Abort,
  // Yes to saving, a save that returns false, then No to closing anyway.
  answers_.push_front(mrAbort);
  ApplicationErrorDialog(std::logic_error("Broken"));
  EXPECT_EQ(saved, c.expectSaved);
  EXPECT_EQ(exitCode_.has_value(), c.expectEnd);
  if (c.expectEnd) {
    EXPECT_EQ(*exitCode_, FatalErrorExitCode);
  }
  // Choosing to keep working must leave the flag false, or later errors would go unreported.
  EXPECT_EQ(FatalErrorChosen, c.expectEnd);
  EXPECT_TRUE(answers_.empty()) << "every question was asked";
  if (c.saveOffered) {
    ASSERT_GE(shown_.size(), 2u);
    EXPECT_EQ(shown_[1].buttons, mbYes | mbNo);
  }
}

// A save that returns false or throws leads to a second question, whose answer decides the end. A
// save question that cannot be shown ends the program without saving.
INSTANTIATE_TEST_SUITE_P(
    Paths, ErrorDialogAbort,
    testing::Values(
        TAbortCase{"NothingToSave", false, {}, true, false, false, true},
        TAbortCase{"SaveThenEnd", true, {mrYes}, true, false, true, true},
        TAbortCase{"DontSave", true, {mrNo}, true, false, false, true},
        TAbortCase{"SaveFailsCloseAnyway", true, {mrYes, mrYes}, false, false, true, true},
        TAbortCase{"SaveFailsKeepWorking", true, {mrYes, mrNo}, false, false, true, false},
        TAbortCase{"SaveThrowsKeepWorking", true, {mrYes, mrNo}, false, true, true, false},
        TAbortCase{"QuestionFails", true, {Fails}, true, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ErrorDialogTest, ABoxThatCannotShowEndsTheProgramWithAFailureCode)
{
  answers_ = {Fails};
  ApplicationErrorDialog(std::runtime_error("Broken"));
  // Comparing the optional itself also fails when no end was requested, so no separate has_value
  // check is needed.
  EXPECT_EQ(exitCode_, FatalErrorExitCode);
  EXPECT_TRUE(FatalErrorChosen);

  // Once the fatal choice is made nothing more is reported.
  shown_.clear();
  ApplicationErrorDialog(std::runtime_error("Later"));
  EXPECT_TRUE(shown_.empty());
}

TEST_F(ErrorDialogTest, NothingIsReportedWhileTheMainWindowCloses)
{
  SetApplicationClosingQuery([] { return true; });
  ApplicationErrorDialog(std::runtime_error("Late"));
  EXPECT_TRUE(shown_.empty());
}

TEST(ErrorDialogBox, AbortInTheDialogAsksToSaveThenEnds)
{
  TDialogsInstalled dialogs;
  std::optional<int> exitCode;
  const TProgramEndHandler previousEnd = SetProgramEndHandler([&](int code) { exitCode = code; });
  bool saved = false;
  const TSaveAllDocumentsHandler previousSave = SetSaveAllDocumentsHandler([&] {
    saved = true;
    return true;
  });
  QString question;
  // One ApplicationErrorDialog call opens both boxes and the test gets no control in between, so
  // the action for the save question is queued from inside the first one.
  WhenBoxShows([&](QDialog* box) {
    WhenBoxShows([&](QDialog* next) {
      question = next->windowTitle();
      QTest::mouseClick(next->findChild<TAfxBitBtn*>("YES"), Qt::LeftButton);
    });
    QTest::mouseClick(box->findChild<TAfxBitBtn*>("ABORT"), Qt::LeftButton);
  });
  ApplicationErrorDialog(std::runtime_error("Broken"));
  EXPECT_EQ(question, "Confirm");
  EXPECT_TRUE(saved);
  EXPECT_EQ(exitCode, FatalErrorExitCode);

  // Escape on the error box continues.
  FatalErrorChosen = false;
  // The first half left a code here, which would make the check after Escape fail.
  exitCode.reset();
  WhenBoxShows([](QDialog* box) { QTest::keyClick(KeyTarget(box), Qt::Key_Escape); });
  ApplicationErrorDialog(std::runtime_error("Broken"));
  EXPECT_FALSE(exitCode);
  // Both handlers refer to locals of this test, so they are replaced before those go out of scope.
  SetProgramEndHandler(previousEnd);
  SetSaveAllDocumentsHandler(previousSave);
}

} // namespace
} // namespace tsx
