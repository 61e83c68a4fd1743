/*
 * Exercises the current tool, the marks it draws in a view and the notifications a view sends.
 * Making a tool current deactivates the old one, activates the new one and then passes it a move
 * if the pointer is over a view; a logging tool and a faked pointer make that order visible. Marks
 * and rubber bands are drawn by XOR, so those tests compare whole images before, during and after.
 * The current tool, the window services and the snap setting are shared by the whole program, and
 * the fixtures or tests set them back.
 */
#include "framework/view/afx_tool.h"

#include "view_fixture.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// Logs activation and deactivation before passing them to the base class, so the log shows the
// order of the calls. Moves are logged only.
class TLoggingTool : public TAfxTool
{
public:
  explicit TLoggingTool(int16_t id) : TAfxTool(id) {}
  // Must be set before the tool becomes current, as the overrides use it without a check.
  std::vector<std::string>* log = nullptr;
  void Activate() override
  {
    log->push_back("activate " + std::to_string(Id));
    TAfxTool::Activate();
  }
  void Deactivate() override
  {
    log->push_back("deactivate " + std::to_string(Id));
    TAfxTool::Deactivate();
  }
  void MouseMove(TAfxDocumentView*, TShiftState, int x, int y) override
  {
    log->push_back("move " + std::to_string(x) + "," + std::to_string(y));
  }
};

// Puts the pointer over one view at a fixed client position, or nowhere.
struct TPointerAt
{
  // With over null no real view matches, so the pointer is nowhere. The moves list is not owned
  // and has to outlive this object.
  TPointerAt(TAfxDocumentView* over, TPoint at, std::vector<TPoint>* moves = nullptr)
  {
    TToolWindowServices s;
    s.positionOver = [over, at](TAfxDocumentView* v) -> std::optional<TPoint> {
      if (v != over) return std::nullopt;
      return at;
    };
    // Only records the wish to move. The position reported above stays the same afterwards.
    s.moveTo = [moves](TAfxDocumentView*, TPoint p) {
      if (moves) moves->push_back(p);
    };
    SetToolWindowServices(std::move(s));
  }
  // Empty services replace the lambdas, which would otherwise keep pointers to a view and a list
  // that are about to go.
  ~TPointerAt() { SetToolWindowServices({}); }
};

struct TToolFixture : TViewFixture
{
  std::vector<std::string> log;
  TLoggingTool a{3001}, b{3002};
  TToolFixture()
  {
    InitToolsUnit();
    a.log = b.log = &log;
  }
  // The default tool takes over while a, b and log still exist: leaving a logging tool calls its
  // Deactivate, which writes to the log.
  ~TToolFixture() { TAfxTool::MakeCurrent(&DefaultTool()); }
};

} // namespace

TEST(ToolMachinery, DefaultToolIsCurrentUntilAnotherIsMade)
{
  TToolFixture f;
  EXPECT_EQ(CurrentTool(), &DefaultTool());
  CurrentToolId = 12345; // no tool has it
  EXPECT_EQ(CurrentTool(), &DefaultTool());
}

TEST(ToolMachinery, SwitchingDeactivatesThenActivatesAndFollowsThePointer)
{
  // The tool left first is the default one, which does not log, so the first switch shows a single
  // entry. In the second the pointer is at client position (60, 40), and the tool gets that point
  // in document coordinates.
  TToolFixture f;
  {
    TPointerAt nowhere(nullptr, {});
    TAfxTool::MakeCurrent(&f.a);
  }
  EXPECT_EQ(f.log, (std::vector<std::string>{"activate 3001"}))
      << "no view under the pointer: no move";
  f.log.clear();
  TPointerAt over(f.view, {60, 40});
  TAfxTool::MakeCurrent(&f.b);
  const TPoint d = f.view->ScreenToDoc(TPoint{60, 40});
  EXPECT_EQ(f.log,
            (std::vector<std::string>{"deactivate 3001", "activate 3002",
                                      "move " + std::to_string(d.x) + "," + std::to_string(d.y)}));
  EXPECT_EQ(CurrentTool(), &f.b);
}

TEST(ToolMachinery, CursorFollowsTheToolsChoiceOfWindowsCursor)
{
  TToolFixture f;
  TAfxTool::MakeCurrent(&f.a);
  SetToolCursor(1006);
  EXPECT_EQ(f.view->CursorId, 1006);
  // The tool now refuses the system cursor, so the view shows none, while ToolCursorId still
  // remembers the 1006 that was asked for.
  f.a.UseWindowsCursor = false;
  SetToolCursor(1006);
  EXPECT_EQ(f.view->CursorId, NoCursorId);
  EXPECT_EQ(ToolCursorId, 1006);
  SetToolHint("Click to place");
  EXPECT_EQ(f.view->Hint, "|Click to place");
}

TEST(ToolMachinery, CursorMarksAreXorPairs)
{
  for (uint8_t shape = 0; shape <= 6; ++shape) {
    SCOPED_TRACE(int(shape));
    // A new fixture for each shape, so no mark or pixel of one shape carries over to the next.
    TToolFixture f;
    f.a.CursorMarkShape = shape;
    TAfxTool::MakeCurrent(&f.a);
    const QImage before = f.Repaint();
    MoveToolMark(f.view, {300, 300}, {300, 300}, false);
    EXPECT_TRUE(f.view->ToolMarkShown);
    // A visible change is demanded of shapes 1 to 5 alone, but ToolMarkShown has to be true for 0
    // and 6 as well.
    if (shape >= 1 && shape <= 5) EXPECT_NE(f.view->ViewPort->Surface.Image(), before);
    // The second move has to undo the mark at (300, 300) before it draws at (400, 200). A leftover
    // would show in the comparison after hiding.
    MoveToolMark(f.view, {400, 200}, {400, 200}, false);
    HideToolCursors();
    EXPECT_EQ(f.view->ViewPort->Surface.Image(), before) << "hiding leaves no trace";
    RestoreToolCursors();
    EXPECT_TRUE(f.view->ToolMarkShown);
    // A repaint takes the mark off and puts it back, so the window agrees with itself.
    f.view->InvalidateScreenRect({0, 0, 60, 60});
    f.view->UpdateNow();
    HideToolCursor(f.view);
    EXPECT_EQ(f.view->ViewPort->Surface.Image(), before);
  }
}

// Drawing one object at once takes the mark off first and puts it back after, so that the mark
// still undoes itself over the redrawn object.
TEST(ToolMachinery, DrawingOneObjectAtOnceKeepsTheMarkAnXorPair)
{
  TToolFixture f;
  f.a.CursorMarkShape = 3;
  TAfxTool::MakeCurrent(&f.a);
  // The box covers pixels 40 to 120 by 40 to 100, and the mark goes to its centre at (80, 70), so
  // the two are sure to overlap.
  auto* box = f.Add<TTestFillObj>(
      {f.view->ScreenToDoc(TPoint{40, 40}), f.view->ScreenToDoc(TPoint{120, 100})});
  const QImage expected = f.Repaint();
  MoveToolMark(f.view, {80, 70}, {80, 70}, false);
  ASSERT_TRUE(f.view->ToolMarkShown);
  f.view->Refresh(1, box);
  EXPECT_TRUE(f.view->ToolMarkShown) << "the mark is back";
  HideToolCursor(f.view);
  EXPECT_EQ(f.Image(), expected) << "hiding the mark leaves the object as drawn";
}

TEST(ToolMachinery, MarkFollowsTheSnappedPointWhenAsked)
{
  TToolFixture f;
  TAfxTool::MakeCurrent(&f.a);
  // The first point is the raw one and the second the snapped one. MarkFollowsSnap, on by default,
  // picks between them.
  MoveToolMark(f.view, {105, 105}, {91, 91}, false);
  EXPECT_EQ(f.view->ToolMarkPosition, (TPoint{91, 91}));
  f.a.MarkFollowsSnap = false;
  MoveToolMark(f.view, {105, 105}, {91, 91}, false);
  EXPECT_EQ(f.view->ToolMarkPosition, (TPoint{105, 105}));
  HideToolCursor(f.view);
}

TEST(ToolMachinery, NudgeMovesByGridStepsLeftAndUpWinning)
{
  TToolFixture f;
  f.view->GridSpacingX = 914;
  f.view->GridDivisionsX = 10;
  std::vector<TPoint> moves;
  const TPoint start = f.view->DocToScreen(TPoint{457, 365});
  TPointerAt over(f.view, start, &moves);
  // All four directions are asked for at once, and the result has to be a single move towards
  // smaller x and y.
  f.a.NudgePointer(f.view, true, true, true, true);
  ASSERT_EQ(moves.size(), 1u);
  const TPoint doc = f.view->ScreenToDoc(moves[0]);
  // Only the direction is checked, as the step of 914 / 10 = 91.4 units passes through whole
  // pixels on its way.
  EXPECT_LT(doc.x, 457);
  EXPECT_LT(doc.y, 365);
  // No divisions: no step to move by, and no division by zero.
  f.view->GridDivisionsX = 0;
  f.a.NudgePointer(f.view, false, true, false, false);
  EXPECT_EQ(moves.size(), 1u);
}

TEST(ToolMachinery, RubberBandTwiceErases)
{
  TToolFixture f;
  const QImage before = f.Repaint();
  // The corners are given in reverse, left 70 beyond right 10 and top 30 beyond bottom 5, as after
  // a drag up and to the left.
  DrawRubberBandRect(f.view->GetCanvas(), {70, 30, 10, 5});
  EXPECT_NE(f.view->ViewPort->Surface.Image(), before);
  DrawRubberBandRect(f.view->GetCanvas(), {70, 30, 10, 5});
  EXPECT_EQ(f.view->ViewPort->Surface.Image(), before);
}

// The view's own settings and the application's notifications.
class TNotifyingView : public TAfxDocumentView
{
public:
  // Names of the notifications in the order they came. The overrides only record and do not call
  // the base class.
  std::vector<std::string> calls;
  void UpdateLayerControls() override { calls.push_back("layer"); }
  void UpdateDrawModeControls() override { calls.push_back("mode"); }
  void UpdateZoomControls() override { calls.push_back("zoom"); }
  void UpdateMiscControls() override { calls.push_back("misc"); }
  void UpdateGridControls() override { calls.push_back("grid"); }
  void UpdateUndoControls() override { calls.push_back("undo"); }
  void LoadDocumentSettings() override { calls.push_back("load"); }
};

TEST(ViewSettings, NotificationsOnlyOnTheActiveViewExceptCurrentLayer)
{
  TDocFixture f;
  auto* v = new TNotifyingView;
  f.doc->AttachView(v);
  EXPECT_EQ(v->calls, (std::vector<std::string>{"load"})) << "settings reach a view once";
  v->ApplyDocumentSettingsOnce();
  v->calls.clear();
  v->SetLayerVisible(4, true);
  v->SetGridVisible(true);
  v->SetDrawMode(2);
  EXPECT_TRUE(v->calls.empty());
  v->SetCurrentLayer(8);
  EXPECT_EQ(v->calls, (std::vector<std::string>{"layer"}));
  v->calls.clear();
  SetSnapToGrid(false);
  // Set after the program-wide value, so the two disagree at the moment of activation and it shows
  // which one wins.
  v->GridSnap = true;
  v->Activate();
  EXPECT_FALSE(v->GridSnap) << "an activated view takes the program-wide snap setting";
  EXPECT_EQ(v->calls, (std::vector<std::string>{"layer", "mode", "zoom", "misc", "grid", "undo"}));
  v->calls.clear();
  v->SetLayerVisible(5, true);
  EXPECT_EQ(v->calls, (std::vector<std::string>{"layer"}));
  // Written straight to the array, so layer 4 is off while 5 is still on. Linking then has to make
  // 5 follow 4.
  v->LayerVisible[4] = false;
  v->LinkLayerVisibility();
  EXPECT_FALSE(v->LayerVisible[5]);
  SetSnapToGrid(true);
  // The view does not outlive this test, so the shared state must not go on pointing to it.
  DocState().ActiveView = nullptr;
}

} // namespace tsx
