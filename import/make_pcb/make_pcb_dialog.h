#pragma once
// What Make PCB asks the user before it converts: the working options are filled from the stored
// [Circuit Diagram] options, then the conversion dialog edits them. The dialog itself belongs to
// the user-interface layer, which installs it as the runner; headless conversions have none and
// use the stored options as they are.
#include <functional>

namespace tsx {

// Shows the dialog on the working options; true when the user confirmed it.
using TMakePcbDialogRunner = std::function<bool()>;
// Returns the previous runner; an empty runner confirms at once.
TMakePcbDialogRunner SetMakePcbDialogRunner(TMakePcbDialogRunner runner);

// Fills MakePcbWorkingOptions() from CircuitDiagramOptions() with compaction allowed, then runs
// the dialog; true when the conversion may go on.
bool RunMakePcbDialog();

// What the Make PCB dialogs check before closing with OK; nothing needs checking, so true.
bool MakePcbModeCheck();

} // namespace tsx
