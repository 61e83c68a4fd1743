/*
 * Checks the recording canvas without any pixels. Drawing calls come back as texts and with the
 * state they were made in, while pen, brush, clip and mapping are queried right after the setters.
 * Each test builds a canvas of its own, so no state passes from one to the next.
 */
#include "platform/canvas_recording.h"

#include <gtest/gtest.h>

namespace tsx {

TEST(RecordingCanvas, KeepsCallsWithTheStateOfEach)
{
  TRecordingCanvas canvas;
  canvas.SetPenColor(0x0000FF);
  canvas.SetPenMode(pmXor);
  canvas.MoveTo(1, 2);
  canvas.LineTo(3, 4);
  canvas.SetPenStyle(psDot);
  canvas.Rectangle(TRect(0, 0, 10, 5));
  const TPoint pts[] = {{0, 0}, {4, 0}, {4, 4}, {9, 9}, {8, 9}, {9, 8}};
  // The counts cut the flat point list into two triangles, and the recorded text gives the counts
  // first, then the coordinates.
  const int counts[] = {3, 3};
  canvas.PolyPolygon(pts, counts);
  canvas.TextOut(5, 6, "R1");
  EXPECT_EQ(canvas.CallNames(),
            (std::vector<std::string>{"MoveTo(1,2)", "LineTo(3,4)", "Rectangle(0,0,10,5)",
                                      "PolyPolygon(3,3,0,0,4,0,4,4,9,9,8,9,9,8)",
                                      "TextOut(5,6,\"R1\")"}));
  const auto& calls = canvas.Calls();
  // Call 1 is the LineTo, made before SetPenStyle(psDot), so its kept pen must still be solid. The
  // later change may show only from call 2 on.
  EXPECT_EQ(calls[1].state.pen, (TPen{0x0000FF, 1, psSolid, pmXor}));
  EXPECT_EQ(calls[1].state.penPos, TPoint(1, 2)); // state before the call
  EXPECT_EQ(calls[2].state.pen.style, psDot);
  EXPECT_EQ(canvas.PenPos(), TPoint(3, 4));
}

TEST(RecordingCanvas, BrushColourOnAClearBrushMakesItSolid)
{
  TRecordingCanvas canvas;
  // The view's default pens: white, then clear, then black leaves a solid black brush.
  canvas.SetBrushColor(0xFFFFFF);
  canvas.SetBrushStyle(bsClear);
  canvas.SetBrushColor(0);
  EXPECT_EQ(canvas.Brush().style, bsSolid);
  canvas.SetBrushStyle(bsCross);
  canvas.SetBrushColor(0x00FF00);
  EXPECT_EQ(canvas.Brush().style, bsCross); // only a clear brush changes style
  canvas.SetBrushStyle(bsPattern);          // no image: stays a plain brush
  EXPECT_EQ(canvas.Brush().style, bsSolid);
  QImage tile(8, 8, QImage::Format_Mono);
  canvas.SetBrushPattern(tile);
  EXPECT_EQ(canvas.Brush().style, bsPattern);
}

TEST(RecordingCanvas, SaveDcLevelsNestAndRestoreTheWholeState)
{
  TRecordingCanvas canvas(TSize{200, 100});
  const int outer = canvas.SaveDC();
  canvas.SetPenWidth(4);
  canvas.IntersectClipRect(TRect(10, 10, 300, 50));
  EXPECT_EQ(canvas.GetClipBox(), TRect(10, 10, 200, 50)); // also limited by the device
  const int inner = canvas.SaveDC();
  canvas.SetMapMode(mmAnisotropic);
  EXPECT_FALSE(canvas.SetWindowExt(0, 5)); // refused, the old extent stays
  canvas.SetViewportExt(2, 2);
  // The viewport extent of 2 doubles both axes: 7 becomes 14 and -3 becomes -6. Had the refused
  // extent of 5 been taken for y, -3 would not come out as -6.
  EXPECT_EQ(canvas.LPtoDP(TPoint(7, -3)), TPoint(14, -6));
  EXPECT_EQ(inner, outer + 1);
  EXPECT_TRUE(canvas.RestoreDC(outer)); // drops the inner level too
  EXPECT_EQ(canvas.Pen().width, 1);
  EXPECT_EQ(canvas.GetClipBox(), TRect(0, 0, 200, 100));
  EXPECT_EQ(canvas.LPtoDP(TPoint(7, -3)), TPoint(7, -3));
  // The inner level went when the outer one was restored, so its number can no longer be used.
  EXPECT_FALSE(canvas.RestoreDC(inner));
  EXPECT_FALSE(canvas.RestoreDC(0));
}

TEST(RecordingCanvas, DisjointClipLeavesNothingToDraw)
{
  TRecordingCanvas canvas(TSize{100, 100});
  canvas.IntersectClipRect(TRect(0, 0, 10, 10));
  canvas.IntersectClipRect(TRect(20, 20, 30, 30));
  EXPECT_TRUE(IsRectEmpty(canvas.GetClipBox()));
}

} // namespace tsx
