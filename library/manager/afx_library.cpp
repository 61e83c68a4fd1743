/*
 * Looks up a loaded library's items and names in memory, and detaches its window when the library
 * is destroyed.
 */
#include "library/manager/afx_library.h"

#include "framework/app/path_utils.h"
#include "framework/document/document.h"
#include "library/manager/library_views.h"

#include <QImage>

namespace tsx {

// Defined here because unique_ptr needs the complete QImage and TAfxDocument, which the header
// only forward-declares.
TAfxLibraryItem::TAfxLibraryItem() = default;
TAfxLibraryItem::~TAfxLibraryItem() = default;

int16_t TAfxLibraryItem::ShownGroup() const
{
  return Group >= 0 && Group < LibraryCategoryCount ? Group : 0;
}

void TAfxLibraryItem::ReleaseCaches()
{
  Thumbnail.reset();
  Document.reset();
}

TAfxLibrary::TAfxLibrary() = default;

TAfxLibrary::~TAfxLibrary()
{
  // Items are still alive here; members are destroyed only after this body.
  if (Window) LibraryWindows().LibraryFreed(*this);
  Window = nullptr;
}

std::string TAfxLibrary::FileName() const
{
  return StripFolder(FilePath);
}

std::string TAfxLibrary::FileNameKey() const
{
  std::string key = StripExtension(FileName());
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return key;
}

int TAfxLibrary::IndexOf(const TAfxLibraryItem* item) const
{
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i].get() == item) return int(i);
  return -1;
}

TAfxLibraryItem* TAfxLibrary::ItemAt(int index) const
{
  // A -1 from IndexOf gives null here, as does an index equal to the item count.
  return index >= 0 && size_t(index) < Items.size() ? Items[size_t(index)].get() : nullptr;
}

} // namespace tsx
