// Rectangles, ellipses, arcs and chords are hit anywhere inside their bounds, not only on the
// figure, and their handles are the eight box handles (arcs and chords add their two nodes).
#include "drawing/shapes/arc_obj.h"
#include "drawing/shapes/rectangle_obj.h"
#include "drawing/shapes/shape_test_support.h"
#include "framework/view/view_fixture.h"

namespace tsx {
namespace {

TEST(ShapeHitTest, BoxShapesAreHitAnywhereInsideTheirBounds)
{
  TViewFixture f;
  RegisterShapesForTest();
  auto* e = f.Add<TAfxEllipseObj>({100, 100, 500, 300});
  auto* c = f.Add<TAfxChordObj>({100, 400, 500, 600});
  c->StartPoint = {5000, 5000};
  c->EndPoint = {15000, 15000};
  const struct
  {
    const char* name;
    TAfxDocumentObj* shape;
    TPoint p;
    THandleCode hit;
  } cases[] = {
      {"ellipse: the corner of its bounds, outside the figure", e, {110, 110}, HitInside},
      {"ellipse: its centre", e, {300, 200}, HitInside},
      {"ellipse: well outside", e, {700, 200}, HitOutside},
      {"chord: the part the curve leaves out", c, {480, 420}, HitInside},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(t.shape->HitTest(t.p, t.shape->Bounds, f.view, false, 0), t.hit);
  }
  EXPECT_EQ(f.page().ObjectAt(f.view, {110, 110}, AllLayers), e);
  EXPECT_EQ(e->GetHandles(), BoxHandles());
  EXPECT_EQ(e->GetKindName(), "Ellipse");
}

} // namespace
} // namespace tsx
