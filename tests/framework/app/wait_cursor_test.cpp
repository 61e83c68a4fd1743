/*
 * Checks the count behind the hourglass: nested Begin and End calls, suppression, suspending and
 * resuming, and the scope object that ends the cursor by itself. The handler logs each switch it
 * is told of, so the last entry is the cursor now showing.
 */
#include "framework/app/wait_cursor.h"

#include <gtest/gtest.h>

#include <vector>

namespace tsx {
namespace {

class WaitCursorTest : public testing::Test
{
protected:
  void SetUp() override
  {
    // Suppression goes off first, because ResetWaitCursor does nothing while it is on.
    WaitCursorSuppressed = false;
    ResetWaitCursor();
    previous_ = SetWaitCursorHandler([this](bool hourGlass) { shown_.push_back(hourGlass); });
    shown_.clear();
  }
  void TearDown() override
  {
    SetWaitCursorHandler(previous_);
    WaitCursorSuppressed = false;
    ResetWaitCursor();
  }
  // With nothing logged the normal cursor is taken to be showing.
  bool HourGlass() const { return !shown_.empty() && shown_.back(); }

  std::vector<bool> shown_;
  TWaitCursorHandler previous_;
};

TEST_F(WaitCursorTest, NestedBeginsNeedAsManyEnds)
{
  BeginWaitCursor();
  BeginWaitCursor();
  EndWaitCursor();
  EXPECT_EQ(WaitCursorCount, 1);
  EXPECT_TRUE(HourGlass());
  EndWaitCursor();
  EXPECT_EQ(WaitCursorCount, 0);
  EXPECT_FALSE(HourGlass());
  // An unbalanced End neither goes negative nor leaves a debt for the next Begin.
  EndWaitCursor();
  EXPECT_EQ(WaitCursorCount, 0);
  BeginWaitCursor();
  EXPECT_EQ(WaitCursorCount, 1);
  EXPECT_TRUE(HourGlass());
}

TEST_F(WaitCursorTest, SuppressionChangesNeitherCountNorCursor)
{
  BeginWaitCursor();
  shown_.clear();
  // From here one Begin, two Ends and a reset must all leave the count at 1.
  WaitCursorSuppressed = true;
  BeginWaitCursor();
  EndWaitCursor();
  EndWaitCursor();
  ResetWaitCursor();
  EXPECT_EQ(WaitCursorCount, 1);
  EXPECT_TRUE(shown_.empty());
}

TEST_F(WaitCursorTest, SuspendAndResumeGiveTheCountBack)
{
  for (int i = 0; i < 3; ++i)
    BeginWaitCursor();
  // The returned count is what ResumeWaitCursor needs to restore the nesting.
  EXPECT_EQ(SuspendWaitCursor(), 3);
  EXPECT_EQ(WaitCursorCount, 0);
  EXPECT_FALSE(HourGlass());
  ResumeWaitCursor(3);
  EXPECT_EQ(WaitCursorCount, 3);
  EXPECT_TRUE(HourGlass());

  ResetWaitCursor();
  shown_.clear();
  // With no wait cursor there is nothing to switch, so the handler stays silent.
  EXPECT_EQ(SuspendWaitCursor(), 0);
  ResumeWaitCursor(0);
  EXPECT_TRUE(shown_.empty());
}

TEST_F(WaitCursorTest, ScopeEndsTheCursorWhenAnExceptionPasses)
{
  try {
    TWaitCursorScope scope;
    EXPECT_TRUE(HourGlass());
    // Unwinding destroys the scope before the handler below is entered, which ends the cursor.
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(WaitCursorCount, 0);
  EXPECT_FALSE(HourGlass());
}

} // namespace
} // namespace tsx
