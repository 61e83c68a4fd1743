// Which category of libraries the parts bin shows: Library > Libraries > Category, and the same
// choice (with Browse...) dropped from the parts bin's category button.
#include "library/dialogs/ui/library_browse_dialog.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/parts_bin.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolButton>

namespace tsx {

namespace {

struct TCategoryItem
{
  const char* menuName;
  const char* popupName;
  const char* caption;
  int16_t category;
};

// Listed as every list of libraries by category is: General, Circuit Diagram, PCB Layout, ...
constexpr TCategoryItem CategoryItems[] = {
    {"LibraryGrp0", "LibGrpP0", "&General", 0},
    {"LibraryGrp2", "LibGrpP2", "&Circuit Diagram", 2},
    {"LibraryGrp1", "LibGrpP1", "&PCB Layout", 1},
    {"LibraryGrp3", "LibGrpP3", "&System Blocks", 3},
    {"LibraryGrp4", "LibGrpP4", "Clip &Art", 4},
};

// The five items, ticked for the current category whenever the menu opens.
void AddCategoryItems(QMenu& menu, bool popup)
{
  for (const TCategoryItem& c : CategoryItems) {
    const int16_t category = c.category;
    QAction* item = popup ? menu.addAction(c.caption) : nullptr;
    if (popup) {
      item->setObjectName(c.popupName);
      QObject::connect(item, &QAction::triggered, [category] {
        SelectPartsBinCategory(category, false);
      });
    } else {
      item = AddMenuCommand(menu, c.menuName, c.caption, "",
                            [category] { SelectPartsBinCategory(category, false); });
    }
    item->setCheckable(true);
    item->setData(int(category));
  }
  QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu] {
    for (QAction* item : menu.actions())
      if (item->isCheckable())
        item->setChecked(item->data().toInt() == LibraryState().CurrentCategory);
  });
}

} // namespace

void AddLibraryCategoryCommands(QMainWindow& window)
{
  if (QMenu* libraries = window.findChild<QMenu*>("LibraryLibraries")) {
    QAction* first = libraries->actions().isEmpty() ? nullptr : libraries->actions().front();
    auto* category = new QMenu("&Category", libraries);
    category->setObjectName("LibraryCategory");
    AddCategoryItems(*category, false);
    libraries->insertMenu(first, category);
    libraries->insertSeparator(first);
  }
  auto* button = window.findChild<QToolButton*>("LibraryBrowseBtn");
  if (!button) return;
  auto* popup = new QMenu(button);
  popup->setObjectName("LibGrpP");
  AddCategoryItems(*popup, true);
  popup->addSeparator()->setObjectName("LibGrpPb1");
  QAction* browse = popup->addAction("&Browse...");
  browse->setObjectName("LibGrpPBr");
  QObject::connect(browse, &QAction::triggered, [] { BrowseLibrariesCommand(); });
  QObject::connect(popup, &QMenu::aboutToShow, popup,
                   [browse] { browse->setEnabled(HasListedLibraries()); });
  QObject::connect(button, &QToolButton::clicked, popup, [button, popup] {
    popup->popup(button->mapToGlobal(QPoint(button->width(), button->height())));
  });
}

} // namespace tsx
