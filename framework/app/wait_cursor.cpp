/*
 * Counts nested wait requests and tells the handler when to show or remove the hour-glass.
 */
#include "framework/app/wait_cursor.h"

#include <utility>

namespace tsx {

int16_t WaitCursorCount = 0;
bool WaitCursorSuppressed = false;

namespace {
TWaitCursorHandler& Handler()
{
  static TWaitCursorHandler h;
  return h;
}
void ShowCursor(bool hourGlass)
{
  if (Handler()) Handler()(hourGlass);
}
} // namespace

TWaitCursorHandler SetWaitCursorHandler(TWaitCursorHandler handler)
{
  std::swap(Handler(), handler);
  return handler;
}

void BeginWaitCursor()
{
  if (WaitCursorSuppressed) return;
  // A runaway nesting must not wrap to a negative count, which would clear the hour-glass.
  if (WaitCursorCount < INT16_MAX) ++WaitCursorCount;
  ShowCursor(true);
}

void EndWaitCursor()
{
  if (WaitCursorSuppressed) return;
  --WaitCursorCount;
  // After two Begins the first End leaves 1 and the hour-glass stays; the second reaches 0 and
  // removes it.
  if (WaitCursorCount <= 0) ResetWaitCursor();
}

void ResetWaitCursor()
{
  if (WaitCursorSuppressed) return;
  WaitCursorCount = 0;
  ShowCursor(false);
}

int16_t SuspendWaitCursor()
{
  // Read before the reset sets it to 0, so that resuming with it lets the outstanding Ends still
  // balance.
  const int16_t count = WaitCursorCount;
  if (count > 0) ResetWaitCursor();
  return count;
}

void ResumeWaitCursor(int16_t count)
{
  WaitCursorCount = count;
  if (count > 0) ShowCursor(true);
}

} // namespace tsx
