/*
 * Checks that the wait cursor acts as a switch, not a counter, and that switching it off twice
 * does nothing more.
 */
#include "platform/ui/override_cursor.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

namespace tsx {
namespace {

TEST(OverrideCursorTest, RepeatedRequestsPushTheHourGlassOnce)
{
  ShowOverrideWaitCursor(true);
  ShowOverrideWaitCursor(true);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Qt stacks override cursors, so a second push would still show here.
  ShowOverrideWaitCursor(false);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  ShowOverrideWaitCursor(false);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace tsx
