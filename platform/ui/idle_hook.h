#pragma once
// Idle processing: a callback that runs once each time the event loop has nothing left to do
// and is about to wait (QAbstractEventDispatcher::aboutToBlock). Nothing polls: while the program
// is idle the callback is not called again until some event has arrived.
#include <functional>

namespace tsx {

// Answers true when it has more to do; the loop then goes round once more without waiting and
// calls it again.
using TIdleCallback = std::function<bool()>;

// Connects to the main thread's event dispatcher, which must exist (the application object is
// made). Returns the previous callback; an empty one stops idle processing. A callback that runs
// an event loop of its own (a message box) is not called again from inside it.
TIdleCallback SetIdleCallback(TIdleCallback callback);

} // namespace tsx
