/*
 * Checks which layer a new copper object goes on, when holes count as visible, and what the shared
 * defaults start with. The layer comes from a table of classes: RegisterDefaultLayer stores a
 * function of the current layer for a class, and DefaultLayerForClass applies it, or returns the
 * current layer if the class has no row. Rows outlast the test that adds them, so the tests
 * register one only for a class of their own.
 */
#include "pcb/copper/pcb_layers.h"

#include "framework/document/document_obj.h"
#include "framework/view/document_view.h"
#include "pcb/copper/pcb_defaults.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

class TLayerTestA : public TAfxDocumentObj
{
  TSX_PERSISTENT(TLayerTestA, TAfxDocumentObj)
};
class TLayerTestB : public TLayerTestA
{
  TSX_PERSISTENT(TLayerTestB, TLayerTestA)
};

} // namespace

TEST(PcbLayers, TrackAndPadRowsFollowTheCurrentLayer)
{
  // Both functions keep 4, 8 and 9. From the other layers tried, a track falls back to 4 and a pad
  // to 9.
  const struct
  {
    int16_t current, track, pad;
  } cases[] = {{9, 9, 9}, {8, 8, 8}, {4, 4, 4}, {11, 4, 9}, {5, 4, 9}, {0, 4, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    EXPECT_EQ(TrackLayerFor(c.current), c.track);
    EXPECT_EQ(PadLayerFor(c.current), c.pad);
  }
}

TEST(PcbLayers, DefaultLayerComparesTheClassExactly)
{
  // This row ignores the current layer, so getting 9 back for 11 proves that the row was used.
  RegisterDefaultLayer(TLayerTestA::StaticClass(), [](int16_t) { return ThroughLayer; });
  EXPECT_EQ(DefaultLayerForClass(TLayerTestA::StaticClass(), 11), 9);
  EXPECT_EQ(DefaultLayerForClass(TLayerTestB::StaticClass(), 11), 11)
      << "a subclass does not take its parent's row";
  EXPECT_EQ(DefaultLayerForClass(TAfxDocumentObj::StaticClass(), 14), 14)
      << "a class without a row goes on the current layer";
  RegisterDefaultLayer(TLayerTestA::StaticClass(), TrackLayerFor);
  EXPECT_EQ(DefaultLayerForClass(TLayerTestA::StaticClass(), 11), 4) << "a row is replaced";
}

TEST(PcbLayers, HoleColourIsVisibleUnlessWhiteOrOnBlackDesk)
{
  TAfxDocumentView view;
  view.LayerColours[HoleLayer] = 0x000000;
  view.DeskColour = 0x808080;
  EXPECT_TRUE(HasVisibleHoleColour(view));
  view.LayerColours[HoleLayer] = 0xFFFFFF;
  EXPECT_FALSE(HasVisibleHoleColour(view)) << "white holes, grey desk";
  // Neither white nor black, so the black desk is the only reason left for a false result.
  view.LayerColours[HoleLayer] = 0x0000FF;
  view.DeskColour = 0;
  EXPECT_FALSE(HasVisibleHoleColour(view)) << "a black desk";
}

TEST(PcbDefaults, StartWithTheBuiltInValues)
{
  // Moved off the built-in values first, so that the reset has something to undo.
  PcbDefaults().DefaultTrackWidth = 120;
  PcbDefaults().NetsLocked = false;
  ResetPcbDefaults();
  const TPcbDefaults& d = PcbDefaults();
  EXPECT_EQ(d.DefaultTrackWidth, 40);
  EXPECT_EQ(d.DefaultPadStyle, 0);
  EXPECT_EQ(d.DefaultPadWidth, 80);
  EXPECT_EQ(d.DefaultPadHeight, 80);
  EXPECT_EQ(d.DefaultPadHole, 40);
  EXPECT_TRUE(d.DefaultPadHasHole);
  EXPECT_TRUE(d.NetsLocked);
  EXPECT_FALSE(d.BoardResized);
  EXPECT_EQ(d.PlacementView, nullptr);
  EXPECT_EQ(d.DefaultPinKind, 3);
  EXPECT_EQ(d.DefaultPinNumber, 1);
  EXPECT_FALSE(d.MakingSymbol);
}

} // namespace tsx
