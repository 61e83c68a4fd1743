#pragma once
// What a running search asks of its surroundings: the time, the Escape key and the colour
// feedback of the connection being routed. The default answers for a search on a grid alone.
#include "platform/types.h"

#include <cstdint>
#include <string>

namespace tsx {

constexpr TColor RouteYellow = RGB(255, 255, 0);   // being routed
constexpr TColor RouteBlue = RGB(0, 0, 255);       // alternates with yellow while it runs
constexpr TColor RouteRed = RGB(255, 0, 0);        // failed
constexpr TColor RouteGreen = RGB(0, 255, 0);      // routed in a trial pass
constexpr TColor RouteGrey = RGB(128, 128, 128);   // routed and committed
constexpr TColor RouteSilver = RGB(192, 192, 192); // queued
constexpr int RoutePollMs = 250;

class TSearchMonitor
{
public:
  virtual ~TSearchMonitor() = default;
  // Milliseconds of a steady clock.
  virtual int64_t NowMs();
  // The connection (the caller's number) that the following calls are about.
  virtual void BeginConnection(int index) {}
  // Polled at most every RoutePollMs.
  virtual bool EscapePressed() { return false; }
  // Called before EARAbort unwinds the routing (the shell shows "Automatic routing cancelled").
  virtual void RoutingCancelled() {}
  virtual void PaintConnection(TColor colour) {}
  virtual void StepProgress(const std::string& text) {}
};

} // namespace tsx
