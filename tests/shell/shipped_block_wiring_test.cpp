// The system blocks' wiring as the shipped libraries hold it, walked as the program walks a
// circuit diagram and a layout: in every circuit item each net the blocks' source declares joins
// its pins through the item's wires, by the program's connectivity analysis, and no two nets
// meet; in every PCB item each net's pads are joined by its net connections, as the program
// numbers nets, and no two nets share a connection or a piece of copper.
#include "data/tools/library_builder.h"
#include "shipped_libraries_fixture.h"

#include "pcb/circuit/circuit_analysis.h"
#include "pcb/circuit/pin_reach.h"
#include "pcb/circuit/wire_obj.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/nets/net_lists.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tsx {
namespace {

class ShippedBlockWiring : public ShippedLibrariesFixture
{
protected:
  // The blocks as their source declares them, with their nets.
  static std::vector<TItemSource> Blocks()
  {
    std::vector<TItemSource> out;
    const TLibrarySet set = ReadLibrarySources(TSX_LIBRARY_SOURCES);
    for (const TItemSource& item : set.Items)
      if (item.Kind == TItemSource::TKind::Block) out.push_back(item);
    return out;
  }
  // The block's item in the library, loaded, with its group and every object placed.
  struct TBlockItem
  {
    TAfxDocument* doc = nullptr;
    TAfxCustomGroupObj* group = nullptr;
    std::vector<TPlacedObject> placed;
    std::vector<TAfxSymbolObj*> parts; // the group's symbols, in the block's order of parts
  };
  TBlockItem LoadBlock(const char* library, const std::string& name)
  {
    TBlockItem b;
    TAfxLibrary* lib = FindLibraryByFileName(library);
    if (!lib) return b;
    for (auto& item : lib->Items)
      if (item->Name == name) b.doc = Load(*item);
    if (!b.doc || b.doc->FirstPage()->Objects.empty()) return b;
    b.group = dynamic_cast<TAfxCustomGroupObj*>(b.doc->FirstPage()->Objects.front().get());
    if (!b.group) return b;
    for (auto& c : b.group->Children)
      if (auto* s = dynamic_cast<TAfxSymbolObj*>(c.get())) b.parts.push_back(s);
    return b;
  }
};

// The placed centre of the block's own pin of the kind and number (not a part's).
TPoint BlockPinCentre(const std::vector<TPlacedObject>& placed, const TAfxCustomGroupObj& group,
                      uint8_t kind, int16_t number)
{
  for (const TPlacedObject& o : placed)
    if (auto* pin = dynamic_cast<TPinObj*>(o.Object))
      if (pin->Parent == &group && pin->PinKind == kind && pin->PinNumber == number)
        return RectCentre(o.Rect);
  ADD_FAILURE() << "the block has no pin " << int(kind) << "/" << number;
  return {INT32_MIN / 2, INT32_MIN / 2};
}

// Each net's id in the item, checked to be one net's alone: an id two declared nets reach is a
// short between them.
class TNetClaims
{
public:
  void Claim(int16_t id, const std::string& net)
  {
    if (id == 0) return;
    const auto [at, added] = owner_.emplace(id, net);
    EXPECT_TRUE(added || at->second == net) << "nets " << at->second << " and " << net << " meet";
  }

private:
  std::map<int16_t, std::string> owner_;
};

TEST_F(ShippedBlockWiring, EveryCircuitItemJoinsEachNetThroughItsWiresAndKeepsNetsApart)
{
  int wired = 0;
  for (const TItemSource& block : Blocks()) {
    if (block.PcbOnly) continue;
    SCOPED_TRACE(block.Title);
    TBlockItem item = LoadBlock("pelndsch", block.Title);
    ASSERT_NE(item.group, nullptr);
    ASSERT_EQ(item.parts.size(), block.Parts.size());
    TCircuitAnalysis(nullptr, true).Run(*item.doc);
    item.placed = PlacedObjects(*item.doc);
    // A connection or supply pin is no circuit pin: it is on the net of the wire ending on it.
    const auto wireNetAt = [&](TPoint p) -> int16_t {
      for (const TPlacedObject& o : item.placed)
        if (auto* w = dynamic_cast<TWireObj*>(o.Object))
          for (int i = 0; i < w->SegmentCount(); ++i) {
            const auto [a, b] = w->SegmentEnds(o.Rect, i);
            if (PointOnSegment(p, a, b)) return w->NetId;
          }
      return 0;
    };
    ASSERT_FALSE(block.Nets.empty());
    TNetClaims claims;
    std::set<const TPinObj*> onNets;
    bool chain = false, supply = false;
    for (const TBlockNet& net : block.Nets) {
      SCOPED_TRACE(net.Name);
      std::set<int16_t> ids;
      size_t present = 0; // the members this item draws
      for (const TBlockNetMember& m : net.Members) {
        ++present;
        switch (m.Kind) {
        case TBlockNetMember::TKind::Part: {
          const TPinObj* pin = FindSymbolPin(AnyCircuitPinKind, m.Pin, *item.parts[size_t(m.Part)]);
          if (!pin) { // a pin the circuit symbol does not draw joins on the PCB only
            --present;
            break;
          }
          onNets.insert(pin);
          ids.insert(pin->NetId);
          break;
        }
        case TBlockNetMember::TKind::Connection:
          ids.insert(wireNetAt(BlockPinCentre(item.placed, *item.group, pkPcb, m.Pin)));
          chain = chain || m.Pin == 1;
          break;
        case TBlockNetMember::TKind::Supply:
          ids.insert(wireNetAt(BlockPinCentre(item.placed, *item.group, pkPower, 99)));
          supply = true;
          break;
        }
      }
      if (present > 1) {
        EXPECT_EQ(ids.size(), 1u) << "one net of wires joins every member";
        EXPECT_EQ(ids.count(0), 0u) << "every member is on a wire";
      }
      for (const int16_t id : ids)
        claims.Claim(id, net.Name);
    }
    EXPECT_TRUE(chain && supply) << "the chain and the supply pass through";
    // A pin of no net stays clear of every wire.
    for (const TAfxSymbolObj* part : item.parts)
      for (const auto& c : part->Children)
        if (auto* pin = dynamic_cast<const TPinObj*>(c.get()); pin && pin->IsCircuitPin())
          if (!onNets.count(pin)) EXPECT_EQ(pin->NetId, 0) << "pin " << pin->PinNumber;
    ++wired;
  }
  EXPECT_EQ(wired, 57);
}

TEST_F(ShippedBlockWiring, EveryPcbItemJoinsEachNetsPadsByItsConnectionsWithoutShorts)
{
  int wired = 0;
  for (const TItemSource& block : Blocks()) {
    SCOPED_TRACE(block.Title);
    TBlockItem item = LoadBlock("pelnddio", block.Title);
    ASSERT_NE(item.group, nullptr);
    ASSERT_EQ(item.parts.size(), block.Parts.size());
    item.placed = PlacedObjects(*item.doc);
    std::vector<TNetConnectionEnds> connections;
    std::vector<std::pair<const TPCBPadObj*, TRect>> pads;
    for (const TPlacedObject& o : item.placed) {
      if (auto* net = dynamic_cast<TNetObj*>(o.Object))
        connections.push_back(
            {NetStartPoint(o.Rect, false, false, *net), NetEndPoint(o.Rect, false, false, *net)});
      if (auto* pad = dynamic_cast<TPCBPadObj*>(o.Object)) pads.push_back({pad, o.Rect});
    }
    TNetLists lists;
    lists.Build(connections, false);
    // The pad at a point, and the net the program numbers for the connections ending there.
    const auto padAt = [&](TPoint p) -> const std::pair<const TPCBPadObj*, TRect>* {
      for (const auto& pad : pads)
        if (PointsCoincide(RectCentre(pad.second), p)) return &pad;
      return nullptr;
    };
    const auto netAt = [&](TPoint p) -> int16_t {
      for (size_t i = 0; i < connections.size(); ++i)
        if (PointsCoincide(connections[i].start, p) || PointsCoincide(connections[i].end, p))
          return lists.NetIds[i];
      return 0;
    };
    // A part's pad n lies under its PCB pin n.
    const auto partPad = [&](int part, int16_t n) {
      for (const TPlacedObject& o : item.placed)
        if (auto* pin = dynamic_cast<TPinObj*>(o.Object))
          if (pin->Parent == item.parts[size_t(part)] && pin->PinKind == pkPcb &&
              pin->PinNumber == n)
            return RectCentre(o.Rect);
      ADD_FAILURE() << "no pad " << n;
      return TPoint{INT32_MIN / 2, INT32_MIN / 2};
    };
    // The supply pads: the block's own pads without a connection pin, one on each side edge.
    std::vector<TPoint> supplyPads;
    const TPoint left = BlockPinCentre(item.placed, *item.group, pkPcb, 1);
    const TPoint right = BlockPinCentre(item.placed, *item.group, pkPcb, 2);
    for (const auto& [pad, rect] : pads) {
      if (pad->Parent != item.group) continue;
      bool connection = false;
      for (int n = 1; n <= block.PinCount; ++n)
        connection = connection || RectCentre(rect) ==
                                       BlockPinCentre(item.placed, *item.group, pkPcb, int16_t(n));
      if (!connection) supplyPads.push_back(RectCentre(rect));
    }
    TNetClaims claims;
    std::vector<std::vector<TRect>> copper(block.Nets.size());
    for (size_t n = 0; n < block.Nets.size(); ++n) {
      const TBlockNet& net = block.Nets[n];
      SCOPED_TRACE(net.Name);
      std::vector<TPoint> points;
      for (const TBlockNetMember& m : net.Members) {
        if (m.Kind == TBlockNetMember::TKind::Part) points.push_back(partPad(m.Part, m.Pin));
        if (m.Kind == TBlockNetMember::TKind::Connection)
          points.push_back(BlockPinCentre(item.placed, *item.group, pkPcb, m.Pin));
        if (m.Kind == TBlockNetMember::TKind::Supply) {
          ASSERT_EQ(supplyPads.size(), 2u) << "a supply pad on each side edge";
          EXPECT_EQ(supplyPads[0].x, left.x);
          EXPECT_EQ(supplyPads[1].x, right.x);
          points.insert(points.end(), supplyPads.begin(), supplyPads.end());
        }
      }
      std::set<int16_t> ids;
      for (const TPoint p : points) {
        const auto* pad = padAt(p);
        ASSERT_NE(pad, nullptr) << "every member is a pad";
        copper[n].push_back(pad->second);
        ids.insert(netAt(p));
      }
      ASSERT_GE(points.size(), 2u);
      EXPECT_EQ(ids.size(), 1u) << "one net joins every pad";
      EXPECT_EQ(ids.count(0), 0u) << "every pad has a connection";
      for (const int16_t id : ids)
        claims.Claim(id, net.Name);
    }
    // No pad of one net touches another's: the round cores of their copper (as wide as the
    // pad's smaller side) keep apart.
    const auto touch = [](const TRect& a, const TRect& b) {
      const int64_t reach = (std::min(a.Width(), a.Height()) + std::min(b.Width(), b.Height())) / 2;
      return DistanceSquared(RectCentre(a), RectCentre(b)) < reach * reach;
    };
    for (size_t a = 0; a < copper.size(); ++a)
      for (size_t b = a + 1; b < copper.size(); ++b)
        for (const TRect& ra : copper[a])
          for (const TRect& rb : copper[b])
            EXPECT_FALSE(touch(ra, rb))
                << block.Nets[a].Name << " and " << block.Nets[b].Name << " overlap";
    // Every connection ends on a pad.
    for (const TNetConnectionEnds& c : connections) {
      EXPECT_NE(padAt(c.start), nullptr);
      EXPECT_NE(padAt(c.end), nullptr);
    }
    wired += block.Nets.empty() ? 0 : 1;
  }
  EXPECT_EQ(wired, 57) << "every block kind but the probe, which has no parts";
}

} // namespace
} // namespace tsx
