#pragma once
// How a drawing tool (shapes, text, polygons) shows that it is current: its own menu entry and
// the shared drawing-tools entry are checked and its toolbar button held down. The main window
// installs the display; without one nothing is shown.
#include <cstdint>
#include <functional>

namespace tsx {

class TAfxTool;

struct TDrawingToolDisplay
{
  std::function<void(void* menuItem, bool checked)> checkMenuItem;
  std::function<void(int16_t toolbarCommand, bool down)> pressButton;
};
// Answers the display that was installed before.
TDrawingToolDisplay SetDrawingToolDisplay(TDrawingToolDisplay display);

// The entry every drawing tool checks while it is current; the main window sets it.
extern void* DrawingToolsMenuItem;

// Checks or unchecks the tool's menu entry and DrawingToolsMenuItem and presses or releases its
// toolbar button.
void ShowDrawingToolCurrent(const TAfxTool& tool, bool current);

} // namespace tsx
