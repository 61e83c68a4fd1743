#pragma once
// The Edit Text dialog as model code sees it: the form itself is installed by the user-interface
// layer, so headless code and tests answer without a display (nothing installed: cancelled).
#include <cstddef>
#include <functional>
#include <string>

namespace tsx {

// Shows the form with the text in its edit; answers whether OK was chosen and, if so, puts the
// edit's text into text.
using TEditTextDialogHandler = std::function<bool(std::string& text)>;
TEditTextDialogHandler SetEditTextDialogHandler(TEditTextDialogHandler handler);

// Answers whether OK was chosen; the text then holds what was entered, cut to the capacity.
bool EditTextDialog(std::string& text, size_t capacity);

} // namespace tsx
