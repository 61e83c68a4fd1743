#include "library/window/ui/library_item_popup.h"

#include "framework/app/main_window_redraw.h"
#include "library/manager/afx_library.h"
#include "library/parts_bin/parts_bin.h"
#include "library/window/ui/library_form.h"
#include "library/window/ui/library_menu_item.h"
#include "library/window/ui/library_windows.h"

#include <QAction>
#include <QMenu>

namespace tsx {

namespace {

using TFormCommand = void (TAfxLibraryForm::*)();

// The selected item's library window runs the command, so that the pop-up and the window's
// menus check and report alike. An item chosen on the preview image may belong to a library
// that has no window yet: one is made for it, not shown.
void RunOnSelectedItem(TFormCommand command)
{
  TAfxLibraryItem* item = SelectedLibraryItem();
  if (!item || !item->Library) return;
  TAfxLibraryForm* window = EnsureLibraryWindow(*item->Library);
  (window->*command)();
}

} // namespace

QMenu* CreateLibraryItemPopup(QWidget* parent)
{
  auto* menu = new QMenu(parent);
  menu->setObjectName("LibraryItemMenu");
  // Never shown: the menu customisation leaves the first item alone.
  menu->addAction(QString())->setVisible(false);
  const struct
  {
    const char* name;
    const char* caption; // nil: a separator
    int32_t help;
    const char* hint;
    TFormCommand command;
  } items[] = {
      {"LibraryPopUpOpen", "&Open", 1611, "Opens this item as a new file",
       &TAfxLibraryForm::ItemOpenClick},
      {"LibraryPopUpInsert", "&Insert", 1611, "Inserts this item onto the selected circuit",
       &TAfxLibraryForm::ItemCopyClick},
      {"LibraryPopupBar1", nullptr, 0, "", nullptr},
      {"LibraryPopUpInfo", "&Properties...", 1612, "Edits the properties of this item",
       &TAfxLibraryForm::ItemInfoClick},
      {"LibraryPopupPad", "P&ads...", 0, "", &TAfxLibraryForm::ItemPadClick},
      {"LibraryPopupSymbols", "&Symbols...", 1608,
       "Edits the properties of all the symbols contained within this library",
       &TAfxLibraryForm::LibraryUpdatePricesClick},
      {"LibraryPopupBar2", nullptr, 0, "", nullptr},
      {"LibraryPopupCopy", "&Copy...", 1613, "Makes a copy of this library item",
       &TAfxLibraryForm::ItemCloneClick},
      {"LibraryPopupUpdate", "&Update...", 1611, "Updates this item with the selected circuit",
       &TAfxLibraryForm::ItemUpdateClick},
      {"LibraryPopupDelete", "&Delete", 1611, "Deletes this item",
       &TAfxLibraryForm::ItemDeleteClick},
  };
  for (const auto& item : items) {
    if (!item.caption) {
      menu->addSeparator()->setObjectName(item.name);
      continue;
    }
    QAction* action = AddLibraryMenuItem(*menu, item.name, item.caption, "", item.help, item.hint);
    QObject::connect(action, &QAction::triggered, menu,
                     [command = item.command] { RunOnSelectedItem(command); });
  }
  QAction* insert = menu->findChild<QAction*>("LibraryPopUpInsert");
  QAction* update = menu->findChild<QAction*>("LibraryPopupUpdate");
  QObject::connect(menu, &QMenu::aboutToShow, menu, [insert, update] {
    const bool documents = DocumentWindowCount() > 0;
    insert->setEnabled(documents);
    update->setEnabled(documents);
  });
  return menu;
}

} // namespace tsx
