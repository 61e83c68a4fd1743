#include "framework/app/private_clipboard.h"

namespace tsx {

// Nothing is announced on the system clipboard until the clipboard exchange is linked in.
bool ClipboardOffersPasteableFormat()
{
  return false;
}
void NotePrivateClipboardGone() {}

} // namespace tsx
