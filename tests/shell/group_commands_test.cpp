// Edit > Group, Edit > Ungroup and the grouping of a list of objects.
#include "shell/document/group_commands.h"

#include "document_fixture.h"
#include "framework/document/test_objects.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// Runs the group and ungroup commands on objects of a fixture page and compares the page's object
// list, the selection, the undo buffer and the messages with what is expected. EditGroupClick and
// EditUngroupClick take no arguments and act on the view's selection, so their tests select first;
// GroupObjectList is given its list directly. Objects are recognised by raw pointers kept from
// before the command, so grouping and ungrouping must move them, not copy them. The helper here
// returns copies of the bounds in page order, which later changes to the objects leave alone.
std::vector<TRect> BoundsOf(const TAfxDocumentPage& page)
{
  std::vector<TRect> r;
  for (auto& o : page.Objects)
    r.push_back(o->Bounds);
  return r;
}

} // namespace

TEST(GroupCommands, GroupingASingleObjectDoesNothing)
{
  TShellViewFixture f(false);
  TKindTestObj* o = f.Add({100, 100, 200, 200});
  f.view->Select(o, false);
  EditGroupClick();
  ASSERT_EQ(f.doc->FirstPage()->Objects.size(), 1u);
  // The count alone proves little, since a group around o would also leave one entry on the page.
  EXPECT_EQ(f.doc->FirstPage()->Objects[0].get(), o);
  EXPECT_FALSE(f.doc->UndoBuffer.HasImage()) << "no undo step";
}

TEST(GroupCommands, UngroupingASelectionWithoutGroupsStoresNoUndoStep)
{
  TShellViewFixture f(false);
  TKindTestObj* a = f.Add({100, 100, 200, 200});
  TKindTestObj* b = f.Add({300, 100, 400, 200});
  f.view->Select(a, false);
  f.view->Select(b, true);
  // Cleared after the setup, so that a true value below can only come from the ungroup command.
  f.doc->Modified = false;
  EditUngroupClick();
  EXPECT_FALSE(f.doc->UndoBuffer.HasImage());
  EXPECT_FALSE(f.doc->Modified);
  EXPECT_EQ(f.doc->FirstPage()->Objects.size(), 2u);
}

TEST(GroupCommands, WithoutGroupObjectsNothingIsGrouped)
{
  TShellViewFixture f(false);
  // Two selected objects are otherwise enough for a group, so this switch alone must stop the
  // command.
  f.drawing->groupsExist = false;
  TKindTestObj* a = f.Add({100, 100, 200, 200});
  TKindTestObj* b = f.Add({300, 100, 400, 200});
  f.view->Select(a, false);
  f.view->Select(b, true);
  EditGroupClick();
  EXPECT_EQ(f.doc->FirstPage()->Objects.size(), 2u);
  EXPECT_FALSE(f.doc->UndoBuffer.HasImage());
  EXPECT_EQ(f.view->Selection.size(), 2u);
}

TEST(GroupCommands, ObjectsTooFarApartForOneFrameAreLeftAsTheyAreAndTheUserIsTold)
{
  TShellViewFixture f;
  TMessageRecorder messages;
  TKindTestObj* a = f.Add({-20000, 100, -19900, 200});
  TKindTestObj* b = f.Add({12768, 100, 12868, 200}); // 32868 units from a's left
  f.view->Select(a, false);
  f.view->Select(b, true);
  EditGroupClick();
  EXPECT_EQ(messages.messages,
            std::vector<std::string>{"These objects lie too far apart to be gathered into one: "
                                     "it can be at most 32767 units wide and high."});
  EXPECT_EQ(f.doc->FirstPage()->Objects.size(), 2u);
  EXPECT_FALSE(f.doc->UndoBuffer.HasImage());
  EXPECT_EQ(f.view->Selection.size(), 2u);

  // Both objects are still selected after the refusal, so changing b's bounds is enough for a
  // second try. 12767 - (-20000) = 32767 is exactly the limit, which is still allowed, and the
  // message count staying at one shows that no second refusal came.
  b->Bounds = {12667, 100, 12767, 200}; // 32767 from a's left: one frame holds them
  EditGroupClick();
  EXPECT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(f.doc->FirstPage()->Objects.size(), 1u);
}

TEST(GroupCommands, GroupThenUngroupGivesBackTheObjectsWhereTheyWere)
{
  TShellViewFixture f;
  TKindTestObj* a = f.Add({300, 100, 400, 250}, 14);
  TKindTestObj* line = f.Add({100, 500, 600, 500}, 4); // a flat line counts for the union
  TKindTestObj* c = f.Add({700, 50, 800, 150}, 15);
  // Taken before grouping, which rewrites the members' Bounds.
  const std::vector<TRect> before = BoundsOf(*f.doc->FirstPage());
  // Selected out of page order: the group keeps the page's stacking.
  f.view->Select(c, false);
  f.view->Select(a, true);
  f.view->Select(line, true);

  EditGroupClick();
  TAfxDocumentPage& page = *f.doc->FirstPage();
  ASSERT_EQ(page.Objects.size(), 1u);
  auto* group = dynamic_cast<TTestGroupObj*>(page.Objects[0].get());
  ASSERT_NE(group, nullptr);
  // The line gives the left (100) and bottom (500), c the top (50) and right (800). Reference is
  // the size of that union: 800 - 100 = 700 and 500 - 50 = 450.
  EXPECT_EQ(group->Bounds, (TRect{100, 50, 800, 500}));
  EXPECT_EQ(group->Reference, (TPoint{700, 450}));
  EXPECT_EQ(f.drawing->groupsUpdated, 1);
  ASSERT_EQ(group->Members.size(), 3u);
  EXPECT_EQ(group->Members[0].get(), a);
  EXPECT_EQ(group->Members[1].get(), line);
  EXPECT_EQ(group->Members[2].get(), c);
  // The group's left and top come off both corners: 300 - 100 = 200, 100 - 50 = 50, 400 - 100 =
  // 300, 250 - 50 = 200.
  EXPECT_EQ(a->Bounds, (TRect{200, 50, 300, 200})) << "relative to the group's corner";
  EXPECT_TRUE(a->GroupMember);
  EXPECT_EQ(a->Parent, group);
  EXPECT_EQ(f.view->Selection, std::vector<TAfxDocumentObj*>{group});
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Group");
  EXPECT_TRUE(f.Enabled("EditUngroup")) << "the selection change was reported";

  EditUngroupClick();
  EXPECT_EQ(BoundsOf(page), before);
  // Page order again, not the order c, a, line in which they were selected.
  EXPECT_EQ(f.view->Selection, (std::vector<TAfxDocumentObj*>{a, line, c}));
  for (auto& o : page.Objects) {
    EXPECT_FALSE(o->GroupMember);
    EXPECT_EQ(o->Parent, nullptr);
  }
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Ungroup");
  EXPECT_FALSE(f.Enabled("EditUngroup"));
}

// A member's coordinates are multiplied on each axis by current size / reference size, then moved
// by the group's corner. With a 200 x 200 reference the width factor is 400 / 200 = 2, so 50 and
// 150 become 1100 and 1300; the height factor is 1, so 20 and 180 become 1020 and 1180. A zero
// reference gives no usable factor, and 1 is expected instead.
TEST(GroupCommands, UngroupingScalesTheMembersFromTheReferenceSize)
{
  // The group stands at (1000, 1000) and is 400 x 200 now; its member at (50, 20)-(150, 180).
  const struct
  {
    const char* what;
    TPoint reference;
    TRect placed;
  } cases[] = {
      {"as stored", {400, 200}, {1050, 1020, 1150, 1180}},
      {"twice as wide as stored", {200, 200}, {1100, 1020, 1300, 1180}},
      {"an empty reference from a damaged file keeps the size", {0, 0}, {1050, 1020, 1150, 1180}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TShellViewFixture f(false);
    auto owned = std::make_unique<TTestGroupObj>();
    TTestGroupObj* group = owned.get();
    group->CreateRect({1000, 1000, 1400, 1200});
    group->Reference = c.reference;
    auto member = std::make_unique<TKindTestObj>();
    member->CreateRect({50, 20, 150, 180});
    member->GroupMember = true;
    member->Parent = group;
    // Taken before the move below, which leaves member null.
    TAfxDocumentObj* m = member.get();
    group->Members.push_back(std::move(member));
    f.doc->AddObjectToPage(f.doc->FirstPage(), std::move(owned));
    f.view->Select(group, false);

    EditUngroupClick();
    ASSERT_EQ(f.doc->FirstPage()->Objects.size(), 1u);
    EXPECT_EQ(f.doc->FirstPage()->Objects[0].get(), m);
    EXPECT_EQ(m->Bounds, c.placed);
  }
}

TEST(GroupCommands, GroupObjectListUnlinksLabelsWhoseSymbolStaysOutside)
{
  TShellViewFixture f(false);
  TTestSymbolObj* symbol = f.Add<TTestSymbolObj>({0, 0, 100, 100});
  TTestSymbolObj* other = f.Add<TTestSymbolObj>({500, 0, 600, 100});
  TKindTestObj* kept = f.Add({0, 120, 100, 140});
  TKindTestObj* cut = f.Add({500, 120, 600, 140});
  kept->LabelOwner = symbol;
  cut->LabelOwner = other;
  // The symbol named other is left out of the list, which makes cut the label whose owner stays
  // behind.
  TAfxDocumentObj* group =
      GroupObjectList(*f.view, {symbol, kept, cut}, false, false, false, false);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(kept->LabelOwner, symbol) << "its symbol is grouped with it";
  EXPECT_EQ(cut->LabelOwner, nullptr) << "its symbol stays on the page";
  EXPECT_TRUE(f.view->Selection.empty()) << "not asked to select";
  EXPECT_FALSE(f.doc->UndoBuffer.HasImage()) << "not asked to store an undo step";
  EXPECT_EQ(GroupObjectList(*f.view, {}, true, true, true, false), nullptr)
      << "an empty list makes no group";
}

} // namespace tsx
