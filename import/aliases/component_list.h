#pragma once
// The registry of importable part kinds: one entry per kind with its settings keyword, its
// display name and the working copy of its alias that the options dialog edits, kept in order
// of display name. Owns the entries and their working records.
#include "import/aliases/component_alias_data.h"

#include <memory>
#include <string>
#include <vector>

namespace tsx {

constexpr size_t ComponentKeywordLimit = 40;

struct TImportComponentListItem
{
  std::string Keyword; // the prefix of the kind's keys in the settings
  std::string DisplayName;
  std::unique_ptr<TImportComponentAliasData> Alias; // the working record, owned
  const TImportAliasPartClass* PartClass = nullptr; // a link
};

class TImportComponentList
{
public:
  // An entry whose working record is cleared, holds the part class and has both names the
  // display name. Entries stay sorted by display name (without regard to case); one added under
  // a name already there goes after it.
  TImportComponentListItem& Add(const std::string& keyword, const std::string& displayName,
                                const TImportAliasPartClass* partClass);
  size_t Count() const { return items_.size(); }
  TImportComponentListItem& Item(size_t i) const { return *items_[i]; }
  // Nil when no entry has the keyword (compared without regard to case).
  TImportComponentListItem* FindKeyword(const std::string& keyword) const;
  void Clear() { items_.clear(); }

private:
  std::vector<std::unique_ptr<TImportComponentListItem>> items_;
};

// The program's one registry, filled once at start-up.
TImportComponentList& CrocClipComponentList();

} // namespace tsx
