// Which category of libraries the parts bin shows: Library > Libraries > Category, and the same
// choice (with Browse...) dropped from the parts bin's category button.
#include "library/manager/library_manager.h"
#include "library/parts_bin/parts_bin.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/popup_binding.h"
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

// The category items of the menu are ticked for the current category whenever it opens.
void TickCurrentCategory(QMenu& menu)
{
  QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu] {
    for (QAction* item : menu.actions())
      if (item->isCheckable())
        item->setChecked(item->data().toInt() == LibraryState().CurrentCategory);
  });
  for (QAction* item : menu.actions())
    for (const TCategoryItem& c : CategoryItems)
      if (item->objectName() == c.menuName) item->setData(int(c.category));
}

// The parts bin's category pop-up: the five items and Browse..., each the Library menu's
// command with its caption.
void AddCategoryItems(QMenu& menu)
{
  for (const TCategoryItem& c : CategoryItems) {
    QAction* item = menu.addAction(QString());
    item->setObjectName(c.popupName);
    CopyMenuCommandWithCaption(*item, c.menuName);
    item->setCheckable(true);
    item->setData(int(c.category));
  }
  TickCurrentCategory(menu);
}

} // namespace

void AddLibraryCategoryCommands(QMainWindow& window)
{
  for (const TCategoryItem& c : CategoryItems)
    SetCommandHandler(c.menuName, [category = c.category] { SelectPartsBinCategory(category, false); });
  if (QAction* category = FindMenuItem("LibraryCategory")) TickCurrentCategory(*category->menu());
  auto* button = window.findChild<QToolButton*>("LibraryBrowseBtn");
  if (!button) return;
  auto* popup = new QMenu(button);
  popup->setObjectName("LibGrpP");
  // Never shown: the menu customisation leaves the first item alone.
  popup->addAction(QString())->setVisible(false);
  AddCategoryItems(*popup);
  popup->addSeparator()->setObjectName("LibGrpPb1");
  QAction* browse = popup->addAction(QString());
  browse->setObjectName("LibGrpPBr");
  CopyMenuCommandWithCaption(*browse, "LibraryBrowse");
  // Enabled as Library > Browse... is: while libraries are listed.
  QObject::connect(popup, &QMenu::aboutToShow, popup,
                   [browse] { EnablePopupItem(*browse, HasListedLibraries()); });
  QObject::connect(button, &QToolButton::clicked, popup, [button, popup] {
    OpenPopup(*popup, "CategoryPopup",
              button->mapToGlobal(QPoint(button->width(), button->height())));
  });
}

} // namespace tsx
