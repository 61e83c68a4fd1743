#include "framework/app/message_box.h"

namespace tsx {

bool MessageBoxActive = false;

namespace {
TMessageBoxHandler& Handler()
{
  static TMessageBoxHandler h;
  return h;
}
TErrorDialogHandler& ErrorHandler()
{
  static TErrorDialogHandler h;
  return h;
}
} // namespace

int16_t MessageBoxCancelResult(TMessageButtons buttons)
{
  // No gives up its cancel role when Cancel is there too; OK without Cancel takes it.
  if (buttons & mbCancel) return mrCancel;
  if (buttons & mbNo) return mrNo;
  if (buttons & mbOK) return mrOk;
  return mrCancel;
}

int16_t ShowMessageBox(const std::string& text, TMessageKind kind, TMessageButtons buttons,
                       int32_t helpContext)
{
  return ShowMessageBoxAt(text, kind, buttons, helpContext, -1, -1);
}

int16_t ShowMessageBoxAt(const std::string& text, TMessageKind kind, TMessageButtons buttons,
                         int32_t helpContext, int left, int top)
{
  if (!Handler()) return MessageBoxCancelResult(buttons);
  struct Active
  {
    bool was = MessageBoxActive;
    Active() { MessageBoxActive = true; }
    ~Active() { MessageBoxActive = was; }
  } active;
  return Handler()(text.substr(0, 255), kind, buttons, helpContext, left, top);
}

void ApplicationErrorDialog(const std::exception& e)
{
  if (ErrorHandler()) ErrorHandler()(e);
}

TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler handler)
{
  std::swap(Handler(), handler);
  return handler;
}

TErrorDialogHandler SetErrorDialogHandler(TErrorDialogHandler handler)
{
  std::swap(ErrorHandler(), handler);
  return handler;
}

} // namespace tsx
