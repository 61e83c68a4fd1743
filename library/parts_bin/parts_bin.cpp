/*
 * Runs the parts bin: its category, current library, selected item and preview. Notices from the
 * library manager and refresh requests come in through two installed classes and end in the free
 * functions below. These change LibraryState and PartsBinState and have PartsBinDisplay draw the
 * result. Building the tiles clears the selection, so an item has to be selected after the tiles
 * are built. While RefreshEnabled is off, neither a refresh nor the clearing of the preview has an
 * effect.
 */
#include "library/parts_bin/parts_bin.h"

#include "framework/app/afx_hook.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/parts_bin_refresh.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/document/page_images.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/item_caches.h"
#include "library/parts_bin/parts_bin_display.h"

#include <QImage>

#include <algorithm>

namespace tsx {

namespace {

bool Listed(const std::vector<TAfxLibrary*>& list, const TAfxLibrary* library)
{
  return library && std::find(list.begin(), list.end(), library) != list.end();
}

// The remembered item found again in the library now current: the same object, else the first
// with the same name and description, else the first with the same name.
TAfxLibraryItem* FindAgain(TAfxLibrary& library, const TAfxLibraryItem* item,
                           const std::string& name, const std::string& description)
{
  if (library.IndexOf(item) >= 0) return const_cast<TAfxLibraryItem*>(item);
  for (const auto& i : library.Items)
    if (i->Name == name && i->Description == description) return i.get();
  for (const auto& i : library.Items)
    if (i->Name == name) return i.get();
  return nullptr;
}

// Suspend and Resume set a flag and do not count, so one Resume ends any number of Suspends.
class TPartsBinRefreshImpl : public TPartsBinRefresh
{
public:
  void Suspend() override { PartsBinState().RefreshEnabled = false; }
  void Refresh() override;
  void UpdateDisplayStyle() override;
  void Resume() override
  {
    // A Resume without a Suspend before it causes no refresh.
    if (PartsBinState().RefreshEnabled) return;
    PartsBinState().RefreshEnabled = true;
    Refresh();
  }
  void RelayoutViews() override
  {
    // The exchange takes the stale mark away, so one style change invalidates the tiles'
    // thumbnails once, however often the views are laid out.
    if (!std::exchange(PartsBinState().ThumbnailsStale, false)) return;
    PartsBinDisplay().InvalidateThumbnails();
  }
};

void TPartsBinRefreshImpl::Refresh()
{
  TPartsBinState& st = PartsBinState();
  if (!st.RefreshEnabled) return;
  TAfxLibraryItem* selected = SelectedLibraryItem();
  if (DocumentWindowCount() > 0 && selected && selected->Library == LibraryState().CurrentLibrary)
    RenderPartsBinPreview();
  TAfxDocumentView* view = ActiveDocumentView();
  // Without an active view or open window the last seen style stands in, which counts as no change
  // unless it is still negative.
  const int16_t style = view && DocumentWindowCount() > 0
                            ? ApplicationHook().GetViewDisplayStyle(view)
                            : st.DisplayStyleSeen;
  if (st.DisplayStyleSeen < 0 || style < 0 || style != st.DisplayStyleSeen) UpdateDisplayStyle();
}

void TPartsBinRefreshImpl::UpdateDisplayStyle()
{
  TPartsBinState& st = PartsBinState();
  // During a drop the seen style stays as it is, so a later refresh still notices the difference.
  if (st.DropInProgress) return;
  TAfxDocumentView* view = ActiveDocumentView();
  const int16_t style = view ? ApplicationHook().GetViewDisplayStyle(view) : -1;
  // Only a known style can count as unchanged: 2 after 2 returns here, but -1 after -1 goes on and
  // flushes the caches again.
  if (style >= 0 && style == st.DisplayStyleSeen) return;
  st.DisplayStyleSeen = style;
  // The caches are emptied now, but the tiles are told only at the next RelayoutViews.
  st.ThumbnailsStale = true;
  FlushLibraryCaches();
}

// The library manager's notices about libraries and items.
class TPartsBinViewsImpl : public TPartsBinViews
{
public:
  void ClearItemSelection() override { ClearLibraryItemSelection(); }
  void SelectItem(TAfxLibraryItem* item, bool force) override { SelectLibraryItem(item, force); }
  TAfxDocument* PreviewDocument() override { return tsx::PreviewDocument(); }
  void SetCurrentLibrary(TAfxLibrary* library, bool force) override
  {
    tsx::SetCurrentLibrary(library, force);
  }
  void ListsChanged(bool rebuildTiles) override
  {
    PartsBinDisplay().BuildLibraryMenu();
    TAfxLibrary* current = LibraryState().CurrentLibrary;
    // A current library that has left the category's list, for example because it was hidden, is
    // dropped before the combo is filled. FillLibraryCombo then finds none current and takes the
    // first one.
    if (current && !Listed(LibrariesOfCategory(LibraryState().CurrentCategory), current)) {
      ClearLibraryItemSelection();
      LibraryState().CurrentLibrary = nullptr;
      DestroyPartsBinTiles();
    }
    // The combo rebuilds the tiles, or makes its first library current without one.
    FillLibraryCombo();
    SelectCurrentLibraryInCombo();
  }
  void ItemsChanged(TAfxLibrary& library) override
  {
    if (&library == LibraryState().CurrentLibrary) BuildPartsBinTiles();
  }
  void ItemRewritten(TAfxLibraryItem& item) override
  {
    // The caches go first, so that the repaint cannot use the old document or thumbnail.
    item.ReleaseCaches();
    PartsBinDisplay().RepaintTiles();
    // Forced, because selecting the item that is already selected would otherwise return at once
    // and keep the old preview.
    if (SelectedLibraryItem() == &item) SelectLibraryItem(&item, true);
  }
  void ItemPropertiesChanged(TAfxLibraryItem& item) override
  {
    // The rebuild also clears the selection, even when another item was the selected one.
    if (item.Library == LibraryState().CurrentLibrary) BuildPartsBinTiles();
  }
  void IconStyleChanged(int style) override { SetLibraryIconStyle(style); }
  void FreezeTiles(bool frozen) override { PartsBinDisplay().FreezeTiles(frozen); }
};

} // namespace

TPartsBinState& PartsBinState()
{
  static TPartsBinState state;
  return state;
}

// Covers the parts bin's own state only; the current library, category and selection live in
// LibraryState and stay.
void ResetPartsBin()
{
  PartsBinState() = TPartsBinState{};
}

void FillLibraryCombo()
{
  TPartsBinState& st = PartsBinState();
  const std::vector<TAfxLibrary*>& libraries = LibrariesOfCategory(LibraryState().CurrentCategory);
  // A copy, so SelectCurrentLibraryInCombo checks against what the combo shows even after the
  // category lists are rebuilt.
  st.ComboLibraries = libraries;
  PartsBinDisplay().ShowLibraryCombo(st.ComboLibraries, HasListedLibraries());
  if (st.ComboLibraries.empty()) DestroyPartsBinTiles();
  // A library already current only gets its tiles rebuilt. Otherwise the first one goes through
  // SetCurrentLibrary, which also selects an item.
  if (LibraryState().CurrentLibrary)
    BuildPartsBinTiles();
  else
    SelectFirstComboLibrary();
}

void SetCurrentLibrary(TAfxLibrary* library, bool force)
{
  TLibraryManagerState& ls = LibraryState();
  if (library == ls.CurrentLibrary && !force) return;
  ls.CurrentLibrary = library;
  // The tiles come before the item, since building them would clear a selection made earlier.
  BuildPartsBinTiles();
  SelectCurrentLibraryInCombo();
  if (!SelectedLibraryItem() && library && !library->Items.empty())
    SelectLibraryItem(library->Items.front().get(), true);
  ApplicationHook().EnsurePartsBinOpen();
}

void SelectFirstComboLibrary()
{
  const std::vector<TAfxLibrary*>& combo = PartsBinState().ComboLibraries;
  // Forced, so that the tiles are built even if this library is already the current one.
  if (!combo.empty()) SetCurrentLibrary(combo.front(), true);
}

void SelectCurrentLibraryInCombo()
{
  TAfxLibrary* current = LibraryState().CurrentLibrary;
  PartsBinDisplay().SelectComboLibrary(Listed(PartsBinState().ComboLibraries, current) ? current
                                                                                       : nullptr);
}

// Changes the category while keeping the user's place where possible. The library kept is the same
// object if the new category lists it, else the first with the same title, else the first listed;
// the item is then looked for in that library by FindAgain, with the first item as the last
// resort.
void SelectPartsBinCategory(int16_t category, bool keepRedraw)
{
  TLibraryManagerState& ls = LibraryState();
  if (category == ls.CurrentCategory) return;
  // The matching call stands at the end under the same condition, so a return added in between
  // would leave the tiles frozen.
  if (!keepRedraw) PartsBinDisplay().FreezeTiles(true);
  TAfxLibrary* library = ls.CurrentLibrary;
  // An item selected from another library's window is not carried over.
  TAfxLibraryItem* item =
      ls.SelectedItem && library && ls.SelectedItem->Library == library ? ls.SelectedItem : nullptr;
  // Title, name and description are noted before the selection and the current library are cleared
  // below.
  const std::string title = library ? library->Title : std::string();
  const std::string name = item ? item->Name : std::string();
  const std::string description = item ? item->Description : std::string();
  ls.CurrentCategory = category;
  PartsBinDisplay().BuildLibraryMenu();
  // The combo is refilled with no library current; the one to keep is chosen after.
  ClearLibraryItemSelection();
  ls.CurrentLibrary = nullptr;
  const std::vector<TAfxLibrary*>& combo = LibrariesOfCategory(category);
  PartsBinState().ComboLibraries = combo;
  PartsBinDisplay().ShowLibraryCombo(combo, HasListedLibraries());
  TAfxLibrary* next = nullptr;
  if (Listed(combo, library)) next = library;
  for (size_t i = 0; !next && library && i < combo.size(); ++i)
    if (combo[i]->Title == title) next = combo[i];
  if (!next && !combo.empty()) next = combo.front();
  if (next) {
    // The tiles are built once, and the first item is not selected on the way.
    ls.CurrentLibrary = next;
    // LibraryState is set directly above instead of through SetCurrentLibrary, which would select
    // the first item and load its preview, only for both to be replaced.
    BuildPartsBinTiles();
    SelectCurrentLibraryInCombo();
    TAfxLibraryItem* again = item ? FindAgain(*next, item, name, description) : nullptr;
    if (!again && !next->Items.empty()) again = next->Items.front().get();
    if (again) SelectLibraryItem(again, true);
    ApplicationHook().EnsurePartsBinOpen();
  } else {
    DestroyPartsBinTiles();
  }
  if (!keepRedraw) PartsBinDisplay().FreezeTiles(false);
}

void BuildPartsBinTiles()
{
  // Cleared while the old tiles still exist, so that the selected one can be unmarked.
  ClearLibraryItemSelection();
  PartsBinDisplay().BuildTiles(LibraryState().CurrentLibrary);
}

// Unlike BuildPartsBinTiles this leaves the selection alone; a caller that needs it gone clears it
// first.
void DestroyPartsBinTiles()
{
  PartsBinDisplay().BuildTiles(nullptr);
}

// With force the same item is selected afresh and its document read again; nil only clears the
// selection.
void SelectLibraryItem(TAfxLibraryItem* item, bool force)
{
  TLibraryManagerState& ls = LibraryState();
  if (item == ls.SelectedItem && !force) return;
  // Has to come before the assignment, because it sets SelectedItem to nil.
  ClearLibraryItemSelection();
  ls.SelectedItem = item;
  if (!item) return;
  PartsBinDisplay().MarkTile(*item, true);
  LoadPreviewDocument(*item);
  // An item of another library has its document loaded for PreviewDocument, but its picture is not
  // drawn in the parts bin.
  if (item->Library == ls.CurrentLibrary) RenderPartsBinPreview();
}

void ClearLibraryItemSelection()
{
  TLibraryManagerState& ls = LibraryState();
  // SelectedItem is already nil when the tile is unmarked, so a display that asks back sees no
  // selection.
  if (TAfxLibraryItem* item = std::exchange(ls.SelectedItem, nullptr))
    PartsBinDisplay().MarkTile(*item, false);
  ClearPartsBinPreview();
}

TAfxLibraryItem* SelectedLibraryItem()
{
  return LibraryState().SelectedItem;
}

TAfxDocument* PreviewDocument()
{
  return PartsBinState().PreviewDocument.get();
}

void LoadPreviewDocument(TAfxLibraryItem& item)
{
  TPartsBinState& st = PartsBinState();
  // The old document is released before the read, so a failed read leaves none rather than that of
  // the previous item.
  st.PreviewDocument.reset();
  st.PreviewDocument = ReadLibraryItemDocument(item, "item thumbnail", true);
  // The read itself is silent; this box is the only report.
  if (!st.PreviewDocument) ShowMessageBox("Error reading library item", mkError, mbCancel);
}

void RenderPartsBinPreview()
{
  TPartsBinState& st = PartsBinState();
  if (!st.PreviewDocument) {
    PartsBinDisplay().ShowPreview(nullptr, st.PreviewBackground);
    return;
  }
  TWaitCursorScope wait;
  QImage image;
  CreateThumbnail(*st.PreviewDocument, image, PreviewHeightLimit, PreviewWidthLimit);
  // Taken after the thumbnail is made and kept, so that an emptied preview is later shown on the
  // same background.
  st.PreviewBackground = PageImageState().ThumbnailBackground;
  PartsBinDisplay().ShowPreview(&image, st.PreviewBackground);
}

void ClearPartsBinPreview()
{
  TPartsBinState& st = PartsBinState();
  // While refreshing is suspended, both the picture and the document stay, even though the
  // selection may already be nil.
  if (!st.RefreshEnabled) return;
  PartsBinDisplay().ShowPreview(nullptr, st.PreviewBackground);
  st.PreviewDocument.reset();
}

void SetLibraryIconStyle(int style)
{
  // Out-of-range values go to the nearest style, 5 to 2 and -1 to 0, whereas LoadLibraryOptions
  // turns both into text only.
  LibraryState().IconStyle = std::clamp(style, int(isTextOnly), int(isThumbnail));
  PartsBinDisplay().RepaintTiles();
}

void InstallPartsBinServices()
{
  // The services replaced by these two calls are returned and, as nobody takes them, freed at
  // once.
  InstallPartsBinRefresh(std::make_unique<TPartsBinRefreshImpl>());
  InstallPartsBinViews(std::make_unique<TPartsBinViewsImpl>());
}

} // namespace tsx
