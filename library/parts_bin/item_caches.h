#pragma once
// The parts bin's caches of item documents (at most 8) and thumbnails (at most 32), held in the
// items themselves and stamped with a use counter: the least recently used entry goes first.
// The entries are found by walking the installed libraries, so an item freed with its library
// never leaves a dangling entry behind.
#include <QImage>
#include <QSize>

#include <cstdint>
#include <functional>

namespace tsx {

class TAfxDocument;
class TAfxLibraryItem;

constexpr int MaxCachedDocuments = 8;
constexpr int MaxCachedThumbnails = 32;
// The size a thumbnail is drawn to fit, pixels.
constexpr int ThumbnailWidthLimit = 48, ThumbnailHeightLimit = 26;

struct TItemCacheState
{
  // Incremented on every use and stamped into the item; compared as signed 32-bit values.
  int32_t DocumentCounter = 0;
  int32_t ThumbnailCounter = 0;
  // The size of the last thumbnail built; tiles lay out their text column by it.
  QSize LastThumbnailSize;
  // True while no thumbnail may be built (the program starting up or closing); the shell
  // installs its own test.
  std::function<bool()> ThumbnailsPaused;
};

TItemCacheState& ItemCacheState();

// The item's document, read silently from its library file on a miss; nil when it cannot be
// read. The cache keeps ownership.
TAfxDocument* GetItemDocument(TAfxLibraryItem& item);
// The item's thumbnail, built from its document on a miss; nil when paused, when the document
// cannot be read or when its page is empty. The cache keeps ownership.
const QImage* GetItemThumbnail(TAfxLibraryItem& item);
// Releases every cached document and thumbnail and resets both counters.
void FlushLibraryCaches();
// How many documents and thumbnails the installed libraries' items hold.
int CachedDocumentCount();
int CachedThumbnailCount();

} // namespace tsx
