/*
 * Does the open list's sizing, emptying, linking of new nodes, bitmap search and ring growth. A
 * live node sits in two lists at once, its bucket's and its cell's. Live P values span less than
 * the ring's size, so a bucket never mixes two values of P. Prepare has to run before the first
 * insertion.
 */
#include "router/search/bucket_open_list.h"

#include <QtGlobal>
#include <bit>

namespace tsx {

namespace {
// 4096 buckets take 64 level-1 words and exactly one level-2 word; a smaller ring would leave
// level 2 empty.
constexpr uint32_t kInitialBuckets = 1u << 12; // a power of two, at least 4096
} // namespace

void TBucketOpenList::Prepare(int rows, int columns)
{
  // Must come before FColumns changes: Reset finds each node's index entry through Key, which
  // needs the old width.
  Reset();
  FColumns = columns;
  FArea = rows * columns;
  FKeyHead.assign(size_t(2) * FArea, -1);
  if (FBucket.empty()) {
    FBucket.assign(kInitialBuckets, -1);
    FLevel1.assign(kInitialBuckets / 64, 0);
    FLevel2.assign(kInitialBuckets / 4096, 0);
    FMask = kInitialBuckets - 1;
  }
}

void TBucketOpenList::Reset()
{
  if (FCount == 0) return;
  uint32_t b = NextNonEmpty(uint32_t(FMinP) & FMask);
  while (FCount > 0) {
    b = NextNonEmpty(b);
    for (int32_t i = FBucket[b]; i >= 0;) {
      const int32_t next = FLinks[i].next;
      FKeyHead[Key(FLinks[i])] = -1;
      FLinks[i].next = FFree;
      FFree = i;
      --FCount;
      i = next;
    }
    FBucket[b] = -1;
    ClearBit(b);
  }
}

void TBucketOpenList::InsertNode(int32_t row, int32_t column, int32_t side, int32_t g, int32_t h,
                                 int32_t e)
{
  const int32_t n = NewLink(row, column, side, g, h, e);
  Place(n);
  int32_t& head = FKeyHead[Key(row, column, side)];
  FLinks[n].keyNext = head;
  head = n;
}

void TBucketOpenList::InsertNewNode(int32_t row, int32_t column, int32_t side, int32_t g,
                                    int32_t h, int32_t e)
{
  const int32_t n = NewLink(row, column, side, g, h, e);
  Place(n);
  int32_t& head = FKeyHead[Key(row, column, side)];
  Q_ASSERT(head < 0);
  FLinks[n].keyNext = -1;
  head = n;
}

uint32_t TBucketOpenList::NextNonEmpty(uint32_t from) const
{
  const uint32_t words = uint32_t(FLevel1.size());
  uint32_t w = from >> 6;
  // Masks off the bits below `from`: 70 gives word 1 and bits 6 up, so a set bit 9 returns 73.
  uint64_t bits = FLevel1[w] & (~uint64_t(0) << (from & 63));
  if (bits) return (w << 6) | uint32_t(std::countr_zero(bits));
  // Walk the summary words from the next level-1 word on, wrapping round the ring once.
  uint32_t next = (w + 1) % words;
  // The starting word comes up again after the wrap, so its bits below `from` are found last.
  for (uint32_t scanned = 0; scanned <= words;) {
    const uint32_t s = next >> 6;
    uint64_t summary = FLevel2[s] & (~uint64_t(0) << (next & 63));
    if (summary) {
      const uint32_t word = (s << 6) | uint32_t(std::countr_zero(summary));
      return (word << 6) | uint32_t(std::countr_zero(FLevel1[word]));
    }
    scanned += 64 - (next & 63);
    next = ((s + 1) << 6) % words;
  }
  Q_ASSERT(false); // callers only ask while a node is live
  return from;
}

void TBucketOpenList::Grow(int64_t span)
{
  uint64_t size = uint64_t(FMask) + 1;
  // Ends above twice the span: 5000 takes 4096 through 8192 to 16384.
  while (size <= uint64_t(span) * 2)
    size *= 2;
  std::vector<int32_t> old;
  old.swap(FBucket);
  const uint32_t oldMask = FMask;
  FMask = uint32_t(size - 1);
  FBucket.assign(size, -1);
  FLevel1.assign(size / 64, 0);
  FLevel2.assign(size / 4096, 0);
  if (FCount == 0) return;
  // FMinP and FMaxP are still the bounds from before the new node and fit the old ring, so each
  // live bucket is visited once. Moving its head carries the whole list along in order.
  for (int64_t p = FMinP; p <= FMaxP; ++p) {
    const int32_t head = old[uint32_t(p) & oldMask];
    if (head < 0 || FLinks[head].P() != p) continue;
    FBucket[uint32_t(p) & FMask] = head;
    SetBit(uint32_t(p) & FMask);
  }
}

int32_t TBucketOpenList::FirstOfCell(int32_t first) const
{
  // The one taken first has the lowest P, then the earliest place in its bucket.
  for (int32_t i = FLinks[first].keyNext; i >= 0; i = FLinks[i].keyNext) {
    const int32_t pi = FLinks[i].P(), pf = FLinks[first].P();
    if (pi < pf) {
      first = i;
    } else if (pi == pf) {
      // Equal P means the same bucket, so whichever of the two the walk meets first is taken
      // first.
      for (int32_t w = FBucket[uint32_t(pi) & FMask]; w >= 0; w = FLinks[w].next) {
        if (w == first) break;
        if (w == i) {
          first = i;
          break;
        }
      }
    }
  }
  return first;
}

} // namespace tsx
