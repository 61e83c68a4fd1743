/*
 * Throws from a posted event and from timer slots, runs a real event loop over them, and checks
 * that each exception ends at the installed handler while the loop carries on. THandlerLog records
 * what arrives for as long as it lives, and RunUntilQueueDone drives the loop until its own timer
 * fires.
 */
#include "platform/ui/afx_application.h"
#include "platform/ui/event_guard.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tsx {
namespace {

class TThrowingObject : public QObject
{
public:
  std::function<void()> onUser;
  bool event(QEvent* e) override
  {
    if (e->type() == QEvent::User) {
      onUser();
      return true;
    }
    return QObject::event(e);
  }
};

struct THandlerLog
{
  std::vector<std::pair<QObject*, std::string>> seen;
  TEventExceptionHandler previous;
  THandlerLog()
  {
    // The lambda captures this, so it must be uninstalled before the log dies.
    previous = SetEventExceptionHandler([this](QObject* receiver, const std::exception& e) {
      seen.emplace_back(receiver, e.what());
    });
  }
  // Also removes the throwing handler that the second test installs over this one.
  ~THandlerLog() { SetEventExceptionHandler(previous); }
};

// The loop is left by a later event: reaching it shows the loop went on past the exception.
void RunUntilQueueDone(QObject* receiver)
{
  QEventLoop loop;
  QTimer::singleShot(0, receiver, [&] { loop.quit(); });
  loop.exec();
}

TEST(AfxApplicationTest, ExceptionsFromEventHandlersReachTheHandlerAndTheLoopGoesOn)
{
  ASSERT_TRUE(dynamic_cast<TAfxApplication*>(QCoreApplication::instance()));
  struct TCase
  {
    std::function<void()> thrower;
    std::string text;
  };
  // The int 42 has no what(), so the handler gets a fixed text instead.
  const std::vector<TCase> cases = {
      {[] { throw std::runtime_error("broken handler"); }, "broken handler"},
      {[] { throw 42; }, "Unknown exception"},
  };
  for (const TCase& c : cases) {
    THandlerLog log;
    TThrowingObject object;
    object.onUser = c.thrower;
    QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
    RunUntilQueueDone(&object);
    // Must stop the test on failure, since seen[0] is read next.
    ASSERT_EQ(log.seen.size(), 1u) << c.text;
    EXPECT_EQ(log.seen[0].first, &object);
    EXPECT_EQ(log.seen[0].second, c.text);
  }
}

TEST(AfxApplicationTest, SlotsRunByTheLoopAndFailingHandlersAreContained)
{
  THandlerLog log;
  QObject context;
  QTimer::singleShot(0, &context, [] { throw std::runtime_error("from a slot"); });
  RunUntilQueueDone(&context);
  ASSERT_EQ(log.seen.size(), 1u);
  EXPECT_EQ(log.seen[0].second, "from a slot");

  // A handler that fails in turn must not take the program down either.
  SetEventExceptionHandler([](QObject*, const std::exception&) { throw std::logic_error("x"); });
  // The log's handler is replaced by now, so nothing is recorded: the check is that
  // RunUntilQueueDone returns.
  QTimer::singleShot(0, &context, [] { throw std::runtime_error("again"); });
  RunUntilQueueDone(&context);
}

} // namespace
} // namespace tsx
