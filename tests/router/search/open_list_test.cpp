#include "router/search/bucket_open_list.h"
#include "router/search/literal_open_list.h"

#include <gtest/gtest.h>
#include <random>

namespace tsx {

namespace {

struct TPopped
{
  std::vector<TSearchNode> literal;
  std::vector<TSearchNode> bucket;
};

} // namespace

TEST(OpenListTest, LiteralListKeepsItsTieRules)
{
  TLiteralOpenList list;
  list.SetGoal(9, 9);
  // P = g + h - 2e; all of these have P 10 except where noted.
  list.Insert({1, 1, 0, 10, 0, 0}); // head, P 10
  list.Insert({2, 2, 0, 10, 0, 0}); // equal P never displaces the head: goes second
  list.Insert({3, 3, 0, 10, 0, 0}); // before the other equal P after the head
  list.Insert({9, 9, 0, 5, 5, 0});  // at the goal, P 10: before (3,3)
  list.Insert({4, 4, 0, 10, 0, 0}); // the first equal P after the head is the goal: after it
  list.Insert({5, 5, 0, 2, 0, 0});  // P 2: the new head
  const int expected[][2] = {{5, 5}, {1, 1}, {9, 9}, {4, 4}, {3, 3}, {2, 2}};
  for (const auto& e : expected) {
    TSearchNode n;
    ASSERT_TRUE(list.Pop(n));
    EXPECT_EQ(n.row, e[0]);
    EXPECT_EQ(n.column, e[1]);
  }
  TSearchNode n;
  EXPECT_FALSE(list.Pop(n));
}

TEST(OpenListTest, BucketListTakesNodesInTheLiteralOrder)
{
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    TLiteralOpenList literal;
    TBucketOpenList bucket;
    const int rows = 6, columns = 6; // few cells, so updates and goal ties happen often
    literal.Prepare(rows, columns);
    bucket.Prepare(rows, columns);
    literal.SetGoal(2, 3);
    bucket.SetGoal(2, 3);
    // Spread of P: narrow lists of many ties, and wide ones (also negative) that wrap the ring.
    const int spread = seed % 2 ? 8 : 200000;
    TPopped popped;
    for (int step = 0; step < 3000; ++step) {
      const int action = int(random() % 10);
      if (action < 6) {
        const TSearchNode n{int(random() % rows),   int(random() % columns),
                            int(random() % 2),      int(random() % spread),
                            int(random() % spread), int(random() % spread) / 2};
        literal.Insert(n);
        bucket.Insert(n);
      } else if (action < 8) {
        const TSearchNode n{int(random() % rows),
                            int(random() % columns),
                            int(random() % 2),
                            int(random() % spread),
                            0,
                            0};
        literal.Update(n);
        bucket.Update(n);
      } else {
        TSearchNode a, b;
        const bool okA = literal.Pop(a), okB = bucket.Pop(b);
        ASSERT_EQ(okA, okB);
        if (okA) {
          popped.literal.push_back(a);
          popped.bucket.push_back(b);
        }
      }
      if (step % 1000 == 999) {
        literal.Reset();
        bucket.Reset();
      }
    }
    TSearchNode a, b;
    while (literal.Pop(a)) {
      ASSERT_TRUE(bucket.Pop(b));
      popped.literal.push_back(a);
      popped.bucket.push_back(b);
    }
    EXPECT_TRUE(bucket.Empty());
    ASSERT_EQ(popped.literal.size(), popped.bucket.size());
    for (size_t i = 0; i < popped.literal.size(); ++i)
      ASSERT_EQ(popped.literal[i], popped.bucket[i]) << "pop " << i;
  }
}

} // namespace tsx
