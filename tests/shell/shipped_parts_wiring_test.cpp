// The shipped circuit parts as a user meets them: dragged from the parts bin onto a circuit at a
// grid point, every pin end lies on the grid, a wire drawn with the wire tool from the grid to a
// pin joins it in the connectivity analysis, and a short wire between two nearby pins ends on
// both of them.
#include "shipped_parts_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace tsx {
namespace {

using ShippedPartsWiringTest = ShippedPartsFixture;

bool Meets(TPoint a, TPoint b)
{
  return PointsMeet(a, b);
}

// One grid step from the pin's end away from its symbol, through the nearest side.
TPoint OutsideStep(const TPlacedPin& pin)
{
  const TRect& r = pin.Symbol;
  const int left = pin.End.x - r.left, right = r.right - pin.End.x;
  const int top = pin.End.y - r.top, bottom = r.bottom - pin.End.y;
  const int nearest = std::min({left, right, top, bottom});
  if (nearest == left) return {-1, 0};
  if (nearest == right) return {1, 0};
  if (nearest == top) return {0, -1};
  return {0, 1};
}

} // namespace

TEST_F(ShippedPartsWiringTest, EveryCircuitItemDropsWithItsPinsOnTheGridAndWiresJoinEachPin)
{
  ASSERT_TRUE(StartWithCircuit());
  ASSERT_TRUE(SnapsToTenthsOfAnInch());
  const TPoint middle =
      GridPoint(view->ScreenToDoc(TPoint{client->width() / 2, client->height() / 2}));
  int index = 0, items = 0, pinsWired = 0;
  for (int16_t category : {int16_t(2), int16_t(3)})
    for (TAfxLibrary* library : LibrariesOfCategory(category))
      for (auto& item : library->Items) {
        SCOPED_TRACE(library->Title + ": " + item->Name);
        // Each item at another grid point, so that the drops meet every phase of the grid's
        // truncated tenths.
        const TPoint at = GridStep(middle, index % 10 - 5, index / 10 % 3 - 1);
        ++index;
        ASSERT_FALSE(DropItem(*item, at).empty());
        const std::vector<TPlacedPin> pins = CircuitPins();
        if (pins.empty()) { // a PCB part of a system block
          ClearPage();
          continue;
        }
        ++items;
        for (const TPlacedPin& pin : pins) {
          const TPoint g = GridPoint(pin.End);
          EXPECT_LE(std::abs(g.x - pin.End.x), OnGridTolerance) << "pin " << pin.Pin->PinNumber;
          EXPECT_LE(std::abs(g.y - pin.End.y), OnGridTolerance) << "pin " << pin.Pin->PinNumber;
        }
        // A wire to each pin from the grid point a step outside the symbol, clicked as a user.
        // A system block's own supply pin is the import's, outside every symbol: nets join only
        // the pins of components.
        // A system block's own wiring may already pass the grid point a step outside a pin: a
        // wire drawn from there joins that wiring, whose nets the block wiring test walks, so
        // such a pin gets no wire here.
        const std::vector<TPlacedObject> placed = PlacedObjects(*view->GetDocument());
        const auto startOf = [this](const TPlacedPin& pin) {
          const TPoint out = OutsideStep(pin);
          return GridStep(GridPoint(pin.End), out.x, out.y);
        };
        const auto onOwnWiring = [&](TPoint p) {
          for (const TPlacedObject& o : placed)
            if (auto* w = dynamic_cast<TWireObj*>(o.Object))
              for (int i = 0; i < w->SegmentCount(); ++i) {
                const auto [a, b] = w->SegmentEnds(o.Rect, i);
                if (PointOnSegment(p, a, b)) return true;
              }
          return false;
        };
        std::vector<TPlacedPin> wired;
        std::copy_if(pins.begin(), pins.end(), std::back_inserter(wired), [&](const TPlacedPin& p) {
          return OwningSymbol(p.Pin) != nullptr && !onOwnWiring(startOf(p));
        });
        std::vector<TWireObj*> wires;
        for (const TPlacedPin& pin : wired) {
          const TPoint start = startOf(pin);
          ASSERT_TRUE(Shown(start) && Shown(pin.End)) << "the test's window shows the item";
          const size_t before = Wires().size();
          DrawWire({start, pin.End});
          ASSERT_EQ(Wires().size(), before + 1) << "pin " << pin.Pin->PinNumber;
          wires.push_back(Wires().back());
        }
        AnalyseNets();
        for (size_t i = 0; i < wired.size(); ++i) {
          SCOPED_TRACE("pin " + std::to_string(wired[i].Pin->PinNumber));
          const TWireObj& w = *wires[i];
          ASSERT_EQ(w.NodeCount(), 2);
          EXPECT_TRUE(Meets(w.NodePosition(1), wired[i].End)) << "the wire ends on the pin's end";
          EXPECT_NE(w.NetId, 0);
          EXPECT_EQ(wired[i].Pin->NetId, w.NetId) << "the pin and its wire are one net";
          ++pinsWired;
        }
        ClearPage();
        ASSERT_TRUE(Page().Objects.empty());
      }
  EXPECT_GT(items, 100) << "every circuit part and circuit system block";
  EXPECT_GT(pinsWired, 500);
}

// Two resistors end to end, a tenth of an inch between their facing pins: the wire from one to
// the other runs the whole gap, its ends on the two pins, however the page's objects are
// ordered for the snap search.
TEST_F(ShippedPartsWiringTest, AShortWireJoinsTwoNearbyPinsEndToEnd)
{
  ASSERT_TRUE(StartWithCircuit());
  TAfxLibraryItem* resistor = CircuitItem("Resistor");
  ASSERT_NE(resistor, nullptr);
  const TPoint middle =
      GridPoint(view->ScreenToDoc(TPoint{client->width() / 2, client->height() / 2}));
  // The resistor's pins lie two tenths either side of its origin.
  DropItem(*resistor, middle);
  DropItem(*resistor, GridStep(middle, 5, 0));
  std::vector<TPlacedPin> pins = CircuitPins();
  ASSERT_EQ(pins.size(), 4u);
  std::sort(pins.begin(), pins.end(),
            [](const TPlacedPin& a, const TPlacedPin& b) { return a.End.x < b.End.x; });
  const TPlacedPin& from = pins[1]; // the first resistor's right-hand pin
  const TPlacedPin& to = pins[2];   // the second one's left-hand pin
  ASSERT_NE(OwningSymbol(from.Pin), OwningSymbol(to.Pin));
  for (const bool backwards : {false, true}) {
    SCOPED_TRACE(backwards ? "right to left" : "left to right");
    const TPlacedPin& a = backwards ? to : from;
    const TPlacedPin& b = backwards ? from : to;
    DrawWire({a.End, b.End});
    ASSERT_FALSE(Wires().empty());
    TWireObj& w = *Wires().back();
    ASSERT_EQ(w.NodeCount(), 2);
    EXPECT_TRUE(Meets(w.NodePosition(0), a.End));
    EXPECT_TRUE(Meets(w.NodePosition(1), b.End));
    EXPECT_GT(std::abs(w.NodePosition(1).x - w.NodePosition(0).x), 80) << "a tenth long";
    AnalyseNets();
    EXPECT_NE(w.NetId, 0);
    EXPECT_EQ(from.Pin->NetId, w.NetId);
    EXPECT_EQ(to.Pin->NetId, w.NetId);
    EXPECT_NE(pins[0].Pin->NetId, w.NetId) << "the far pins stay out";
    w.Delete();
  }
}

} // namespace tsx
