#pragma once
// Open requests from other programs wait for a quiet moment: one that arrives while a command
// runs, a modal window is up or a nested event loop turns is kept, and the idle processing runs
// it from the next event, never in the middle of other work.
#include <QObject>

#include <deque>
#include <functional>
#include <string>

namespace tsx {

// Whether the program is in the middle of something: a New, Save or New Window command, a modal
// window, or an event loop inside the main one.
bool ProgramIsBusy();

class THeldRequests
{
public:
  using TRunner = std::function<void(const std::string& request)>;
  // ready: whether the receiver itself can take a request now (the program being quiet is
  // checked as well).
  THeldRequests(TRunner runner, std::function<bool()> ready)
      : runner_(std::move(runner)), ready_(std::move(ready))
  {
  }

  // Runs the request now when the program is quiet, else keeps it.
  void Post(const std::string& request);
  // From the idle processing: when the program is quiet, the kept requests run, oldest first,
  // from the next event.
  void RunWhenQuiet();
  size_t Count() const { return held_.size(); }

private:
  void RunHeld();
  bool Quiet() const { return !ProgramIsBusy() && (!ready_ || ready_()); }

  TRunner runner_;
  std::function<bool()> ready_;
  std::deque<std::string> held_;
  bool scheduled_ = false;
  // Owns the scheduled run, which dies with the queue.
  QObject context_;
};

} // namespace tsx
