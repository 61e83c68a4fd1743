#pragma once
// The warning that the system runs short of free resources: shown when the lowest free
// percentage falls below 10, one at a time, and not again until ten minutes after the last one
// was closed. The reading and the clock are seams: this platform has no free-resources
// percentage, so the real reading always answers 100.
#include <chrono>
#include <functional>

namespace tsx {

constexpr int LowResourcesPercent = 10;
constexpr std::chrono::minutes LowResourcesWarningInterval{10};

// The lowest of the free system, graphics and user resource percentages.
using TResourceReading = std::function<int()>;
using TWarningClock = std::function<std::chrono::system_clock::time_point()>;
// Each returns the previous one; an empty one restores the real reading (clock).
TResourceReading SetResourceReading(TResourceReading reading);
TWarningClock SetWarningClock(TWarningClock clock);

// The idle moment's check: warns when the reading calls for it.
void CheckLowResources();
// No warning shown yet; the module's start.
void ResetLowResourcesWarning();

} // namespace tsx
