#include "router/search/bucket_open_list.h"

#include <QtGlobal>
#include <bit>

namespace tsx {

namespace {
constexpr uint32_t kInitialBuckets = 1u << 12; // a power of two, at least 4096
} // namespace

void TBucketOpenList::Prepare(int rows, int columns)
{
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
      FKeyHead[Key(FLinks[i].node)] = -1;
      FLinks[i].next = FFree;
      FFree = i;
      --FCount;
      i = next;
    }
    FBucket[b] = -1;
    ClearBit(b);
  }
}

int32_t TBucketOpenList::NewLink(const TSearchNode& node)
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

void TBucketOpenList::SetBit(uint32_t b)
{
  FLevel1[b >> 6] |= uint64_t(1) << (b & 63);
  FLevel2[b >> 12] |= uint64_t(1) << ((b >> 6) & 63);
}

void TBucketOpenList::ClearBit(uint32_t b)
{
  uint64_t& w = FLevel1[b >> 6];
  w &= ~(uint64_t(1) << (b & 63));
  if (w == 0) FLevel2[b >> 12] &= ~(uint64_t(1) << ((b >> 6) & 63));
}

uint32_t TBucketOpenList::NextNonEmpty(uint32_t from) const
{
  const uint32_t words = uint32_t(FLevel1.size());
  uint32_t w = from >> 6;
  uint64_t bits = FLevel1[w] & (~uint64_t(0) << (from & 63));
  if (bits) return (w << 6) | uint32_t(std::countr_zero(bits));
  // Walk the summary words from the next level-1 word on, wrapping round the ring once.
  uint32_t next = (w + 1) % words;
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
  for (int64_t p = FMinP; p <= FMaxP; ++p) {
    const int32_t head = old[uint32_t(p) & oldMask];
    if (head < 0 || FLinks[head].node.P() != p) continue;
    FBucket[uint32_t(p) & FMask] = head;
    SetBit(uint32_t(p) & FMask);
  }
}

void TBucketOpenList::Insert(const TSearchNode& node)
{
  const int32_t p = node.P();
  if (FCount == 0) {
    FMinP = FMaxP = p;
  } else {
    const int64_t lo = p < FMinP ? p : FMinP;
    const int64_t hi = p > FMaxP ? p : FMaxP;
    if (hi - lo > int64_t(FMask)) Grow(hi - lo);
  }
  const int32_t n = NewLink(node);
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

  const int key = Key(node);
  FLinks[n].keyPrev = -1;
  FLinks[n].keyNext = FKeyHead[key];
  if (FKeyHead[key] >= 0) FLinks[FKeyHead[key]].keyPrev = n;
  FKeyHead[key] = n;

  ++FCount;
  if (p < FMinP) FMinP = p;
  if (p > FMaxP) FMaxP = p;
}

void TBucketOpenList::Unlink(int32_t i)
{
  TLink& l = FLinks[i];
  const int32_t p = l.node.P();
  const uint32_t b = uint32_t(p) & FMask;
  if (l.prev >= 0)
    FLinks[l.prev].next = l.next;
  else
    FBucket[b] = l.next;
  if (l.next >= 0) FLinks[l.next].prev = l.prev;
  if (FBucket[b] < 0) ClearBit(b);

  const int key = Key(l.node);
  if (l.keyPrev >= 0)
    FLinks[l.keyPrev].keyNext = l.keyNext;
  else
    FKeyHead[key] = l.keyNext;
  if (l.keyNext >= 0) FLinks[l.keyNext].keyPrev = l.keyPrev;

  l.next = FFree;
  FFree = i;
  --FCount;
  if (FCount > 0 && p == FMinP && FBucket[b] < 0) {
    const uint32_t m = NextNonEmpty(b);
    FMinP += int32_t((m - b) & FMask);
  }
}

void TBucketOpenList::Update(const TSearchNode& node)
{
  int32_t first = FKeyHead[Key(node)];
  if (first >= 0 && FLinks[first].keyNext >= 0) {
    // Several nodes of one cell: the one taken first has the lowest P, then the earliest place.
    for (int32_t i = FLinks[first].keyNext; i >= 0; i = FLinks[i].keyNext) {
      const int32_t pi = FLinks[i].node.P(), pf = FLinks[first].node.P();
      if (pi < pf) {
        first = i;
      } else if (pi == pf) {
        for (int32_t w = FBucket[uint32_t(pi) & FMask]; w >= 0; w = FLinks[w].next) {
          if (w == first) break;
          if (w == i) {
            first = i;
            break;
          }
        }
      }
    }
  }
  if (first >= 0) Unlink(first);
  Insert(node);
}

bool TBucketOpenList::Pop(TSearchNode& node)
{
  if (FCount == 0) return false;
  const int32_t i = FBucket[uint32_t(FMinP) & FMask];
  node = FLinks[i].node;
  Unlink(i);
  return true;
}

} // namespace tsx
