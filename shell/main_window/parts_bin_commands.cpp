// The parts bin in the main window's panel: the panel's controls handed to the parts bin, the
// tiles' and the preview's presses starting drags, the Library menu's library entries and the
// tiles' pop-up menus.
#include "framework/app/afx_app.h"
#include "framework/app/afx_hook.h"
#include "framework/document/document.h"
#include "library/drag/library_drag.h"
#include "library/drag/ui/tile_drag.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/item_caches.h"
#include "library/parts_bin/parts_bin.h"
#include "library/parts_bin/ui/parts_bin_widgets.h"
#include "library/window/ui/library_item_popup.h"
#include "shell/main_window/main_form.h"
#include "shell/main_window/command_handlers.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/parts_bin_panel.h"
#include "shell/main_window/popup_binding.h"
#include "shell/main_window/startup_flags.h"
#include "shell/main_window/startup_services.h"
#include "shell/main_window/subsystem_commands.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>

namespace tsx {

namespace {

// Presses on the preview image act on the selected item's tile, as long as the item is one of the
// current library's.
class TPreviewPresses : public QObject
{
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* e) override
  {
    if (e->type() != QEvent::MouseButtonPress) return false;
    TAfxLibraryItem* item = SelectedLibraryItem();
    auto* image = qobject_cast<QWidget*>(watched);
    if (!item || !image || item->Library != LibraryState().CurrentLibrary) return false;
    ApplicationHook().CloseDropDowns();
    TileMouseDown(*image, static_cast<QMouseEvent*>(e)->button(), item, false);
    return true;
  }
};

} // namespace

// Library > Libraries lists the libraries of the current category; its one item of its own shows
// only while it lists none.
void AddPartsBinCommands(QMainWindow&)
{
  // Shown only while the list is empty, and never a command.
  if (QAction* none = SetCommandHandler("LibraryGroup", [] {})) none->setEnabled(false);
}

void HandOverPartsBinControls(TMainForm& form)
{
  TPartsBinPanel* panel = form.LibrarySplit;
  if (!panel) return;
  TPartsBinControls controls;
  controls.area = panel->LibraryViewPort;
  controls.combo = panel->cboLibrary;
  controls.categoryButton = panel->LibraryBrowseBtn;
  controls.preview = panel->LibraryThumbnail;
  controls.previewBack = panel->LibraryThumbnailShape;
  controls.librariesMenu = form.findChild<QMenu*>("LibraryLibraries");
  controls.noLibraryItem = FindMenuItem("LibraryGroup");
  auto widgets = std::make_unique<TPartsBinWidgets>(controls);
  widgets->TileCreated = ConnectTileHandlers;
  InstallPartsBinDisplay(std::move(widgets));
  InstallPartsBinServices();
  ResetPartsBin();
  LibraryState().CurrentCategory = StartupCategory;
  ItemCacheState().ThumbnailsPaused = [] {
    return StartupInProgress || FirstActivationPending || ApplicationClosing;
  };
  panel->LibraryThumbnail->installEventFilter(new TPreviewPresses(panel->LibraryThumbnail));
  // With the main window gone the bin shows nothing and keeps no document.
  QObject::connect(panel, &QObject::destroyed, [] {
    InstallPartsBinDisplay(nullptr);
    ResetPartsBin();
    FlushLibraryCaches();
  });
}

void BuildLibraryMenu()
{
  PartsBinDisplay().BuildLibraryMenu();
}

void SetPartsBinPopups()
{
  if (!MainForm) return;
  // The parts bin's tiles and the library windows' offer the same item commands; each pop-up
  // is customised on its own.
  LibraryTileMenus().libraryWindow = CreateLibraryItemPopup(MainForm);
  LibraryTileMenus().partsBin = CreatePartsBinItemPopup(MainForm);
  ApplyAvailabilityOnOpening(*LibraryTileMenus().libraryWindow, "LibItemPopup");
  ApplyAvailabilityOnOpening(*LibraryTileMenus().partsBin, "PartsBinPopup");
}

} // namespace tsx
