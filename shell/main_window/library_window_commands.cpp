// The library window and its dialogs: Library > Browse... and Add to Library..., and the
// windows and dialogs the library manager opens.
#include "library/dialogs/ui/library_browse_dialog.h"
#include "library/manager/library_manager.h"
#include "library/window/ui/library_windows.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/subsystem_commands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

namespace tsx {

namespace {

// The item that follows Install Library, so the dialogs come after New Library and Install
// Library; nil (the menu's end) when nothing follows it.
QAction* ActionAfterInstall(const QMenu& menu)
{
  const QList<QAction*> present = menu.actions();
  for (qsizetype i = 0; i + 1 < present.size(); ++i)
    if (present[i]->objectName() == "LibraryInstall") return present[i + 1];
  return nullptr;
}

} // namespace

void AddLibraryWindowCommands(QMainWindow& window)
{
  InstallLibraryWindowServices();
  SetLibraryWindowOwner(&window);
  QMenu* menu = MainMenuNamed(window, "LibraryMenu", "&Library");
  QAction* before = ActionAfterInstall(*menu);
  QAction* bar = menu->addSeparator();
  bar->setObjectName("LibraryBar1");
  QAction* browse =
      AddMenuCommand(*menu, "LibraryBrowse", "&Browse...", "", [] { BrowseLibrariesCommand(); });
  QAction* add = AddMenuCommand(*menu, "LibraryAddCircuit", "&Add to Library...", "",
                                [] { AddCircuitToLibraryCommand(nullptr); });
  if (before)
    for (QAction* a : {bar, browse, add}) {
      menu->removeAction(a);
      menu->insertAction(before, a);
    }
  QObject::connect(menu, &QMenu::aboutToShow, browse, [browse, add] {
    browse->setEnabled(HasListedLibraries());
    add->setEnabled(CanAddToLibrary());
  });
}

} // namespace tsx
