#pragma once
// The parts bin: the current library and category, the combo's libraries, the selected item with
// its preview document, and the refresh that follows the active view's display style. The
// library manager keeps the current library, category and selection (LibraryState); this keeps
// the rest and says what to show through the installed TPartsBinDisplay.
#include "platform/types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tsx {

class TAfxDocument;
class TAfxLibrary;
class TAfxLibraryItem;

// The preview is drawn to fit this size, pixels.
constexpr int PreviewWidthLimit = 200, PreviewHeightLimit = 80;
// The category the parts bin starts with: PCB Layout.
constexpr int16_t StartupCategory = 1;

struct TPartsBinState
{
  std::vector<TAfxLibrary*> ComboLibraries;
  // The selected item's document, read when it was selected; nil without one.
  std::unique_ptr<TAfxDocument> PreviewDocument;
  TColor PreviewBackground = 0x00FFFFFF;
  bool RefreshEnabled = true;
  // The display style the thumbnails were drawn in; -1 until known.
  int16_t DisplayStyleSeen = -1;
  bool ThumbnailsStale = false;
  // Set while an item is dropped: the bin then ignores display-style changes.
  bool DropInProgress = false;
};

TPartsBinState& PartsBinState();
// Releases the preview and clears the state (start-up, and tests).
void ResetPartsBin();

void FillLibraryCombo();
void SetCurrentLibrary(TAfxLibrary* library, bool force);
void SelectFirstComboLibrary();
void SelectCurrentLibraryInCombo();
// keepRedraw: the caller has already frozen the tiles' redrawing.
void SelectPartsBinCategory(int16_t category, bool keepRedraw);
void BuildPartsBinTiles();
void DestroyPartsBinTiles();

void SelectLibraryItem(TAfxLibraryItem* item, bool force);
void ClearLibraryItemSelection();
TAfxLibraryItem* SelectedLibraryItem();
// The selected item's document (nil when none or unreadable); the parts bin owns it.
TAfxDocument* PreviewDocument();
// Reads the item's document for the preview; on failure says "Error reading library item".
void LoadPreviewDocument(TAfxLibraryItem& item);
void RenderPartsBinPreview();
void ClearPartsBinPreview();

void SetLibraryIconStyle(int style);

// Installs the parts bin's answers to the framework's refresh protocol (SuspendPartsBinRefresh,
// RefreshPartsBin, ...) and to the library manager's view notices.
void InstallPartsBinServices();

} // namespace tsx
