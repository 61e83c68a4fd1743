/*
 * Turns an outline into a position-free key and keeps row spans under it. Spans calls MakeKey,
 * looks the key up, and on a miss asks Room before Store; Emit shifts the kept spans to the
 * figure's place and clips them. key_ carries the shape from MakeKey to Store, so no other key may
 * be built in between.
 */
#include "platform/span_cache.h"

#include <cstring>

namespace tsx {

void TSpanCache::Clear()
{
  entries_.clear();
  spans_ = 0;
  missesWhenFull_ = 0;
}

bool TSpanCache::Room()
{
  if (entries_.size() < MaxEntries && spans_ < MaxSpans) return true;
  // Hits do not reset the count: with 8192 shapes held, 32768 misses are refused and the next one
  // empties the cache.
  if (++missesWhenFull_ <= MissesBeforeRenewal * entries_.size()) return false;
  Clear();
  return true;
}

bool TSpanCache::MakeKey(const std::vector<QPolygon>& outline, int kind, int reach, QRect& bounds)
{
  if (reach < 0 || reach > MaxReach) return false;
  size_t points = 0;
  bounds = QRect();
  for (const QPolygon& poly : outline) {
    points += size_t(poly.size());
    if (!poly.isEmpty()) bounds |= poly.boundingRect();
  }
  if (points == 0 || points > size_t(MaxPoints) || bounds.width() > MaxSize ||
      bounds.height() > MaxSize)
    return false;
  const QPoint origin = bounds.topLeft();
  // Must match the add calls below, or memcpy runs past the buffer: one triangle takes 1 + 1 + 6
  // ints.
  key_.resize(sizeof(int) * (1 + outline.size() + 2 * points));
  char* at = key_.data();
  auto add = [&at](int v) {
    std::memcpy(at, &v, sizeof v);
    at += sizeof v;
  };
  add(kind);
  for (const QPolygon& poly : outline) {
    add(int(poly.size())); // empty polygons too: tracers tell figures apart by them
    for (const QPoint& p : poly) {
      add(p.x() - origin.x());
      add(p.y() - origin.y());
    }
  }
  return true;
}

void TSpanCache::Emit(const std::vector<TSpan>& spans, QPoint origin, const QRect& clip,
                      std::vector<QRect>& rects) const
{
  for (const TSpan& s : spans) {
    const int y = s.y + origin.y();
    if (y < clip.top() || y > clip.bottom()) continue;
    const int x0 = std::max(s.x0 + origin.x(), clip.left());
    const int x1 = std::min(s.x1 + origin.x(), clip.right());
    // Both ends are inclusive: span 2..5 at origin x 10, under a clip ending at 13, gives x 12 and
    // width 2.
    if (x0 <= x1) rects.emplace_back(x0, y, x1 - x0 + 1, 1);
  }
}

const std::vector<TSpanCache::TSpan>& TSpanCache::Store(const std::vector<QRect>& traced)
{
  std::vector<TSpan> spans;
  spans.reserve(traced.size());
  for (const QRect& r : traced)
    spans.push_back({r.top(), r.left(), r.right()});
  // Right only for a key not yet held, which the failed look-up in Spans ensures.
  spans_ += spans.size();
  return entries_.insert_or_assign(key_, std::move(spans)).first->second;
}

} // namespace tsx
