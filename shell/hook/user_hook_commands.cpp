// Command availability as document windows open and close, and the tools' menu items and
// buttons.
#include "framework/app/afx_app.h"
#include "framework/app/parts_bin_refresh.h"
#include "framework/controls/toolbar_items.h"
#include "framework/view/afx_tool.h"
#include "shell/hook/command_availability.h"
#include "shell/hook/user_hook.h"
#include "shell/main_window/main_form.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/parts_bin_panel.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QWidgetAction>

namespace tsx {

namespace {
void EnableMenuItems(std::span<const char* const> names, bool enabled)
{
  for (const char* name : names)
    EnableMenuItem(name, enabled);
}

void EnableToolbarCommands(bool enabled)
{
  // A command without an item on the toolbars is skipped.
  for (uint16_t command : DocumentToolbarCommands())
    if (QAction* item = ToolbarItem(command)) item->setEnabled(enabled);
}

void PressButton(uint16_t command, bool down)
{
  SetButtonDown(ToolbarItem(command), down);
}

// The Layers toolbar's active-layer box shows no layer.
void ClearActiveLayerBox()
{
  // Each cast gives null for a missing item or one of another kind, so without the box nothing
  // happens. Index -1 is how Qt's combo box shows no entry.
  auto* action = qobject_cast<QWidgetAction*>(ToolbarItem(ActiveLayerBox));
  if (auto* box = action ? qobject_cast<QComboBox*>(action->defaultWidget()) : nullptr)
    box->setCurrentIndex(-1);
}

void CheckTool(const char* menuItem, uint16_t button, bool active)
{
  // Menu item and button change together, so the two cannot show different tools as active.
  CheckMenuItem(menuItem, active);
  PressButton(button, active);
}
} // namespace

void TUserHook::EnableDocumentCommands()
{
  if (ApplicationClosing) return;
  // Only the document commands are enabled. The selection commands, which DisableDocumentCommands
  // also turns off, are left as they are, since opening a window selects nothing by itself.
  EnableMenuItems(DocumentMenuItems(), true);
  EnableMenuItem(SetOrientationItem, true);
  EnableToolbarCommands(true);
  // Input waits: a click handled here could close the window that is being shown.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // Bill of Materials first, so that Design Mode, pressed last, stays down.
  PressButton(BillOfMaterialsButton, true);
  PressButton(DesignModeButton, true);
  RestoreDefaultTool();
  // The button follows the real state of the split, as the panel may have been opened or closed
  // while no document was open.
  if (MainForm) PressButton(PartsBinButton, MainForm->LibrarySplit->IsOpen());
}

void TUserHook::DisableDocumentCommands()
{
  if (ApplicationClosing) return;
  EnableMenuItems(DocumentMenuItems(), false);
  EnableMenuItems(SelectionMenuItems(), false);
  // The caption may still name a step of the document that has gone.
  SetMenuItemCaption(UndoItem, NothingToUndoCaption);
  EnableToolbarCommands(false);
  // Disabling a button does not release it, so the ones that belong to a view are released one by
  // one. Design Mode is left down as the resting state.
  PressButton(SnapToGridButton, false);
  PressButton(ViewGridButton, false);
  PressButton(BillOfMaterialsButton, false);
  PressButton(DesignModeButton, true);
  ClearActiveLayerBox();
  RefreshPartsBin();
}

void TUserHook::RestoreDefaultTool()
{
  // The first tool with the select tool's identifier wins; the default tool serves only when the
  // list holds none.
  for (TAfxTool* tool : ToolList())
    if (tool->Id == SelectToolId) {
      TAfxTool::MakeCurrent(tool);
      return;
    }
  TAfxTool::MakeCurrent(&DefaultTool());
}

void TUserHook::CommandsChanged() {}

void TUserHook::CheckSelectTool(bool active)
{
  CheckTool(SelectToolItem, SelectToolButton, active);
}

void TUserHook::CheckZoomTool(bool active)
{
  CheckTool(ZoomToolItem, ZoomToolButton, active);
}

void TUserHook::CheckPanTool(bool active)
{
  CheckTool(PanToolItem, PanToolButton, active);
}

void TUserHook::CheckOriginTool(bool active)
{
  // This tool has a button but no menu item to check, so CheckTool is not used.
  PressButton(OriginToolButton, active);
}

void TUserHook::CheckDeleteTool(bool active)
{
  CheckTool(DeleteToolItem, DeleteToolButton, active);
}

void TUserHook::ReservedE(void*) {}
void TUserHook::ReservedF(void*) {}
void TUserHook::MenusChanged() {}
void TUserHook::ReservedO() {}

} // namespace tsx
