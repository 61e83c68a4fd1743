#pragma once
// What the import asks the user before it converts a circuit: the conversion dialog in its
// Crocodile Clips form, with the components to import and their PCB symbols. The dialog belongs
// to the user-interface layer, which installs it as the runner; headless imports have none and
// convert with the stored options as they are.
#include <functional>

namespace tsx {

// Shows the dialog; true when the user confirmed it.
using TCrocClipDialogRunner = std::function<bool()>;
// Returns the previous runner; an empty runner confirms at once.
TCrocClipDialogRunner SetCrocClipDialogRunner(TCrocClipDialogRunner runner);

// Fills the working options from the stored Crocodile Clips options, then runs the dialog; true
// when the conversion may go on.
bool RunCrocClipDialog();

} // namespace tsx
