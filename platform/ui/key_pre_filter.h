#pragma once
// The application-wide key pre-filter: sees every key press and release the window system
// queues for the program before any widget or shortcut does, and may swallow it.
//
// It looks at key events where the window system delivers them, at the window; Qt then forwards
// the same event to the focus widget and its parents, and the filter must not see it again on
// that way. Key events sent straight to a widget (QCoreApplication::sendEvent, or Qt Test's
// key functions given a widget) are not queued input and pass it by, as messages sent to a window
// passed by the message queue. A key that triggers a shortcut never becomes a key press in Qt,
// so the filter does not see it either.
#include <functional>

class QKeyEvent;
class QWindow;

namespace tsx {

// Answers true to swallow the key.
using TKeyPreFilter = std::function<bool(QWindow* window, QKeyEvent* event)>;

// Installs an event filter on the application object, which must exist, the first time. Returns
// the previous callback; an empty one lets every key through.
TKeyPreFilter SetKeyPreFilter(TKeyPreFilter filter);

} // namespace tsx
