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
  // For a cell and side the caller knows to hold no live node: the per-cell index is written
  // without being read, so a new cell far from the cache costs no wait.
  [[gnu::always_inline]] void InsertNew(const TSearchNode& node)
  {
    InsertNewNode(node.row, node.column, node.side, node.g, node.h, node.e);
  }
  // Removes the first node (in taking order) of the same cell and side, then inserts `node`.
  void Update(const TSearchNode& node);
  bool Pop(TSearchNode& node);
  bool Empty() const { return FCount == 0; }
  // Asks for the index of the cells from `cell` - 1 to `cell` + 1 (row x columns + column) to be
  // fetched: the neighbours an expansion is about to insert or update.
  void Prefetch(int cell) const { __builtin_prefetch(FKeyHead.data() + 2 * (cell - 1)); }

private:
  // 32 bytes: rows and columns fit 16 bits, and the nodes of a cell are linked one way only
  // (there is nearly always just one). Not over-aligned: the aligned allocation of the growing
  // vector made the search slower in a process whose heap was already in use.
  struct TLink
  {
    int16_t row = 0;
    int16_t column = 0;
    int32_t side = 0;
    int32_t g = 0;
    int32_t h = 0;
    int32_t e = 0;
    int32_t prev = -1; // within the bucket
    int32_t next = -1;
    int32_t keyNext = -1; // among the live nodes of the same cell and side
    int32_t P() const { return g + h - 2 * e; }
  };
  static_assert(sizeof(TLink) == 32);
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

  int32_t NewLink(int32_t row, int32_t column, int32_t side, int32_t g, int32_t h, int32_t e);
  void InsertNode(int32_t row, int32_t column, int32_t side, int32_t g, int32_t h, int32_t e);
  void InsertNewNode(int32_t row, int32_t column, int32_t side, int32_t g, int32_t h, int32_t e);
  int Key(int32_t row, int32_t column, int32_t side) const
  {
    return 2 * (row * FColumns + column) + side;
  }
  int Key(const TLink& l) const { return Key(l.row, l.column, l.side); }
  bool AtGoal(int32_t i) const
  {
    return FLinks[i].row == FGoalRow && FLinks[i].column == FGoalColumn;
  }
  // Takes node i out of its bucket (it stays among the nodes of its cell) and puts it back where
  // its P now says.
  void Displace(int32_t i);
  void Place(int32_t i);
  // Takes node i out of the nodes of its cell and frees its link.
  void UnlinkKey(int32_t i);
  // Bucket b (of P `p`) has just lost its last node; FCount still counts that node.
  void Emptied(uint32_t b, int32_t p);
  // Of the live nodes of one cell and side, from `first` on, the one taken first.
  int32_t FirstOfCell(int32_t first) const;
  void SetBit(uint32_t b);
  void ClearBit(uint32_t b);
  // The first non-empty bucket at or after `from` in ring order; only called while one exists.
  uint32_t NextNonEmpty(uint32_t from) const;
  void Grow(int64_t span);
};

// The operations of every search step, here so that the search inlines them.

inline int32_t TBucketOpenList::NewLink(int32_t row, int32_t column, int32_t side, int32_t g,
                                       int32_t h, int32_t e)
{
  int32_t i = FFree;
  if (i >= 0) {
    FFree = FLinks[i].next;
  } else {
    i = int32_t(FLinks.size());
    FLinks.emplace_back();
  }
  TLink& l = FLinks[i];
  l.row = int16_t(row);
  l.column = int16_t(column);
  l.side = side;
  l.g = g;
  l.h = h;
  l.e = e;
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
  // Members in locals: the link stores below could otherwise alias them and force reloads.
  TLink* const links = FLinks.data();
  const int32_t p = links[n].P();
  int32_t minP = FMinP, maxP = FMaxP;
  if (FCount == 0) {
    minP = maxP = p;
  } else if (p < minP) {
    if (int64_t(maxP) - p > int64_t(FMask)) Grow(int64_t(maxP) - p);
  } else if (p > maxP) {
    if (int64_t(p) - minP > int64_t(FMask)) Grow(int64_t(p) - minP);
  }
  const uint32_t b = uint32_t(p) & FMask;
  int32_t* const bucket = FBucket.data() + b;
  int32_t before = -1;   // the node the new one follows, -1 = bucket front
  int32_t at = *bucket;  // the node the new one precedes
  if (at >= 0) {
    // The head of the whole list stays in front of an equal P.
    if (p == minP) {
      before = at;
      at = links[at].next;
    }
    if (at >= 0 && links[at].row == FGoalRow && links[at].column == FGoalColumn) {
      before = at;
      at = links[at].next;
    }
  } else {
    // A bucket that already holds nodes has its bit set.
    SetBit(b);
  }
  links[n].prev = before;
  links[n].next = at;
  if (before >= 0)
    links[before].next = n;
  else
    *bucket = n;
  if (at >= 0) links[at].prev = n;
  ++FCount;
  FMinP = p < minP ? p : minP;
  FMaxP = p > maxP ? p : maxP;
}

inline void TBucketOpenList::Displace(int32_t i)
{
  TLink* const links = FLinks.data();
  const TLink& l = links[i];
  const int32_t prev = l.prev, next = l.next;
  const int32_t p = l.P();
  const uint32_t b = uint32_t(p) & FMask;
  if (prev >= 0) {
    links[prev].next = next;
    if (next >= 0) links[next].prev = prev;
  } else {
    FBucket[b] = next;
    if (next >= 0)
      links[next].prev = -1;
    else
      Emptied(b, p);
  }
  --FCount;
}

inline void TBucketOpenList::Emptied(uint32_t b, int32_t p)
{
  ClearBit(b);
  if (FCount > 1 && p == FMinP) {
    const uint32_t m = NextNonEmpty(b);
    FMinP += int32_t((m - b) & FMask);
  }
}

inline void TBucketOpenList::UnlinkKey(int32_t i)
{
  TLink* const links = FLinks.data();
  TLink& l = links[i];
  int32_t* at = &FKeyHead[Key(l)];
  while (*at != i)
    at = &links[*at].keyNext;
  *at = l.keyNext;
  l.next = FFree;
  FFree = i;
}

inline void TBucketOpenList::Update(const TSearchNode& node)
{
  int32_t first = FKeyHead[Key(node.row, node.column, node.side)];
  if (first < 0) {
    Insert(node);
    return;
  }
  if (FLinks[first].keyNext >= 0) first = FirstOfCell(first);
  // The node keeps its link and its place among the nodes of its cell: only its bucket changes.
  Displace(first);
  TLink& l = FLinks[first];
  l.g = node.g;
  l.h = node.h;
  l.e = node.e;
  Place(first);
}

inline bool TBucketOpenList::Pop(TSearchNode& node)
{
  if (FCount == 0) return false;
  // The first node heads the lowest bucket: it has no predecessor there.
  const uint32_t b = uint32_t(FMinP) & FMask;
  const int32_t i = FBucket[b];
  TLink* const links = FLinks.data();
  const TLink& l = links[i];
  node = {l.row, l.column, l.side, l.g, l.h, l.e};
  const int32_t next = links[i].next;
  FBucket[b] = next;
  if (next >= 0)
    links[next].prev = -1;
  else
    Emptied(b, FMinP);
  --FCount;
  UnlinkKey(i);
  return true;
}

} // namespace tsx
