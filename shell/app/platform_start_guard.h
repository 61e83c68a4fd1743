#pragma once
// While the application object opens its window system, a display that is named but cannot be
// reached (nothing listening, access refused) ends the program with one line and exit code 1,
// where the toolkit would abort.
#include <QString>
#include <QtGlobal>

namespace tsx {

class TPlatformStartGuard
{
public:
  TPlatformStartGuard();
  // The messages held back while the window system opened reach the previous handler.
  ~TPlatformStartGuard();
  TPlatformStartGuard(const TPlatformStartGuard&) = delete;
  TPlatformStartGuard& operator=(const TPlatformStartGuard&) = delete;

  // The line the program ends with, naming the display it could not reach.
  static QString FailureLine();

private:
  QtMessageHandler previous_;
};

} // namespace tsx
