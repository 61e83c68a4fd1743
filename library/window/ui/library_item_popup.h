#pragma once
// The pop-up of a right click on a library item's tile or on the parts bin's preview image: the
// selected item's commands.
class QMenu;
class QWidget;

namespace tsx {

// Each item runs as the selected item's library window's Item or Library menu runs it. Insert and
// Update are offered only while a document window is open; the other items keep their state.
// Each item does nothing when no item is selected.
QMenu* CreateLibraryItemPopup(QWidget* parent);
// The same items for the parts bin's tiles, each run straight on the selected item: the item's
// library needs no window of its own.
QMenu* CreatePartsBinItemPopup(QWidget* parent);

} // namespace tsx
