#pragma once
// Every class entry and object read from one circuit archive, in the order the archive met them;
// a back reference in the file is an index into it. Index 0 always holds nil. Owns its entries.
#include <memory>
#include <vector>

namespace tsx {

class TCrocClipBaseObj;

class TCrocClipLoadTable
{
public:
  TCrocClipLoadTable();
  ~TCrocClipLoadTable();
  TCrocClipLoadTable(const TCrocClipLoadTable&) = delete;
  TCrocClipLoadTable& operator=(const TCrocClipLoadTable&) = delete;

  // Frees every entry and puts the nil entry back at index 0.
  void Clear();
  // Answers the appended entry.
  TCrocClipBaseObj* Append(std::unique_ptr<TCrocClipBaseObj> entry);
  int Count() const { return int(entries_.size()); }
  // Nil for index 0 and for an index outside the table.
  TCrocClipBaseObj* Get(int index) const;

private:
  std::vector<std::unique_ptr<TCrocClipBaseObj>> entries_;
};

} // namespace tsx
