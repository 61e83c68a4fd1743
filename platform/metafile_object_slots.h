#pragma once
// The slot numbers of a metafile's object table as players give them: a new object takes the
// lowest free slot, else the one past the end. The reader's check and the player share it, so
// they agree on every index, and each creation costs a heap step instead of a search of the table.
#include <cstddef>
#include <functional>
#include <queue>
#include <vector>

namespace tsx {

class TWmfObjectSlots
{
public:
  // The slot a creation would take now, without taking it.
  size_t Next() const { return free_.empty() ? live_.size() : free_.top(); }
  // Takes the slot Next names.
  size_t Take()
  {
    size_t slot;
    if (!free_.empty()) {
      slot = free_.top();
      free_.pop();
    } else {
      slot = live_.size();
      live_.push_back(false);
    }
    live_[slot] = true;
    return slot;
  }
  bool Live(size_t slot) const { return slot < live_.size() && live_[slot]; }
  // Frees a live slot; a slot that is not live stays as it is.
  void Free(size_t slot)
  {
    if (!Live(slot)) return;
    live_[slot] = false;
    free_.push(slot);
  }
  // One past the highest slot ever taken.
  size_t Size() const { return live_.size(); }

private:
  std::vector<bool> live_;
  // The free slots below the table's end, lowest first.
  std::priority_queue<size_t, std::vector<size_t>, std::greater<>> free_;
};

} // namespace tsx
