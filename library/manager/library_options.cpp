// [Library] of CONFIG.INI: the lock against changes and the tiles' drawing style.
#include "library/manager/library_manager.h"
#include "platform/ini_file.h"

namespace tsx {

namespace {
constexpr const char* LibrarySection = "Library";
} // namespace

void LoadLibraryOptions(TIniFile& config)
{
  SetLibraryLock(config.ReadBool(LibrarySection, "LockUpdate", false));
  int style = config.ReadInteger(LibrarySection, "IconStyle", isTextOnly);
  // Only 0 to 2 are styles; a stored 7 or -1 becomes text only.
  if (style < isTextOnly || style > isThumbnail) style = isTextOnly;
  LibraryState().IconStyle = style;
  PartsBinViews().IconStyleChanged(style);
}

void ApplyLibraryAvailability()
{
  auto& st = LibraryState();
  st.ApplyingOptions = true;
  // The destructor clears the flag on every way out, including the early return further down.
  struct TDone
  {
    ~TDone() { LibraryState().ApplyingOptions = false; }
  } done;
  for (const auto& library : st.AllLibraries) {
    // The old flag is saved before Shown is overwritten; the other way round it would be lost.
    library->ShownBefore = library->Shown;
    library->Shown = library->ShownEdited;
    if (library->Shown) continue;
    if (st.SelectedItem && st.SelectedItem->Library == library.get()) {
      PartsBinViews().ClearItemSelection();
      st.SelectedItem = nullptr;
    }
    if (st.CurrentLibrary == library.get()) st.CurrentLibrary = nullptr;
    if (library->Window) LibraryWindows().CloseWindow(*library);
  }
  // The lists are rebuilt once, after every library has its new flag, and before ListsChanged,
  // which reads them.
  BuildListedLibraries();
  PartsBinViews().ListsChanged(true);
  // ListsChanged may already have chosen a library. The default views choose none, so the first
  // one offered in the category is taken here.
  if (st.CurrentLibrary) return;
  const std::vector<TAfxLibrary*>& offered = LibrariesOfCategory(st.CurrentCategory);
  if (!offered.empty()) PartsBinViews().SetCurrentLibrary(offered.front(), false);
}

void SaveLibraryOptions(TIniFile& config)
{
  config.WriteBool(LibrarySection, "LockUpdate", LibraryState().LockUpdate);
  config.WriteInteger(LibrarySection, "IconStyle", LibraryState().IconStyle);
  RewriteChangedLibraryHeaders();
}

} // namespace tsx
