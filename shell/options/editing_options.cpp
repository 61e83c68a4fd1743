/*
 * Holds the one program-wide record of the editing options, moves it between an INI file and
 * memory, and turns it into cursor settings on the framework's tools. Loading fills the record
 * first and only then hands it on: handle size, selection highlights, tool cursors. The highlights
 * have no field in the record, so they are loaded into and saved from the framework's drawing
 * state. Tools hold copies of the cursor settings, so code that changes the record afterwards has
 * to run ApplyToolCursorSettings again.
 */
#include "shell/options/editing_options.h"

#include "drawing/shapes/polygon_tools.h"
#include "drawing/shapes/shape_tools.h"
#include "drawing/text/text_tool.h"
#include "framework/app/ini_locations.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/document/drawing_state.h"
#include "framework/view/afx_tool.h"
#include "pcb/circuit/pin_tool.h"
#include "pcb/circuit/wire_tool.h"
#include "pcb/copper/board_tool.h"
#include "pcb/copper/net_tool.h"
#include "pcb/copper/pad_tool.h"
#include "pcb/copper/ruviriruvi_tool.h"
#include "pcb/copper/track_tool.h"
#include "platform/ini_file.h"

namespace tsx {

TEditingOptions EditingOptions;

namespace {

// Which cursor settings a tool takes from the options.
enum class TToolCursorRule {
  PointerOnly, // the pointer, no mark, snapping
  PointerSnap, // the pointer, no mark, snapping as the user chose
  UserChoice,  // pointer, mark and snapping as the user chose
};

struct TToolCursorEntry
{
  int16_t ToolId;
  TToolCursorRule Rule;
};

// Rows are matched by tool id. A tool without a row is left untouched, so a new tool follows the
// options only once it is listed here.
constexpr TToolCursorEntry ToolCursorRules[] = {
    {SelectToolId, TToolCursorRule::PointerOnly},     {ZoomToolId, TToolCursorRule::PointerOnly},
    {PanToolId, TToolCursorRule::PointerOnly},        {DeleteToolId, TToolCursorRule::PointerOnly},
    {TextToolId, TToolCursorRule::PointerOnly},       {WireToolId, TToolCursorRule::PointerSnap},
    {OriginToolId, TToolCursorRule::UserChoice},      {TrackToolId, TToolCursorRule::UserChoice},
    {PadToolId, TToolCursorRule::UserChoice},         {PinToolId, TToolCursorRule::UserChoice},
    {BoardToolId, TToolCursorRule::UserChoice},       {NetToolId, TToolCursorRule::UserChoice},
    {TrackAssistToolId, TToolCursorRule::UserChoice}, {LineToolId, TToolCursorRule::UserChoice},
    {RectangleToolId, TToolCursorRule::UserChoice},   {EllipseToolId, TToolCursorRule::UserChoice},
    {ArcToolId, TToolCursorRule::UserChoice},         {ChordToolId, TToolCursorRule::UserChoice},
    {PolygonToolId, TToolCursorRule::UserChoice},     {FreehandToolId, TToolCursorRule::UserChoice},
};

} // namespace

void SetToolCursorOptions(TAfxTool& tool, bool windowsCursor, uint8_t cursorStyle, bool snap)
{
  tool.UseWindowsCursor = windowsCursor;
  tool.CursorMarkShape = cursorStyle;
  tool.MarkFollowsSnap = snap;
}

void ApplyToolCursorSettings()
{
  const TEditingOptions& o = EditingOptions;
  for (TAfxTool* tool : ToolList()) {
    // The search goes on after a match, so with two rows for one id the later row would decide.
    for (const TToolCursorEntry& e : ToolCursorRules) {
      if (e.ToolId != tool->Id) continue;
      switch (e.Rule) {
      case TToolCursorRule::PointerOnly:
        SetToolCursorOptions(*tool, true, NoCursorStyle, true);
        break;
      case TToolCursorRule::PointerSnap:
        // The user's snapping choice counts here, but the chosen mark and the Windows cursor
        // switch do not.
        SetToolCursorOptions(*tool, true, NoCursorStyle, o.CursorSnap);
        break;
      case TToolCursorRule::UserChoice:
        // The cast to 8 bits loses nothing while Cursor stays within 0..5, which loading and the
        // options dialog both ensure.
        SetToolCursorOptions(*tool, o.WindowsCursor, uint8_t(o.Cursor), o.CursorSnap);
        break;
      }
    }
  }
}

void LoadEditingOptions(const TIniFile& ini)
{
  // Fallbacks come from a fresh record, not from the current options, so a second load does not
  // inherit values from the first.
  const TEditingOptions d;
  TEditingOptions& o = EditingOptions;
  o.LargeEditHandles = ini.ReadBool(EditingSection, "LargeEditHandles", d.LargeEditHandles);
  const bool selectionBorder = ini.ReadBool(EditingSection, "SelectionBorder", false);
  // The style picks the mark to draw and the unit a conversion factor: both are checked before
  // they narrow to 16 bits.
  const int cursor = ini.ReadInteger(EditingSection, "Cursor", d.Cursor);
  // A stored 7 or -1 gives the target, 5, while a missing key gives the crosshair, 4. Narrowing
  // first would let 65540 pass as 4.
  o.Cursor =
      cursor >= NoCursorStyle && cursor <= MaxCursorStyle ? int16_t(cursor) : TargetCursorStyle;
  o.CursorSnap = ini.ReadBool(EditingSection, "CursorSnap", d.CursorSnap);
  o.WindowsCursor = ini.ReadBool(EditingSection, "WindowsCursor", d.WindowsCursor);
  const int unit = ini.ReadInteger(EditingSection, "CoordMetric", d.CoordMetric);
  o.CoordMetric = unit == MillimetreCoordinates ? MillimetreCoordinates : InchCoordinates;

  // From here the finished record is passed on; ApplyToolCursorSettings reads the global, so it
  // must follow the assignments above.
  SetHandleSize(o.LargeEditHandles ? LargeHandleSize : SmallHandleSize);
  DrawingState().SelectionBorder = selectionBorder;
  ApplyToolCursorSettings();
}

void SaveEditingOptions(TIniFile& ini)
{
  const TEditingOptions& o = EditingOptions;
  ini.WriteBool(EditingSection, "LargeEditHandles", o.LargeEditHandles);
  ini.WriteBool(EditingSection, "SelectionBorder", DrawingState().SelectionBorder);
  ini.WriteInteger(EditingSection, "Cursor", o.Cursor);
  ini.WriteBool(EditingSection, "CursorSnap", o.CursorSnap);
  ini.WriteBool(EditingSection, "WindowsCursor", o.WindowsCursor);
  ini.WriteInteger(EditingSection, "CoordMetric", o.CoordMetric);
}

void SaveEditingOptionsToConfig()
{
  // When the file fails the test, the options in memory still hold for this run.
  if (!CheckConfigWritable()) return;
  TWaitCursorScope wait;
  TIniFile ini(ConfigIniPath());
  SaveEditingOptions(ini);
}

} // namespace tsx
