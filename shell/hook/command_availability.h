#pragma once
// Which commands a document window brings: the main-menu items (by the names of their menu
// items) and the toolbar commands (by number) that open with the first document window and close
// with the last. Items and buttons that are not on the menu or the toolbars yet are skipped.
#include <cstdint>
#include <span>

class QAction;

namespace tsx {

// Enabled with the first document window and disabled with the last.
std::span<const char* const> DocumentMenuItems();
// Enabled with the first document window only; the Transform submenu stands for it when the
// last one closes.
inline constexpr const char* SetOrientationItem = "TransformSetOrientation";
// Disabled with the last document window; the active view enables them again as its selection
// and undo buffer allow.
std::span<const char* const> SelectionMenuItems();
// The toolbar commands enabled with the first document window and disabled with the last.
std::span<const uint16_t> DocumentToolbarCommands();

// Command numbers run to 65535; the toolbar registry keeps them as 16-bit words.
QAction* ToolbarItem(uint16_t command);

// Toolbar commands the availability presses and releases.
constexpr uint16_t DesignModeButton = 100;
constexpr uint16_t BillOfMaterialsButton = 103;
constexpr uint16_t SnapToGridButton = 64543;
constexpr uint16_t ViewGridButton = 64544;
constexpr uint16_t PartsBinButton = 300;
constexpr uint16_t ActiveLayerBox = 430;

// The Undo item and its caption while there is nothing to undo.
inline constexpr const char* UndoItem = "EditUndo";
inline constexpr const char* NothingToUndoCaption = "Can't Undo";

// The tools' menu items and toolbar buttons.
inline constexpr const char* SelectToolItem = "DesignSelect";
inline constexpr const char* ZoomToolItem = "DesignZoom";
inline constexpr const char* PanToolItem = "DesignPan";
inline constexpr const char* DeleteToolItem = "DesignDelete";
constexpr uint16_t SelectToolButton = 64556;
constexpr uint16_t ZoomToolButton = 64557;
constexpr uint16_t PanToolButton = 64558;
constexpr uint16_t OriginToolButton = 64559;
constexpr uint16_t DeleteToolButton = 205;

} // namespace tsx
