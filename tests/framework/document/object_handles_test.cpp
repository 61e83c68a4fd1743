// Box handles, hit tests, dragging a handle, quarter turns about the pivot and flips, over the
// plain object and a kind with box handles.
#include "framework/document/drawing_state.h"
#include "framework/document/test_objects.h"
#include "framework/view/document_view.h"
#include "platform/canvas_raster.h"

#include <gtest/gtest.h>

#include <QImage>

namespace tsx {
namespace {

// One row of expected answers for a handle code, valid for an object with bounds (0, 0, 100, 50).
struct THandleCase
{
  THandleCode code;
  TPoint point;
  const char* name;
  int cursor;
  TPoint direction;
};

// Codes 203 to 206 are the plain corners, with no name, cursor or direction. Codes 207 to 214 are
// the named handles; those on the right and bottom lie one unit beyond the bounds, at 101 and 51.
// The direction points from the handle into the object, and opposite handles share a cursor.
TEST(ObjectHandles, PointsNamesCursorsAndDirections)
{
  const THandleCase cases[] = {
      {203, {100, 50}, "", 0, {0, 0}},
      {204, {0, 50}, "", 0, {0, 0}},
      {205, {100, 0}, "", 0, {0, 0}},
      {206, {0, 0}, "", 0, {0, 0}},
      {207, {101, 51}, "bottom-right", 1008, {-1, -1}},
      {208, {50, 51}, "bottom", 1006, {0, -1}},
      {209, {0, 51}, "bottom-left", 1009, {1, -1}},
      {210, {101, 25}, "right", 1007, {-1, 0}},
      {211, {0, 25}, "left", 1007, {1, 0}},
      {212, {101, 0}, "top-right", 1009, {-1, 1}},
      {213, {50, 0}, "top", 1006, {0, 1}},
      {214, {0, 0}, "top-left", 1008, {1, 1}},
  };
  TTestHandleObj o;
  o.CreateRect({0, 0, 100, 50});
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.code));
    EXPECT_EQ(o.GetHandlePoint(c.code), c.point);
    EXPECT_EQ(o.GetHandleName(c.code), c.name);
    EXPECT_EQ(o.GetHandleCursor(c.code), c.cursor);
    EXPECT_EQ(o.GetHandleDirection(c.code), c.direction);
  }
  EXPECT_EQ(o.GetHandleHint(213),
            "Over the top handle. Drag the handle to adjust the size or position of this object.");
  EXPECT_EQ(o.GetDragHint(207), "Dragging the bottom-right handle. Move the mouse to adjust the "
                                "size or position. Release the mouse button when finished.");

  // The centre is halved towards zero, not rounded down.
  TTestHandleObj negative;
  // -101 / 2 gives -50, where rounding down would give -51, and -51 / 2 gives -25, not -26. The
  // right handle is at 1, one unit past the edge at 0.
  negative.CreateRect({-101, -51, 0, 0});
  EXPECT_EQ(negative.GetHandlePoint(213), (TPoint{-50, -51}));
  EXPECT_EQ(negative.GetHandlePoint(210), (TPoint{1, -25}));
}

// A screen view at 100 per cent whose page starts at pixel (8, 8): one pixel is ten units.
struct TPlainView
{
  TAfxDocumentView view;
  TPlainView() { view.PageOffset = {8, 8}; }
};

// The handle point (1001, 501) of code 207 falls on pixel (100, 50), and the page offset of 8
// makes that (108, 58). The step inwards is taken in pixels after this conversion, and the size is
// then added on each side, so it does not scale with the page.
TEST(ObjectHandles, HandleRectanglesAndHandleHitTests)
{
  TPlainView v;
  TTestHandleObj o;
  o.CreateRect({0, 0, 1000, 500});
  // Pixel of the handle point plus the inward direction, then HandleSize on every side.
  struct TCase
  {
    THandleCode code;
    TRect small, large;
  } cases[] = {
      {207, {104, 54, 110, 60}, {101, 51, 113, 63}}, // (108, 58) moved to (107, 57)
      {213, {55, 6, 61, 12}, {52, 3, 64, 15}},       // (58, 8) moved to (58, 9)
      {211, {6, 30, 12, 36}, {3, 27, 15, 39}},       // (8, 33) moved to (9, 33)
      {209, {6, 54, 12, 60}, {3, 51, 15, 63}},       // (8, 58) moved to (9, 57)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.code));
    SetHandleSize(3);
    EXPECT_EQ(o.GetHandleRect(c.code, &v.view), c.small);
    SetHandleSize(6);
    EXPECT_EQ(o.GetHandleRect(c.code, &v.view), c.large);
  }
  // The handle size is a shared setting. The hits below and the drawing test count on 3.
  SetHandleSize(3);

  // Handle rectangles include all four edges.
  struct THit
  {
    TPoint p;
    THandleCode expected;
  } hits[] = {
      {{104, 54}, 207},         {{110, 60}, 207},          {{110, 54}, 207},
      {{104, 60}, 207},         {{107, 57}, 207},          {{111, 57}, HitNoHandle},
      {{103, 57}, HitNoHandle}, {{107, 61}, HitNoHandle},  {{58, 6}, 213},
      {{58, 5}, HitNoHandle},   {{200, 200}, HitNoHandle},
  };
  for (const auto& h : hits) {
    SCOPED_TRACE(testing::Message() << h.p.x << "," << h.p.y);
    // With true as the fourth argument the point is in view pixels and is compared with the handle
    // rectangles. The body test passes false and gives its points in the units of the bounds.
    EXPECT_EQ(o.HitTest(h.p, o.Bounds, &v.view, true, 0), h.expected);
  }

  // The plain object has no handles, so a handle hit test never finds one.
  TAfxDocumentObj plain;
  plain.CreateRect({0, 0, 1000, 500});
  for (const auto& h : hits)
    EXPECT_EQ(plain.HitTest(h.p, plain.Bounds, &v.view, true, 0), HitNoHandle);
}

TEST(ObjectHandles, BodyHitTestIncludesLeftAndTopEdgesOnly)
{
  // Bounds (0, 0, 100, 50) widened by the hit width 1: (-1, -1, 101, 51), right and bottom out.
  struct TCase
  {
    TPoint p;
    THandleCode expected;
  } cases[] = {
      {{50, 25}, HitInside},  {{-1, 25}, HitInside},   {{50, -1}, HitInside},
      {{100, 50}, HitInside}, {{101, 25}, HitOutside}, {{50, 51}, HitOutside},
      {{-2, 25}, HitOutside}, {{50, -2}, HitOutside},
  };
  TAfxDocumentView view;
  TAfxDocumentObj plain;
  TTestHandleObj boxed;
  // The cast gives both list entries one type, which the braced list needs. Having box handles
  // must not change the result of a body hit test.
  for (TAfxDocumentObj* o : {&plain, static_cast<TAfxDocumentObj*>(&boxed)}) {
    o->CreateRect({0, 0, 100, 50});
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << o->ClassType().name << " " << c.p.x << "," << c.p.y);
      EXPECT_EQ(o->HitTest(c.p, o->Bounds, &view, false, 0), c.expected);
    }
  }
}

// Drawing fills pixels 104 to 109, while the hit test also accepts 110. The scan goes four pixels
// past the handle on each side, so a stray pixel there fails the test.
TEST(ObjectHandles, LockedHandlesAreHollowAndStillHit)
{
  TPlainView v;
  QImage image(160, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  const QImage blank = image.copy();
  TRasterCanvas canvas(image);
  TTestHandleObj o;
  o.CreateRect({0, 0, 1000, 500});
  o.Locked = true;
  o.DrawHandle(207, canvas, &v.view, {0, 0});
  // Handle (104, 54, 110, 60): its one-pixel frame inverted, its inside left alone.
  for (int y = 50; y < 64; ++y)
    for (int x = 100; x < 114; ++x) {
      const bool frame =
          x >= 104 && x < 110 && y >= 54 && y < 60 && (x == 104 || x == 109 || y == 54 || y == 59);
      ASSERT_EQ(image.pixel(x, y), frame ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << x << "," << y;
    }
  // The point is in the hollow middle, so a hit shows that the whole rectangle counts and that a
  // lock does not hide the handle.
  EXPECT_EQ(o.HitTest({107, 57}, o.Bounds, &v.view, true, 0), 207);
  o.DrawHandle(207, canvas, &v.view, {0, 0});
  EXPECT_EQ(image, blank) << "drawing a handle twice erases it";

  o.Locked = false;
  // Moved by 10, the handle covers 114 to 119. Pixel 116 is inside its frame, so black there means
  // that the handle is filled.
  o.DrawHandle(207, canvas, &v.view, {10, 0});
  EXPECT_EQ(image.pixel(116, 57), qRgb(0, 0, 0)) << "solid and moved by the offset";
  EXPECT_EQ(image.pixel(113, 57), qRgb(255, 255, 255));
}

// The handle's own edges take the coordinates of p and the other edges stay: the top handle 213
// uses y = 20 and ignores x = 30. Codes without a draggable handle, including 0 and 215, return
// the bounds unchanged.
TEST(ObjectHandles, DraggedBoundsForEveryCode)
{
  const TPoint p{30, 20};
  struct TCase
  {
    THandleCode code;
    TRect expected;
  } cases[] = {
      {207, {0, 0, 30, 20}},   {208, {0, 0, 100, 20}},   {209, {30, 0, 100, 20}},
      {210, {0, 0, 30, 50}},   {211, {30, 0, 100, 50}},  {212, {0, 20, 30, 50}},
      {213, {0, 20, 100, 50}}, {214, {30, 20, 100, 50}}, {203, {0, 0, 100, 50}},
      {206, {0, 0, 100, 50}},  {0, {0, 0, 100, 50}},     {215, {0, 0, 100, 50}},
  };
  TTestHandleObj o;
  o.CreateRect({0, 0, 100, 50});
  for (const auto& c : cases)
    EXPECT_EQ(o.GetDraggedBounds(c.code, p), c.expected) << int(c.code);

  // A zero width or height gains one unit; a handle dragged past the opposite side reverses.
  EXPECT_EQ(o.GetDraggedBounds(207, {0, 20}), (TRect{0, 0, 1, 20}));
  // The top lands on the bottom at 50, and the bottom is the edge that moves, to 51. In the case
  // above it is likewise the right edge that grows.
  EXPECT_EQ(o.GetDraggedBounds(213, {7, 50}), (TRect{0, 50, 100, 51}));
  // GetDraggedBounds returns the corners reversed; DragHandle below puts them in order through
  // SetBounds.
  EXPECT_EQ(o.GetDraggedBounds(214, {150, 80}), (TRect{150, 80, 100, 50}));

  o.DragHandle(207, {0, 20}, nullptr);
  EXPECT_EQ(o.Bounds, (TRect{0, 0, 1, 20}));
  o.Bounds = {0, 0, 100, 50};
  o.DragHandle(214, {150, 80}, nullptr);
  EXPECT_EQ(o.Bounds, (TRect{100, 50, 150, 80})) << "SetBounds normalises the reversed corners";
}

TEST(ObjectTransforms, QuarterTurnsAboutThePivot)
{
  TTestHandleObj o;
  o.CreateRect({0, 0, 100, 50});
  o.RotateRight();
  // The centre (50, 25) stays while width and height change places: 50 wide gives 25 to 75, and
  // 100 high gives -25 to 75.
  EXPECT_EQ(o.Bounds, (TRect{25, -25, 75, 75}));
  EXPECT_EQ(o.QuarterTurns, 1);
  o.Bounds = {0, 0, 100, 50};
  o.QuarterTurns = 0;
  // QuarterTurns must wrap from 0 to 3 on the first left turn and be back at 0 after the fourth,
  // with the bounds unchanged.
  for (int i = 0; i < 4; ++i)
    o.RotateLeft();
  EXPECT_EQ(o.Bounds, (TRect{0, 0, 100, 50}));
  EXPECT_EQ(o.QuarterTurns, 0);
  o.Rotate180();
  EXPECT_EQ(o.Bounds, (TRect{0, 0, 100, 50}));
  EXPECT_EQ(o.QuarterTurns, 2);

  // About the top-left corner: the corner stays, the width now hangs down, the height to the left.
  TTestHandleObj corner;
  corner.CreateRect({0, 0, 100, 50});
  corner.Pivot = {0, 0};
  corner.RotateRight();
  EXPECT_EQ(corner.Bounds, (TRect{-50, 0, 0, 100}));
  // The fixed corner is now the top right of the turned rectangle, so 20000 in x means its right
  // edge. The left turn has to start from this rotated pivot to bring the old bounds back.
  EXPECT_EQ(corner.GetRotatedPivot(), (TPoint{20000, 0}));
  corner.RotateLeft();
  EXPECT_EQ(corner.Bounds, (TRect{0, 0, 100, 50}));
}

// Targets are taken modulo 4, so 5 means 1 and -1 means 3. A difference of three is made as one
// left turn, two as a single half turn, and none makes no call. Turns lists the calls made, which
// the final value alone would not show.
TEST(ObjectTransforms, SetRotationTakesTheShortestTurn)
{
  struct TCase
  {
    int from, target;
    std::vector<std::string> turns;
    int after;
  } cases[] = {
      {1, 3, {"half"}, 3}, {1, 1, {}, 1},        {0, 3, {"left"}, 3},  {3, 0, {"right"}, 0},
      {2, 0, {"half"}, 0}, {0, 5, {"right"}, 1}, {0, -1, {"left"}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.target);
    TTestHandleObj o;
    o.CreateRect({0, 0, 100, 50});
    o.QuarterTurns = uint8_t(c.from);
    o.SetRotation(c.target);
    EXPECT_EQ(o.Turns, c.turns);
    EXPECT_EQ(o.QuarterTurns, c.after);
  }
}

// A quarter turn exchanges the object's axes, so a flip along x becomes one along y. The left turn
// undoes the exchange.
TEST(ObjectTransforms, QuarterTurnsSwapTheFlips)
{
  TTestHandleObj o;
  o.CreateRect({0, 0, 100, 50});
  o.FlipX = true;
  o.RotateRight();
  EXPECT_FALSE(o.FlipX);
  EXPECT_TRUE(o.FlipY);
  o.Rotate180();
  EXPECT_FALSE(o.FlipX) << "a half turn keeps them";
  EXPECT_TRUE(o.FlipY);
  o.RotateLeft();
  EXPECT_TRUE(o.FlipX);
  EXPECT_FALSE(o.FlipY);
}

TEST(ObjectTransforms, RotatingOnAPageInvalidatesOldAndNewAreas)
{
  TDocFixture f;
  f.doc->PageSize = {2000, 2000};
  auto* view = new TAfxDocumentView;
  view->ViewPort->SetClientSize(200, 200);
  view->LayerVisible.fill(true);
  f.doc->AttachView(view);
  view->SetPage(&f.page());
  auto* o = f.Add<TTestHandleObj>({200, 500, 1200, 700});
  // Clears what adding the object invalidated, so that the region examined below comes from the
  // rotation.
  view->UpdateNow();
  f.doc->Modified = false;
  o->RotateRight();
  // The centre (700, 600) is kept, and 1000 x 200 becomes 200 x 1000. At ten units a pixel the old
  // area starts at (20, 50) and the new one at (60, 10).
  EXPECT_EQ(o->Bounds, (TRect{600, 100, 800, 1100}));
  EXPECT_TRUE(f.doc->Modified);
  const QRegion& invalid = view->ViewPort->Surface.InvalidRegion();
  EXPECT_TRUE(invalid.contains(QRect(20, 50, 100, 20))) << "the old area";
  EXPECT_TRUE(invalid.contains(QRect(60, 10, 20, 100))) << "the new area";
  // The flag is raised for the turn at most; left set, it would carry over into later drawing, as
  // DrawingState is shared.
  EXPECT_FALSE(DrawingState().RotatingObjects);
}

TEST(ObjectTransforms, FlipKeepsTheRectangleAndMarksTheDocument)
{
  TDocFixture f;
  auto* o = f.Add<TTestHandleObj>({0, 0, 100, 50});
  f.doc->Modified = false;
  o->Flip(true, false);
  EXPECT_TRUE(o->FlipX);
  EXPECT_FALSE(o->FlipY);
  EXPECT_EQ(o->Bounds, (TRect{0, 0, 100, 50}));
  EXPECT_TRUE(f.doc->Modified);
  // True switches a flip over and does not set it: X was on and goes off, while Y goes on.
  // RemoveFlips is the call that clears both whatever their state.
  o->Flip(true, true);
  EXPECT_FALSE(o->FlipX);
  EXPECT_TRUE(o->FlipY);
  o->RemoveFlips();
  EXPECT_FALSE(o->FlipX);
  EXPECT_FALSE(o->FlipY);

  auto* member = f.Add<TTestHandleObj>({0, 0, 10, 10});
  member->GroupMember = true;
  f.doc->Modified = false;
  member->FlipContents(false, true);
  EXPECT_TRUE(member->FlipY);
  EXPECT_FALSE(f.doc->Modified) << "a group member leaves marking to its group";
}

} // namespace
} // namespace tsx
