#pragma once
// A view's mode as the main window and the view's window show it: the Bill of Materials check
// mark, the mode buttons and the commands the bill of materials has no use for; the tab strip and
// the grid or drawing in the window.
#include "shell/main_window/command_numbers.h"

#include <cstdint>

namespace tsx {

class TDocumentView;

// The main window's controls follow the mode of the active view; nothing for any other view.
void UpdateModeControls(TDocumentView& view);
// The window shows the mode: its tab selected, the bill-of-materials grid (made on first use)
// or the drawing. Nothing for a view without a window.
void ShowModeInForm(TDocumentView& view);

} // namespace tsx
