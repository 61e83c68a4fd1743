#pragma once
// The count of dialogs on the screen; the application refuses requests from other programs while
// any is shown.
#include <cstdint>

namespace tsx {

extern int16_t ShownDialogCount;

// Every dialog calls the first from its show handler and the second from its hide handler.
void NoteDialogShown();
// Never goes below 0.
void NoteDialogHidden();

} // namespace tsx
