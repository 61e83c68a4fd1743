#pragma once
// What the parts bin shows, as its widgets show it: the library combo, the tiles, the preview
// and the Library menu. The widgets install their own; the defaults show nothing, so the bin's
// rules run and are tested without a display.
#include "platform/installed_service.h"
#include "platform/types.h"

#include <vector>

class QImage;

namespace tsx {

class TAfxLibrary;
class TAfxLibraryItem;

class TPartsBinDisplay
{
public:
  virtual ~TPartsBinDisplay() = default;
  // The combo lists the libraries; an empty list shows "(None Available)" disabled. The
  // category button is enabled when any library is listed at all.
  virtual void ShowLibraryCombo(const std::vector<TAfxLibrary*>& libraries, bool anyListed) {}
  virtual void SelectComboLibrary(TAfxLibrary* library) {}
  // One tile per item of the library in index order; nil destroys the tiles.
  virtual void BuildTiles(TAfxLibrary* library) {}
  // The item's tiles show it selected (or not), scrolled into view.
  virtual void MarkTile(TAfxLibraryItem& item, bool selected) {}
  // The preview image; nil empties it. The control behind it takes the background colour.
  virtual void ShowPreview(const QImage* image, TColor background) {}
  // Tiles whose thumbnails were painted paint them again (in a new display style).
  virtual void InvalidateThumbnails() {}
  virtual void RepaintTiles() {}
  virtual void BuildLibraryMenu() {}
  // Redrawing of the tiles off until the matching call with false.
  virtual void FreezeTiles(bool frozen) {}
};

inline TPartsBinDisplay& PartsBinDisplay()
{
  return TInstalledService<TPartsBinDisplay>::Get();
}
inline std::unique_ptr<TPartsBinDisplay>
InstallPartsBinDisplay(std::unique_ptr<TPartsBinDisplay> display)
{
  return TInstalledService<TPartsBinDisplay>::Install(std::move(display));
}

} // namespace tsx
