#pragma once
// One modal showing of a dialog made for it: shown, then freed, also when the showing throws.
#include <functional>

class QDialog;

namespace tsx {

// Runs the dialog modally and frees it (unless its parent took it along meanwhile); `after`
// runs once the dialog is gone, in every case. Answers the dialog's result.
int RunModalAndRelease(QDialog* dialog, const std::function<void()>& after = {});

} // namespace tsx
