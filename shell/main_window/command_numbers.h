#pragma once
// The main window's toolbar command numbers and menu-item names that several parts of the
// program keep in step, each defined once.
#include <cstdint>

namespace tsx {

// Toolbar buttons.
constexpr uint16_t DesignModeButton = 100;
constexpr uint16_t BillOfMaterialsButton = 103;
constexpr uint16_t CoordsBarButton = 110;
constexpr uint16_t DeleteToolButton = 205;
constexpr uint16_t PartsBinButton = 300;
constexpr uint16_t ActiveLayerBox = 430;
constexpr uint16_t SnapToGridButton = 64543;
constexpr uint16_t ViewGridButton = 64544;
constexpr uint16_t SelectToolButton = 64556;
constexpr uint16_t ZoomToolButton = 64557;
constexpr uint16_t PanToolButton = 64558;
constexpr uint16_t OriginToolButton = 64559;

// Menu items.
inline constexpr const char* UndoItem = "EditUndo";
inline constexpr const char* NothingToUndoCaption = "Can't Undo";
inline constexpr const char* ShowBillOfMaterialsItem = "ViewShowBillOfMaterials";
inline constexpr const char* QuickDrawItem = "ViewQuality";
inline constexpr const char* SelectToolItem = "ToolSelect";
inline constexpr const char* ZoomToolItem = "ToolZoom";
inline constexpr const char* PanToolItem = "ToolPan";
inline constexpr const char* DeleteToolItem = "ToolDelete";

} // namespace tsx
