#pragma once
// The main window's menus and pop-ups as the menu customisation knows them: their records, and
// what a pop-up asks of them before it opens.
#include <string>

namespace tsx {

class TAfxOptionsMenuDetails;

// The registry's entry of the name ("ToolbarPopup", "ViewPopup", ...), or nil while none is
// registered under it.
TAfxOptionsMenuDetails* FindMenuOptions(const std::string& name);
// Brings the pop-up of the entry to the availability the user chose, just before it opens;
// nothing when the entry is not registered.
void ApplyPopupAvailability(const std::string& name);

} // namespace tsx
