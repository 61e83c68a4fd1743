#include "routed_copper_check.h"

#include "framework/document/test_objects.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pad_classes.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/track_classes.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

struct RoutedCopperCheckTest : ::testing::Test, TDocFixture
{
  RoutedCopperCheckTest()
  {
    static const bool registered = (RegisterTrackClasses(), RegisterPadClasses(), true);
    (void)registered;
    ResetPcbDefaults();
  }
  void AddPad(TPoint p, uint8_t style, int16_t w, int16_t h)
  {
    auto pad = std::make_unique<TPCBPadObj>();
    pad->CreatePadAt(p);
    pad->SetPadAttributes(true, style, w, h, 30, true);
    pad->Layer = 9;
    doc->AddObject(std::move(pad));
  }
  void AddTrack(TPoint a, TPoint b, int16_t widthThou, int16_t layer = 4)
  {
    auto t = CreateTrackBetween(a, b);
    t->Layer = layer;
    t->Width = widthThou;
    t->RecalcBounds(nullptr, true, 0);
    doc->AddObject(std::move(t));
  }
};

} // namespace

TEST_F(RoutedCopperCheckTest, MeasuresTheLeastGapBetweenNetsAsTheCopperIsDrawn)
{
  // Pads of 0.060" (55 units across) joined in two nets by connections, a track of 0.020" (18
  // units) from the first pad, and a pad of no net.
  AddPad({100, 100}, psRoundPad, 60, 60);
  AddPad({400, 100}, psRoundPad, 60, 60);
  AddPad({100, 300}, psSquarePad, 60, 60);
  AddPad({400, 300}, psRoundPad, 60, 60);
  doc->AddObject(CreateNetBetween({100, 100}, {400, 100}));
  doc->AddObject(CreateNetBetween({100, 300}, {400, 300}));
  const auto nets = PadNetsOfConnections(*doc);
  ASSERT_EQ(nets.size(), 4u);
  EXPECT_EQ(nets.at({100, 100}), nets.at({400, 100}));
  EXPECT_NE(nets.at({100, 100}), nets.at({100, 300}));

  // Net 1's track runs down past the square pad's corner: its centre line 30 units right of
  // the pad's edge, so 21 units of gap.
  AddTrack({100, 100}, {100, 200}, 20);
  AddTrack({100, 200}, {157, 200}, 20);
  AddTrack({157, 200}, {157, 400}, 20);
  const TNetGap least = LeastNetGap(*doc, nets);
  EXPECT_TRUE(least.shortCircuit.empty()) << least.shortCircuit;
  EXPECT_NEAR(least.gap, 157 - 9 - (100 + 27), 1.0) << least.where;
  EXPECT_EQ(CheckRoutedCopper(*doc, nets, 20), "");
  EXPECT_NE(CheckRoutedCopper(*doc, nets, 22), "");

  // A pad of no net beside the track is another net too; a track on the other side is not.
  AddPad({185, 350}, psRoundPad, 40, 40);
  EXPECT_NEAR(LeastNetGap(*doc, nets).gap, 185 - 18 - 157 - 9, 1.0);
  AddTrack({300, 150}, {300, 250}, 20, 8);
  AddTrack({160, 250}, {300, 250}, 20, 8);
  EXPECT_NEAR(LeastNetGap(*doc, nets).gap, 185 - 18 - 157 - 9, 1.0);

  // A track that touches the second net's pad joins the nets: a short, whatever the gaps.
  AddTrack({157, 300}, {400, 300}, 20);
  EXPECT_FALSE(LeastNetGap(*doc, nets).shortCircuit.empty());
  EXPECT_EQ(CheckRoutedCopper(*doc, nets, 0).rfind("short", 0), 0u);
}

} // namespace tsx
