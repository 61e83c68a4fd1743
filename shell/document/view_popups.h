#pragma once
// The pop-up menus of document views: the object pop-up, which shows the items of the object's
// kind, and the pop-up of a view's empty area. Most items stand for main-menu commands
// (popup_binding.h); the menu customisation's entry of the kind, or `ViewPopup`, decides what a
// right click shows. The menus live until the application ends.
#include "shell/document/object_kinds.h"

#include <cstdint>
#include <string>

class QMenu;

namespace tsx {

struct TSelectionFacts;

// The menu registry's entry of the kind's pop-up; nil for kinds that show none.
const char* ObjectPopupName(TObjectKind kind);

// The dynamic property of the object pop-up that names the registry entry it shows.
inline constexpr const char* PopupEntryProperty = "popupEntry";

// The object pop-up (`ItemPopupMenu`) and the view pop-up (`ViewPopupMenu`), made on first use.
QMenu* ItemPopupMenu();
QMenu* ViewPopupMenu();
// Group, Ungroup, Convert Text, Lock and Unlock as the main menu's are; nothing before the menu
// is made.
void EnableItemPopup(const TSelectionFacts& facts, bool notEmpty, uint8_t mode);

// The node items of track and wire pop-ups, which the node commands read: whether a wire (true)
// or a track (false) is edited, and the items' captions and help context as the menu shows them.
struct TNodeMenuState
{
  bool Wire = false;
  std::string BreakCaption = "&Break";
  std::string FlattenCaption = "&Flatten";
  int32_t HelpContext = 1401;
};
TNodeMenuState& NodeMenuState();

// The Pads item's caption on most pop-ups, and on a component symbol's.
inline constexpr const char* PadItemCaption = "P&ad...";
inline constexpr const char* SymbolPadItemCaption = "P&ads...";

} // namespace tsx
