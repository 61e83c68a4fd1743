/*
 * Creates the registry's entries and finds them again: Add builds an entry with its cleared
 * working record and files it by display name, while FindKeyword looks it up by settings keyword.
 */
#include "import/aliases/component_list.h"

#include "platform/ascii_case.h"

#include <algorithm>

namespace tsx {

TImportComponentListItem& TImportComponentList::Add(const std::string& keyword,
                                                    const std::string& displayName,
                                                    const TImportAliasPartClass* partClass)
{
  auto item = std::make_unique<TImportComponentListItem>();
  // Both names are cut first, so the sort position and both alias names come from the cut display
  // name.
  item->Keyword = keyword.substr(0, ComponentKeywordLimit);
  item->DisplayName = displayName.substr(0, AliasNameLimit);
  item->PartClass = partClass;
  item->Alias = std::make_unique<TImportComponentAliasData>();
  item->Alias->PartClass = partClass;
  item->Alias->SetAliasName(item->DisplayName);
  item->Alias->KindName = item->DisplayName;
  // The search gives the first entry sorting strictly after the new name: "Diode" added to
  // Battery, diode, Fuse goes in at index 2, behind its equal.
  const auto at = std::upper_bound(items_.begin(), items_.end(), item->DisplayName,
                                   [](const std::string& name, const auto& other) {
                                     return CompareIgnoringCase(name, other->DisplayName) < 0;
                                   });
  // Entries live on the heap, so this reference survives later insertions; Clear ends it.
  return **items_.insert(at, std::move(item));
}

TImportComponentListItem* TImportComponentList::FindKeyword(const std::string& keyword) const
{
  // The order by display name does not help here, so every entry is tried; of two equal keywords
  // the first in display order wins.
  for (const auto& item : items_)
    if (CompareIgnoringCase(item->Keyword, keyword) == 0) return item.get();
  return nullptr;
}

TImportComponentList& CrocClipComponentList()
{
  static TImportComponentList list;
  return list;
}

} // namespace tsx
