// The Edit VazarAdiro dialog as a user works it: it opens with the first selected outline's
// edges and OK sets the ticked edges on every selected outline under one undo step.
#include "framework/controls/afx_bit_btn.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/view_fixture.h"
#include "pcb/copper/board_outline.h"
#include "pcb/copper/pad_classes.h"
#include "pcb/copper/ui/board_dialog.h"

#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

namespace tsx {

namespace {
// The two outlines differ in one edge, the right one, so a test can tell whose edges the dialog
// shows and whether OK reaches both.
struct BoardDialog : ::testing::Test
{
  TViewFixture f;
  TBoardObj* first = nullptr;
  TBoardObj* second = nullptr;
  void SetUp() override
  {
    // A function-local static is initialised once, so the classes are registered only for the
    // first test in the process.
    static const bool registered = (RegisterPadClasses(), true);
    (void)registered;
    first = static_cast<TBoardObj*>(
        f.doc->AddObjectToPage(&f.page(), CreateVazarAdiro({0, 0, 100, 100})));
    second = static_cast<TBoardObj*>(
        f.doc->AddObjectToPage(&f.page(), CreateVazarAdiro({200, 0, 300, 100})));
    first->RightBorder = false;
    f.view->Select(first, true);
    f.view->Select(second, true);
    // The setup itself edits the document, so the flag is cleared to let a test see what OK does
    // to it.
    f.doc->Modified = false;
  }
};
} // namespace

TEST_F(BoardDialog, OpensWithTheFirstSelectedOutlinesEdges)
{
  TDlgBoard dialog(*f.view);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Edit VazarAdiro");
  EXPECT_TRUE(dialog.optLeft->isChecked());
  EXPECT_TRUE(dialog.optTop->isChecked());
  EXPECT_FALSE(dialog.optRight->isChecked());
  EXPECT_TRUE(dialog.optBottom->isChecked());
  EXPECT_EQ(dialog.optBottom->text(), "&Bottom");
}

TEST_F(BoardDialog, OkSetsTheTickedEdgesOnEverySelectedOutline)
{
  TDlgBoard dialog(*f.view);
  dialog.show();
  // The click goes near the left end, on the tick box, because the middle of a wide check box can
  // lie beyond its text, where Qt ignores the click.
  QTest::mouseClick(dialog.optTop, Qt::LeftButton, {}, QPoint(6, dialog.optTop->height() / 2));
  EXPECT_FALSE(dialog.optTop->isChecked());
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  for (TBoardObj* b : {first, second}) {
    EXPECT_TRUE(b->LeftBorder);
    EXPECT_FALSE(b->TopBorder);
    // The second outline had this edge until OK: the unticked box came from the first outline and
    // is applied to both.
    EXPECT_FALSE(b->RightBorder);
    EXPECT_TRUE(b->BottomBorder);
  }
  EXPECT_TRUE(f.doc->Modified);
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Edit Board");
}

TEST_F(BoardDialog, OkThatChangesNothingKeepsTheLastUndoStep)
{
  // Both outlines now match the ticks the dialog opens with, so OK has nothing to change.
  second->RightBorder = false;
  // Stores a step with a caption of its own, so a step stored by OK would show by replacing it.
  StoreUndo(f.doc, "Pad");
  TDlgBoard dialog(*f.view);
  dialog.show();
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Pad");
  EXPECT_FALSE(f.doc->Modified);
}

} // namespace tsx
