#pragma once
// The Edit Pin dialog as the pin and the pin tool reach it: the dialog itself lives with the
// widgets and installs its handlers at start-up. Each setter answers the handler it replaces.
#include <cstdint>
#include <functional>

namespace tsx {

// Edits the kind and number proposed for a pin being placed; answers whether OK was chosen.
// Without a handler the proposal is taken as it stands.
using TEditNewPinHandler = std::function<bool(uint8_t& kind, int16_t& number)>;
TEditNewPinHandler SetEditNewPinHandler(TEditNewPinHandler handler);
bool EditNewPin(uint8_t& kind, int16_t& number);

// The dialog for the first selected pin of the active view; without a handler nothing happens.
using TShowPinDialogHandler = std::function<void()>;
TShowPinDialogHandler SetShowPinDialogHandler(TShowPinDialogHandler handler);
void ShowPinDialog();

} // namespace tsx
