/*
 * Keeps the one installed display and passes a tool's current state on to its callbacks; an empty
 * callback is skipped.
 */
#include "drawing/shapes/drawing_tool_display.h"

#include "framework/view/afx_tool.h"

#include <utility>

namespace tsx {

void* DrawingToolsMenuItem = nullptr;

namespace {
TDrawingToolDisplay& Display()
{
  // Built on first use, so a display can be installed whatever the order of static initialisation.
  static TDrawingToolDisplay display;
  return display;
}
} // namespace

TDrawingToolDisplay SetDrawingToolDisplay(TDrawingToolDisplay display)
{
  return std::exchange(Display(), std::move(display));
}

void ShowDrawingToolCurrent(const TAfxTool& tool, bool current)
{
  const TDrawingToolDisplay& d = Display();
  if (d.checkMenuItem) {
    if (tool.MenuItem) d.checkMenuItem(tool.MenuItem, current);
    if (DrawingToolsMenuItem) d.checkMenuItem(DrawingToolsMenuItem, current);
  }
  // A command of -1 means the tool has no button to press.
  if (d.pressButton && tool.ToolbarCommand != -1) d.pressButton(tool.ToolbarCommand, current);
}

} // namespace tsx
