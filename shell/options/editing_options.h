#pragma once
// The editing options of section [Editing] of CONFIG.INI: handle size, selection highlights,
// the drawn cursor of the mouse tools and the co-ordinate unit. Program-wide for the whole run;
// the selection highlights are the framework's own switch.
#include <cstdint>

namespace tsx {

class TAfxTool;
class TIniFile;

constexpr const char* EditingSection = "Editing";

// Half-sizes of the selection handles, in pixels.
constexpr int LargeHandleSize = 6;
constexpr int SmallHandleSize = 3;

// Drawn cursor styles: 0 none, 1 pointer, 2 small cross, 3 large cross, 4 crosshair, 5 target.
constexpr int16_t NoCursorStyle = 0;
constexpr int16_t CrosshairCursorStyle = 4;
constexpr int16_t TargetCursorStyle = 5;
constexpr int16_t MaxCursorStyle = TargetCursorStyle;

// Co-ordinate units.
constexpr int16_t InchCoordinates = 0;
constexpr int16_t MillimetreCoordinates = 1;

struct TEditingOptions
{
  bool LargeEditHandles = false;
  int16_t Cursor = CrosshairCursorStyle; // 0..5
  bool CursorSnap = true;
  bool WindowsCursor = false;
  int16_t CoordMetric = InchCoordinates; // 0..1
};

extern TEditingOptions EditingOptions;

// Reads the six keys, each missing or unreadable one with its built-in default; a cursor style
// outside 0..5 becomes the target, a unit other than 0 or 1 inches. Then sets the framework's
// handle size and selection highlights and gives the tools their cursor settings.
void LoadEditingOptions(const TIniFile& ini);

// Writes the six keys in their order: the two integers as numbers, the switches as "1" or "0".
// The selection highlights are the framework's switch.
void SaveEditingOptions(TIniFile& ini);
// SaveEditingOptions on CONFIG.INI when it passes the write test; nothing otherwise.
void SaveEditingOptionsToConfig();

// Gives every tool its cursor settings: the select, zoom, pan, delete and text tools always show
// the pointer and no mark, the wire tool snaps as the user chose, the drawing and placing tools
// take the user's choices. Tools it does not know keep their own.
void ApplyToolCursorSettings();
void SetToolCursorOptions(TAfxTool& tool, bool windowsCursor, uint8_t cursorStyle, bool snap);

} // namespace tsx
