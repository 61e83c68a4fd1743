/*
 * Counts the dialogs on screen, holding the count between 0 and INT16_MAX.
 */
#include "framework/app/dialog_counter.h"

namespace tsx {

int16_t ShownDialogCount = 0;

void NoteDialogShown()
{
  if (ShownDialogCount < INT16_MAX) ++ShownDialogCount;
}

void NoteDialogHidden()
{
  if (ShownDialogCount > 0) --ShownDialogCount;
}

} // namespace tsx
