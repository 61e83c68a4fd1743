/*
 * Tags actions with command numbers and keeps a process-wide map from menu numbers to menus.
 * FindMenuCommand searches one menu tree by those tags, while FindMenu goes through the map.
 */
#include "framework/controls/menu_commands.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QVariant>

#include <map>

namespace tsx {

namespace {

constexpr const char* CommandProperty = "tsxCommand";

// The guarded pointers turn null when a menu is destroyed, so an old entry yields null rather than
// a dangling address.
std::map<int16_t, QPointer<QMenu>>& Menus()
{
  static std::map<int16_t, QPointer<QMenu>> menus;
  return menus;
}

} // namespace

void SetMenuCommandId(QAction& item, int16_t commandId)
{
  item.setProperty(CommandProperty, int(commandId));
}

int16_t MenuCommandId(const QAction* item)
{
  const QVariant v = item ? item->property(CommandProperty) : QVariant();
  return v.isValid() ? int16_t(v.toInt()) : int16_t(0);
}

QAction* FindMenuCommand(const QMenu& menu, int16_t commandId)
{
  // Items without a number also report 0, so a search for 0 would otherwise match the first
  // untagged item.
  if (commandId == 0) return nullptr;
  for (QAction* item : menu.actions()) {
    if (MenuCommandId(item) == commandId) return item;
    // A submenu that holds itself would never end.
    if (item->menu() && item->menu() != &menu)
      if (QAction* found = FindMenuCommand(*item->menu(), commandId)) return found;
  }
  return nullptr;
}

void RegisterMenu(int16_t menuId, QMenu* menu)
{
  Menus()[menuId] = menu;
}

QMenu* FindMenu(int16_t menuId)
{
  const auto it = Menus().find(menuId);
  return it == Menus().end() ? nullptr : it->second.data();
}

void InitMenuCommandUnit()
{
  Menus().clear();
}

} // namespace tsx
