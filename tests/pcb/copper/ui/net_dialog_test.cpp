// The Edit Net dialog as a user works it: it opens with the first selected net's switches, and
// OK sets them on every selected net under one undo step.
#include "framework/app/message_box.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/view_fixture.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/track_classes.h"
#include "pcb/copper/ui/net_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTest>

#include <gtest/gtest.h>

namespace tsx {

namespace {
struct NetDialog : ::testing::Test
{
  TViewFixture f;
  TNetObj* first = nullptr;
  TNetObj* second = nullptr;
  void SetUp() override
  {
    // RegisterTrackClasses runs once for the whole program: the comma expression makes its result
    // the value of a static, which later SetUp calls find already initialised.
    static const bool registered = (RegisterTrackClasses(), true);
    (void)registered;
    first = static_cast<TNetObj*>(
        f.doc->AddObjectToPage(&f.page(), CreateNetBetween({0, 0}, {100, 100})));
    second = static_cast<TNetObj*>(
        f.doc->AddObjectToPage(&f.page(), CreateNetBetween({200, 0}, {300, 100})));
    // A known pair of switches, priority on and automatic routing off, so that the dialog must
    // show one of each.
    first->Priority = 1;
    first->RouteAutomatically = false;
    // Selected before the second net, because the dialog opens with the switches of the first one
    // in the selection.
    f.view->Select(first, true);
    f.view->Select(second, true);
    // Cleared last, so that a Modified found true at the end of a test was set by the dialog and
    // not by adding the nets.
    f.doc->Modified = false;
  }
};
} // namespace

TEST_F(NetDialog, OpensWithTheFirstSelectedNetsSwitches)
{
  TDlgNet dialog(*f.view);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Edit Net");
  EXPECT_EQ(dialog.NetGroup->title(), "Net");
  EXPECT_EQ(dialog.optRoute->text(), "&Route Net Automatically");
  EXPECT_EQ(dialog.optPriority->text(), "Net has Routing &Priority");
  EXPECT_FALSE(dialog.optRoute->isChecked());
  EXPECT_TRUE(dialog.optPriority->isChecked());
}

TEST_F(NetDialog, OkSetsTheSwitchesOnEverySelectedNet)
{
  TDlgNet dialog(*f.view);
  dialog.setModal(true); // as ShowNetDialog runs it
  dialog.show();
  // The switch opens unchecked from the first net, so one click turns it on; the priority switch
  // is left at 1, and both values must reach the second net too.
  QTest::mouseClick(dialog.optRoute, Qt::LeftButton);
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  for (TNetObj* net : {first, second}) {
    EXPECT_EQ(net->Priority, 1);
    EXPECT_TRUE(net->RouteAutomatically);
  }
  EXPECT_TRUE(f.doc->Modified);
  EXPECT_EQ(GetUndoCaption(f.doc->UndoBuffer), "&Undo Edit Net");
  EXPECT_EQ(dialog.result(), mrOk) << "OK closes the dialog";
}

TEST_F(NetDialog, OkThatChangesNothingKeepsTheLastUndoStep)
{
  // With the first net alone, the opened switches already equal its values and OK has nothing to
  // store.
  f.view->Deselect(second);
  TDlgNet dialog(*f.view);
  dialog.show();
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_FALSE(f.doc->UndoBuffer.HasImage());
  EXPECT_FALSE(f.doc->Modified);
}

} // namespace tsx
