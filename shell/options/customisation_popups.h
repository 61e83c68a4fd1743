#pragma once
// The two pop-ups of the customisation: the menu bar's ("Customize..." the menus) and the
// toolbars' (show and hide each toolbar and the co-ordinates bar, "Customize..." the toolbars),
// which opens on a right click on any toolbar, the co-ordinates bar and the docks' free space.
class QMainWindow;
class QMenu;
class QPoint;
class QWidget;

namespace tsx {

// Made once per window, with its menus and toolbars: `MenuPopup` and `ToolbarPopupMenu`, each
// holding first one item that is never shown.
void BuildCustomisationPopups(QMainWindow& window);
QMenu* MenuBarPopup(const QMainWindow& window);
QMenu* ToolbarPopup(const QMainWindow& window);

// What a right click at the window's point opens: the toolbar pop-up on a toolbar or the docks'
// free space, the menu bar's pop-up on the menu bar; answers whether one opened. Neither opens
// while its entry is unavailable as a whole.
bool OpenCustomisationPopupAt(QMainWindow& window, QWidget& clicked, const QPoint& globalPos);

// The toolbar pop-up's opening: its availability, the show and hide items enabled while their
// toolbar has an available button and ticked while it shows.
void PrepareToolbarPopup(QMainWindow& window);

} // namespace tsx
