// How a group places its children: the placement rule, drawing in place and scaled (also as
// pixels), the layer and class filters, printing, hit tests, line width, snapping and the kind
// name.
#include "drawing/groups/group_test_support.h"
#include "framework/view/document_view.h"
#include "platform/canvas_raster.h"
#include "platform/canvas_recording.h"

#include <gtest/gtest.h>

#include <QImage>

namespace tsx {
namespace {

// A view at zoom 100 with no page offset: a pixel is ten document units.
struct TViewFixture
{
  TAfxDocumentView view;
  TViewFixture()
  {
    RegisterGroupsForTest();
    view.Zoom = 100;
    view.PageOffset = {0, 0};
    // Layers are all switched on so that a child is left out only when a test hides its layer or
    // asks for another one.
    view.LayerVisible.fill(true);
  }
};

// A view that shows no test children.
class TNoChildrenView : public TAfxDocumentView
{
public:
  // Answering by inheritance hides kinds derived from the test child too. Groups keep access 1, so
  // whatever disappears in this view does so through the filter on children, not because the group
  // itself is hidden.
  uint16_t ClassAccess(const TAfxClass& cls) const override
  {
    return cls.InheritsFrom(&TTestChildObj::StaticClass()) ? 0 : 1;
  }
};

// Draws as the page does: the object's bounds as the clip rectangle, its screen rectangle.
void DrawAsPage(TAfxDocumentObj& o, TCanvas& canvas, TAfxDocumentView& view, int layer)
{
  // ClipRect is shared drawing state that outlives a call, so it is set before each Draw;
  // otherwise the rectangle of an earlier drawing would still apply. Tests that draw a group
  // elsewhere set another one themselves.
  DrawingState().ClipRect = o.Bounds;
  o.Draw(canvas, &view, dmNormal, view.DocToScreen(o.Bounds), layer);
}

TEST(GroupPlacement, ChildrenScaleFromTheReferenceFrame)
{
  // Each edge is the target's corner plus the child's edge times target size over reference size.
  // At half size, 10 * 100 / 200 gives 5. In the rounding case 1, 3, 5 and 7 become 0.5, 1.5, 2.5
  // and 3.5, then 1, 2, 3 and 4. A zero reference width cannot be divided by, so that axis keeps a
  // scale of one, while the height still doubles: 5 + 10 * 100 / 50 = 25.
  const struct
  {
    const char* name;
    TRect child, r;
    TPoint reference;
    TRect placed;
  } cases[] = {
      {"one to one", {10, 20, 30, 40}, {100, 200, 300, 400}, {200, 200}, {110, 220, 130, 240}},
      {"half size", {10, 20, 30, 40}, {0, 0, 100, 100}, {200, 200}, {5, 10, 15, 20}},
      {"halves round away from zero", {1, 3, 5, 7}, {0, 0, 100, 100}, {200, 200}, {1, 2, 3, 4}},
      {"wider than high", {0, 0, 100, 100}, {50, 50, 450, 150}, {100, 100}, {50, 50, 450, 150}},
      {"a frame without width is one to one across",
       {0, 10, 0, 20},
       {5, 5, 5, 105},
       {0, 50},
       {5, 25, 5, 45}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceInRect(c.child, c.r, c.reference), c.placed);
  }
}

TEST(GroupDrawing, InPlaceChildrenLieAtTheGroupsTopLeftAndGetTheirBoundsBack)
{
  TViewFixture f;
  auto g = MakeGroup({1000, 1000, 2000, 1500});
  // The two children touch at (500, 250). Shifted by the group's corner, that point is (1500,
  // 1250), or pixel (150, 125), where the first rectangle ends and the second begins.
  auto* a = AddChild(*g, {0, 0, 500, 250});
  auto* b = AddChild(*g, {500, 250, 1000, 500});
  TRecordingCanvas canvas;
  DrawAsPage(*g, canvas, f.view, AllLayers);
  ASSERT_EQ(a->Drawn.size(), 1u);
  EXPECT_EQ(a->Drawn[0].rect, (TRect{100, 100, 150, 125}));
  EXPECT_EQ(a->Drawn[0].bounds, (TRect{1000, 1000, 1500, 1250})) << "absolute while drawn";
  EXPECT_EQ(a->Drawn[0].clip, (TRect{1000, 1000, 1500, 1250}));
  EXPECT_EQ(b->Drawn[0].rect, (TRect{150, 125, 200, 150}));
  EXPECT_EQ(a->Bounds, (TRect{0, 0, 500, 250})) << "the stored rectangle is put back";
  EXPECT_EQ(b->Bounds, (TRect{500, 250, 1000, 500}));
  EXPECT_EQ(DrawingState().ClipRect, g->Bounds) << "the group's clip rectangle is left as found";
}

TEST(GroupDrawing, ElsewhereChildrenAreScaledIntoTheRectangleAskedFor)
{
  TViewFixture f;
  auto g = MakeGroup({1000, 1000, 2000, 1500});
  auto* a = AddChild(*g, {0, 0, 500, 250});
  TRecordingCanvas canvas;
  // A drag outline at half the size: the clip rectangle is the outline's, not the bounds.
  DrawingState().ClipRect = {0, 0, 500, 250};
  // The 1000 by 500 group is squeezed into 50 by 25 pixels, so the child's right edge is 500 * 50
  // / 1000 = 25 and its bottom 250 * 25 / 500 = 12.5. The bounds given to it come from the rounded
  // pixels, 13 * 10 = 130 units, not from the exact 125.
  g->Draw(canvas, &f.view, dmDragOutline, {0, 0, 50, 25}, AllLayers);
  ASSERT_EQ(a->Drawn.size(), 1u);
  EXPECT_EQ(a->Drawn[0].rect, (TRect{0, 0, 25, 13})) << "12.5 pixels round up";
  EXPECT_EQ(a->Drawn[0].bounds, (TRect{0, 0, 250, 130})) << "the drawn rectangle in units";
  EXPECT_EQ(a->Drawn[0].clip, a->Drawn[0].bounds);
  EXPECT_EQ(a->Bounds, (TRect{0, 0, 500, 250}));
}

// Pixels of a 20 x 10 image: '.' white, 'R' red, 'B' blue.
std::vector<std::string> Pixels(const QImage& image)
{
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
      // The mask drops the alpha byte. QRgb has red in its high byte and TColor in its low one, so
      // a child coloured 0x000000FF shows up here as 0xFF0000. A blended or unexpected colour
      // becomes '?' and fails the comparison.
      const QRgb c = image.pixel(x, y) & 0xFFFFFF;
      row += c == 0xFFFFFF ? '.' : c == 0xFF0000 ? 'R' : c == 0x0000FF ? 'B' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(GroupDrawing, PixelsInPlaceAndAtHalfSize)
{
  TViewFixture f;
  auto g = MakeGroup({0, 0, 200, 100});
  AddChild(*g, {0, 0, 100, 50})->Colour = 0x000000FF;     // red
  AddChild(*g, {100, 50, 200, 100})->Colour = 0x00FF0000; // blue
  // At ten units a pixel the 200 by 100 group fills this image exactly, so each child covers one
  // quarter of it.
  QImage image(20, 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    TRasterCanvas canvas(image);
    DrawAsPage(*g, canvas, f.view, AllLayers);
  }
  const std::vector<std::string> inPlace = {
      "RRRRRRRRRR..........", "RRRRRRRRRR..........", "RRRRRRRRRR..........",
      "RRRRRRRRRR..........", "RRRRRRRRRR..........", "..........BBBBBBBBBB",
      "..........BBBBBBBBBB", "..........BBBBBBBBBB", "..........BBBBBBBBBB",
      "..........BBBBBBBBBB",
  };
  EXPECT_EQ(Pixels(image), inPlace);

  image.fill(Qt::white);
  {
    TRasterCanvas canvas(image);
    // A clip rectangle that differs from the group's bounds goes with a target that is not the
    // group's own place.
    DrawingState().ClipRect = {0, 0, 100, 50};
    g->Draw(canvas, &f.view, dmNormal, {4, 2, 14, 7}, AllLayers);
  }
  // Red takes columns 4 to 8 and rows 2 to 4. Blue starts where red ends, at row 2 + 3 = 5, and
  // keeps only two rows. The shared edge is rounded the same way for both, so there is neither gap
  // nor overlap.
  const std::vector<std::string> expected = {
      "....................", "....................", "....RRRRR...........",
      "....RRRRR...........", "....RRRRR...........", ".........BBBBB......",
      ".........BBBBB......", "....................", "....................",
      "....................",
  };
  EXPECT_EQ(Pixels(image), expected) << "a 10 x 5 rectangle from (4, 2): 2.5 rows round to 3";
}

TEST(GroupDrawing, OnlyChildrenOnTheLayerAndOfShownClassesAreDrawn)
{
  TViewFixture f;
  auto g = MakeGroup({0, 0, 100, 100});
  auto* design = AddChild(*g, {0, 0, 50, 50}, 14);
  auto* copper = AddChild(*g, {50, 50, 100, 100}, 4);
  TRecordingCanvas canvas;
  DrawAsPage(*g, canvas, f.view, 4);
  EXPECT_TRUE(design->Drawn.empty());
  ASSERT_EQ(copper->Drawn.size(), 1u);
  EXPECT_EQ(copper->Drawn[0].layer, 4);
  // The design child has been drawn once after this call. The later checks expect that count to
  // stay at 1, which shows that the hiding view added nothing.
  DrawAsPage(*g, canvas, f.view, AllLayers);
  EXPECT_EQ(design->Drawn.size(), 1u) << "layer 18 draws every child";
  EXPECT_TRUE(g->IsOnLayer(&f.view, 4));
  EXPECT_FALSE(g->IsOnLayer(&f.view, 8));

  TNoChildrenView hiding;
  // With each layer visible in this view, only the class filter can keep the children out.
  hiding.LayerVisible.fill(true);
  DrawAsPage(*g, canvas, hiding, AllLayers);
  EXPECT_EQ(design->Drawn.size(), 1u) << "a class the view does not show is not drawn";
  EXPECT_FALSE(g->IsOnLayer(&hiding, 14)) << "nor does it put the group on its layer";
  EXPECT_EQ(g->HitTest({10, 10}, g->Bounds, &hiding, false, AllLayers), HitOutside);
  g->Print(canvas, &hiding, dmNormal, {0, 0, 10, 10}, nullptr, AllLayers);
  EXPECT_EQ(design->Drawn.size(), 1u) << "nor printed";
}

TEST(GroupDrawing, PrintingPlacesChildrenWithoutTouchingTheirBounds)
{
  TViewFixture f;
  auto g = MakeGroup({0, 0, 200, 100});
  auto* a = AddChild(*g, {100, 50, 200, 100}, 14);
  TRecordingCanvas canvas;
  // The target is ten times the group's size, so the child's corner (100, 50) lands at 1000 + 1000
  // and 1000 + 500. Unlike Draw in place, Print leaves the child's own bounds relative even while
  // it runs, and only the rectangle passed on is absolute.
  g->Print(canvas, &f.view, dmNormal, {1000, 1000, 3000, 2000}, nullptr, 14);
  ASSERT_EQ(a->Drawn.size(), 1u);
  EXPECT_EQ(a->Drawn[0].rect, (TRect{2000, 1500, 3000, 2000}));
  EXPECT_EQ(a->Drawn[0].clip, a->Drawn[0].rect);
  EXPECT_EQ(a->Drawn[0].bounds, (TRect{100, 50, 200, 100}));
}

TEST(GroupHitTest, StopsAtTheFirstChildInsideElseAnswersTheLastTried)
{
  TViewFixture f;
  auto g = MakeGroup({0, 0, 200, 100});
  // Two children share one rectangle so that the first hit can be seen to end the search: the
  // second would have answered the same.
  auto* a = AddChild(*g, {0, 0, 100, 100}, 14);
  auto* b = AddChild(*g, {0, 0, 100, 100}, 14);
  auto* other = AddChild(*g, {100, 0, 200, 100}, 4);
  EXPECT_EQ(g->HitTest({50, 50}, g->Bounds, &f.view, false, 14), HitInside);
  EXPECT_EQ(a->Hits.size(), 1u);
  EXPECT_TRUE(b->Hits.empty()) << "the search stopped at the first child inside";
  EXPECT_TRUE(other->Hits.empty()) << "a child on another layer is not tried";

  // The same point gives two answers by layer: the layer 4 child covers it, while both layer 14
  // children end at 100.
  EXPECT_EQ(g->HitTest({150, 50}, g->Bounds, &f.view, false, 4), HitInside);
  EXPECT_EQ(g->HitTest({150, 50}, g->Bounds, &f.view, false, 14), HitOutside);
  // Placed in the rectangle asked for: the group hit at twice its size.
  EXPECT_EQ(g->HitTest({350, 150}, {0, 0, 400, 200}, &f.view, false, AllLayers), HitInside);
  EXPECT_EQ(other->Hits.back(), (TRect{200, 0, 400, 200}));

  f.view.LayerVisible[4] = false;
  EXPECT_EQ(g->HitTest({150, 50}, g->Bounds, &f.view, false, 4), HitOutside)
      << "a hidden layer's children are not hit";

  auto empty = MakeGroup({0, 0, 10, 10});
  // With no child to try, the answer is the one for outside, even though the point is within the
  // group's bounds.
  EXPECT_EQ(empty->HitTest({5, 5}, empty->Bounds, &f.view, false, AllLayers), HitOutside);
  EXPECT_EQ(g->HitTest({50, 50}, g->Bounds, &f.view, true, AllLayers), HitNoHandle)
      << "with handles wanted only the group's own handles count";
}

TEST(GroupFacts, EmptyGroupsLineWidthKindNameAndHandles)
{
  TViewFixture f;
  auto g = MakeGroup({0, 0, 100, 100});
  TRecordingCanvas canvas;
  DrawAsPage(*g, canvas, f.view, AllLayers);
  EXPECT_TRUE(canvas.Calls().empty()) << "an empty group draws nothing";
  EXPECT_FALSE(g->IsOnLayer(&f.view, 14));
  EXPECT_EQ(g->GetLineWidth(nullptr), 5);
  EXPECT_EQ(g->GetKindName(), "Group of 0 objects");
  AddChild(*g, {0, 0, 10, 10})->LineWidth = 3;
  // The widest line is kept in the group rather than looked up on each call, so UpdateFromChildren
  // has to follow a change to the children before GetLineWidth is asked.
  g->UpdateFromChildren();
  EXPECT_EQ(g->GetKindName(), "Group of 1 objects") << "plural for one as well";
  EXPECT_EQ(g->GetLineWidth(nullptr), 5) << "at least 5";
  AddChild(*g, {0, 0, 10, 10})->LineWidth = 30;
  g->UpdateFromChildren();
  EXPECT_EQ(g->GetLineWidth(nullptr), 30);
  f.view.Zoom = 250;
  // 30 * 250 / 100 = 75. Without a view the width comes back unscaled.
  EXPECT_EQ(g->GetLineWidth(&f.view), 75) << "scaled by the view's zoom";

  EXPECT_EQ(g->GetHandles(), BoxHandles());
  EXPECT_TRUE(g->IsHandleHollow(hcTop));
  const int h = DocState().HandleSize;
  // Each direction is one handle size outwards along the axes that the handle moves: right and
  // down are positive, and a side handle has zero on the other axis.
  EXPECT_EQ(g->GetHandleDirection(hcBottomRight), (TPoint{h, h}));
  EXPECT_EQ(g->GetHandleDirection(hcLeft), (TPoint{-h, 0}));
  EXPECT_EQ(g->GetHandleDirection(hcTopRight), (TPoint{h, -h}));
  EXPECT_EQ(g->GetHandleDirection(3), (TPoint{0, 0}));
}

TEST(GroupSnapping, TriesChildrenFromTheLastWhereTheyLie)
{
  TViewFixture f;
  auto g = MakeGroup({1000, 1000, 1200, 1200});
  auto* first = AddChild(*g, {0, 0, 100, 100}, 14);
  auto* last = AddChild(*g, {20, 20, 100, 100}, 14);
  // The test child snaps to its top left whatever point it is given, ignoring layer and distance.
  // The refusals further down therefore come from the group's own checks.
  first->Snaps = last->Snaps = true;
  TPoint p{1030, 1030};
  std::string hint;
  ASSERT_TRUE(g->SnapToNearPoint(&f.view, p, 14, hint, 80));
  // The first child would have answered (1000, 1000), so 1020 shows both the order and the
  // placement: the child's 20 plus the group's 1000.
  EXPECT_EQ(p, (TPoint{1020, 1020})) << "the last child snaps, placed in the group";
  EXPECT_EQ(hint, "near 1020");
  EXPECT_EQ(last->Bounds, (TRect{20, 20, 100, 100})) << "put back";

  p = {1500, 1500};
  EXPECT_FALSE(g->SnapToNearPoint(&f.view, p, 14, hint, 80)) << "beyond 40 units";
  EXPECT_FALSE(g->SnapToNearPoint(&f.view, p, 4, hint, 80)) << "children on another layer";
}

} // namespace
} // namespace tsx
