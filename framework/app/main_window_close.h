#pragma once
// Exit: the framework asks the main window to close (which asks every document first). The user
// interface installs the closer; without one Exit does nothing.
#include <functional>

namespace tsx {

using TMainWindowCloser = std::function<void()>;
// Returns the previous closer.
TMainWindowCloser SetMainWindowCloser(TMainWindowCloser closer);
void CloseMainWindow();

} // namespace tsx
