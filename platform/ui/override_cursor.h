#pragma once
// The hour-glass as Qt's application override cursor. It is pushed once however often it is
// asked for, so that one request always takes it away again.
namespace tsx {

void ShowOverrideWaitCursor(bool hourGlass);

} // namespace tsx
