/*
 * Keeps item documents and thumbnails in the library items themselves and releases the least
 * recently used ones when a limit is reached. Building a thumbnail goes through the document
 * cache, so it can load one document and push out another. There is no separate list of entries:
 * counting, eviction and flushing walk the items of all loaded libraries.
 */
#include "library/parts_bin/item_caches.h"

#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/document/page_images.h"
#include "library/manager/library_manager.h"

namespace tsx {

namespace {

// The next stamp: the counter wraps as the 32-bit value it is.
int32_t NextStamp(int32_t& counter)
{
  // Added as unsigned because signed overflow is undefined; 2147483647 is followed by -2147483648.
  counter = int32_t(uint32_t(counter) + 1u);
  return counter;
}

template <class F> void ForEachItem(F f)
{
  for (const auto& library : LibraryState().AllLibraries)
    if (library)
      for (const auto& item : library->Items)
        if (item) f(*item);
}

// Releases the least recently used entry (the first one on equal stamps) while the cache is
// full.
template <class Held, class Stamp, class Release>
void MakeRoom(int limit, Held held, Stamp stamp, Release release)
{
  // Runs until one more entry fits: with a limit of 8, eight held entries lose one and seven end
  // the loop. The release must make held answer false for that item, or the loop would not end.
  for (;;) {
    int count = 0;
    TAfxLibraryItem* oldest = nullptr;
    ForEachItem([&](TAfxLibraryItem& item) {
      if (!held(item)) return;
      ++count;
      if (!oldest || stamp(item) < stamp(*oldest)) oldest = &item;
    });
    if (count < limit || !oldest) return;
    release(*oldest);
  }
}

} // namespace

TItemCacheState& ItemCacheState()
{
  static TItemCacheState state;
  return state;
}

// The returned document may be freed by a later call for another item, or by a flush, so callers
// must not keep the pointer.
TAfxDocument* GetItemDocument(TAfxLibraryItem& item)
{
  TItemCacheState& st = ItemCacheState();
  if (item.Document) {
    item.DocumentStamp = NextStamp(st.DocumentCounter);
    return item.Document.get();
  }
  std::unique_ptr<TAfxDocument> doc = ReadLibraryItemDocument(item, "%%", true);
  if (!doc) return nullptr;
  // Room is made only after a successful read, so an unreadable item pushes nothing out. The new
  // document is not yet in its item and is not counted.
  MakeRoom(
      MaxCachedDocuments, [](TAfxLibraryItem& i) { return bool(i.Document); },
      [](TAfxLibraryItem& i) { return i.DocumentStamp; },
      [](TAfxLibraryItem& i) { i.Document.reset(); });
  item.Document = std::move(doc);
  item.DocumentStamp = NextStamp(st.DocumentCounter);
  return item.Document.get();
}

const QImage* GetItemThumbnail(TAfxLibraryItem& item)
{
  TItemCacheState& st = ItemCacheState();
  if (item.Thumbnail) {
    item.ThumbnailStamp = NextStamp(st.ThumbnailCounter);
    return item.Thumbnail.get();
  }
  // The pause stops only the building; a thumbnail already held is returned above.
  if (st.ThumbnailsPaused && st.ThumbnailsPaused()) return nullptr;
  TAfxDocument* doc = GetItemDocument(item);
  TAfxDocumentPage* page = doc ? doc->FirstPage() : nullptr;
  if (!page || page->Objects.empty()) return nullptr;
  auto image = std::make_unique<QImage>();
  CreateThumbnail(*doc, *image, ThumbnailHeightLimit, ThumbnailWidthLimit);
  st.LastThumbnailSize = image->size();
  MakeRoom(
      MaxCachedThumbnails, [](TAfxLibraryItem& i) { return bool(i.Thumbnail); },
      [](TAfxLibraryItem& i) { return i.ThumbnailStamp; },
      [](TAfxLibraryItem& i) { i.Thumbnail.reset(); });
  item.Thumbnail = std::move(image);
  item.ThumbnailStamp = NextStamp(st.ThumbnailCounter);
  return item.Thumbnail.get();
}

void FlushLibraryCaches()
{
  ForEachItem([](TAfxLibraryItem& item) { item.ReleaseCaches(); });
  // The counters can restart at 0 because no stamped entry is left to compare with.
  ItemCacheState().DocumentCounter = 0;
  ItemCacheState().ThumbnailCounter = 0;
}

int CachedDocumentCount()
{
  int n = 0;
  ForEachItem([&n](TAfxLibraryItem& item) { n += item.Document ? 1 : 0; });
  return n;
}

int CachedThumbnailCount()
{
  int n = 0;
  ForEachItem([&n](TAfxLibraryItem& item) { n += item.Thumbnail ? 1 : 0; });
  return n;
}

} // namespace tsx
