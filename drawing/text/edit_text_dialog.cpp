#include "drawing/text/edit_text_dialog.h"

#include "framework/app/progress.h"

namespace tsx {

namespace {
TEditTextDialogHandler& Handler()
{
  static TEditTextDialogHandler handler;
  return handler;
}
} // namespace

TEditTextDialogHandler SetEditTextDialogHandler(TEditTextDialogHandler handler)
{
  std::swap(Handler(), handler);
  return handler;
}

bool EditTextDialog(std::string& text, size_t capacity)
{
  if (!Handler()) return false;
  std::string edited = text;
  ShowStatusText("Enter the required text then click on OK");
  bool ok = false;
  try {
    ok = Handler()(edited);
  } catch (...) {
    ShowStatusText("");
    throw;
  }
  ShowStatusText("");
  if (ok) text = edited.substr(0, capacity);
  return ok;
}

} // namespace tsx
