#include "framework/app/default_commands.h"

// Printing the active view, the printer set-up and the preview.

namespace tsx {

void DefaultFilePrint(TAfxHook& hook) {}
void DefaultFilePrintSetup(TAfxHook& hook) {}
void DefaultFilePrintPreview(TAfxHook& hook) {}

} // namespace tsx
