/*
 * Entries are held by pointer in a growing vector, so links handed out survive later appends but
 * not Clear.
 */
#include "import/archive/croc_clip_load_table.h"
#include "import/archive/croc_clip_base_obj.h"

namespace tsx {

TCrocClipLoadTable::TCrocClipLoadTable()
{
  entries_.emplace_back();
}

// Defined here because destroying the entries needs the complete object type, which the header
// only declares.
TCrocClipLoadTable::~TCrocClipLoadTable() = default;

void TCrocClipLoadTable::Clear()
{
  entries_.clear();
  entries_.emplace_back();
}

TCrocClipBaseObj* TCrocClipLoadTable::Append(std::unique_ptr<TCrocClipBaseObj> entry)
{
  entries_.push_back(std::move(entry));
  return entries_.back().get();
}

TCrocClipBaseObj* TCrocClipLoadTable::Get(int index) const
{
  if (index < 0 || index >= Count()) return nullptr;
  return entries_[size_t(index)].get();
}

} // namespace tsx
