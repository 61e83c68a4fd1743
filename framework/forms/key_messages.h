#pragma once
// A key event as the messages the application hook's key operations take: a press is a key-down
// message followed, when it types a character, by a character message; a release is a key-up.
#include "framework/app/app_message.h"

#include <vector>

class QKeyEvent;

namespace tsx {

// Key-down and key-up carry the virtual key (none when the key has no code the program uses),
// the repeat count in the low word of LParam, bit 29 while Alt is held, bit 30 for a key that was
// already down and bit 31 for a release. The character message carries the Windows-1252 byte.
std::vector<TMessage> KeyMessagesOf(const QKeyEvent& e);

} // namespace tsx
