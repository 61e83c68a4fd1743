/*
 * Supplies the default clock; only differences between two readings mean anything.
 */
#include "router/search/search_monitor.h"

#include <chrono>

namespace tsx {

int64_t TSearchMonitor::NowMs()
{
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace tsx
