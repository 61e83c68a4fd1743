/*
 * Keeps one idle callback in static state and runs it from the dispatcher's aboutToBlock signal.
 * SetIdleCallback swaps the callback in and then makes sure the signal is connected. RunIdle
 * refuses to nest and wakes the dispatcher when the callback reports more work.
 */
#include "platform/ui/idle_hook.h"

#include "platform/ui/event_guard.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>

#include <utility>

namespace tsx {

namespace {
struct TIdleState
{
  TIdleCallback callback;
  QPointer<QAbstractEventDispatcher> connected;
  QMetaObject::Connection connection;
  bool running = false;
};

TIdleState& State()
{
  static TIdleState s;
  return s;
}

void RunIdle()
{
  TIdleState& s = State();
  if (s.running || !s.callback) return;
  s.running = true;
  bool more = false;
  // A copy, so that the callback may replace itself.
  const TIdleCallback callback = s.callback;
  // When the callback throws, more stays false, so a failing callback does not keep the loop
  // spinning.
  RunGuarded(QCoreApplication::instance(), [&] { more = callback(); });
  s.running = false;
  if (more && s.connected) s.connected->wakeUp();
}

void Connect()
{
  TIdleState& s = State();
  QAbstractEventDispatcher* dispatcher =
      QCoreApplication::instance()
          ? QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread())
          : nullptr;
  // The QPointer turns null when its dispatcher dies, so a later call connects to the new one.
  if (s.connected == dispatcher && s.connection) return;
  QObject::disconnect(s.connection);
  s.connected = dispatcher;
  if (dispatcher)
    s.connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, RunIdle);
}
} // namespace

TIdleCallback SetIdleCallback(TIdleCallback callback)
{
  std::swap(State().callback, callback);
  Connect();
  return callback;
}

} // namespace tsx
