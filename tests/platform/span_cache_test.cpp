// The span cache traces each shape once and gives its spans moved and clipped; outlines that
// differ in anything a tracer reads are traced on their own.
#include "platform/span_cache.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// A tracer whose spans follow the outline's points (each point with its neighbours on its row),
// clipped, and that counts its calls.
struct TPointTracer
{
  int calls = 0;
  void operator()(const std::vector<QPolygon>& outline, const QRect& clip,
                  std::vector<QRect>& rects)
  {
    ++calls;
    for (const QPolygon& poly : outline)
      for (const QPoint& p : poly) {
        const QRect span = QRect(p.x() - 1, p.y(), 3, 1) & clip;
        if (!span.isEmpty()) rects.push_back(span);
      }
  }
};

std::vector<QRect> Spans(TSpanCache& cache, const std::vector<QPolygon>& outline, int kind,
                         const QRect& clip, TPointTracer& tracer)
{
  std::vector<QRect> rects;
  cache.Spans(outline, kind, 1, clip, rects, [&](auto&&... a) { tracer(a...); });
  return rects;
}

std::vector<QRect> Traced(const std::vector<QPolygon>& outline, const QRect& clip)
{
  TPointTracer direct;
  std::vector<QRect> rects;
  direct(outline, clip, rects);
  return rects;
}

const QRect Screen(0, 0, 100, 100);

} // namespace

TEST(SpanCache, AShapeMovedIsTracedOnceAndClippedWhereItLies)
{
  TSpanCache cache;
  TPointTracer tracer;
  const QPolygon shape({QPoint(0, 0), QPoint(5, 2), QPoint(1, 7)});
  struct
  {
    QPoint by;
    QRect clip;
  } cases[] = {
      {{10, 10}, Screen},
      {{40, 3}, Screen},
      {{-1, 20}, Screen},              // past the left edge
      {{50, 50}, QRect(52, 50, 3, 4)}, // cut by the clip
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "moved by " << c.by.x() << ", " << c.by.y());
    const std::vector<QPolygon> outline{shape.translated(c.by)};
    EXPECT_EQ(Spans(cache, outline, 7, c.clip, tracer), Traced(outline, c.clip));
  }
  EXPECT_EQ(tracer.calls, 1);
  EXPECT_EQ(cache.Entries(), 1u);
}

TEST(SpanCache, OutlinesThatDifferAreTracedEachOnItsOwn)
{
  const std::vector<QPolygon> first{QPolygon({QPoint(0, 0), QPoint(4, 0), QPoint(4, 4)}),
                                    QPolygon({QPoint(8, 8), QPoint(9, 9)})};
  struct
  {
    const char* what;
    std::vector<QPolygon> outline;
    int kind;
  } cases[] = {
      {"another kind", first, 8},
      {"one point moved", {QPolygon({QPoint(0, 0), QPoint(4, 0), QPoint(4, 5)}), first[1]}, 7},
      {"the same points split otherwise",
       {QPolygon({QPoint(0, 0), QPoint(4, 0)}),
        QPolygon({QPoint(4, 4), QPoint(8, 8), QPoint(9, 9)})},
       7},
      {"an empty polygon more", {first[0], first[1], QPolygon()}, 7},
      {"the polygons in the other order", {first[1], first[0]}, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TSpanCache cache;
    TPointTracer tracer;
    Spans(cache, first, 7, Screen, tracer);
    EXPECT_EQ(Spans(cache, c.outline, c.kind, Screen, tracer), Traced(c.outline, Screen));
    EXPECT_EQ(tracer.calls, 2);
  }
}

TEST(SpanCache, LargeFiguresAreTracedAsTheyAreAndHiddenOnesNotAtAll)
{
  TSpanCache cache;
  TPointTracer tracer;
  const std::vector<QPolygon> large{QPolygon({QPoint(-500, 5), QPoint(600, 40)})};
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(Spans(cache, large, 7, Screen, tracer), Traced(large, Screen));
  EXPECT_EQ(tracer.calls, 2);
  EXPECT_EQ(cache.Entries(), 0u);

  const std::vector<QPolygon> hidden{QPolygon({QPoint(200, 5), QPoint(210, 40)})};
  EXPECT_TRUE(Spans(cache, hidden, 7, Screen, tracer).empty());
  EXPECT_EQ(tracer.calls, 2);
}

TEST(SpanCache, AFullCacheKeepsWhatItHoldsUntilItStopsServing)
{
  TSpanCache cache;
  TPointTracer tracer;
  auto shape = [](int i) {
    return std::vector<QPolygon>{QPolygon({QPoint(0, 0), QPoint(i % 200, i / 200)})};
  };
  for (size_t i = 0; i < TSpanCache::MaxEntries; ++i)
    Spans(cache, shape(int(i)), 7, Screen, tracer);
  ASSERT_EQ(cache.Entries(), TSpanCache::MaxEntries);

  // A shape more is traced where it lies, every time, and not kept.
  const auto more = shape(int(TSpanCache::MaxEntries));
  const int before = tracer.calls;
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(Spans(cache, more, 7, Screen, tracer), Traced(more, Screen));
  EXPECT_EQ(tracer.calls, before + 2);
  EXPECT_EQ(cache.Entries(), TSpanCache::MaxEntries);
  // What it holds still serves.
  EXPECT_EQ(Spans(cache, shape(5), 7, Screen, tracer), Traced(shape(5), Screen));
  EXPECT_EQ(tracer.calls, before + 2);

  // Missing over and over, it starts again with the shapes now drawn.
  for (size_t i = 0; i < TSpanCache::MissesBeforeRenewal * TSpanCache::MaxEntries; ++i)
    Spans(cache, more, 8, Screen, tracer);
  EXPECT_EQ(cache.Entries(), 1u);
  const int renewed = tracer.calls;
  EXPECT_EQ(Spans(cache, more, 8, Screen, tracer), Traced(more, Screen));
  EXPECT_EQ(tracer.calls, renewed);
}

} // namespace tsx
