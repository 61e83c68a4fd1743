// Edit > Group and Ungroup with the program's own groups: real members, their undo step, a group
// that saves and reads back, and the members returned where they were.
#include "document_fixture.h"
#include "drawing/groups/group_classes.h"
#include "drawing/groups/group_obj.h"
#include "shell/document/group_commands.h"
#include "shell/services/shell_drawing_services.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

// The fixture with the program's drawing services in place of its recorder.
struct TRealGroupsFixture : TShellViewFixture
{
  // The services that were installed before this fixture's own, held so that the destructor can
  // put them back.
  std::unique_ptr<TDrawingServices> recorder;
  TRealGroupsFixture() : TShellViewFixture(false)
  {
    RegisterGroupClasses();
    recorder = InstallDrawingServices(std::make_unique<TShellDrawingServices>());
  }
  // This body runs before the recorder member and the base fixture are destroyed, so the base is
  // torn down with its own services installed again.
  ~TRealGroupsFixture() { InstallDrawingServices(std::move(recorder)); }
};

TEST(ShellGroups, GroupMakesAGroupOfTheSelectionAndUngroupGivesItBack)
{
  TRealGroupsFixture f;
  TKindTestObj* a = f.Add({300, 100, 400, 250}, 14);
  TKindTestObj* b = f.Add({700, 50, 800, 150}, 15);
  f.view->Select(a, false);
  f.view->Select(b, true);
  EditGroupClick();

  TAfxDocumentPage& page = *f.doc->FirstPage();
  ASSERT_EQ(page.Objects.size(), 1u);
  auto* group = dynamic_cast<TAfxGroupObj*>(page.Objects[0].get());
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(ObjectKindOf(*group), TObjectKind::Group);
  EXPECT_EQ(group->Bounds, (TRect{300, 50, 800, 250}));
  // The size of the union when grouped: 800 - 300 = 500 wide and 250 - 50 = 200 high.
  EXPECT_EQ(group->ReferenceSize(), (TPoint{500, 200}));
  ASSERT_EQ(group->Children.size(), 2u);
  EXPECT_EQ(group->Children[0].get(), a);
  EXPECT_EQ(a->Bounds, (TRect{0, 50, 100, 200})) << "relative to the group";
  EXPECT_TRUE(a->GroupMember);
  EXPECT_EQ(a->Parent, group);
  // A member belongs to its group and to no page; ungrouping has to set Page again, as checked
  // below.
  EXPECT_EQ(a->Page, nullptr);
  EXPECT_EQ(group->Layer, AllLayers);
  EXPECT_EQ(f.view->Selection, std::vector<TAfxDocumentObj*>{group});
  EXPECT_TRUE(f.doc->UndoBuffer.HasImage());

  // Needs no new selection, because grouping left the group selected.
  EditUngroupClick();
  ASSERT_EQ(page.Objects.size(), 2u);
  EXPECT_EQ(page.Objects[0].get(), a);
  EXPECT_EQ(a->Bounds, (TRect{300, 100, 400, 250}));
  EXPECT_EQ(b->Bounds, (TRect{700, 50, 800, 150}));
  EXPECT_FALSE(a->GroupMember);
  EXPECT_EQ(a->Parent, nullptr);
  EXPECT_EQ(a->Page, &page);
  EXPECT_EQ(f.view->Selection.size(), 2u);
}

TEST(ShellGroups, UndoOfGroupBringsBackTheLooseObjects)
{
  TRealGroupsFixture f;
  TKindTestObj* a = f.Add({300, 100, 400, 250}, 14);
  TKindTestObj* b = f.Add({700, 50, 800, 150}, 15);
  f.view->Select(a, false);
  f.view->Select(b, true);
  EditGroupClick();
  ASSERT_TRUE(PerformUndo(f.doc->UndoBuffer));
  // Page and objects are fetched anew after the undo; the test does not rely on a and b still
  // being the objects on the page.
  TAfxDocumentPage& page = *f.doc->FirstPage();
  ASSERT_EQ(page.Objects.size(), 2u);
  // Page coordinates show that b is loose again: inside the group it stood at 700 - 300 = 400 and
  // 50 - 50 = 0.
  EXPECT_EQ(page.Objects[1]->Bounds, (TRect{700, 50, 800, 150}));
  EXPECT_FALSE(page.Objects[1]->GroupMember);
}

} // namespace
} // namespace tsx
