// What the shapes draw: exact pixel sets on the raster canvas at two zooms for rectangles,
// rounded corners, fills and pen widths; the calls the arc and the chord make in each mode.
#include "drawing/shapes/arc_obj.h"
#include "drawing/shapes/line_obj.h"
#include "drawing/shapes/rectangle_obj.h"
#include "drawing/shapes/shape_test_support.h"
#include "framework/document/drawing_state.h"
#include "framework/view/view_fixture.h"
#include "platform/canvas_recording.h"

namespace tsx {
namespace {

using TPixels = std::set<std::pair<int, int>>;
constexpr TColor Black = 0, Red = 0x000000FF, Blue = 0x00FF0000;

// The frame of the pixel box (l, t) to (r, b) inclusive, w pixels thick, drawn inward.
TPixels Frame(int l, int t, int r, int b, int w)
{
  TPixels p;
  for (int y = t; y <= b; ++y)
    for (int x = l; x <= r; ++x)
      if (x < l + w || x > r - w || y < t + w || y > b - w) p.emplace(x, y);
  return p;
}
TPixels Box(int l, int t, int r, int b)
{
  TPixels p;
  for (int y = t; y <= b; ++y)
    for (int x = l; x <= r; ++x)
      p.emplace(x, y);
  return p;
}

// Objects on layer 0 keep their own colours, as the application sets it.
// The pixels of the set inside the pixel box (l, t) to (r, b) inclusive.
TPixels Within(const TPixels& pixels, int l, int t, int r, int b)
{
  TPixels p;
  for (const auto& xy : pixels)
    if (xy.first >= l && xy.first <= r && xy.second >= t && xy.second <= b) p.insert(xy);
  return p;
}
// The set without the w x w squares at the corners of the box.
TPixels WithoutCorners(TPixels pixels, int l, int t, int r, int b, int w)
{
  std::erase_if(pixels, [&](const std::pair<int, int>& xy) {
    const bool nearX = xy.first < l + w || xy.first > r - w;
    const bool nearY = xy.second < t + w || xy.second > b - w;
    return nearX && nearY;
  });
  return pixels;
}

struct TShapeView : TViewFixture
{
  TShapeView() : TViewFixture({1000, 800}, 400, 300)
  {
    RegisterShapesForTest();
    DrawingState().LayerKeepsObjectColours[0] = true;
  }
  ~TShapeView() { DrawingState().LayerKeepsObjectColours[0] = false; }
  TRect ScreenBounds(const TAfxDocumentObj& o) const { return view->DocToScreen(o.Bounds); }
};

TEST(ShapeDrawing, RectangleCoversItsBoundsWithRightAndBottomEdgesIncluded)
{
  for (int zoom : {100, 200}) {
    SCOPED_TRACE(zoom);
    TShapeView f;
    f.view->SetZoom(zoom);
    auto* r = f.Add<TAfxRectangleObj>({100, 100, 400, 300});
    r->PenColour = Black;
    r->PenWidth = 0;
    r->PenStyle = spsSolid;
    r->BrushColour = Red;
    r->BrushStyle = 0;
    const TRect s = f.ScreenBounds(*r);
    ASSERT_EQ(s.Width(), 30 * zoom / 100);
    const QImage image = f.Repaint();
    // The page's own border and shadow are black too: only the shape's surroundings count.
    const TPixels black =
        Within(PixelsOf(image, Black), s.left - 4, s.top - 4, s.right + 4, s.bottom + 4);
    EXPECT_EQ(PixelSetDifference(Frame(s.left, s.top, s.right, s.bottom, 1), black), "");
    EXPECT_EQ(PixelSetDifference(Box(s.left + 1, s.top + 1, s.right - 1, s.bottom - 1),
                                 PixelsOf(image, Red)),
              "");
  }
}

TEST(ShapeDrawing, InsideFramePenWidthFollowsTheZoom)
{
  for (int zoom : {100, 200}) {
    SCOPED_TRACE(zoom);
    TShapeView f;
    f.view->SetZoom(zoom);
    auto* r = f.Add<TAfxRectangleObj>({100, 100, 400, 300});
    r->PenColour = Blue;
    r->PenWidth = 2; // 2 pixels at 100 per cent, 4 at 200, inside the box
    r->PenStyle = spsInsideFrame;
    r->BrushColour = clNone;
    const TRect s = f.ScreenBounds(*r);
    const int w = 2 * zoom / 100;
    // A wide pen joins its corners round, as GDI's does: the corners are the rasteriser's.
    const TPixels blue = PixelsOf(f.Repaint(), Blue);
    EXPECT_EQ(PixelSetDifference(WithoutCorners(Frame(s.left, s.top, s.right, s.bottom, w), s.left,
                                                s.top, s.right, s.bottom, w),
                                 WithoutCorners(blue, s.left, s.top, s.right, s.bottom, w)),
              "");
    EXPECT_EQ(Within(blue, s.left, s.top, s.right, s.bottom), blue) << "inside the frame";
  }
}

TEST(ShapeDrawing, HatchedFillLeavesThePageBetweenItsLines)
{
  TShapeView f;
  auto* r = f.Add<TAfxRectangleObj>({100, 100, 400, 300});
  r->PenStyle = spsNone;
  r->BrushColour = Red;
  r->BrushStyle = 2; // horizontal lines
  const TRect s = f.ScreenBounds(*r);
  const TPixels red = PixelsOf(f.Repaint(), Red);
  ASSERT_FALSE(red.empty());
  for (const auto& [x, y] : red) {
    EXPECT_TRUE(x >= s.left && x <= s.right && y >= s.top && y <= s.bottom);
  }
  // Each row is either all hatch or none of it; without a pen the figure is a pixel smaller at
  // the right and bottom, as GDI's is.
  for (int y = s.top; y < s.bottom; ++y) {
    const bool first = red.count({s.left, y}) != 0;
    for (int x = s.left; x < s.right; ++x)
      ASSERT_EQ(red.count({x, y}) != 0, first) << x << "," << y;
  }
}

TEST(ShapeDrawing, RoundedCornersAreAQuarterOfTheShorterSide)
{
  EXPECT_EQ(RoundedCornerSize({0, 0, 400, 100}), 25);
  EXPECT_EQ(RoundedCornerSize({0, 0, 100, 400}), 25);
  EXPECT_EQ(RoundedCornerSize({400, 100, 0, 0}), 25) << "unnormalised while dragged open";
  TRecordingCanvas canvas;
  TAfxRectangleObj r;
  r.CreateRectangle({0, 0}, {10, 10});
  r.Rounded = true;
  r.Draw(canvas, nullptr, dmNormal, {10, 20, 410, 120}, 0);
  ASSERT_EQ(canvas.Calls().size(), 1u);
  EXPECT_EQ(canvas.Calls()[0].ToString(), "RoundRect(10,20,411,121,25,25)");
}

TEST(ShapeDrawing, EllipseIsInscribedInTheBoundsPlusOne)
{
  TRecordingCanvas canvas;
  TAfxEllipseObj e;
  e.CreateEllipse({0, 0}, {10, 10});
  e.Draw(canvas, nullptr, dmNormal, {30, 40, 10, 20}, 0);
  ASSERT_EQ(canvas.Calls().size(), 1u);
  EXPECT_EQ(canvas.Calls()[0].ToString(), "Ellipse(10,20,31,41)");
}

TEST(ShapeDrawing, ThinSolidLineGetsItsEndPixelBack)
{
  TShapeView f;
  auto* line = f.Add<TAfxLineObj>({100, 100, 400, 100});
  line->PenWidth = 0;
  line->PenStyle = spsSolid;
  line->PenColour = Blue;
  const TRect s = f.ScreenBounds(*line);
  EXPECT_EQ(PixelSetDifference(Box(s.left, s.top, s.right, s.top), PixelsOf(f.Repaint(), Blue)),
            "");
}

TEST(ShapeDrawing, ArcAndChordCallsInEachMode)
{
  const TRect screen{0, 0, 200, 100};
  const struct
  {
    const char* name;
    bool chord;
    TColor brush;
    uint8_t mode;
    std::vector<std::string> calls;
  } cases[] = {
      {"clear arc: only the curve", false, clNone, dmNormal, {"Arc(0,0,201,101,50,25,150,75)"}},
      {"filled arc: pie without pen, then the curve",
       false,
       Red,
       dmNormal,
       {"Pie(0,0,201,101,50,25,150,75)", "Arc(0,0,201,101,50,25,150,75)"}},
      {"filled chord: segment, then the curve only",
       true,
       Red,
       dmNormal,
       {"Chord(0,0,201,101,50,25,150,75)", "Arc(0,0,201,101,50,25,150,75)"}},
      {"filled arc in outline drawing: the pie is the outline",
       false,
       Red,
       dmDragOutline,
       {"Pie(0,0,201,101,50,25,150,75)"}},
      {"clear chord in outline drawing: the curve",
       true,
       clNone,
       dmDragOutline,
       {"Arc(0,0,201,101,50,25,150,75)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRecordingCanvas canvas;
    std::unique_ptr<TAfxArcShape> shape;
    if (c.chord)
      shape = std::make_unique<TAfxChordObj>();
    else
      shape = std::make_unique<TAfxArcObj>();
    shape->CreateArcShape({0, 0}, {10, 10});
    shape->BrushColour = c.brush;
    shape->PenStyle = spsSolid;
    shape->Draw(canvas, nullptr, c.mode, screen, 0);
    EXPECT_EQ(canvas.CallNames(), c.calls);
    if (c.brush != clNone && c.mode == dmNormal) {
      EXPECT_EQ(canvas.Calls()[0].state.pen.style, psClear) << "the fill has no outline";
      EXPECT_EQ(canvas.Calls()[1].state.brush.style, bsClear) << "the curve has no fill";
    }
  }
}

TEST(ShapeDrawing, ArcDraggedOpenUpAndLeftIsMirroredInBothAxes)
{
  TRecordingCanvas canvas;
  TAfxArcObj arc;
  arc.CreateArc({0, 0}, {10, 10});
  arc.BrushColour = clNone;
  arc.Draw(canvas, nullptr, dmNormal, {200, 100, 0, 0}, 0);
  // (5000, 5000) and (15000, 15000) mirrored in both: (15000, 15000) and (5000, 5000), not
  // exchanged.
  EXPECT_EQ(canvas.CallNames(), std::vector<std::string>{"Arc(0,0,201,101,150,75,50,25)"});
}

} // namespace
} // namespace tsx
