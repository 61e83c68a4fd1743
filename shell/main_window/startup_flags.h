#pragma once
// The start-up state of the main window that several parts of the program look at.
#include <cstdint>

namespace tsx {

// The main window's first activation has not run yet; also raised for a moment while the window
// lays itself out again during start-up.
extern bool FirstActivationPending;
// The first-activation sequence is running.
extern bool StartupInProgress;
// The library category the parts bin and the Library menu show.
extern int16_t CurrentLibraryCategory;
// While the main window opens a file named on its command line or by another program.
extern bool OpeningHandedOverFile;

// The module's start-up: the hour-glass until the first activation ends, and the flags' first
// values. The program's closing mark is the framework's ApplicationClosing.
void InitMainFormUnit();

} // namespace tsx
