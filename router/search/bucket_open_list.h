#pragma once
// The program's open list: a ring of buckets over P, each bucket a doubly linked list, with a
// two-level bitmap to find the lowest P. It takes nodes in exactly the order of the literal sorted
// list (a new node goes before the equal P ones, the head of the whole list is never displaced by
// an equal P, and an equal P node at the goal keeps its place), at a fraction of the cost.
#include "router/search/search_node.h"

#include <QtGlobal>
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
  // The node's fields go over one by one: the caller has usually just written them one by one,
  // and reading them back as a block would wait for each write to reach the cache.
  [[gnu::always_inline]] void Insert(const TSearchNode& node)
  {
    InsertNode(node.row, node.column, node.side, node.g, node.h, node.e);
  }
  // Removes the first node (in taking order) of the same cell and side, then inserts `node`.
  void Update(const TSearchNode& node);
  bool Pop(TSearchNode& node);
  bool Empty() const { return FCount == 0; }
  // Asks for the index of the cells from `cell` - 1 to `cell` + 1 (row x columns + column) to be
  // fetched: the neighbours an expansion is about to insert or update.
  void Prefetch(int cell) const { __builtin_prefetch(FKeyHead.data() + 2 * (cell - 1)); }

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
  // [row][column][side] -> first live node of that cell, -1 none; both sides of a cell side by
  // side, as the search reads them.
  std::vector<int32_t> FKeyHead;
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
  void InsertNode(int32_t row, int32_t column, int32_t side, int32_t g, int32_t h, int32_t e);
  int Key(const TSearchNode& n) const { return 2 * (n.row * FColumns + n.column) + n.side; }
  bool AtGoal(int32_t i) const
  {
    return FLinks[i].node.row == FGoalRow && FLinks[i].node.column == FGoalColumn;
  }
  // Takes node i out of its bucket (it stays among the nodes of its cell) and puts it back where
  // its P now says.
  void Displace(int32_t i);
  void Place(int32_t i);
  void Unlink(int32_t i);
  // Of the live nodes of one cell and side, from `first` on, the one taken first.
  int32_t FirstOfCell(int32_t first) const;
  void SetBit(uint32_t b);
  void ClearBit(uint32_t b);
  // The first non-empty bucket at or after `from` in ring order; only called while one exists.
  uint32_t NextNonEmpty(uint32_t from) const;
  void Grow(int64_t span);
};

// The operations of every search step, here so that the search inlines them.

inline int32_t TBucketOpenList::NewLink(const TSearchNode& node)
{
  int32_t i = FFree;
  if (i >= 0) {
    FFree = FLinks[i].next;
  } else {
    i = int32_t(FLinks.size());
    FLinks.emplace_back();
  }
  FLinks[i].node = node;
  return i;
}

inline void TBucketOpenList::SetBit(uint32_t b)
{
  FLevel1[b >> 6] |= uint64_t(1) << (b & 63);
  FLevel2[b >> 12] |= uint64_t(1) << ((b >> 6) & 63);
}

inline void TBucketOpenList::ClearBit(uint32_t b)
{
  uint64_t& w = FLevel1[b >> 6];
  w &= ~(uint64_t(1) << (b & 63));
  if (w == 0) FLevel2[b >> 12] &= ~(uint64_t(1) << ((b >> 6) & 63));
}

inline void TBucketOpenList::Place(int32_t n)
{
  const int32_t p = FLinks[n].node.P();
  if (FCount == 0) {
    FMinP = FMaxP = p;
  } else {
    const int64_t lo = p < FMinP ? p : FMinP;
    const int64_t hi = p > FMaxP ? p : FMaxP;
    if (hi - lo > int64_t(FMask)) Grow(hi - lo);
  }
  const uint32_t b = uint32_t(p) & FMask;
  int32_t before = -1;     // the node the new one follows, -1 = bucket front
  int32_t at = FBucket[b]; // the node the new one precedes
  if (at >= 0) {
    // The head of the whole list stays in front of an equal P.
    if (p == FMinP) {
      before = at;
      at = FLinks[at].next;
    }
    if (at >= 0 && AtGoal(at)) {
      before = at;
      at = FLinks[at].next;
    }
  }
  FLinks[n].prev = before;
  FLinks[n].next = at;
  if (before >= 0)
    FLinks[before].next = n;
  else
    FBucket[b] = n;
  if (at >= 0) FLinks[at].prev = n;
  SetBit(b);
  ++FCount;
  if (p < FMinP) FMinP = p;
  if (p > FMaxP) FMaxP = p;
}

inline void TBucketOpenList::Displace(int32_t i)
{
  const TLink& l = FLinks[i];
  const int32_t p = l.node.P();
  const uint32_t b = uint32_t(p) & FMask;
  if (l.prev >= 0)
    FLinks[l.prev].next = l.next;
  else
    FBucket[b] = l.next;
  if (l.next >= 0) FLinks[l.next].prev = l.prev;
  --FCount;
  if (FBucket[b] < 0) {
    ClearBit(b);
    if (FCount > 0 && p == FMinP) {
      const uint32_t m = NextNonEmpty(b);
      FMinP += int32_t((m - b) & FMask);
    }
  }
}

inline void TBucketOpenList::Unlink(int32_t i)
{
  Displace(i);
  TLink& l = FLinks[i];
  if (l.keyPrev >= 0)
    FLinks[l.keyPrev].keyNext = l.keyNext;
  else
    FKeyHead[Key(l.node)] = l.keyNext;
  if (l.keyNext >= 0) FLinks[l.keyNext].keyPrev = l.keyPrev;
  l.next = FFree;
  FFree = i;
}

inline void TBucketOpenList::Update(const TSearchNode& node)
{
  int32_t first = FKeyHead[Key(node)];
  if (first < 0) {
    Insert(node);
    return;
  }
  if (FLinks[first].keyNext >= 0) first = FirstOfCell(first);
  // The node keeps its link and its place among the nodes of its cell: only its bucket changes.
  Displace(first);
  FLinks[first].node = node;
  Place(first);
}

inline bool TBucketOpenList::Pop(TSearchNode& node)
{
  if (FCount == 0) return false;
  const int32_t i = FBucket[uint32_t(FMinP) & FMask];
  node = FLinks[i].node;
  Unlink(i);
  return true;
}

} // namespace tsx
