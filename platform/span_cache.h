#pragma once
// The row spans of small figures, kept by their shape: a page draws the same pad, polygon or
// outline many times at different places, and finding a figure's pixels costs far more than
// moving spans found before. The tracers work on whole pixels and exact comparisons, so a shape
// moved by whole pixels covers the same pixels moved.
#include <QPolygon>
#include <QRect>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tsx {

class TSpanCache
{
public:
  // Appends to rects the spans trace(outline, clip, rects) would append: one row high, within the
  // clip, in the tracer's order. reach is how far the spans may lie outside the outline's bounds;
  // kind tells apart the figures one outline makes (the tracer and its parameters). Figures
  // too large to keep are traced as they are.
  template <class Trace>
  void Spans(const std::vector<QPolygon>& outline, int kind, int reach, const QRect& clip,
             std::vector<QRect>& rects, Trace trace);

  size_t Entries() const { return entries_.size(); }
  void Clear();

  // Larger figures are rare, and their spans would crowd the others out.
  static constexpr int MaxSize = 256, MaxReach = 32, MaxPoints = 512;
  static constexpr size_t MaxEntries = 8192, MaxSpans = size_t(1) << 19;
  // A full cache keeps what it holds while that still serves; once it has missed this many times
  // over for every shape it holds, the page has moved on (another zoom, another page) and it
  // starts again.
  static constexpr size_t MissesBeforeRenewal = 4;

private:
  struct TSpan
  {
    int y, x0, x1; // x1 inclusive
  };

  // The key of the outline moved so that its bounds start at origin; false when it is not kept.
  bool MakeKey(const std::vector<QPolygon>& outline, int kind, int reach, QRect& bounds);
  void Emit(const std::vector<TSpan>& spans, QPoint origin, const QRect& clip,
            std::vector<QRect>& rects) const;
  const std::vector<TSpan>& Store(const std::vector<QRect>& traced);
  // Whether a shape not held can be stored (the cache renewed if need be).
  bool Room();

  std::string key_; // reused, so that a look-up allocates nothing
  std::unordered_map<std::string, std::vector<TSpan>> entries_;
  size_t spans_ = 0;
  size_t missesWhenFull_ = 0;
  std::vector<QPolygon> moved_;
  std::vector<QRect> traced_;
};

template <class Trace>
void TSpanCache::Spans(const std::vector<QPolygon>& outline, int kind, int reach, const QRect& clip,
                       std::vector<QRect>& rects, Trace trace)
{
  QRect bounds;
  if (!MakeKey(outline, kind, reach, bounds)) {
    trace(outline, clip, rects);
    return;
  }
  // Nothing of a figure wholly outside the clip is drawn.
  if (!bounds.adjusted(-reach, -reach, reach, reach).intersects(clip)) return;
  const QPoint origin = bounds.topLeft();
  const auto found = entries_.find(key_);
  if (found != entries_.end()) {
    Emit(found->second, origin, clip, rects);
    return;
  }
  if (!Room()) {
    trace(outline, clip, rects);
    return;
  }
  moved_.resize(outline.size());
  for (size_t i = 0; i < outline.size(); ++i)
    moved_[i] = outline[i].translated(-origin);
  traced_.clear();
  constexpr int Far = 1 << 20;
  trace(moved_, QRect(-Far, -Far, 2 * Far, 2 * Far), traced_);
  Emit(Store(traced_), origin, clip, rects);
}

} // namespace tsx
