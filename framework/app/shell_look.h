#pragma once
// The dialog look of the desktop: the flags that choose it and the adjustment every dialog applies
// from its show handler. The adjustment of the controls is the user-interface layer's, installed
// as a handler; without one the operations do nothing.
#include <functional>

class QWidget;

namespace tsx {

extern bool NewShellLook;
extern bool HasGetVersionEx;

// Sets the two flags at program start. Every desktop this program runs on has the new look.
void DetectShellLook();

using TFormHandler = std::function<void(QWidget* form)>;
// Returns the previous handler. The handler adjusts a form once; a second call on the same form
// must change nothing.
TFormHandler SetShellLookHandler(TFormHandler handler);
void ApplyShellLook(QWidget* form);
void ApplyDialogLook(QWidget* form);

// Lower and restore the application's top-most windows around the library's own modal windows;
// under the new look both do nothing.
using TTopMostHandler = std::function<void(bool normalize)>;
TTopMostHandler SetTopMostHandler(TTopMostHandler handler);
void NormalizeTopMostWindows();
void RestoreTopMostWindows();

} // namespace tsx
