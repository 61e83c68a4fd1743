/*
 * The installed handler lives in one static slot. ReportCurrentException rethrows the exception in
 * flight to recover its type, and Deliver passes it to that handler or logs it.
 */
#include "platform/ui/event_guard.h"

#include <QObject>
#include <QtGlobal>

#include <stdexcept>
#include <utility>

namespace tsx {

namespace {
TEventExceptionHandler& Handler()
{
  static TEventExceptionHandler h;
  return h;
}

void Deliver(QObject* receiver, const std::exception& e)
{
  if (Handler())
    Handler()(receiver, e);
  else
    qWarning("Unhandled exception in an event handler: %s", e.what());
}
} // namespace

TEventExceptionHandler SetEventExceptionHandler(TEventExceptionHandler handler)
{
  std::swap(Handler(), handler);
  return handler;
}

void ReportCurrentException(QObject* receiver) noexcept
{
  try {
    try {
      // Needs an exception being handled: a bare throw without one ends the program through
      // std::terminate.
      throw;
    } catch (const std::exception& e) {
      Deliver(receiver, e);
    } catch (...) {
      Deliver(receiver, std::runtime_error("Unknown exception"));
    }
  } catch (...) {
  }
}

} // namespace tsx
