#pragma once
// The program's one message box: a text, a kind (caption and icon) and a set of buttons; answers
// the number of the button that closed it. The interface is model code; the dialog itself is
// installed by the user-interface layer, so headless code and tests answer without a display.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace tsx {

enum TMessageKind : uint8_t { mkWarning = 0, mkError = 1, mkInformation = 2, mkQuestion = 3, mkPlain = 4 };

// One bit per button, shown left to right in bit order.
enum TMessageButton : uint16_t {
  mbYes = 1,
  mbNo = 2,
  mbOK = 4,
  mbCancel = 8,
  mbAbort = 16,
  mbRetry = 32,
  mbIgnore = 64,
  mbAll = 128,
  mbHelp = 256,
};
using TMessageButtons = uint16_t;

enum TModalResult : int16_t {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrAll = 8,
};

using TMessageBoxHandler = std::function<int16_t(const std::string& text, TMessageKind kind,
                                                 TMessageButtons buttons, int32_t helpContext,
                                                 int left, int top)>;

int16_t ShowMessageBox(const std::string& text, TMessageKind kind, TMessageButtons buttons,
                       int32_t helpContext = 0);
int16_t ShowMessageBoxAt(const std::string& text, TMessageKind kind, TMessageButtons buttons,
                         int32_t helpContext, int left, int top);

// The unexpected-error dialog.
void ApplicationErrorDialog(const std::exception& e);

// Installs the handler that shows the box; returns the previous one. Without a handler the box
// answers as Escape would (the cancel role of its buttons).
TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler handler);
using TErrorDialogHandler = std::function<void(const std::exception&)>;
TErrorDialogHandler SetErrorDialogHandler(TErrorDialogHandler handler);

// The result of Escape (or the close box) for a button set.
int16_t MessageBoxCancelResult(TMessageButtons buttons);

extern bool MessageBoxActive;

} // namespace tsx
