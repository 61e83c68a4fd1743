// Tracks as a view draws them: the pen of the track's width at two zooms, the end pixel of thin
// tracks, and the drag outline.
#include "copper_fixture.h"
#include "copper_images.h"
#include "framework/document/drawing_state.h"
#include "platform/canvas_recording.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

constexpr TColor TrackRed = 0x000000FF;

// Repaints the view on each call, so a zoom, draw mode or width set just before the call shows in
// the picture.
std::string Picture(TCopperFixture& f, const TRect& screen)
{
  return ImageText(f.Repaint(), screen, {{PageWhite, '.'}, {TrackRed, '#'}});
}

} // namespace

// The track (20, 20) - (120, 20) - (170, 70): pixels (2, 2), (12, 2) and (17, 7) at 100 %.
struct TrackDrawing : ::testing::Test
{
  TCopperFixture f;
  TPCBTrackObj* t = nullptr;
  void SetUp() override
  {
    // With the desk in the page's colour, pixels beyond the page edge also read as '.', and the
    // pictures don't depend on where the page ends.
    f.view->DeskColour = PageWhite;
    t = f.AddTrack({{20, 20}, {120, 20}, {170, 70}});
  }
};

TEST_F(TrackDrawing, PenHasTheTrackWidthAtEachZoom)
{
  // Ten document units make a pixel here. The pen of 4 covers rows 0 to 3 around the centre row 2,
  // so an even pen reaches one pixel further up than down.
  f.view->Zoom = 100;
  EXPECT_EQ(Picture(f, {0, 0, 20, 10}), "..###########.......\n"
                                        ".#############......\n"
                                        "###############.....\n"
                                        ".###############....\n"
                                        "............#####...\n"
                                        ".............#####..\n"
                                        "..............#####.\n"
                                        "...............####.\n"
                                        "................###.\n"
                                        "....................\n")
      << "40 thou: 4 width units, 4 pixels";
  // Five units make a pixel now, so the nodes fall on (4, 4), (24, 4) and (34, 14). The pen of 8
  // covers rows 0 to 7 around row 4, and its right edge at the last node is cut off by the 36
  // columns compared.
  f.view->Zoom = 200;
  EXPECT_EQ(Picture(f, {0, 0, 36, 19}), "....#####################...........\n"
                                        "..#########################.........\n"
                                        ".###########################........\n"
                                        ".############################.......\n"
                                        "##############################......\n"
                                        ".##############################.....\n"
                                        ".###############################....\n"
                                        "..###############################...\n"
                                        ".......................###########..\n"
                                        "........................###########.\n"
                                        ".........................###########\n"
                                        "..........................##########\n"
                                        "...........................#########\n"
                                        "............................########\n"
                                        ".............................#######\n"
                                        "..............................######\n"
                                        "...............................#####\n"
                                        "................................####\n"
                                        "....................................\n")
      << "8 pixels at 200 %";
}

TEST_F(TrackDrawing, ThinTracksAndQuickModeShowTheEndPixel)
{
  // Columns 2 to 12 of row 2 are the first segment, and the diagonal runs down to (17, 7), the
  // last node. A line drawn the GDI way stops one pixel short of its end, so that last '#' shows
  // that the end pixel is set separately.
  const std::string thin = "....................\n"
                           "....................\n"
                           "..###########.......\n"
                           ".............#......\n"
                           "..............#.....\n"
                           "...............#....\n"
                           "................#...\n"
                           ".................#..\n"
                           "....................\n";
  // The track still has its width of 40 thou here, so only the draw mode can make the line thin.
  f.view->DrawMode = dmQuick;
  EXPECT_EQ(Picture(f, {0, 0, 20, 9}), thin) << "quick mode draws every track one pixel wide";
  // Normal mode has to be back before the second comparison, or quick mode would hide what the
  // width does.
  f.view->DrawMode = dmNormal;
  t->Width = 10;
  // The two widths are separate fields, in thou and in width units (40 goes with 4, 10 with 1), so
  // a change of one is matched by hand in the other.
  t->DrawingWidth = 1;
  EXPECT_EQ(Picture(f, {0, 0, 20, 9}), thin) << "10 thou is one pixel at 100 %";
}

TEST_F(TrackDrawing, PendingLastNodeIsLeftOut)
{
  // The pending flag belongs to a track in the middle of an edit, whose nodes are document points,
  // so the nodes are turned into that form first.
  t->MakeNodesAbsolute();
  // The last node (170, 70) now counts as a rubber band. The drawing ends at (120, 20), and the
  // end pixel moves with it to (12, 2), which is why row 2 still has eleven '#'.
  t->Path.PendingLastNode = true;
  f.view->DrawMode = dmQuick;
  EXPECT_EQ(Picture(f, {0, 0, 20, 5}), "....................\n"
                                       "....................\n"
                                       "..###########.......\n"
                                       "....................\n"
                                       "....................\n");
}

TEST_F(TrackDrawing, DragOutlineFollowsTheDragRectangle)
{
  // The select tool draws a moved track's outline in its drag rectangle: the nodes are scaled
  // into it, XOR on the window.
  const QImage before = f.Repaint();
  // The offset of 100 units is 10 pixels, which takes the ends from (2, 2) and (17, 7) to (12, 12)
  // and (27, 17). The track's own Bounds stay as they are, since only the rectangle passed in is
  // moved.
  t->DrawDragOutline(f.view->GetCanvas(), f.view, OffsetRect(t->Bounds, 100, 100));
  // The window is read as it stands, without a repaint, because the outline exists only in its
  // pixels.
  const QImage after = f.Image();
  int changed = 0, outside = 0;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y)) {
        ++changed;
        if (x < 12 || x > 27 || y < 12 || y > 17) ++outside;
      }
  // The limit is well below 16 because a dotted line leaves pixels out.
  EXPECT_GT(changed, 5) << "a dotted one-pixel outline of 16 pixels' length";
  EXPECT_EQ(outside, 0) << "only the moved outline's pixels, (12, 12) to (27, 17)";
  // XOR cancels only where the same pixels are hit again, so the second call must get the same
  // rectangle.
  t->DrawDragOutline(f.view->GetCanvas(), f.view, OffsetRect(t->Bounds, 100, 100));
  EXPECT_EQ(f.Image(), before) << "drawn twice it is gone";
}

TEST_F(TrackDrawing, PrintingScalesTheNodesIntoThePrintedRectangle)
{
  // On a printer the nodes go straight into the rectangle the page gives, the pen is scaled as
  // printed pens are, and no end pixel is set.
  auto& ds = DrawingState();
  // DrawingState gives a reference to shared state. The copy is put back right after the draw and
  // before the checks, so the printing setup does not reach later tests.
  const TDrawingState saved = ds;
  ds.Printing = true;
  ds.ResolutionRatioX = {6, 1};
  ds.PrintScale = {1, 1};
  TRecordingCanvas canvas;
  // The bounds are 150 by 50 and the target is 300 by 100, so offsets double: node (120, 20) has
  // the offset (100, 0) and lands on (200, 0).
  t->Draw(canvas, f.view, dmNormal, {0, 0, 300, 100}, 4); // the bounds (20, 20, 170, 70) doubled
  ds = saved;
  std::vector<std::string> drawn;
  for (const auto& call : canvas.Calls())
    drawn.push_back(call.ToString());
  // The whole call list is compared, so an extra call to set an end pixel would fail here.
  EXPECT_EQ(drawn, (std::vector<std::string>{"MoveTo(0,0)", "LineTo(200,0)", "LineTo(300,100)"}));
  EXPECT_EQ(canvas.Pen().width, 240) << "4 width units x 6 x 10";
  EXPECT_EQ(canvas.Pen().style, psInsideFrame);
}

} // namespace tsx
