#pragma once
// What the hook's parts reach of the main window and of the program's views: the main window's
// bars (nil before the window is made and once it is closing) and a view's mode.

namespace tsx {

class TAfxDocumentView;
class TCoordsBar;
class TMainStatusBar;

TMainStatusBar* MainStatusBar();
TCoordsBar* MainCoordsBar();

// True for a view of the program's class in bill-of-materials mode.
bool ShowsBillOfMaterials(const TAfxDocumentView* view);

} // namespace tsx
