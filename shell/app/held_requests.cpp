#include "shell/app/held_requests.h"

#include "framework/app/command_busy.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

namespace tsx {

bool ProgramIsBusy()
{
  // The main loop is level 1 (0 before it starts); a modal dialog or a menu turns another.
  return IsCommandBusy() || QApplication::activeModalWidget() != nullptr ||
         QThread::currentThread()->loopLevel() > 1;
}

void THeldRequests::Post(const std::string& request)
{
  if (held_.empty() && Quiet()) {
    runner_(request);
    return;
  }
  held_.push_back(request);
}

void THeldRequests::RunWhenQuiet()
{
  if (held_.empty() || scheduled_ || !Quiet()) return;
  scheduled_ = true;
  QTimer::singleShot(0, &context_, [this] { RunHeld(); });
}

void THeldRequests::RunHeld()
{
  scheduled_ = false;
  // One at a time: each may start work of its own (a message box) that makes the rest wait.
  while (!held_.empty() && Quiet()) {
    const std::string request = held_.front();
    held_.pop_front();
    runner_(request);
  }
}

} // namespace tsx
