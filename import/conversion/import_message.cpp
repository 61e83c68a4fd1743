/*
 * Carries the value SuspendWaitCursor returns across the message box and hands it to
 * ResumeWaitCursor.
 */
#include "import/conversion/import_message.h"

#include "framework/app/wait_cursor.h"

namespace tsx {

void ShowImportMessage(const std::string& text, TMessageKind kind)
{
  const int16_t waits = SuspendWaitCursor();
  ShowMessageBox(text, kind, mbCancel);
  ResumeWaitCursor(waits);
}

} // namespace tsx
