#include "design_and_make_fixture.h"

#include "import/exchange/exchange_block_kinds.h"
#include "pcb/circuit/circuit_analysis.h"
#include "pcb/copper/pcb_layers.h"

#include <cstdlib>
#include <map>

namespace tsx {
namespace {

using DesignAndMakeImport = DesignAndMakeFixture;

constexpr uint8_t Power = 1, Moisture = 9, Astable = 22, Buzzer = 47, LedRed = 48;
constexpr int HalfGrid = 46; // a snapped point is at most this far from where it was aimed

// A power input, an astable with its timing values and a red LED with its resistor; two links.
TPlainExchangeFile NightLight(uint8_t flags)
{
  TPlainExchangeFile f;
  f.sourceName = "Night light";
  f.heading = "My night light";
  f.author = "Sam";
  f.creationTime = "10:15 on 3 May";
  f.boardTitle = "NIGHT";
  f.flags = flags;
  f.supplyVoltage = 12;
  f.blocks = {{Power, {}}, {Astable, {"4700", "10000", "0.0000047"}}, {LedRed, {"470"}}};
  f.links = {{0, 1, 1, 3}, {1, 4, 2, 3}};
  return f;
}

bool Near(TPoint a, TPoint b, int reach)
{
  return std::abs(a.x - b.x) <= reach && std::abs(a.y - b.y) <= reach;
}

// The block frames of one part: the circuit diagram's on its layer, the PCB layout's on the silk.
std::vector<TRect> FramesOn(TAfxDocument& doc, int16_t layer)
{
  std::vector<TRect> out;
  for (TAfxRectangleObj* r : Objects<TAfxRectangleObj>(doc))
    if (r->Layer == layer) out.push_back(r->Bounds);
  std::sort(out.begin(), out.end(), [](const TRect& a, const TRect& b) { return a.left < b.left; });
  return out;
}

TPoint TopLeft(const TRect& r)
{
  return {r.left, r.top};
}
TPoint Plus(TPoint a, TPoint b)
{
  return {a.x + b.x, a.y + b.y};
}

// Where pin n of block b lies: the block's frame corner is its system-block point.
TPoint PinOfBlock(const TPlainExchangeFile& f, const std::vector<TRect>& frames, bool circuit,
                  int b, int n)
{
  const std::string kind = ExchangeBlockKindName(f.blocks[size_t(b)].kind);
  return Plus(TopLeft(frames[size_t(b)]), ItemPinOffset(circuit, kind, n));
}

std::vector<TPoint> PolygonNodes(const TAfxPolygonObj& p)
{
  std::vector<TPoint> out;
  for (int i = 0; i < p.NodeCount; ++i)
    out.push_back(p.PlaceNode(i, p.Bounds));
  return out;
}

TEST_F(DesignAndMakeImport, AHandWorkedFileBecomesACircuitDiagramAndALayoutOfTheBlockParts)
{
  const TPlainExchangeFile f = NightLight(0x18);
  const std::string path = Write(f);
  ASSERT_TRUE(ImportDesignAndMake(path, false));
  EXPECT_EQ(messages, std::vector<std::string>{ExchangeImportSucceeded});
  EXPECT_TRUE(Exists(path)) << "a file the user chose stays where it is";
  ASSERT_EQ(Documents(), 1);
  TAfxDocument& doc = *Imported();
  EXPECT_EQ(doc.DisplayTitle, "Untitled from Night light");
  ASSERT_EQ(doc.Views.size(), 1u) << "in a window of its own";

  // Every block brought the symbols of its library item, in file order, in each part.
  std::vector<std::string> circuitIds, pcbIds;
  for (const TPlainBlock& b : f.blocks) {
    for (const std::string& id : ItemSymbolIds(true, ExchangeBlockKindName(b.kind)))
      circuitIds.push_back(id);
    for (const std::string& id : ItemSymbolIds(false, ExchangeBlockKindName(b.kind)))
      pcbIds.push_back(id);
  }
  ASSERT_FALSE(circuitIds.empty());
  std::vector<std::string> circuitSeen, pcbSeen;
  for (TAfxSymbolObj* s : Objects<TAfxSymbolObj>(doc))
    (IsPcbSymbol(*s) ? pcbSeen : circuitSeen).push_back(s->SymbolId);
  EXPECT_EQ(circuitSeen, circuitIds);
  EXPECT_EQ(pcbSeen, pcbIds);
  EXPECT_TRUE(Objects<TPinObj>(doc).empty()) << "the parts' loose connection pins are gone";

  // The PCB layout: each link is a curve from the pad of one block's pin to the other's.
  const std::vector<TRect> pcbFrames = FramesOn(doc, FrontSilkLayer);
  ASSERT_EQ(pcbFrames.size(), 3u);
  std::vector<TPoint> padCentres;
  for (TPCBPadObj* pad : Objects<TPCBPadObj>(doc))
    padCentres.push_back(
        {pad->Bounds.left + pad->Bounds.Width() / 2, pad->Bounds.top + pad->Bounds.Height() / 2});
  const std::vector<TAfxPolygonObj*> curves = Objects<TAfxPolygonObj>(doc);
  ASSERT_EQ(curves.size(), f.links.size());
  for (size_t i = 0; i < f.links.size(); ++i) {
    SCOPED_TRACE("link " + std::to_string(i));
    const TPlainLink& l = f.links[i];
    const TPoint from = PinOfBlock(f, pcbFrames, false, l.fromBlock, l.fromPin);
    const TPoint to = PinOfBlock(f, pcbFrames, false, l.toBlock, l.toPin);
    const std::vector<TPoint> nodes = PolygonNodes(*curves[i]);
    ASSERT_EQ(nodes.size(), 16u) << "three spline nodes, fifteen steps";
    EXPECT_EQ(nodes.front(), from);
    EXPECT_EQ(nodes.back(), to);
    EXPECT_NE(std::find(padCentres.begin(), padCentres.end(), from), padCentres.end());
    EXPECT_NE(std::find(padCentres.begin(), padCentres.end(), to), padCentres.end());
    int top = nodes.front().y;
    for (TPoint p : nodes)
      top = std::min(top, p.y);
    // The middle node lies 300 and more above the ends; the B-spline comes two thirds of the way.
    EXPECT_LT(top, std::min(from.y, to.y) - 190) << "the curve bows up";
    EXPECT_EQ(curves[i]->Layer, DesignLayer);
    EXPECT_EQ(curves[i]->PenColour, TColor(0x0000FF00));
    EXPECT_EQ(curves[i]->Closed, 0);
  }

  // The circuit diagram: each link rises from its pin to a channel of its own and comes down on
  // the other pin; the channels stack 46 apart above the blocks, the top rail above them all.
  const std::vector<TRect> circuitFrames = FramesOn(doc, CircuitLayer);
  ASSERT_EQ(circuitFrames.size(), 3u);
  std::vector<TWireObj*> wires = ImportWires(doc, f);
  ASSERT_GE(wires.size(), f.links.size() + 2);
  std::vector<int> channels;
  for (size_t i = 0; i < f.links.size(); ++i) {
    SCOPED_TRACE("wire " + std::to_string(i));
    const TPlainLink& l = f.links[i];
    const TPoint from = PinOfBlock(f, circuitFrames, true, l.fromBlock, l.fromPin);
    const TPoint to = PinOfBlock(f, circuitFrames, true, l.toBlock, l.toPin);
    const TWireObj& w = *wires[i];
    ASSERT_EQ(w.NodeCount(), 4);
    EXPECT_TRUE(Near(w.NodePosition(0), from, HalfGrid));
    EXPECT_TRUE(Near(w.NodePosition(3), to, HalfGrid));
    EXPECT_EQ(w.NodePosition(1).y, w.NodePosition(2).y);
    EXPECT_LT(w.NodePosition(1).y, circuitFrames[0].top);
    channels.push_back(w.NodePosition(1).y);
  }
  EXPECT_TRUE(Near({0, channels[0] - channels[1]}, {0, 46}, 1))
      << "the second channel is 46 higher";
  const TWireObj& topRail = *wires[f.links.size()];
  const TWireObj& bottomRail = *wires[f.links.size() + 1];
  EXPECT_LT(topRail.NodePosition(0).y, channels[1]);
  EXPECT_EQ(topRail.NodePosition(0).y, topRail.NodePosition(1).y);
  EXPECT_GT(bottomRail.NodePosition(0).y, circuitFrames[0].bottom - 100);
  // Every block's supply pin reaches the top rail with a wire of its own.
  EXPECT_EQ(wires.size(), f.links.size() + 2 + f.blocks.size());
  for (size_t i = f.links.size() + 2; i < wires.size(); ++i)
    EXPECT_EQ(wires[i]->NodePosition(wires[i]->NodeCount() - 1).y, topRail.NodePosition(0).y);

  // The PCB layout lies below the circuit diagram, on a board of its own, its title etched
  // mirrored on the solder side above its blocks.
  EXPECT_GT(pcbFrames[0].top, circuitFrames[0].bottom);
  const std::vector<TBoardObj*> boards = Objects<TBoardObj>(doc);
  ASSERT_EQ(boards.size(), 1u) << "the circuit diagram's frame is taken away again";
  EXPECT_LE(boards[0]->Bounds.left, pcbFrames[0].left);
  EXPECT_GE(boards[0]->Bounds.right, pcbFrames[2].right);
  bool etched = false;
  for (TAfxGroupObj* g : Objects<TAfxGroupObj>(doc)) {
    bool solder = !g->Children.empty();
    for (auto& c : g->Children)
      solder = solder && c->Layer == SolderLayer;
    etched = etched || (solder && g->FlipX && g->Bounds.bottom <= pcbFrames[0].top);
  }
  EXPECT_TRUE(etched);
}

// What the import draws reaches the parts through the blocks' own wiring, walked with the
// program's connectivity analysis: the astable's output link reaches the 555's output and the
// LED block's resistor, the top rail the 555's supply and the power block's diode, and the
// chain of pins 1 and 2 carries the power block's return through every block, each net apart.
TEST_F(DesignAndMakeImport, LinksAndRailsReachThePartsThroughTheBlocksWiring)
{
  const TPlainExchangeFile f = NightLight(0x10);
  ASSERT_TRUE(ImportDesignAndMake(Write(f), false));
  TAfxDocument& doc = *Imported();
  TCircuitAnalysis(nullptr, true).Run(doc);
  const std::vector<TWireObj*> wires = ImportWires(doc, f);
  ASSERT_GE(wires.size(), f.links.size() + 1);
  const std::vector<TAfxSymbolObj*> symbols = Objects<TAfxSymbolObj>(doc);
  ASSERT_EQ(symbols.size(), 8u) << "TB D, IC R R C, R IN";
  const auto net = [&](size_t symbol, int16_t pin) -> int16_t {
    const TPinObj* p = FindSymbolPin(AnyCircuitPinKind, pin, *symbols[symbol]);
    return p ? p->NetId : int16_t(-1);
  };
  const int16_t output = wires[1]->NetId, rail = wires[f.links.size()]->NetId;
  const int16_t chain = net(0, 2);
  EXPECT_NE(output, 0);
  EXPECT_EQ(net(2, 3), output) << "the 555's output pin";
  EXPECT_EQ(net(6, 1), output) << "the LED block's resistor";
  EXPECT_EQ(net(2, 8), rail) << "the 555's supply pin";
  EXPECT_EQ(net(1, 2), rail) << "the power block's diode feeds the top rail";
  EXPECT_NE(chain, 0);
  EXPECT_EQ(net(2, 1), chain) << "the 555's ground, one block on";
  EXPECT_EQ(net(7, 2), chain) << "the LED's cathode, two blocks on";
  EXPECT_EQ(wires[0]->NetId, chain) << "the first link runs from the power block's pin 1";
  EXPECT_EQ(net(2, 4), chain) << "to the astable's enable pin";
  EXPECT_NE(output, rail);
  EXPECT_NE(output, chain);
  EXPECT_NE(rail, chain);
}

TEST_F(DesignAndMakeImport, BlockTextsAndTheSupplyGiveTheComponentValues)
{
  ASSERT_TRUE(ImportDesignAndMake(Write(NightLight(0x18)), false));
  TAfxDocument& doc = *Imported();
  std::map<std::string, std::vector<std::string>> values; // identifier: circuit, then PCB
  for (TAfxSymbolObj* s : Objects<TAfxSymbolObj>(doc))
    values[SymbolLabelText(IdentifierSlot, *s)].push_back(s->Value + "|" +
                                                          SymbolLabelText(ValueSlot, *s));
  const std::string micro = "4.7\xB5"
                            "F";
  EXPECT_EQ(values["TB1"], (std::vector<std::string>{"12V|12V", "|"}))
      << "the supply only in the circuit diagram; the PCB part keeps the library's";
  EXPECT_EQ(values["R1"], (std::vector<std::string>{"4.7K|4.7K", "4.7K|4.7K"}));
  EXPECT_EQ(values["R2"], (std::vector<std::string>{"10K|10K", "10K|10K"}));
  EXPECT_EQ(values["C1"], (std::vector<std::string>{micro + "|" + micro, micro + "|" + micro}));
  EXPECT_EQ(values["R3"], (std::vector<std::string>{"470|470", "470|470"}));
}

TEST_F(DesignAndMakeImport, TheFlagsChooseThePartsAndTheLayoutByteTheirArrangement)
{
  const struct
  {
    const char* name;
    uint8_t flags, layout;
    bool circuit, pcb;
  } cases[] = {
      {"circuit diagram alone", 0x10, 0, true, false},
      {"PCB layout alone", 0x08, 0, false, true},
      {"neither bit: the PCB layout", 0x00, 0, false, true},
      {"both, layout 0: the layout below", 0x18, 0, true, true},
      {"both, layout 1: the layout to the right", 0x18, 1, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    TPlainExchangeFile f = NightLight(c.flags);
    f.layout = c.layout;
    ASSERT_TRUE(ImportDesignAndMake(Write(f), false));
    ASSERT_EQ(Documents(), 1);
    TAfxDocument& doc = *Imported();
    const std::vector<TRect> circuit = FramesOn(doc, CircuitLayer);
    const std::vector<TRect> pcb = FramesOn(doc, FrontSilkLayer);
    EXPECT_EQ(circuit.size(), c.circuit ? 3u : 0u);
    EXPECT_EQ(pcb.size(), c.pcb ? 3u : 0u);
    EXPECT_EQ(Objects<TBoardObj>(doc).size(), c.pcb ? 1u : 0u);
    if (!c.circuit || !c.pcb) continue;
    TRect circuitBox = circuit.front(), pcbBox = pcb.front();
    for (const TRect& r : circuit)
      circuitBox = UnionRect(circuitBox, r);
    for (const TRect& r : pcb)
      pcbBox = UnionRect(pcbBox, r);
    if (c.layout == 0) {
      EXPECT_GT(pcbBox.top, circuitBox.bottom);
      EXPECT_LT(circuitBox.Height(), circuitBox.Width()) << "a row across the page";
    } else {
      EXPECT_GT(pcbBox.left, circuitBox.right);
      EXPECT_GT(circuitBox.Height(), circuitBox.Width()) << "the row turned a quarter";
    }
  }
}

TEST_F(DesignAndMakeImport, ACounterLinkOffItsOutputsIsDrawnOnlyInTheLayout)
{
  TPlainExchangeFile f;
  f.flags = 0x18;
  f.blocks = {{Power, {}}, {24, {}}, {LedRed, {}}}; // a counter between
  f.links = {{1, 3, 2, 3}, {1, 6, 2, 3}};
  ASSERT_TRUE(ImportDesignAndMake(Write(f), false));
  TAfxDocument& doc = *Imported();
  EXPECT_EQ(Objects<TAfxPolygonObj>(doc).size(), 2u) << "the layout draws every link";
  EXPECT_EQ(ImportWires(doc, f).size(), 1u + 2 + 3) << "one link, two rails, three supplies";
}

TEST_F(DesignAndMakeImport, LinksToPinsABlockDoesNotHaveAreLeftOut)
{
  TPlainExchangeFile f;
  f.flags = 0x18;
  f.blocks = {{Power, {}}, {0, {}}, {LedRed, {}}}; // an empty block between
  f.links = {{0, 0, 2, 3}, {0, 1, 2, 33}, {0, 1, 2, 200}, {0, 1, 1, 1}, {0, 5, 2, 3}, {0, 1, 2, 3}};
  ASSERT_TRUE(ImportDesignAndMake(Write(f), false));
  TAfxDocument& doc = *Imported();
  EXPECT_EQ(Objects<TAfxPolygonObj>(doc).size(), 1u)
      << "pins outside 1..32, pins the part lacks and the empty block's pins draw nothing";
  EXPECT_EQ(ImportWires(doc, f).size(), 1u + 2 + 2);
  EXPECT_EQ(FramesOn(doc, FrontSilkLayer).size(), 2u);
}

TEST_F(DesignAndMakeImport, AMoistureSensorBringsItsProbeBesideTheBoard)
{
  TPlainExchangeFile f;
  f.flags = 0x08;
  f.blocks = {{Power, {}}, {Moisture, {}}, {Buzzer, {}}};
  ASSERT_TRUE(ImportDesignAndMake(Write(f), false));
  TAfxDocument& doc = *Imported();
  const std::vector<TBoardObj*> boards = Objects<TBoardObj>(doc);
  ASSERT_EQ(boards.size(), 1u);
  const std::vector<TRect> frames = FramesOn(doc, FrontSilkLayer);
  ASSERT_EQ(frames.size(), 4u) << "three blocks and the probe";
  EXPECT_GE(frames.back().left, boards[0]->Bounds.right + 182 - HalfGrid);
  EXPECT_EQ(frames.back().top, boards[0]->Bounds.top);
}

} // namespace
} // namespace tsx
