// Where the import puts its parts: the circuit's layout ten times larger from 1140 units in, the
// parts spread apart inside the board, turned like the circuit's, and a circuit too large for a
// layout placed as far as it fits.
#include "croc_clip_conversion_fixture.h"
#include "import/make_pcb/component_placement.h"

namespace tsx {
namespace {

class CrocClipPlacement : public CrocClipConversionFixture
{
};

TPoint AnchorOf(TAfxSymbolObj& s)
{
  const TPoint a = s.GetRotatedAnchorOffset();
  return {s.Bounds.left + a.x, s.Bounds.top + a.y};
}

TEST_F(CrocClipPlacement, TheCircuitsTopLeftPartLandsAtTheOriginInByTheBoardMargin)
{
  const struct
  {
    const char* name;
    bool board;
    int16_t margin;
    TPoint anchor;
  } cases[] = {
      // 1140 snaps to 1096; 1140 + 228 = 1368 to 1371; 1140 + 501 = 1641 to 1645.
      {"no board", false, 1, {1096, 1096}},
      {"margin 1", true, 1, {1371, 1371}},
      {"margin 4", true, 4, {1645, 1645}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // The circuit lies anywhere: its bounds' top-left is what lands on the origin.
    AddPart(resistor, {-300, 700}, "1k");
    AddPart(resistor, {200, 900}, "2k2");
    options.AddBoard = c.board;
    options.BoardMargin = c.margin;
    Convert();
    TAfxSymbolObj* first = SymbolValued("1k");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AnchorOf(*first), c.anchor);
    TAfxSymbolObj* second = SymbolValued("2k2");
    ASSERT_NE(second, nullptr);
    EXPECT_GT(second->Bounds.left, first->Bounds.right) << "the circuit's order is kept";
  }
}

TEST_F(CrocClipPlacement, PartsOnTopOfOneAnotherAreSpreadApartInsideTheBoard)
{
  for (int i = 0; i < 4; ++i)
    AddPart(resistor, {0, 0}, "R" + std::to_string(i));
  AddPart(andGate, {5, 5}, "U1");
  Convert();
  const std::vector<TAfxSymbolObj*> symbols = LayoutSymbols();
  ASSERT_EQ(symbols.size(), 7u) << "five parts and two supply connectors";
  for (size_t i = 0; i < symbols.size(); ++i)
    for (size_t j = i + 1; j < symbols.size(); ++j) {
      TRect common;
      EXPECT_FALSE(IntersectRect(common, symbols[i]->Bounds, symbols[j]->Bounds))
          << symbols[i]->Value << " and " << symbols[j]->Value;
    }
  const std::vector<TBoardObj*> boards = LayoutObjects<TBoardObj>();
  ASSERT_EQ(boards.size(), 1u);
  const TRect objects = [&] {
    std::vector<TRect> rects;
    for (TAfxSymbolObj* s : symbols)
      rects.push_back(s->Bounds);
    return EnclosingRect(rects);
  }();
  TRect common;
  IntersectRect(common, objects, boards.front()->Bounds);
  EXPECT_EQ(common, objects);
}

TEST_F(CrocClipPlacement, PartsTakeTheCircuitsOrientationOnlyWithAutoPlace)
{
  for (const bool autoPlace : {true, false}) {
    SCOPED_TRACE(autoPlace ? "auto place" : "row layout");
    TearDown();
    SetUp();
    TCrocClipBaseComponentObj* r = AddPart(resistor, {0, 0}, "1k");
    r->ReadVersion = 4; // the orientation is stored from this version on
    r->SetRotation(1);
    options.AutoPlace = autoPlace;
    Convert();
    TAfxSymbolObj* s = SymbolValued("1k");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->QuarterTurns, autoPlace ? 1 : 0);
  }
}

TEST_F(CrocClipPlacement, ACircuitTooLargeForALayoutIsPlacedAsFarAsItFits)
{
  TCrocClipBaseComponentObj* near = AddPart(resistor, {0, 0}, "1k");
  TCrocClipBaseComponentObj* middle = AddPart(resistor, {2000, 0}, "2k2");
  // Ten times 4000 lies beyond what a layout's 16-bit co-ordinates hold.
  TCrocClipBaseComponentObj* far = AddPart(resistor, {4000, 0}, "4k7");
  Wire(*near, 1, *middle, 0);
  Wire(*middle, 1, *far, 0);
  Convert();
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "The component 'Resistor' does not fit on the PCB layout. The component "
                         "has been removed.",
                         "Crocodile Clips circuit successfully imported"}));
  EXPECT_EQ(SymbolValued("4k7"), nullptr);
  EXPECT_EQ(NetPairs(), (std::set<TPinPair>{Pair("1k", 2, "2k2", 1)}));
  ASSERT_EQ(LayoutObjects<TBoardObj>().size(), 1u);
  for (auto& o : Layout()->FirstPage()->Objects)
    EXPECT_TRUE(PlacementFits(o->Bounds)) << "nothing wraps to the other side";
}

} // namespace
} // namespace tsx
