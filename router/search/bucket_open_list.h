#pragma once
// The program's open list: a ring of buckets over P, each bucket a doubly linked list, with a
// two-level bitmap to find the lowest P. It takes nodes in exactly the order of the literal sorted
// list (a new node goes before the equal P ones, the head of the whole list is never displaced by
// an equal P, and an equal P node at the goal keeps its place), at a fraction of the cost.
#include "router/search/search_node.h"

#include <cstdint>
#include <vector>

namespace tsx {

class TBucketOpenList
{
public:
  // Sizes the per-cell index for a grid of `rows` x `columns` on two sides.
  void Prepare(int rows, int columns);
  // Empties the list in time proportional to what it holds.
  void Reset();
  void SetGoal(int row, int column)
  {
    FGoalRow = row;
    FGoalColumn = column;
  }
  void Insert(const TSearchNode& node);
  // Removes the first node (in taking order) of the same cell and side, then inserts `node`.
  void Update(const TSearchNode& node);
  bool Pop(TSearchNode& node);
  bool Empty() const { return FCount == 0; }

private:
  struct TLink
  {
    TSearchNode node;
    int32_t prev = -1; // within the bucket
    int32_t next = -1;
    int32_t keyPrev = -1; // among the live nodes of the same cell and side
    int32_t keyNext = -1;
  };
  std::vector<TLink> FLinks;
  int32_t FFree = -1;
  std::vector<int32_t> FKeyHead; // [side][row][column] -> first live node of that cell, -1 none
  int FColumns = 0;
  int FArea = 0;

  std::vector<int32_t> FBucket; // ring indexed by P & FMask: first node, -1 empty
  std::vector<uint64_t> FLevel1;
  std::vector<uint64_t> FLevel2;
  uint32_t FMask = 0;
  int64_t FCount = 0;
  int32_t FMinP = 0; // P of the lowest non-empty bucket while FCount > 0
  int32_t FMaxP = 0; // no live node has a greater P
  int FGoalRow = -1;
  int FGoalColumn = -1;

  int32_t NewLink(const TSearchNode& node);
  int Key(const TSearchNode& n) const { return n.side * FArea + n.row * FColumns + n.column; }
  bool AtGoal(int32_t i) const
  {
    return FLinks[i].node.row == FGoalRow && FLinks[i].node.column == FGoalColumn;
  }
  void Unlink(int32_t i);
  void SetBit(uint32_t b);
  void ClearBit(uint32_t b);
  // The first non-empty bucket at or after `from` in ring order; only called while one exists.
  uint32_t NextNonEmpty(uint32_t from) const;
  void Grow(int64_t span);
};

} // namespace tsx
