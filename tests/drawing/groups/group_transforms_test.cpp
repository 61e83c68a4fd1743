// Quarter turns and mirrors of groups, their move broadcasts, layers, the symbol flag handed to
// the children, freeing a group's data, and destroying groups whose children outlive their
// document.
#include "drawing/groups/group_test_support.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

TEST(GroupTurns, TurningLeftTurnsChildrenInTheFrameAndFourTurnsRestoreIt)
{
  auto g = MakeGroup({0, 0, 200, 100});
  auto* a = AddChild(*g, {0, 0, 50, 100});
  auto* b = AddChild(*g, {150, 20, 200, 60});
  // With RW the frame's width of 200, the first child becomes (0, 200 - 50, 100, 200 - 0). The
  // frame swaps its sides to 100 by 200, and the group's bounds do the same around their centre
  // (100, 50), giving 50 to 150 across and -50 to 150 down.
  g->RotateLeft();
  EXPECT_EQ(a->Bounds, (TRect{0, 150, 100, 200})) << "(t, RW - r, b, RW - l)";
  EXPECT_EQ(b->Bounds, (TRect{20, 0, 60, 50}));
  EXPECT_EQ(g->ReferenceSize(), (TPoint{100, 200}));
  EXPECT_EQ(g->Bounds, (TRect{50, -50, 150, 150})) << "about the centre";
  // Turns are counted modulo four and a left turn takes one off, so zero becomes 3 and four left
  // turns come back to zero.
  EXPECT_EQ(g->QuarterTurns, 3);
  ASSERT_EQ(a->Turns.size(), 1u);
  // The child logs its bounds on entry. They are still the old corner, not (0, 150), so its own
  // turn runs before the group stores the turned rectangle.
  EXPECT_EQ(a->Turns[0], "left at 0,0") << "each child turns where it lies";
  EXPECT_EQ(a->QuarterTurns, 3);

  for (int i = 0; i < 3; ++i)
    g->RotateLeft();
  EXPECT_EQ(a->Bounds, (TRect{0, 0, 50, 100}));
  EXPECT_EQ(b->Bounds, (TRect{150, 20, 200, 60}));
  EXPECT_EQ(g->ReferenceSize(), (TPoint{200, 100}));
  EXPECT_EQ(g->Bounds, (TRect{0, 0, 200, 100}));
  EXPECT_EQ(g->QuarterTurns, 0);
}

TEST(GroupTurns, RightAndHalfTurnsAndMirrors)
{
  // Starting from (150, 20, 200, 40) in a 200 by 100 frame, a right turn gives (100 - 40, 150, 100
  // - 20, 200). A half turn takes both axes from the far side, (200 - 200, 100 - 40, 200 - 150,
  // 100 - 20), and so does mirroring both. Only the quarter turn swaps the frame.
  const struct
  {
    const char* name;
    void (*turn)(TAfxGroupObj&);
    TRect child;
    TPoint reference;
  } cases[] = {
      {"right", [](TAfxGroupObj& g) { g.RotateRight(); }, {60, 150, 80, 200}, {100, 200}},
      {"half", [](TAfxGroupObj& g) { g.Rotate180(); }, {0, 60, 50, 80}, {200, 100}},
      {"mirror left-right",
       [](TAfxGroupObj& g) { g.Flip(true, false); },
       {0, 20, 50, 40},
       {200, 100}},
      {"mirror top-bottom",
       [](TAfxGroupObj& g) { g.Flip(false, true); },
       {150, 60, 200, 80},
       {200, 100}},
      {"mirror both", [](TAfxGroupObj& g) { g.Flip(true, true); }, {0, 60, 50, 80}, {200, 100}},
      {"mirror neither",
       [](TAfxGroupObj& g) { g.Flip(false, false); },
       {150, 20, 200, 40},
       {200, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto g = MakeGroup({0, 0, 200, 100});
    auto* child = AddChild(*g, {150, 20, 200, 40});
    c.turn(*g);
    EXPECT_EQ(child->Bounds, c.child);
    EXPECT_EQ(g->ReferenceSize(), c.reference);
  }
  auto g = MakeGroup({0, 0, 200, 100});
  auto* child = AddChild(*g, {150, 20, 200, 40});
  g->Flip(true, false);
  // Mirroring works the other way round from turning left: the child already has its new left
  // edge, 200 - 200 = 0, when its Flip is called.
  EXPECT_EQ(child->Turns.back(), "flip at 0,20") << "a child mirrors while still relative";
  EXPECT_TRUE(child->FlipX);
  EXPECT_TRUE(g->FlipX);
}

TEST(GroupTurns, NestedGroupsTurnThroughTheirOwnFrames)
{
  auto outer = MakeGroup({0, 0, 200, 100});
  auto inner = std::make_unique<TAfxGroupObj>();
  inner->CreateRect({100, 0, 200, 100});
  TTestChildObj* leaf = AddChild(*inner, {0, 0, 100, 50});
  TAfxGroupObj* innerRaw = inner.get();
  outer->AppendChild(std::move(inner));
  // The outer frame's width alternates between 200 and 100, and each turn must use the current
  // one. The inner rectangle goes from (100, 0, 200, 100) to (0, 0, 100, 100), stays there for the
  // second turn, moves to (0, 100, 100, 200) and then returns.
  for (int i = 0; i < 4; ++i)
    outer->RotateLeft();
  EXPECT_EQ(innerRaw->Bounds, (TRect{100, 0, 200, 100}));
  EXPECT_EQ(leaf->Bounds, (TRect{0, 0, 100, 50}));
  EXPECT_EQ(innerRaw->ReferenceSize(), (TPoint{100, 100}));
}

TEST(GroupBroadcasts, ChildrenRememberAndHearOfMovesWhereTheyLie)
{
  auto g = MakeGroup({0, 0, 200, 100});
  auto* a = AddChild(*g, {100, 50, 200, 100});
  // The rectangle has the group's own size, so the child is only shifted: 1000 + 100 and 1000 +
  // 50.
  g->SetReferenceRect({1000, 1000, 1200, 1100});
  EXPECT_EQ(a->ReferenceRect, (TRect{1100, 1050, 1200, 1100}));
  // The new rectangle is twice the frame, so the child hears of (200, 100, 400, 200). Both
  // rectangles passed to it are absolute, not relative to the group.
  g->NotifyMoved(g->ReferenceRect, {0, 0, 400, 200}, nullptr);
  ASSERT_EQ(a->Moves.size(), 1u);
  EXPECT_EQ(a->Moves[0].first, (TRect{1100, 1050, 1200, 1100}));
  EXPECT_EQ(a->Moves[0].second, (TRect{200, 100, 400, 200}));
}

TEST(GroupLayers, ChildrenTakeTheLayerAndTheGroupStaysOnEvery)
{
  TDocFixture f;
  auto made = MakeGroup({0, 0, 200, 100});
  auto* a = AddChild(*made, {0, 0, 10, 10}, 14);
  auto* g = static_cast<TAfxGroupObj*>(f.doc->AddObjectToPage(&f.page(), std::move(made)));
  // Cleared after the group is added, so that the later check can only be met by SetLayer.
  f.doc->Modified = false;
  g->SetLayer(11);
  EXPECT_EQ(a->Layer, 11);
  EXPECT_EQ(g->Layer, AllLayers);
  EXPECT_TRUE(f.doc->Modified);
}

// A container that marks itself as a symbol part.
class TTestSymbolGroup : public TAfxCustomGroupObj
{
public:
  // PropagateGroupFlags lets a container set its own flag through this override before handing it
  // to the children.
  void UpdateGroupFlags() override { SymbolMember = true; }
};

TEST(GroupFlags, TheSymbolFlagReachesChildrenAndInnerGroupsKeepTheirOwn)
{
  RegisterGroupsForTest();
  TTestSymbolGroup symbol;
  symbol.CreateRect({0, 0, 100, 100});
  auto* part = AddChild(symbol, {0, 0, 10, 10});
  auto inner = std::make_unique<TAfxGroupObj>();
  inner->CreateRect({0, 0, 50, 50});
  auto* deep = AddChild(*inner, {0, 0, 10, 10});
  // Starts out set so that the result tells something: the inner group's false has to overwrite
  // it, and a flag merely left alone would still be true.
  deep->SymbolMember = true;
  TAfxGroupObj* innerRaw = inner.get();
  symbol.AppendChild(std::move(inner));
  symbol.PropagateGroupFlags();
  EXPECT_TRUE(part->SymbolMember);
  EXPECT_FALSE(innerRaw->SymbolMember) << "a plain group sets no flag of its own";
  EXPECT_FALSE(deep->SymbolMember) << "and hands down its own";
}

TEST(GroupLifetime, MembersThatStillNameAFreedDocumentAreDestroyedSafely)
{
  RegisterGroupsForTest();
  // Declared outside the block so that the group outlives the fixture, and with it the document
  // and page that its members still point to.
  auto outer = MakeGroup({0, 0, 100, 100});
  {
    TDocFixture f;
    auto inner = std::make_unique<TAfxGroupObj>();
    inner->CreateRect({0, 0, 50, 50});
    TTestChildObj* leaf = AddChild(*inner, {0, 0, 10, 10});
    // As a paste leaves them: members that know the document and its page.
    inner->Document = leaf->Document = f.doc;
    inner->Page = leaf->Page = &f.page();
    outer->AppendChild(std::move(inner));
    outer->Children[0]->Page = &f.page();
  }
  outer.reset(); // the document and page are gone; AddressSanitizer checks nothing reaches them
  SUCCEED();
}

TEST(GroupLifetime, AGroupOnAFreedPageIsReleasedWithItsNestedMembers)
{
  TDocFixture f;
  auto made = MakeGroup({0, 0, 100, 100});
  auto inner = std::make_unique<TAfxGroupObj>();
  inner->CreateRect({0, 0, 50, 50});
  AddChild(*inner, {0, 0, 10, 10})->Document = f.doc;
  made->AppendChild(std::move(inner));
  f.doc->AddObjectToPage(&f.page(), std::move(made));
  f.doc->ReplaceFirstPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  // Objects from a replaced page can wait in a list shared through DocState. It is emptied here,
  // and must still be empty afterwards, so releasing the group may not leave its nested members
  // queued.
  FreeDeferredReleases();
  EXPECT_TRUE(DocState().DeferredReleases.empty());
}

// A member that logs when its data is freed and when it ends.
class TFreeLoggingChildObj : public TTestChildObj
{
public:
  // Has to be set before the object is freed or destroyed, because both write through it without a
  // check. The log must also outlive the object, so the test declares it before the group.
  std::vector<std::string>* Log = nullptr;
  std::string Name;
  ~TFreeLoggingChildObj() override { Log->push_back("end " + Name); }
  void FreeData() override
  {
    Log->push_back("free " + Name);
    TTestChildObj::FreeData();
  }
};

TEST(GroupLifetime, FreeDataFreesEachMembersDataLastToFirstThenTheMembers)
{
  std::vector<std::string> log;
  auto g = MakeGroup({0, 0, 100, 100});
  auto inner = std::make_unique<TAfxGroupObj>();
  inner->CreateRect({0, 0, 50, 50});
  auto add = [&log](TAfxCustomGroupObj& to, const std::string& name, int16_t width) {
    TFreeLoggingChildObj* c = AddChild<TFreeLoggingChildObj>(to, {0, 0, 10, 10});
    c->Log = &log;
    c->Name = name;
    c->LineWidth = width;
  };
  add(*g, "a", 40);
  add(*inner, "b", 30);
  g->AppendChild(std::move(inner));
  add(*g, "c", 20);
  g->UpdateFromChildren();
  // Filled with a value other than the default, so that a cache left untouched by FreeData would
  // be noticed.
  g->LayerCache.fill(1);
  ASSERT_EQ(g->GetLineWidth(nullptr), 40);

  g->FreeData();
  // The members are a, the inner group and c. Going backwards, c is freed, then the inner group
  // frees and ends b, then a is freed. Only after that are the outer members themselves destroyed,
  // also from the last, so a member's data is always freed while its siblings still exist. The
  // inner group logs nothing of its own.
  EXPECT_EQ(log, (std::vector<std::string>{"free c", "free b", "end b", "free a", "end c",
                                           "end a"}))
      << "each member's data last to first (an inner group frees its own members), then the "
         "members";
  EXPECT_TRUE(g->Children.empty());
  EXPECT_EQ(g->GetLineWidth(nullptr), MinGroupLineWidth) << "as an empty group";
  EXPECT_EQ(g->LayerCache, decltype(g->LayerCache){});
  log.clear();
  g.reset();
  EXPECT_TRUE(log.empty()) << "nothing is ended twice";
}

} // namespace
} // namespace tsx
