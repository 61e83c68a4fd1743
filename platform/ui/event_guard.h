#pragma once
// No exception may cross Qt's event delivery. Whatever escapes an event handler, an idle callback
// or a key filter is handed to one installable handler (the framework installs the hook's) and
// the event loop goes on.
#include <exception>
#include <functional>

class QObject;

namespace tsx {

using TEventExceptionHandler = std::function<void(QObject* receiver, const std::exception& e)>;
// Returns the previous handler. Without one, the exception's text goes to Qt's warning output.
TEventExceptionHandler SetEventExceptionHandler(TEventExceptionHandler handler);

// Hands the exception in flight (call it from a catch block) to the handler. An exception that is
// not a std::exception arrives as a std::runtime_error; one thrown by the handler itself is
// dropped, since nothing is left to report it to.
void ReportCurrentException(QObject* receiver) noexcept;

// Runs f; an exception it throws goes to the handler. Answers whether f returned normally.
template <class F> bool RunGuarded(QObject* receiver, F&& f) noexcept
{
  try {
    f();
    return true;
  } catch (...) {
    ReportCurrentException(receiver);
    return false;
  }
}

} // namespace tsx
