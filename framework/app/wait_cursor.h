#pragma once
// The program's nesting wait cursor. The model keeps the count; the user-interface layer installs
// the handler that really changes the screen cursor, so headless code and tests run without one.
#include <cstdint>
#include <functional>

namespace tsx {

extern int16_t WaitCursorCount;
// While set, the wait-cursor operations do nothing (the library scan brackets its own work).
extern bool WaitCursorSuppressed;

// Called with true when the screen cursor must become the hour-glass, with false for the default
// cursor. It may be called with true again while the hour-glass already shows.
using TWaitCursorHandler = std::function<void(bool hourGlass)>;
// Returns the previous handler.
TWaitCursorHandler SetWaitCursorHandler(TWaitCursorHandler handler);

void BeginWaitCursor();
// An End without its Begin leaves the count at 0.
void EndWaitCursor();
void ResetWaitCursor();
// Takes the hour-glass away (so the user can answer a question) and returns the count to resume.
int16_t SuspendWaitCursor();
void ResumeWaitCursor(int16_t count);

// Brackets a long operation; the cursor comes back also when an exception passes.
class TWaitCursorScope
{
public:
  TWaitCursorScope() { BeginWaitCursor(); }
  ~TWaitCursorScope() { EndWaitCursor(); }
  TWaitCursorScope(const TWaitCursorScope&) = delete;
  TWaitCursorScope& operator=(const TWaitCursorScope&) = delete;
};

} // namespace tsx
