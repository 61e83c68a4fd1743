/*
 * Connects the library manager to the library windows and dialogs. InstallLibraryWindowServices
 * registers an implementation through which the manager opens, closes and retitles windows and
 * asks the user for input, and wraps the parts bin's views so that item changes reach the windows
 * too. A window is created on first need by EnsureLibraryWindow and remembered in library.Window,
 * which is nil while there is none. Filling and showing are separate steps, so a window can exist
 * without being visible.
 */
#include "library/window/ui/library_windows.h"

#include "framework/app/form_placement.h"
#include "framework/app/wait_cursor.h"
#include "library/dialogs/ui/library_add_file_dialog.h"
#include "library/dialogs/ui/library_item_properties_dialog.h"
#include "library/dialogs/ui/library_new_dialog.h"
#include "library/dialogs/ui/library_properties_dialog.h"
#include "library/manager/library_manager.h"
#include "library/manager/library_views.h"
#include "library/parts_bin/parts_bin.h"
#include "library/parts_bin/ui/library_control.h"
#include "library/window/ui/library_form.h"
#include "platform/text_codec.h"

#include <QPointer>
#include <QScrollArea>

namespace tsx {

namespace {

// The manager's windows and dialogs, as this layer shows them.
class TLibraryWindowsImpl : public TLibraryWindows
{
public:
  void OpenWindow(TAfxLibrary& library) override { OpenLibraryWindow(library); }
  void CloseWindow(TAfxLibrary& library) override { CloseLibraryWindow(library); }
  void UpdateWindowCaption(TAfxLibrary& library) override { UpdateLibraryWindowCaption(library); }
  void LibraryFreed(TAfxLibrary& library) override
  {
    if (TAfxLibraryForm* window = library.Window) {
      // Cleared before LibraryGone runs, so nothing called while the window closes can reach it
      // through the library.
      library.Window = nullptr;
      window->LibraryGone();
    }
  }
  // The dialogs below share this pattern: the caller's value is overwritten only when the dialog
  // returns a result, so a cancel leaves it as it was and yields false.
  bool AskNewLibraryName(std::string& name) override
  {
    const auto typed = RunNewLibraryDialog(LibraryFilePath);
    if (typed) name = *typed;
    return typed.has_value();
  }
  bool EditLibraryProperties(TAfxLibrary& library, TLibraryPropertiesEdit& edit) override
  {
    const auto edited = RunLibraryPropertiesDialog(edit, library.Window);
    if (edited) edit = *edited;
    return edited.has_value();
  }
  bool EditItemProperties(TAfxLibraryItem&, TItemPropertiesEdit& edit) override
  {
    const auto edited = RunLibraryItemPropertiesDialog(edit);
    if (edited) edit = *edited;
    return edited.has_value();
  }
  bool AskAddToLibrary(const TAddToLibraryRequest& request, TAddToLibraryChoice& choice) override
  {
    return RunAddToLibraryDialog(request, choice,
                                 request.target ? request.target->Window : nullptr);
  }
};

// Passes the manager's item notices on to the parts bin and then to the library windows, whose
// tiles show the same items.
class TLibraryWindowViews : public TPartsBinViews
{
public:
  // A nil bin is replaced by a plain TPartsBinViews, so the forwarding methods can use Bin without
  // a check.
  explicit TLibraryWindowViews(std::unique_ptr<TPartsBinViews> bin)
      : Bin(bin ? std::move(bin) : std::make_unique<TPartsBinViews>())
  {
  }
  void ClearItemSelection() override { Bin->ClearItemSelection(); }
  void SelectItem(TAfxLibraryItem* item, bool force) override { Bin->SelectItem(item, force); }
  TAfxDocument* PreviewDocument() override { return Bin->PreviewDocument(); }
  void SetCurrentLibrary(TAfxLibrary* library, bool force) override
  {
    Bin->SetCurrentLibrary(library, force);
  }
  void ListsChanged(bool rebuildTiles) override { Bin->ListsChanged(rebuildTiles); }
  // Items may have been added, removed or reordered, so the tiles are rebuilt, even in a hidden
  // window.
  void ItemsChanged(TAfxLibrary& library) override
  {
    Bin->ItemsChanged(library);
    if (library.Window) library.Window->FillTiles();
  }
  // The item itself stays in place, so repainting its one tile is enough.
  void ItemRewritten(TAfxLibraryItem& item) override
  {
    Bin->ItemRewritten(item);
    if (item.WindowTile) item.WindowTile->update();
  }
  void ItemPropertiesChanged(TAfxLibraryItem& item) override
  {
    Bin->ItemPropertiesChanged(item);
    // The tile's hint names the item.
    if (item.Library && item.Library->Window) item.Library->Window->FillTiles();
  }
  void IconStyleChanged(int style) override
  {
    Bin->IconStyleChanged(style);
    for (const auto& library : LibraryState().AllLibraries)
      if (library->Window && library->Window->isVisible())
        library->Window->LibraryScrollBox->widget()->update();
  }
  void FreezeTiles(bool frozen) override { Bin->FreezeTiles(frozen); }

private:
  std::unique_ptr<TPartsBinViews> Bin;
};

// Once per installed parts bin: a second wrapping would pass every notice on twice.
void PassItemNoticesToWindows()
{
  // The inner call runs first and hands back the installed views, which the new wrapper then owns.
  // If other views are installed later, the cast fails and the next call wraps those.
  if (!dynamic_cast<TLibraryWindowViews*>(&PartsBinViews()))
    InstallPartsBinViews(std::make_unique<TLibraryWindowViews>(InstallPartsBinViews(nullptr)));
}

} // namespace

// With the main window's right edge at 1000 and a width of 200, x is 800 less the right inset.
// Each cascade position moves the window down by one step; x stays the same.
TPoint LibraryWindowTopLeft(const TRect& mainBounds, int width, int cascade)
{
  return {mainBounds.right - LibraryWindowRightInset - width,
          mainBounds.top + LibraryWindowTopOffset + LibraryWindowCascadeStep * cascade};
}

namespace {
// A QPointer turns nil by itself when the widget is destroyed, so no stale owner is returned.
QPointer<QWidget>& Owner()
{
  static QPointer<QWidget> owner;
  return owner;
}
} // namespace

void SetLibraryWindowOwner(QWidget* owner)
{
  Owner() = owner;
}

// The main form takes precedence over the widget set by SetLibraryWindowOwner. The result may be
// nil; a window's first show then skips the placement.
QWidget* LibraryWindowOwner()
{
  if (QWidget* main = MainFormWidget()) return main;
  return Owner();
}

// Returned by reference so that a window's first show can advance the position shared by all
// library windows.
int& LibraryWindowCascade()
{
  static int position = 0;
  return position;
}

QString LibraryWindowCaption(const TAfxLibrary& library)
{
  return "Library '" + StringToQString(library.Title) + "'";
}

// The raw pointer in library.Window stays usable because the window clears it when it closes or is
// destroyed. The views are checked on every call, in case the parts bin's were installed after the
// services.
TAfxLibraryForm* EnsureLibraryWindow(TAfxLibrary& library)
{
  PassItemNoticesToWindows();
  if (!library.Window) library.Window = new TAfxLibraryForm(&library, LibraryWindowOwner());
  library.Window->UpdateCaption();
  return library.Window;
}

void FillLibraryWindow(TAfxLibrary& library)
{
  EnsureLibraryWindow(library)->FillTiles();
}

void OpenLibraryWindow(TAfxLibrary& library)
{
  BeginWaitCursor();
  FillLibraryWindow(library);
  TAfxLibraryForm* window = library.Window;
  // A visible window gets no show event, so the wait cursor is ended here. Its tiles have been
  // refilled, but it is neither raised nor activated.
  if (window->isVisible()) {
    EndWaitCursor();
    return;
  }
  // The window's show ends the wait cursor.
  window->show();
  window->raise();
  window->activateWindow();
  // Scrolling waits until after the show: the scroll box takes its size from the client area's
  // resize event, which Qt holds back while the window is hidden.
  const TAfxLibraryItem* selected = LibraryState().SelectedItem;
  if (selected && selected->Library == &library && selected->WindowTile)
    window->LibraryScrollBox->ensureWidgetVisible(selected->WindowTile, 0, 0);
}

void CloseLibraryWindow(TAfxLibrary& library)
{
  if (library.Window) library.Window->close();
}

void UpdateLibraryWindowCaption(TAfxLibrary& library)
{
  if (library.Window) library.Window->UpdateCaption();
}

void InstallLibraryWindowServices()
{
  InstallLibraryWindows(std::make_unique<TLibraryWindowsImpl>());
  PassItemNoticesToWindows();
}

} // namespace tsx
