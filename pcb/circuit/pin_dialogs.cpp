/*
 * Forwards requests for the two pin dialogs to handlers kept in function-local statics, which are
 * built on first use, so a handler can be installed even while other static objects are still
 * being constructed.
 */
#include "pcb/circuit/pin_dialogs.h"

#include <utility>

namespace tsx {

namespace {

TEditNewPinHandler& NewPinHandler()
{
  static TEditNewPinHandler handler;
  return handler;
}

TShowPinDialogHandler& PinDialogHandler()
{
  static TShowPinDialogHandler handler;
  return handler;
}

} // namespace

TEditNewPinHandler SetEditNewPinHandler(TEditNewPinHandler handler)
{
  return std::exchange(NewPinHandler(), std::move(handler));
}

bool EditNewPin(uint8_t& kind, int16_t& number)
{
  return !NewPinHandler() || NewPinHandler()(kind, number);
}

TShowPinDialogHandler SetShowPinDialogHandler(TShowPinDialogHandler handler)
{
  return std::exchange(PinDialogHandler(), std::move(handler));
}

void ShowPinDialog()
{
  if (PinDialogHandler()) PinDialogHandler()();
}

} // namespace tsx
