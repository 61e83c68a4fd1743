// The pad's size rules, handles, snapping and turns, and the via's differences.
#include "copper_records.h"

#include "framework/document/test_objects.h"
#include "framework/view/document_view.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_via.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {
// The defaults are shared by all tests and one test here points them at a view on its stack, so
// they are reset on both sides of each test.
struct PcbPad : ::testing::Test
{
  void SetUp() override
  {
    RegisterCopperClassesOnce();
    ResetPcbDefaults();
  }
  void TearDown() override { ResetPcbDefaults(); }
};
} // namespace

// Size in units is centred by taking half, rounded down, off the centre, so an odd unit falls to
// the right and bottom: 73 units run from 1000 - 36 = 964 to 1037, and 91 from 1000 - 45 = 955 to
// 1046.
TEST_F(PcbPad, BoundsFollowTheSizeAndOrientationAboutTheCentre)
{
  const struct
  {
    const char* name;
    int16_t width, height;
    uint8_t orientation;
    TRect bounds;
  } cases[] = {
      {"default 80 x 80 is 73 units", 80, 80, 0, {964, 964, 1037, 1037}},
      {"60 x 100 lies 55 wide and 91 high", 60, 100, 0, {973, 955, 1028, 1046}},
      {"orientation 1 as 0", 60, 100, 1, {973, 955, 1028, 1046}},
      {"orientation 2 lays the height along x", 60, 100, 2, {955, 973, 1046, 1028}},
      {"orientation 3 as 2", 60, 100, 3, {955, 973, 1046, 1028}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TPCBPadObj pad;
    pad.CreatePadAt({1000, 1000});
    // Assigning the field does not move the bounds; the SetPadAttributes call that follows works
    // them out from it.
    pad.Orientation = c.orientation;
    pad.SetPadAttributes(true, psSquashedPad, c.width, c.height, 40, true);
    EXPECT_EQ(pad.Bounds, c.bounds);
    EXPECT_EQ(pad.Centre(), (TPoint{1000, 1000}));
  }
}

TEST_F(PcbPad, NewPadsTakeTheDefaultsAndThePlacementViewsLayer)
{
  auto& d = PcbDefaults();
  d.DefaultPadStyle = psSquarePad;
  d.DefaultPadWidth = 100;
  d.DefaultPadHeight = 120;
  d.DefaultPadHole = 0;
  d.DefaultPadHasHole = false;
  TPCBPadObj loose;
  loose.CreatePadAt({0, 0});
  EXPECT_EQ(loose.Layer, ThroughLayer) << "no placement view: the through layer";
  EXPECT_EQ(loose.Style, psSquarePad);
  EXPECT_EQ(loose.Width, 100);
  EXPECT_EQ(loose.Height, 120);
  EXPECT_FALSE(loose.HasHole);

  TAfxDocumentView view;
  d.PlacementView = &view;
  const struct
  {
    int16_t current, pad, via;
  } layers[] = {{8, 8, 9}, {4, 4, 9}, {11, 9, 9}, {9, 9, 9}};
  // The pad keeps 8, 4 and 9 and falls back to the through layer from 11, while the via is on
  // layer 9 whatever the view shows.
  for (const auto& c : layers) {
    SCOPED_TRACE(c.current);
    view.CurrentLayer = c.current;
    TPCBPadObj pad;
    pad.CreatePadAt({0, 0});
    EXPECT_EQ(pad.Layer, c.pad);
    TViaObj via;
    via.CreatePadAt({0, 0});
    EXPECT_EQ(via.Layer, c.via);
  }
}

TEST_F(PcbPad, ChangingTheAttributesMarksTheDocumentOnlyWhenSomethingChanged)
{
  TDocFixture f;
  auto pad = std::make_unique<TPCBPadObj>();
  pad->CreatePadAt({1000, 1000});
  auto* p = static_cast<TPCBPadObj*>(f.doc->AddObjectToPage(&f.page(), std::move(pad)));
  f.doc->Modified = false;
  // Repeats exactly what CreatePadAt took from the defaults, so nothing changes and the document
  // must stay unmarked.
  p->SetPadAttributes(false, psRoundPad, 80, 80, 40, true);
  EXPECT_FALSE(f.doc->Modified) << "the same values";
  p->SetPadAttributes(false, psRoundPad, 150, 150, 60, true);
  EXPECT_TRUE(f.doc->Modified);
  // 150 thou is 137 units, half of which is 68 rounded down: 1000 - 68 = 932, and 932 + 137 =
  // 1069.
  EXPECT_EQ(p->Bounds, (TRect{932, 932, 1069, 1069})) << "137 units about the same centre";
}

TEST_F(PcbPad, HandlesSitJustOutsideTheCornersAndAreHollow)
{
  TPCBPadObj pad;
  pad.CreatePadAt({0, 0});
  EXPECT_EQ(pad.GetHandles(), (THandleSet{214, 212, 209, 207}));
  // Each handle is pushed outwards by one less than its size along both axes. With y growing
  // downwards, 214 is the top-left corner, 212 top-right, 209 bottom-left and 207 bottom-right.
  const int g = DocState().HandleSize - 1;
  EXPECT_EQ(pad.GetHandleDirection(214), (TPoint{-g, -g}));
  EXPECT_EQ(pad.GetHandleDirection(212), (TPoint{g, -g}));
  EXPECT_EQ(pad.GetHandleDirection(209), (TPoint{-g, g}));
  EXPECT_EQ(pad.GetHandleDirection(207), (TPoint{g, g}));
  EXPECT_TRUE(pad.IsHandleHollow(207));
  EXPECT_EQ(pad.GetHandleName(207), "pad");
  EXPECT_EQ(pad.GetKindName(), "Pad");
  // Anchor coordinates carry an offset of 10000, so a centre at (0, 0) gives 10000; the top-left
  // corner at -36 would have given 9964.
  EXPECT_EQ(pad.GetAnchor(), (TPoint{10000, 10000})) << "the centre, not the top-left";
}

// Holes are a layer pass of their own, so a pad on layer 8 has to answer to both 8 and HoleLayer,
// yet still refuse layer 4.
TEST_F(PcbPad, HoleLayerPassIsAlwaysOffered)
{
  TAfxDocumentView view;
  TPCBPadObj pad;
  pad.CreatePadAt({0, 0});
  pad.Layer = 8;
  EXPECT_TRUE(pad.IsOnLayer(&view, 8));
  EXPECT_TRUE(pad.IsOnLayer(&view, HoleLayer));
  EXPECT_FALSE(pad.IsOnLayer(&view, 4));
}

// The reach is 40 units along each axis, limit included: (1040, 960) is about 57 units away in a
// straight line and still snaps, while 41 along x alone does not.
TEST_F(PcbPad, PointsNearTheCentreSnapOntoIt)
{
  TAfxDocumentView view;
  TPCBPadObj pad;
  pad.CreatePadAt({1000, 1000});
  std::string hint;
  const struct
  {
    TPoint p;
    bool snaps;
  } cases[] = {{{1040, 960}, true}, {{1041, 1000}, false}, {{1000, 959}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.p.x) + "," + std::to_string(c.p.y));
    // SnapToNearPoint writes the centre into the point it is given, so it gets a copy; on a miss
    // the copy must come back unchanged.
    TPoint p = c.p;
    EXPECT_EQ(pad.SnapToNearPoint(&view, p, 9, hint, 255), c.snaps);
    EXPECT_EQ(p, c.snaps ? (TPoint{1000, 1000}) : c.p);
  }
}

// Orientation names the side of the rounded end and does not count turns: 0 is top, 1 bottom, 2
// right and 3 left. A left turn therefore goes 0, 3, 1, 2 and back to 0. Flipping x swaps 2 and 3,
// flipping y swaps 0 and 1, and both together equal a half turn.
TEST_F(PcbPad, TurnsAndFlipsMoveTheEdgeConnectorsRoundedEnd)
{
  const struct
  {
    const char* name;
    void (*turn)(TPCBPadObj&);
    // Indexed by the orientation before the turn: after[0] is where a pad with its rounded end at
    // the top finishes.
    uint8_t after[4];
  } cases[] = {
      {"left", [](TPCBPadObj& p) { p.RotateLeft(); }, {3, 2, 0, 1}},
      {"right", [](TPCBPadObj& p) { p.RotateRight(); }, {2, 3, 1, 0}},
      {"half", [](TPCBPadObj& p) { p.Rotate180(); }, {1, 0, 3, 2}},
      {"flip x", [](TPCBPadObj& p) { p.Flip(true, false); }, {0, 1, 3, 2}},
      {"flip y", [](TPCBPadObj& p) { p.Flip(false, true); }, {1, 0, 2, 3}},
      {"flip both", [](TPCBPadObj& p) { p.Flip(true, true); }, {1, 0, 3, 2}},
  };
  for (const auto& c : cases)
    for (uint8_t o = 0; o < 4; ++o) {
      SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(o));
      TPCBPadObj pad;
      pad.CreatePadAt({0, 0});
      pad.Orientation = o;
      c.turn(pad);
      EXPECT_EQ(pad.Orientation, c.after[o]);
    }
  TPCBPadObj pad;
  pad.CreatePadAt({1000, 1000});
  pad.SetPadAttributes(true, psEdgeConnectorPad, 60, 100, 0, false);
  pad.RotateLeft();
  EXPECT_EQ(pad.Orientation, 3) << "rounded end from the top to the left";
  // The height of 100 thou, 91 units, now lies along x.
  EXPECT_EQ(pad.Bounds.Width(), 91) << "the bounds turned with it";
  pad.Flip(true, false);
  // Mirroring left to right takes the rounded end from the left side, 3, to the right side, 2.
  EXPECT_EQ(pad.Orientation, 2);
}

TEST_F(PcbPad, ViaKeepsItsLayerAndIsNotEdited)
{
  TViaObj via;
  via.CreatePadAt({0, 0});
  EXPECT_FALSE(via.CanChangeLayer());
  EXPECT_EQ(via.GetKindName(), "Via");
  EXPECT_EQ(via.GetHandleName(207), "via");
  int edits = 0;
  // The handler is shared and this one refers to the local counter, so the previous handler is
  // kept and put back before the test ends.
  const auto previous = SetPadDialogHandler([&] { ++edits; });
  via.EditItem();
  EXPECT_EQ(edits, 0) << "the pad dialog is not for vias";
  TPCBPadObj pad;
  pad.CreatePadAt({0, 0});
  pad.EditItem();
  EXPECT_EQ(edits, 1);
  SetPadDialogHandler(previous);
}

} // namespace tsx
