#pragma once
// The main window's menus and pop-ups as the menu customisation knows them: their records, and
// what a pop-up asks of them before it opens.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class QMainWindow;
class QMenu;

namespace tsx {

class TAfxOptionsMenuDetails;

// One entry of the registry: a main menu, or one view of a pop-up menu.
struct TMenuRegistryEntry
{
  const char* Name;    // the [Menus] key without its "Menu"
  const char* Menu;    // object name of the main-menu entry or of the pop-up
  const char* Caption; // empty for a main menu, which takes its own
  bool Popup;
  bool Hideable;
  int16_t Count;                        // governed leading items of a pop-up
  std::vector<const char*> Items;       // item names in order; ">" marks a sub-item
};

// In registration order, which is the dialog's and the [Menus] section's.
std::span<const TMenuRegistryEntry> MenuRegistryTable();

// The registry built anew for the window's menus and pop-ups. A pop-up that exists once per
// window of its kind (the bill of materials grid's, the library tiles') is registered from a
// model of it when none is live yet, and each live one takes the entry's availability when it
// opens. Items the menus do not hold are left out.
void RegisterMenuOptions(QMainWindow& window);
// The items of the last registration that its menus did not hold, as "entry: item".
const std::vector<std::string>& UnregisteredMenuItems();
// Every record dropped; the window's menus are going.
void ForgetMenuOptions();

// The registry's entry of the name ("ToolbarPopup", "ViewPopup", ...), or nil while none is
// registered under it.
TAfxOptionsMenuDetails* FindMenuOptions(const std::string& name);
// Brings the pop-up of the entry to the availability the user chose, just before it opens;
// nothing when the entry is not registered. Every live copy of the pop-up takes it; the
// governed items that the entry does not list are hidden.
void ApplyPopupAvailability(const std::string& name);
// Each pop-up record speaks of a live copy of its pop-up again (the framework switches that
// copy's right-click opening as it applies the menus).
void BindPopupRecordsToLiveMenus();
// The same for one menu that is about to open as the entry's pop-up.
void ApplyPopupAvailability(const std::string& name, QMenu& menu);
// Whether the entry's pop-up may open on a right click (not while made unavailable as a whole).
bool PopupEntryOpens(const std::string& name);
// The menu takes the entry's availability each time it is about to open; while the entry is
// unavailable as a whole it closes again before anything shows. With a nil entry the menu's
// PopupEntryProperty names the entry at each opening (the object pop-up's views). Once per menu.
void FollowPopupAvailability(QMenu& menu, const char* entry);

} // namespace tsx
