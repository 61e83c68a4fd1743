#pragma once
// How a PCB tool shows that it is current (its menu item ticked, its toolbar button pressed) and
// that it no longer is. The main window installs the handler; without one nothing is shown.
#include <functional>

namespace tsx {

class TAfxTool;

using TPcbToolMarkHandler = std::function<void(TAfxTool& tool, bool current)>;
// Returns the previous handler.
TPcbToolMarkHandler SetPcbToolMarkHandler(TPcbToolMarkHandler handler);
void MarkPcbTool(TAfxTool& tool, bool current);

} // namespace tsx
