#pragma once
// The message boxes of the conversions: shown with the hour-glass taken away for as long as the
// box is up, so that the user can answer it, and given back after.
#include "framework/app/message_box.h"

#include <string>

namespace tsx {

// A box with the Cancel button alone, of the kind given.
void ShowImportMessage(const std::string& text, TMessageKind kind = mkError);

} // namespace tsx
