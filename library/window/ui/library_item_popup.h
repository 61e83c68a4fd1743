#pragma once
// The pop-up of a right click on a library window's tile or on the parts bin's preview image:
// the selected item's commands, each run as its library window's Item or Library menu runs it.
class QMenu;
class QWidget;

namespace tsx {

// Insert and Update are offered only while a document window is open; the other items keep
// their state. Each item does nothing when no item is selected.
QMenu* CreateLibraryItemPopup(QWidget* parent);

} // namespace tsx
