#pragma once
// The main window's command table: every command of its menu bar, of its own pop-up menus and of
// its five toolbars, with the item's name, caption, hint, shortcut and help context, and each
// toolbar's buttons with their command numbers and glyphs. The menus and the toolbars are made
// from it; the handlers are filled in by name (command_handlers.h).
#include <Qt>

#include <cstdint>
#include <span>

namespace tsx {

enum class TCommandKind : uint8_t
{
  Item,      // a command
  Submenu,   // opens the lines that follow, up to its End
  End,       // closes the submenu opened last
  Separator, // a bar, named after its place
};

// Line flags.
constexpr uint8_t cfCheckable = 1; // shows a tick
constexpr uint8_t cfHidden = 2;    // kept on the menu but never shown
constexpr uint8_t cfPopup = 4;     // a top-level entry that is a pop-up, not on the menu bar
// The shortcut is only written beside the caption: the key reaches the program another way.
constexpr uint8_t cfShortcutShownOnly = 8;
// Hidden and disabled for good: kept in its place for the menus' numbering, never a command.
constexpr uint8_t cfDisabled = 16;

struct TCommandLine
{
  TCommandKind Kind;
  const char* Name;
  const char* Caption = "";
  const char* Hint = "";
  const char* Shortcut = "";
  int32_t HelpContext = 0;
  uint8_t Flags = 0;
};

// The menu bar's menus and the main window's pop-ups, in order: each top-level entry is a
// Submenu line closed by its End.
std::span<const TCommandLine> MenuCommandLines();
// Commands that only toolbar buttons give (the Print button's print without the dialog, the
// grid switches, the display styles, ...): items only.
std::span<const TCommandLine> ButtonCommandLines();

// Button flags.
constexpr uint8_t bfSticky = 1;    // stays down until pressed again
constexpr uint8_t bfToolGroup = 2; // one of the tool buttons, of which one is down
constexpr uint8_t bfModeGroup = 4; // Design Mode or Bill of Materials, one always down
constexpr uint8_t bfPopupMenu = 8; // drops down the pop-up named by its command

struct TToolbarButtonLine
{
  const char* Name;     // the control's name; empty for a separator
  uint16_t Number;      // the command number the toolbar registry knows it by
  const char* Caption;  // its tooltip, and its text when TextWidth is not 0
  const char* Command;  // the table command it runs
  int16_t Glyph = -1;
  int TextWidth = 0;    // pixels at 96 dpi beside the picture
  uint8_t Flags = 0;
};

struct TToolbarLine
{
  const char* Name;    // the customisation's name, and the key of its strings in INI files
  const char* Control; // the toolbar's object name
  const char* Caption;
  Qt::ToolBarArea DefaultDock;
  bool LargeAtCreation; // takes [Toolbars] LargeButtons when made
  std::span<const TToolbarButtonLine> Buttons;
  const char* ViewItem; // its View > Toolbars item
  bool NewLine = false; // starts a line of its own in its dock, so that a 1024-pixel window
                        // shows every button
};

// Standard, Editing, Design, Layers, Style: the registry's order.
std::span<const TToolbarLine> ToolbarLines();
// The line of the command (a menu or a button command), or nil.
const TCommandLine* FindCommandLine(const char* name);

} // namespace tsx
