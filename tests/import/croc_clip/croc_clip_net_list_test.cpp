// Which pads the import joins: terminals flooded through the circuit's wires, the loops thinned
// out, and the pins that map to no pad left alone.
#include "croc_clip_conversion_fixture.h"
#include "import/croc_clip/croc_clip_net_list.h"

namespace tsx {
namespace {

class CrocClipNetList : public CrocClipConversionFixture
{
protected:
  const std::vector<std::string> success{"Crocodile Clips circuit successfully imported"};
};

TEST_F(CrocClipNetList, PointsTouchWhenBothCoOrdinatesLieWithinOneUnit)
{
  // Each axis is compared by itself, so (5,5) and (4,6) touch though they differ on both. In the
  // last row the difference is 65535, which would shrink to -1 in 16 bits and pass for a touch, so
  // it must be taken in a wider type.
  const struct
  {
    TPoint a, b;
    bool touch;
  } cases[] = {
      {{5, 5}, {5, 5}, true},  {{5, 5}, {6, 6}, true},  {{5, 5}, {4, 6}, true},
      {{5, 5}, {7, 5}, false}, {{5, 5}, {5, 3}, false}, {{-32768, 0}, {32767, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << " - " << c.b.x << "," << c.b.y);
    EXPECT_EQ(TerminalPointsTouch(c.a, c.b), c.touch);
    // The answer must not depend on which point comes first.
    EXPECT_EQ(TerminalPointsTouch(c.b, c.a), c.touch);
  }
}

TEST_F(CrocClipNetList, AWireEndOneUnitBesideATerminalStillJoinsItTwoUnitsDoNot)
{
  const struct
  {
    TPoint offset;
    bool joined;
  } cases[] = {
      {{1, 0}, true}, {{1, 1}, true}, {{0, -1}, true}, {{2, 0}, false}, {{0, 2}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << "," << c.offset.y);
    // Each case needs an empty circuit, or the parts of the case before would add to its pairs.
    TearDown();
    SetUp();
    TCrocClipBaseComponentObj* ra = AddPart(resistor, {0, 0}, "1k");
    TCrocClipBaseComponentObj* rb = AddPart(resistor, {100, 0}, "2k2");
    const TPoint from = Tip(*ra, 1);
    // Only this end is moved off its terminal; the other lies exactly on the second resistor, so
    // the offset alone decides. Terminals count from 0 and pads from 1, so terminal 1 is pad 2 in
    // the expected pair.
    AddWire({from.x + c.offset.x, from.y + c.offset.y}, Tip(*rb, 0));
    Convert();
    EXPECT_EQ(NetPairs(),
              c.joined ? std::set<TPinPair>{Pair("1k", 2, "2k2", 1)} : std::set<TPinPair>{});
    EXPECT_EQ(Texts(), success);
  }
}

TEST_F(CrocClipNetList, ThreePinsOnOneNodeBecomeTwoConnectionsTheLongestOfTheTriangleGone)
{
  TCrocClipBaseComponentObj* ra = AddPart(resistor, {0, 0}, "1k");
  TCrocClipBaseComponentObj* rb = AddPart(resistor, {100, 0}, "2k2");
  TCrocClipBaseComponentObj* rc = AddPart(resistor, {200, 0}, "4k7");
  const TPoint node{110, 100};
  // The wires meet only at their far ends, which makes one net of three pins and three possible
  // pairs.
  for (TCrocClipBaseComponentObj* r : {ra, rb, rc})
    AddWire(Tip(*r, 0), node);
  Convert();
  // 1k and 4k7 lie furthest apart.
  EXPECT_EQ(NetPairs(), (std::set<TPinPair>{Pair("1k", 1, "2k2", 1), Pair("2k2", 1, "4k7", 1)}));
}

TEST_F(CrocClipNetList, APinThatMapsToNoPadMakesNoConnectionAndNoMessage)
{
  TStandInKind open{"Open Resistor", 2};
  // The pin map gives terminal 0 pad 1 and terminal 1 pad 0, which stands for no pad.
  open.alias.AddSlotWithMaps("Resistor (0.4in)", "RES:4", {1, 0}, {0, 0}, 0, 0, 0, 0, 0);
  TCrocClipBaseComponentObj* ra = AddPart(open, {0, 0}, "1k");
  TCrocClipBaseComponentObj* rb = AddPart(resistor, {100, 0}, "2k2");
  TCrocClipBaseComponentObj* rc = AddPart(resistor, {200, 0}, "4k7");
  // 1k's second pin is not connected; 2k2 and 4k7 on the same node still are.
  const TPoint node{110, 100};
  AddWire(Tip(*ra, 1), node);
  AddWire(Tip(*rb, 0), node);
  AddWire(Tip(*rc, 0), node);
  Convert();
  EXPECT_EQ(NetPairs(), (std::set<TPinPair>{Pair("2k2", 1, "4k7", 1)}));
  EXPECT_EQ(Texts(), success);
}

TEST_F(CrocClipNetList, APartThatJoinsItsTerminalsJoinsTheWiresOnBothSides)
{
  TStandInKind rail{"Rail Link", 2, true};
  TCrocClipBaseComponentObj* ra = AddPart(resistor, {0, 0}, "1k");
  TCrocClipBaseComponentObj* link = AddPart(rail, {100, 0}, "");
  // The link is not imported, yet the net must run through it: from 1k's pad 2 in at terminal 0,
  // out at terminal 1 and on to 2k2's pad 1.
  link->ImportEnabled = 0;
  TCrocClipBaseComponentObj* rb = AddPart(resistor, {200, 0}, "2k2");
  Wire(*ra, 1, *link, 0);
  Wire(*link, 1, *rb, 0);
  Convert();
  EXPECT_EQ(NetPairs(), (std::set<TPinPair>{Pair("1k", 2, "2k2", 1)}));
}

TEST_F(CrocClipNetList, AChainOfAHundredThousandWiresIsOneNet)
{
  TCrocClipBaseComponentObj* ra = AddPart(resistor, {0, 0}, "1k");
  TCrocClipBaseComponentObj* rb = AddPart(resistor, {100, 0}, "2k2");
  // Points 3 units apart touch only their neighbours; a flood that recursed once per wire would
  // need a stack far deeper than the program's.
  constexpr int Wires = 100000;
  TPoint at = Tip(*ra, 1);
  for (int i = 0; i < Wires; ++i) {
    // The points zigzag through (0,1000), (3,1003), (6,1000) and so on, so neighbours differ by 3
    // on both axes and no wire can short-cut the chain.
    const TPoint next{3 * i, 1000 + (i % 2) * 3};
    AddWire(at, next);
    at = next;
  }
  AddWire(at, Tip(*rb, 0));
  Convert();
  EXPECT_EQ(NetPairs(), (std::set<TPinPair>{Pair("1k", 2, "2k2", 1)}));
}

} // namespace
} // namespace tsx
