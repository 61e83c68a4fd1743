#include "router/document/layout_reader.h"

#include "drawing/groups/group_classes.h"
#include "drawing/groups/group_obj.h"
#include "framework/document/test_objects.h"
#include "pcb/copper/pad_classes.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/track_classes.h"
#include "pcb/copper/track_obj.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

struct LayoutReaderTest : ::testing::Test, TDocFixture
{
  LayoutReaderTest()
  {
    static const bool registered =
        (RegisterGroupClasses(), RegisterTrackClasses(), RegisterPadClasses(), true);
    (void)registered;
    ResetPcbDefaults();
  }

  // A pad with its centre at p of its container's frame.
  static std::unique_ptr<TPCBPadObj> Pad(TPoint p, int16_t width, int16_t height)
  {
    auto pad = std::make_unique<TPCBPadObj>();
    pad->CreatePadAt(p);
    pad->SetPadAttributes(true, psRoundPad, width, height, 30, true);
    pad->Layer = 9;
    return pad;
  }
  // A group at `bounds` whose reference frame is 400 x 200.
  static std::unique_ptr<TAfxGroupObj> Group(TRect bounds)
  {
    auto g = std::make_unique<TAfxGroupObj>();
    g->CreateRect(bounds);
    g->ReferenceWidth = 400;
    g->ReferenceHeight = 200;
    return g;
  }
  std::vector<TRouteShape> Shapes(TRouteShapeKind kind) const
  {
    std::vector<TRouteShape> out;
    for (const TRouteShape& s : ReadRouteLayout(*doc).shapes)
      if (s.kind == kind) out.push_back(s);
    return out;
  }
};

// The point mirrored in a frame of 400 x 200, then placed at `at` scaled by `scale`.
TPoint Placed(TPoint p, bool fx, bool fy, TPoint at, int scale = 1)
{
  return {at.x + scale * (fx ? 400 - p.x : p.x), at.y + scale * (fy ? 200 - p.y : p.y)};
}

// The rectangle mirrored in the frame and placed, the right way round.
TRect PlacedRect(const TRect& r, bool fx, bool fy, TPoint at, int scale = 1)
{
  return NormalizeRect(
      {Placed(r.TopLeft(), fx, fy, at, scale), Placed(r.BottomRight(), fx, fy, at, scale)});
}

} // namespace

TEST_F(LayoutReaderTest, AFlippedGroupsPadsAndTracksAreReadWhereTheGroupShowsThem)
{
  const TPoint padA{40, 30}, padB{300, 150}; // stored centres in the group's frame
  const TPoint trackA{40, 30}, trackB{300, 150};
  const struct
  {
    const char* name;
    bool fx, fy;
    TRect bounds;
    int scale;
  } cases[] = {
      {"not flipped", false, false, {1000, 1000, 1400, 1200}, 1},
      {"flipped left-right", true, false, {1000, 1000, 1400, 1200}, 1},
      {"flipped top-bottom", false, true, {1000, 1000, 1400, 1200}, 1},
      {"flipped both ways", true, true, {1000, 1000, 1400, 1200}, 1},
      {"flipped and stretched to twice its frame", true, false, {2000, 500, 2800, 900}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    while (!page().Objects.empty())
      page().Objects.back()->Delete();
    auto g = Group({0, 0, 400, 200});
    g->AppendChild(Pad(padA, 60, 60));
    g->AppendChild(Pad(padB, 100, 40)); // oblong: a flip must keep its extent, not its corner
    const TRect storedA = g->Children[0]->Bounds, storedB = g->Children[1]->Bounds;
    auto track = CreateTrackBetween(trackA, trackB);
    track->Layer = 4;
    track->RecalcBounds(nullptr, true, 0); // nodes kept relative to the track's bounds
    g->AppendChild(std::move(track));
    g->Flip(c.fx, c.fy);
    g->Bounds = c.bounds;
    doc->AddObjectToPage(&page(), std::move(g));

    const TPoint at = c.bounds.TopLeft();
    const auto pads = Shapes(TRouteShapeKind::Pad);
    ASSERT_EQ(pads.size(), 2u);
    EXPECT_EQ(pads[0].rect, PlacedRect(storedA, c.fx, c.fy, at, c.scale));
    EXPECT_EQ(pads[1].rect, PlacedRect(storedB, c.fx, c.fy, at, c.scale));
    EXPECT_GT(pads[1].rect.Width(), pads[1].rect.Height()) << "the oblong pad stays wide";
    const auto tracks = Shapes(TRouteShapeKind::Track);
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].a, Placed(trackA, c.fx, c.fy, at, c.scale)) << "the track ends follow";
    EXPECT_EQ(tracks[0].b, Placed(trackB, c.fx, c.fy, at, c.scale));
  }
}

TEST_F(LayoutReaderTest, AGroupFlippedInsideAFlippedGroupTakesBothMirrors)
{
  // The inner group fills the left half of the outer one's frame.
  auto outer = Group({1000, 1000, 1400, 1200});
  auto inner = Group({0, 0, 200, 200});
  inner->ReferenceWidth = 200;
  inner->AppendChild(Pad({20, 50}, 60, 60));
  const TRect stored = inner->Children[0]->Bounds;
  inner->Flip(false, true); // the pad to (20, 150) of the inner frame
  outer->AppendChild(std::move(inner));
  outer->Flip(true, false); // the inner group to the right half: the pad to (380, 150)
  doc->AddObjectToPage(&page(), std::move(outer));
  const auto pads = Shapes(TRouteShapeKind::Pad);
  ASSERT_EQ(pads.size(), 1u);
  EXPECT_EQ(pads[0].rect, PlacedRect(stored, true, true, {1000, 1000}));
}

TEST_F(LayoutReaderTest, AGroupStoredMirroredStillCoversItsPadsCells)
{
  // Bounds with the right edge left of the left one: the children are placed mirrored, and
  // each rectangle read is the right way round, so that the grid marks it.
  auto g = Group({1000, 1000, 1400, 1200});
  g->Bounds = {1400, 1000, 1000, 1200};
  g->AppendChild(Pad({40, 30}, 60, 60));
  const TRect stored = g->Children[0]->Bounds;
  doc->AddObjectToPage(&page(), std::move(g));
  const auto pads = Shapes(TRouteShapeKind::Pad);
  ASSERT_EQ(pads.size(), 1u);
  EXPECT_LT(pads[0].rect.left, pads[0].rect.right);
  EXPECT_EQ(pads[0].rect, PlacedRect(stored, true, false, {1000, 1000}));
}

} // namespace tsx
