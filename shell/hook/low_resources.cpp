/*
 * Decides on each check whether to warn of low resources, using state that outlives the call in
 * function-local statics. CheckLowResources gives up early while a warning is up, while the
 * reading is high enough or while the pause after the last warning runs. The reading and the clock
 * pass through replaceable functions, and ResetLowResourcesWarning starts the state afresh.
 */
#include "shell/hook/low_resources.h"

#include "framework/app/message_box.h"

#include <utility>

namespace tsx {

namespace {
using TClockTime = std::chrono::system_clock::time_point;

struct TWarningState
{
  bool onScreen = false;
  bool firstWarning = true;
  TClockTime lastClosed{};
  std::chrono::system_clock::duration interval{};
};

TWarningState& State()
{
  static TWarningState state;
  return state;
}

TResourceReading& Reading()
{
  static TResourceReading reading;
  return reading;
}

TWarningClock& Clock()
{
  static TWarningClock clock;
  return clock;
}

int LowestFreeResources()
{
  return Reading() ? Reading()() : 100;
}

TClockTime Now()
{
  return Clock() ? Clock()() : std::chrono::system_clock::now();
}
} // namespace

TResourceReading SetResourceReading(TResourceReading reading)
{
  std::swap(Reading(), reading);
  return reading;
}

TWarningClock SetWarningClock(TWarningClock clock)
{
  std::swap(Clock(), clock);
  return clock;
}

void CheckLowResources()
{
  TWarningState& s = State();
  if (s.onScreen) return;
  if (LowestFreeResources() >= LowResourcesPercent) return;
  // The first warning skips the pause, as no closing time exists yet. Later, a box closed at 12:00
  // keeps 12:10 itself silent.
  if (s.firstWarning) {
    s.firstWarning = false;
    s.interval = LowResourcesWarningInterval;
  } else if (s.lastClosed + s.interval >= Now()) {
    return;
  }
  // Set before the box opens, so a check made meanwhile returns at once.
  s.onScreen = true;
  struct TClosed
  {
    TWarningState& s;
    ~TClosed()
    {
      s.onScreen = false;
      s.lastClosed = Now();
    }
  } closed{s};
  ShowMessageBox("Windows system resources are getting too low. Please close one or more "
                 "background applications, windows, or dialog boxes to free resources.",
                 mkInformation, mbOK);
}

void ResetLowResourcesWarning()
{
  State() = TWarningState{};
}

} // namespace tsx
