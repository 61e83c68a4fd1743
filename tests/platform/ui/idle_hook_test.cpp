#include "platform/ui/idle_hook.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

namespace tsx {
namespace {

// Runs a real event loop (the one that waits) for a while; Qt Test's qWait never waits in the
// dispatcher, so it would not show idle processing at all.
void RunLoopFor(int ms)
{
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

TEST(IdleHookTest, RunsWhenTheQueueEmptiesAndNotAgainWhileIdle)
{
  int calls = 0;
  const TIdleCallback previous = SetIdleCallback([&] {
    ++calls;
    return false;
  });
  RunLoopFor(50);
  SetIdleCallback(previous);
  // A poll would have run hundreds of times; waiting once per wake-up gives a handful.
  EXPECT_GE(calls, 1);
  EXPECT_LE(calls, 5);
}

TEST(IdleHookTest, MoreWorkRunsItAgainWithoutWaitingForAnEvent)
{
  int calls = 0;
  const TIdleCallback previous = SetIdleCallback([&] { return ++calls < 10; });
  RunLoopFor(50);
  SetIdleCallback(previous);
  EXPECT_GE(calls, 10);
  EXPECT_LE(calls, 15);
}

TEST(IdleHookTest, ANestedLoopInsideTheCallbackDoesNotReenterIt)
{
  int calls = 0, depth = 0, deepest = 0;
  const TIdleCallback previous = SetIdleCallback([&] {
    ++calls;
    ++depth;
    deepest = std::max(deepest, depth);
    if (calls == 1) RunLoopFor(20);
    --depth;
    return false;
  });
  RunLoopFor(60);
  SetIdleCallback(previous);
  EXPECT_GE(calls, 1);
  EXPECT_EQ(deepest, 1);
}

} // namespace
} // namespace tsx
