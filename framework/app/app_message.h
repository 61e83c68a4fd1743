#pragma once
// The application-level messages the framework hands to the hook: key presses and the loss of
// the clipboard. The application object builds them from the platform's events.
#include <cstdint>

namespace tsx {

constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_KEYUP = 0x0101;
constexpr uint32_t WM_CHAR = 0x0102;
constexpr uint32_t WM_DESTROYCLIPBOARD = 0x0307;

struct TMessage
{
  uint32_t Msg = 0;
  uint32_t WParam = 0; // key code or character
  int32_t LParam = 0;  // repeat count and key flags
  int32_t Result = 0;
};

} // namespace tsx
