#pragma once
// The program's one message box: a text, a kind (caption and icon) and a set of buttons; answers
// the number of the button that closed it. The interface is model code; the dialog itself is
// installed by the user-interface layer, so headless code and tests answer without a display.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace tsx {

enum TMessageKind : uint8_t {
  mkWarning = 0,
  mkError = 1,
  mkInformation = 2,
  mkQuestion = 3,
  mkPlain = 4
};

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

using TMessageBoxHandler =
    std::function<int16_t(const std::string& text, TMessageKind kind, TMessageButtons buttons,
                          int32_t helpContext, int left, int top)>;

int16_t ShowMessageBox(const std::string& text, TMessageKind kind, TMessageButtons buttons,
                       int32_t helpContext = 0);
int16_t ShowMessageBoxAt(const std::string& text, TMessageKind kind, TMessageButtons buttons,
                         int32_t helpContext, int left, int top);

// The unexpected-error dialog, shown where an exception ended a command (the command is already
// abandoned, so continuing returns to the event loop). OK keeps the program running; Abort offers
// to save the open documents and then ends the program with FatalErrorExitCode. An installed
// error-dialog handler replaces all of this.
void ApplicationErrorDialog(const std::exception& e);

// Set once the user chose to end the program after an error; never cleared. Further errors are
// then not reported.
extern bool FatalErrorChosen;
constexpr int FatalErrorExitCode = 1;

// Saves every open document; answers false when one was not saved. The shell installs it.
using TSaveAllDocumentsHandler = std::function<bool()>;
TSaveAllDocumentsHandler SetSaveAllDocumentsHandler(TSaveAllDocumentsHandler handler);

// Ends the program with the exit code. The default leaves at once without running destructors
// (the program's state is suspect); tests install their own, which may return.
using TProgramEndHandler = std::function<void(int exitCode)>;
TProgramEndHandler SetProgramEndHandler(TProgramEndHandler handler);

// Whether the main window is closing; errors are not reported then. The application object
// installs it.
using TClosingQuery = std::function<bool()>;
TClosingQuery SetApplicationClosingQuery(TClosingQuery query);

// Installs the handler that shows the box; returns the previous one. Without a handler the box
// answers as Escape would (the cancel role of its buttons).
TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler handler);
using TErrorDialogHandler = std::function<void(const std::exception&)>;
TErrorDialogHandler SetErrorDialogHandler(TErrorDialogHandler handler);

// The result of Escape (or the close box) for a button set.
int16_t MessageBoxCancelResult(TMessageButtons buttons);

extern bool MessageBoxActive;

} // namespace tsx
