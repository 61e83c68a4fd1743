/*
 * Checks how connections are measured, numbered into nets and thinned out. A list of connections
 * goes through Build, then RemoveDuplicates, then one of two loop searches, and what is left is
 * read from Items. The pruned search and the literal one must agree, first on small cases worked
 * out by hand and then on 300 random sets.
 */
#include "pcb/nets/connection_length.h"
#include "pcb/nets/net_lists.h"

#include <gtest/gtest.h>
#include <random>

namespace tsx {

namespace {

// The points of the surviving items, as (first, second) pairs in item order.
std::vector<std::pair<TPoint, TPoint>> Surviving(const TNetLists& lists)
{
  // Removal only sets a flag and leaves the item in its place, so the order of Items is unchanged
  // and the flagged ones are skipped here.
  std::vector<std::pair<TPoint, TPoint>> out;
  for (const TNetListItem& i : lists.Items)
    if (!i.removed) out.push_back({i.first, i.second});
  return out;
}

TNetLists Optimised(const std::vector<TNetConnectionEnds>& connections, bool literal = false)
{
  TNetLists lists;
  lists.Build(connections);
  lists.RemoveDuplicates();
  if (literal)
    lists.RemoveLoopsLiteral();
  else
    lists.RemoveLoops();
  return lists;
}

} // namespace

TEST(ConnectionLengthTest, MeasuresTheLengthOverRootTwoRoundedDown)
{
  // The expected length is the root of dx² div 2 + dy² div 2, each half rounded down by itself,
  // then the root rounded down, with 1 as the least and 32767 as the most.
  const struct
  {
    TPoint p, q;
    int16_t length;
  } cases[] = {
      {{0, 0}, {0, 0}, 1},             // coinciding: 1, never 0
      {{0, 0}, {1, 0}, 1},             // 1 div 2 = 0, so 1
      {{0, 0}, {2, 0}, 1},             // sqrt(2) = 1.41
      {{0, 0}, {100, 0}, 70},          // sqrt(5000) = 70.7, not 71
      {{0, 0}, {99, 1}, 70},           // 9801 div 2 + 1 div 2 = 4900, exactly 70 squared
      {{0, 0}, {14, 0}, 9},            // sqrt(98) = 9.9, not 10
      {{0, 0}, {3, 3}, 2},             // 4 + 4 = 8, root 2.83
      {{0, 0}, {10, 10}, 10},          // 50 + 50 = 100
      {{0, 0}, {100, 100}, 100},       // sqrt(10000)
      {{-50, 20}, {50, -80}, 100},     // the sign of the coordinates does not matter
      {{0, 0}, {46339, 0}, 32766},     // sqrt(1073651460) = 32766.6
      {{0, 0}, {46340, 0}, 32767},     // sqrt(1073689800) = 32767.2, the last that fits
      {{0, 0}, {46342, 0}, 32767},     // beyond 16 bits
      {{-30000, 0}, {30000, 0}, 32767} // the difference beyond 16 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.p.x << ", " << c.p.y << ") to (" << c.q.x << ", "
                                    << c.q.y << ")");
    EXPECT_EQ(ConnectionLength(c.p, c.q), c.length);
    EXPECT_EQ(ConnectionLength(c.q, c.p), c.length) << "either way round";
  }
}

TEST(NetListsTest, NumbersNetsByTheirSharedEnds)
{
  // Two nets: 0-1 chained at (100,0), and 2 alone; ends 1 unit apart coincide, 2 apart do not.
  const std::vector<TNetConnectionEnds> c = {
      {{0, 0}, {100, 0}}, {{500, 500}, {600, 500}}, {{101, 1}, {200, 0}}, {{202, 0}, {300, 0}}};
  TNetLists lists;
  ASSERT_TRUE(lists.Build(c));
  // Nets are numbered from 1 in order of appearance. The third connection starts at (101, 1), one
  // unit off (100, 0), and joins net 1; the fourth starts 2 units from its end and opens net 3.
  EXPECT_EQ(lists.NetIds, (std::vector<int16_t>{1, 2, 1, 3}));
  // Build reports false when there is nothing to build from.
  EXPECT_FALSE(TNetLists().Build({}));
}

TEST(NetListsTest, OptimisationKeepsShortConnectionsOfEveryNet)
{
  const struct
  {
    const char* name;
    std::vector<TNetConnectionEnds> connections;
    std::vector<std::pair<TPoint, TPoint>> surviving;
  } cases[] = {
      {"a triangle loses its longest side",
       {{{0, 0}, {100, 0}}, {{100, 0}, {0, 300}}, {{0, 300}, {0, 0}}},
       {{{0, 0}, {100, 0}}, {{0, 300}, {0, 0}}}},
      {"a row of four stays as it is: the proposed connections close triangles",
       {{{0, 0}, {100, 0}}, {{100, 0}, {200, 0}}, {{200, 0}, {300, 0}}},
       {{{0, 0}, {100, 0}}, {{100, 0}, {200, 0}}, {{200, 0}, {300, 0}}}},
      {"the later of two equal connections goes",
       {{{0, 0}, {100, 0}}, {{100, 0}, {0, 0}}},
       {{{0, 0}, {100, 0}}}},
      {"three equal connections leave one",
       {{{0, 0}, {100, 0}}, {{100, 0}, {0, 0}}, {{0, 0}, {100, 0}}},
       {{{0, 0}, {100, 0}}}},
      {"a short proposed connection replaces the longest of its triangle",
       {{{0, 0}, {1000, 50}}, {{1000, 50}, {0, 50}}},
       {{{1000, 50}, {0, 50}}, {{0, 0}, {0, 50}}}},
      {"a connection with both ends at one point is kept once",
       {{{0, 0}, {1, 1}}, {{0, 0}, {100, 0}}},
       {{{0, 0}, {1, 1}}, {{0, 0}, {100, 0}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Lengths decide: the triangle's sides measure 70, 223 and 212, so the second goes. In the
    // replacement case both given connections round down to 707, and the earlier one makes way for
    // the proposed one of 35.
    EXPECT_EQ(Surviving(Optimised(c.connections)), c.surviving);
    EXPECT_EQ(Surviving(Optimised(c.connections, true)), c.surviving);
  }
}

TEST(NetListsTest, PriorityOfOneConnectionMarksItsNet)
{
  TNetLists lists;
  // Only the second connection has priority, yet it shares (100, 0) with the first, so their whole
  // net gets it. The third leaves the flag out and forms a net of its own.
  lists.Build({{{0, 0}, {100, 0}, false}, {{100, 0}, {200, 0}, true}, {{900, 0}, {999, 0}}});
  ASSERT_EQ(lists.Nets.size(), 2u);
  EXPECT_TRUE(lists.Nets[0].priority);
  EXPECT_FALSE(lists.Nets[1].priority);
}

TEST(NetListsTest, PrunedLoopSearchMatchesTheLiteralRule)
{
  for (unsigned seed = 1; seed <= 300; ++seed) {
    // Names the seed in a failure, and the same seed gives the same random numbers again.
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::vector<TNetConnectionEnds> c;
    // A few nets of 3 to 8 pads on a coarse grid (so lengths tie often), joined by a random tree
    // plus random extra connections, some repeated.
    const int nets = 1 + int(random() % 3);
    for (int n = 0; n < nets; ++n) {
      const int pads = 3 + int(random() % 6);
      std::vector<TPoint> p;
      // Nets start 10000 apart while their pads spread over little more than 700, so they never
      // touch. Adding i keeps two pads on one grid spot from being the same point, though pads 1
      // unit apart still coincide.
      for (int i = 0; i < pads; ++i)
        p.push_back({n * 10000 + int(random() % 8) * 100 + i, int(random() % 8) * 100});
      // Each pad is joined to one that came before it, which makes every pad reachable from the
      // first.
      for (int i = 1; i < pads; ++i)
        c.push_back({p[random() % i], p[i], random() % 5 == 0});
      // Up to five more, which close loops; both ends may be the same pad.
      for (int extra = int(random() % 6); extra > 0; --extra)
        c.push_back({p[random() % pads], p[random() % pads]});
    }
    // Mixes the tree and the extras, because the order of items matters between equal connections.
    std::shuffle(c.begin(), c.end(), random);
    const TNetLists fast = Optimised(c), literal = Optimised(c, true);
    // Stops here on different sizes, as the loop reads both lists by one index.
    ASSERT_EQ(fast.Items.size(), literal.Items.size());
    for (size_t i = 0; i < fast.Items.size(); ++i)
      EXPECT_EQ(fast.Items[i].removed, literal.Items[i].removed) << "item " << i;
  }
}

} // namespace tsx
