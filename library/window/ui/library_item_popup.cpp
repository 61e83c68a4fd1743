/*
 * Builds the context menu for a library item from one table, in two variants that differ in how a
 * chosen entry runs. One goes through the click methods of the item's library window, making that
 * window if needed; the other calls the library commands directly on the item. Either way the
 * selected item is looked up when an entry is triggered, not when the menu is built, so one menu
 * can serve successive selections.
 */
#include "library/window/ui/library_item_popup.h"

#include "framework/app/afx_hook.h"
#include "framework/app/main_window_redraw.h"
#include "framework/document/document.h"
#include "library/drag/library_drag.h"
#include "library/manager/afx_library.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/parts_bin.h"
#include "library/window/ui/library_form.h"
#include "library/window/ui/library_menu_item.h"
#include "library/window/ui/library_windows.h"

#include <QAction>
#include <QMenu>

namespace tsx {

namespace {

using TFormCommand = void (TAfxLibraryForm::*)();
using TItemCommand = void (*)(TAfxLibraryItem& item);

// The selected item's library window runs the command, so that the pop-up and the window's
// menus check and report alike. An item chosen on the preview image may belong to a library
// that has no window yet: one is made for it, not shown.
void RunOnSelectedItem(TFormCommand command)
{
  TAfxLibraryItem* item = SelectedLibraryItem();
  if (!item || !item->Library) return;
  // EnsureLibraryWindow returns the existing window or a new one, so the pointer can be used
  // without a check.
  TAfxLibraryForm* window = EnsureLibraryWindow(*item->Library);
  (window->*command)();
}

// One row of the pop-up. A separator row has a nil caption and nil commands; CreatePopup skips it
// before either command is looked at, so every row with a caption must supply both.
struct TPopupItem
{
  const char* name;
  const char* caption; // nil: a separator
  int32_t help;
  const char* hint;
  TFormCommand windowCommand; // as the library window's menus run it
  TItemCommand itemCommand;   // straight on the item, for the parts bin's tiles
};

// Row order is menu order. The names are object names, and CreatePopup looks up
// "LibraryPopUpOpen"'s neighbour "LibraryPopUpInsert" and also "LibraryPopupUpdate" by exact
// spelling, including the differing case of "Up".
const TPopupItem PopupItems[] = {
    {"LibraryPopUpOpen", "&Open", 1611, "Opens this item as a new file",
     &TAfxLibraryForm::ItemOpenClick, [](TAfxLibraryItem& i) { OpenLibraryItemCommand(&i); }},
    {"LibraryPopUpInsert", "&Insert", 1611, "Inserts this item onto the selected circuit",
     &TAfxLibraryForm::ItemCopyClick, [](TAfxLibraryItem& i) { InsertLibraryItemCommand(&i); }},
    {"LibraryPopupBar1", nullptr, 0, "", nullptr, nullptr},
    {"LibraryPopUpInfo", "&Properties...", 1612, "Edits the properties of this item",
     &TAfxLibraryForm::ItemInfoClick, [](TAfxLibraryItem& i) { EditItemProperties(&i); }},
    {"LibraryPopupPad", "P&ads...", 0, "", &TAfxLibraryForm::ItemPadClick,
     [](TAfxLibraryItem& i) { EditSelectedItemPads(&i); }},
    {"LibraryPopupSymbols", "&Symbols...", 1608,
     "Edits the properties of all the symbols contained within this library",
     &TAfxLibraryForm::LibraryUpdatePricesClick,
     [](TAfxLibraryItem& i) {
       // Repeats the lock test of LibraryUpdatePricesClick, because this path does not pass
       // through the window. The command acts on the item's whole library, so an item without one
       // is ignored.
       if (i.Library && !IsLibraryLocked()) ApplicationHook().UpdatePricesFromLibrary(i.Library);
     }},
    {"LibraryPopupBar2", nullptr, 0, "", nullptr, nullptr},
    {"LibraryPopupCopy", "&Copy...", 1613, "Makes a copy of this library item",
     &TAfxLibraryForm::ItemCloneClick, [](TAfxLibraryItem&) { CopyLibraryItemCommand(); }},
    {"LibraryPopupUpdate", "&Update...", 1611, "Updates this item with the selected circuit",
     &TAfxLibraryForm::ItemUpdateClick,
     [](TAfxLibraryItem& i) { UpdateLibraryItem(ActiveDocument(), &i, true); }},
    {"LibraryPopupDelete", "&Delete", 1611, "Deletes this item", &TAfxLibraryForm::ItemDeleteClick,
     [](TAfxLibraryItem& i) { DeleteLibraryItem(&i); }},
};

// Makes the menu as a child of parent and connects each entry by one of the two routes. The direct
// route skips the window methods' checks and messages. The menu is the context object of the
// connections, so they end with it.
QMenu* CreatePopup(QWidget* parent, bool throughWindow)
{
  auto* menu = new QMenu(parent);
  menu->setObjectName("LibraryItemMenu");
  // Never shown: the menu customisation leaves the first item alone.
  menu->addAction(QString())->setVisible(false);
  for (const TPopupItem& item : PopupItems) {
    if (!item.caption) {
      menu->addSeparator()->setObjectName(item.name);
      continue;
    }
    QAction* action = AddLibraryMenuItem(*menu, item.name, item.caption, "", item.help, item.hint);
    if (throughWindow)
      QObject::connect(action, &QAction::triggered, menu,
                       [command = item.windowCommand] { RunOnSelectedItem(command); });
    else
      QObject::connect(action, &QAction::triggered, menu, [command = item.itemCommand] {
        // With nothing selected at the time of the click, the entry does nothing.
        if (TAfxLibraryItem* selected = SelectedLibraryItem()) command(*selected);
      });
  }
  // The two lookups must succeed, since the handler below uses the pointers unchecked. The actions
  // are children of the menu and live as long as the handler does.
  QAction* insert = menu->findChild<QAction*>("LibraryPopUpInsert");
  QAction* update = menu->findChild<QAction*>("LibraryPopupUpdate");
  // Evaluated at every opening, because documents may be opened or closed between two uses of the
  // same menu.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [insert, update] {
    const bool documents = DocumentWindowCount() > 0;
    insert->setEnabled(documents);
    update->setEnabled(documents);
  });
  return menu;
}

} // namespace

QMenu* CreateLibraryItemPopup(QWidget* parent)
{
  return CreatePopup(parent, true);
}

QMenu* CreatePartsBinItemPopup(QWidget* parent)
{
  return CreatePopup(parent, false);
}

} // namespace tsx
