/*
 * Holds the fixed tables of menu item names and toolbar numbers that follow the document windows,
 * and hands them out as spans. The tables only list commands; enabling and disabling is left to
 * the callers. Because the arrays are static, a span stays valid for the whole run, and its length
 * comes from the array, so a new entry needs no count changed.
 */
#include "shell/hook/command_availability.h"

#include "framework/controls/toolbar_items.h"

namespace tsx {

namespace {
// Names here are looked up as text, so a misspelt one is not caught by the compiler. Submenus are
// listed beside their own items.
constexpr const char* MenuItems[] = {
    // File.
    "FileClose", "FileSave", "FileSaveAs", "FileExport", "FileMake", "FileSummaryInfo", "FilePrint",
    // Edit.
    "EditSelectAll", "EditClearSelection", "EditItem", "FormatText", "FormatLineStyle",
    "FormatFillStyle", "ItemTrack", "ItemPad", "ItemLayer",
    // View.
    "ViewShowBillOfMaterials", "ViewQuality", "ViewZoom", "ViewStyle", "ViewColours",
    "ViewDisplay",
    // Design: settings and insertions.
    "ViewGrid", "ViewLayers", "InsertPicture", "InsertFile",
    // Design: the tools.
    "ToolSelect", "ToolZoom", "ToolPan", "ToolCopperTrack", "ToolPad", "ToolPin",
    "ToolText", "ToolLine", "ToolRectangle", "ToolEllipse", "ToolArc", "ToolChord", "ToolPolygon",
    "ToolFreehand", "ToolBoard", "ToolDelete",
    // The tool submenus.
    "DesignLayout", "DesignDraw", "DesignTools", "DesignInsert", "DesignCircuit", "LibrarySymbol",
    // Options: what works on the active circuit.
    "OptionsDefaultCircuit",
    // Window.
    "WindowNew", "WindowCascade", "WindowTileHorizontally", "WindowTileVertically",
    "WindowArrangeIcons"};

// No name here is also in MenuItems, which keeps the two enabling rules apart.
constexpr const char* SelectionItems[] = {"EditUndo",          "EditCut",
                                          "EditCopy",          "EditPaste",
                                          "EditDelete",        "EditBringToFront",
                                          "EditSendToBack", "ItemPullOntoGrid",
                                          "EditArrange",       "EditTransform"};

// The element type must be unsigned: numbers such as 64538 do not fit a signed 16-bit word.
constexpr uint16_t ToolbarCommands[] = {
    // Standard.
    64538, 64539, 112, 64540, 64541, 64542, 64543, 64544, 105, 108, 100, 103, 116,
    // Design.
    64556, 64557, 64558, 205, 207, 200, 201, 202, 204, 206, 64560, 64561, 64562, 64563, 64564,
    64565, 64566, 64567,
    // Editing.
    500, 501, 502, 503, 504, 506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516,
    // Layers.
    450, 410, 411, 412, 413, 414, 415, 416, 419, 454, 430,
    // Style.
    530, 531, 532, 533,
    // The Origin button.
    64559};
} // namespace

QAction* ToolbarItem(uint16_t command)
{
  // The cast keeps the bits and changes the sign above 32767: 64538 becomes 64538 - 65536 = -998,
  // while 112 stays 112.
  return FindToolbarItem(int16_t(command));
}

std::span<const char* const> DocumentMenuItems()
{
  return MenuItems;
}

std::span<const char* const> SelectionMenuItems()
{
  return SelectionItems;
}

std::span<const uint16_t> DocumentToolbarCommands()
{
  return ToolbarCommands;
}

} // namespace tsx
