#pragma once
// What the library manager asks of the windows that show libraries: the parts bin (its current
// library, selection and tiles) and the library windows with the manager's dialogs. Each is an
// installed interface whose defaults do nothing and whose dialogs answer Cancel, so the manager
// runs headless; the parts bin and the library window install their own.
#include "platform/installed_service.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tsx {

class TAfxDocument;
class TAfxLibrary;
class TAfxLibraryItem;

class TPartsBinViews
{
public:
  virtual ~TPartsBinViews() = default;
  // ClearLibraryItemSelection: no selected item, no preview.
  virtual void ClearItemSelection() {}
  // SelectLibraryItem; the default only records the selection.
  virtual void SelectItem(TAfxLibraryItem* item, bool force);
  // The selected item's document as read for the preview (nil when none); the parts bin owns it.
  virtual TAfxDocument* PreviewDocument() { return nullptr; }
  // SetCurrentLibrary; the default only records the library.
  virtual void SetCurrentLibrary(TAfxLibrary* library, bool force);
  // The listed libraries were rebuilt: the Library menu and the combo follow (and the tiles
  // when asked); without a current library the combo's first one becomes current.
  virtual void ListsChanged(bool rebuildTiles) {}
  // The library's items changed (added, inserted, deleted): its window's tiles and, when it is
  // the current library, the parts bin's tiles are rebuilt.
  virtual void ItemsChanged(TAfxLibrary& library) {}
  // The item's document was rewritten: its caches are gone; its tiles repaint and a selected
  // item is selected again.
  virtual void ItemRewritten(TAfxLibraryItem& item) {}
  // The item's name, description or group changed: its tiles' hints and pictures follow.
  virtual void ItemPropertiesChanged(TAfxLibraryItem& item) {}
  // The tiles' drawing style changed (0 text, 1 group icon, 2 thumbnail).
  virtual void IconStyleChanged(int style) {}
  // Suspends the redrawing of the parts bin's tiles until the matching call with false.
  virtual void FreezeTiles(bool frozen) {}
};

// Values edited by the Library Properties dialog.
struct TLibraryPropertiesEdit
{
  std::string title, author, description;
  int16_t category = 0;
  std::string fileName; // shown only: without folder, upper case
};

// Values edited by the Library Item Properties dialog.
struct TItemPropertiesEdit
{
  std::string name, description;
  int16_t group = 0;
};

// The Add to Library dialog (add mode) or Copy Library Item (copy mode): where the circuit or
// the copy goes.
struct TAddToLibraryRequest
{
  bool copyMode = false;
  // The library whose window asked (preselected), or nil from the main window.
  TAfxLibrary* target = nullptr;
};
struct TAddToLibraryChoice
{
  bool toPartsBin = true;                  // the parts bin's current library
  TAfxLibrary* library = nullptr;          // else this one
  TAfxLibraryItem* insertBefore = nullptr; // nil: at the end
};

class TLibraryWindows
{
public:
  virtual ~TLibraryWindows() = default;
  virtual void OpenWindow(TAfxLibrary& library) {}
  virtual void CloseWindow(TAfxLibrary& library) {}
  virtual void UpdateWindowCaption(TAfxLibrary& library) {}
  // The library is being freed: its window (when it has one) lets go of it and hides.
  virtual void LibraryFreed(TAfxLibrary& library) {}
  // New Library: a name of at most 8 characters for which no library file exists; false on
  // Cancel.
  virtual bool AskNewLibraryName(std::string& name) { return false; }
  virtual bool EditLibraryProperties(TAfxLibrary& library, TLibraryPropertiesEdit& edit)
  {
    return false;
  }
  virtual bool EditItemProperties(TAfxLibraryItem& item, TItemPropertiesEdit& edit)
  {
    return false;
  }
  virtual bool AskAddToLibrary(const TAddToLibraryRequest& request, TAddToLibraryChoice& choice)
  {
    return false;
  }
};

TPartsBinViews& PartsBinViews();
// Returns the previous one (nil when none was installed).
std::unique_ptr<TPartsBinViews> InstallPartsBinViews(std::unique_ptr<TPartsBinViews> views);
TLibraryWindows& LibraryWindows();
std::unique_ptr<TLibraryWindows> InstallLibraryWindows(std::unique_ptr<TLibraryWindows> windows);

} // namespace tsx
