/*
 * Forwards the close request to one replaceable callback, kept in a function-local static so it
 * can be installed during static initialisation.
 */
#include "framework/app/main_window_close.h"

#include <utility>

namespace tsx {

namespace {
TMainWindowCloser& Closer()
{
  static TMainWindowCloser closer;
  return closer;
}
} // namespace

TMainWindowCloser SetMainWindowCloser(TMainWindowCloser closer)
{
  std::swap(Closer(), closer);
  return closer;
}

void CloseMainWindow()
{
  if (Closer()) Closer()();
}

} // namespace tsx
