/*
 * Gives the library manager its way to the parts bin and the library windows, as two services that
 * can be replaced at run time. The default parts bin only records the selected item and current
 * library in LibraryState and ignores the force flag.
 */
#include "library/manager/library_views.h"

#include "library/manager/library_manager.h"

namespace tsx {

void TPartsBinViews::SelectItem(TAfxLibraryItem* item, bool)
{
  LibraryState().SelectedItem = item;
}

void TPartsBinViews::SetCurrentLibrary(TAfxLibrary* library, bool)
{
  LibraryState().CurrentLibrary = library;
}

TPartsBinViews& PartsBinViews()
{
  return TInstalledService<TPartsBinViews>::Get();
}

std::unique_ptr<TPartsBinViews> InstallPartsBinViews(std::unique_ptr<TPartsBinViews> views)
{
  return TInstalledService<TPartsBinViews>::Install(std::move(views));
}

TLibraryWindows& LibraryWindows()
{
  return TInstalledService<TLibraryWindows>::Get();
}

std::unique_ptr<TLibraryWindows> InstallLibraryWindows(std::unique_ptr<TLibraryWindows> windows)
{
  return TInstalledService<TLibraryWindows>::Install(std::move(windows));
}

} // namespace tsx
