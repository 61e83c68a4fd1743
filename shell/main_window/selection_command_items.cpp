// Edit..., Insert > Copy as Bitmap and Copy as Metafile, the Editing toolbar's Group, Ungroup,
// Lock and Unlock buttons and the layer controls, on the main window until the command table
// places them.
#include "framework/controls/toolbar_items.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "shell/main_window/layer_controls.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/selection_commands.h"
#include "shell/main_window/subsystem_commands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

namespace tsx {

void AddSelectionCommands(QMainWindow& window)
{
  QMenu* edit = MainMenuNamed(window, "EditMenu", "&Edit");
  edit->addSeparator();
  AddMenuCommand(*edit, "EditItem", "&Edit...", "Ctrl+E", EditSelectedObjectCommand);

  QMenu* insert =
      SubmenuNamed(*MainMenuNamed(window, "DesignMenu", "&Design"), "DesignInsert", "&Insert");
  QAction* bitmap =
      AddMenuCommand(*insert, "InsertCopyAsBitmap", "Copy as &Bitmap", "", CopyAsBitmapCommand);
  QAction* metafile = AddMenuCommand(*insert, "InsertCopyAsMetafile", "Copy as &Metafile", "",
                                     CopyAsMetafileCommand);
  QObject::connect(insert, &QMenu::aboutToShow, insert, [bitmap, metafile] {
    const TAfxDocumentView* view = ActiveDocumentView();
    const bool selection = view && !view->Selection.empty();
    bitmap->setEnabled(selection);
    metafile->setEnabled(selection);
  });

  QToolBar* editing = MainToolbarNamed(window, "ItemBar", "Editing");
  const struct
  {
    int16_t command;
    const char* name;
    const char* caption;
    void (*click)();
  } buttons[] = {
      {503, "BtnGroup", "Group", GroupButtonClick},
      {504, "BtnUngroup", "Ungroup", UngroupButtonClick},
      {515, "BtnLock", "Lock", LockCommand},
      {516, "BtnUnlock", "Unlock", UnlockCommand},
  };
  for (const auto& b : buttons) {
    QAction* button = editing->addAction(QString::fromLatin1(b.caption));
    button->setObjectName(b.name);
    QObject::connect(button, &QAction::triggered, button, b.click);
    RegisterToolbarButton(b.command, button, b.name);
  }
  AddLayerControls(window);
}

} // namespace tsx
