/*
 * Ties three menu items to one tool's angle mode through the command table: a triggered item
 * writes its mode into the tool, then calls makeCurrent. Without the submenu no handler is
 * registered.
 */
#include "shell/main_window/angle_mode_menu.h"

#include "pcb/copper/node_path_tool.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace tsx {

QMenu* ConnectAngleModeMenu(const char* menuName, const std::array<const char*, 3>& itemNames,
                            TNodePathTool& tool, std::function<void()> makeCurrent)
{
  QAction* menuItem = FindMenuItem(menuName);
  QMenu* mode = menuItem ? menuItem->menu() : nullptr;
  if (!mode) return nullptr;
  auto* group = new QActionGroup(mode);
  const uint8_t modes[] = {AnyAngle, Angle45, Angle90};
  for (size_t i = 0; i < itemNames.size(); ++i) {
    const uint8_t value = modes[i];
    TNodePathTool* t = &tool;
    // The handler keeps the tool's address, so the tool must outlive it.
    QAction* action = SetCommandHandler(itemNames[i], [t, value, makeCurrent] {
      t->AngleMode = value;
      makeCurrent();
    });
    // Null when no action is bound under that name yet, so menus must be bound first.
    if (action) group->addAction(action);
  }
  return mode;
}

} // namespace tsx
