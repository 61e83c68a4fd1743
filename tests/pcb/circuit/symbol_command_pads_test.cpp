// A symbol's pads changed from the pad dialog: new sizes about each pad's centre, the symbol's
// frame fitted around them.
#include "numbering_fixture.h"

#include "pcb/circuit/symbol_commands_pads.h"
#include "pcb/copper/pcb_pad.h"

#include <gtest/gtest.h>

namespace tsx {

namespace {

// A 400 x 200 footprint at (1000, 1000): a body and two 40 x 40 pads centred on (100, 100) and
// (300, 100) of its frame.
TAfxSymbolObj* AddFootprint(TNumberingFixture& f, std::vector<TPCBPadObj*>& pads)
{
  auto symbol = TNumberingFixture::MakeSymbol({"R", 1, 0, PcbResistorId}, {1000, 1000});
  for (const int x : {80, 280}) {
    auto pad = std::make_unique<TPCBPadObj>();
    pad->CreateRect({x, 80, x + 40, 120});
    // Width and height are in thousandths of an inch while bounds are in units. At 914 units to
    // 1000 thou, 44 comes to the 40 units of the rectangle above.
    pad->Width = pad->Height = 44;
    pad->Hole = 20;
    pad->HasHole = true;
    // Noted before the symbol takes ownership. The pad stays at its address, so the tests can go
    // on using the pointer.
    pads.push_back(pad.get());
    symbol->AppendChild(std::move(pad));
  }
  symbol->UpdateFromChildren();
  auto* placed = static_cast<TAfxSymbolObj*>(f.doc->AddObjectToPage(&f.page(), std::move(symbol)));
  // Makes the identifier label, which has to exist before a test can see it follow the frame.
  UpdateSymbolIdentifier(*placed);
  return placed;
}

} // namespace

TEST(SymbolPadSettings, TheFirstPadGivesTheSymbolsSettings)
{
  TNumberingFixture f;
  std::vector<TPCBPadObj*> pads;
  TAfxSymbolObj* footprint = AddFootprint(f, pads);
  // Makes the two pads differ, so that 44 in the result can have come from the first one alone.
  pads[1]->Width = 99;
  EXPECT_TRUE(SymbolHasPads(*footprint));
  EXPECT_EQ(GetSymbolPadSettings(*footprint), (TSymbolPadSettings{44, 44, 20, true, 0}));
  TAfxSymbolObj* padless = f.AddSymbol({"R", 2});
  EXPECT_FALSE(SymbolHasPads(*padless));
  EXPECT_EQ(GetSymbolPadSettings(*padless), std::nullopt);
}

TEST(SymbolPadSettings, NewPadSizesGrowAboutEachCentreAndTheFrameFollows)
{
  TNumberingFixture f;
  std::vector<TPCBPadObj*> pads;
  TAfxSymbolObj* footprint = AddFootprint(f, pads);
  // In order after the first argument: style, width, height, hole and whether there is a hole.
  EXPECT_TRUE(ApplySymbolPadSettings(false, 1, 1000, 500, 40, false, *footprint));
  // 1000 x 500 thou are 914 x 457 units about the centres (1100, 1100) and (1300, 1100).
  EXPECT_EQ(footprint->Bounds, (TRect{643, 872, 1757, 1329}));
  EXPECT_EQ(footprint->ReferenceSize(), (TPoint{1114, 457}));
  EXPECT_EQ(pads[0]->Bounds, (TRect{0, 0, 914, 457})) << "in the new frame";
  // On the page this pad starts at 1300 - 457 = 843, which is 200 from the new left edge at 643.
  EXPECT_EQ(pads[1]->Bounds, (TRect{200, 0, 1114, 457}));
  // The corner moved from (1000, 1000) to (643, 872), so the body's stored position grows by (357,
  // 128) to keep its place on the page.
  EXPECT_EQ(footprint->Children[0]->Bounds, (TRect{357, 128, 757, 328})) << "the body stays put";
  for (const TPCBPadObj* pad : pads)
    EXPECT_EQ((TSymbolPadSettings{pad->Width, pad->Height, pad->Hole, pad->HasHole, pad->Style}),
              (TSymbolPadSettings{1000, 500, 40, false, 1}));
  const TAfxTextObj* id = footprint->SlotLabel(IdentifierSlot);
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->Bounds.bottom, 872) << "the identifier sits on the new top edge";
}

TEST(SymbolPadSettings, SymbolsWithoutPadsOrInsideGroupsAreLeftAlone)
{
  TNumberingFixture f;
  TAfxSymbolObj* padless = f.AddSymbol({"R", 2});
  EXPECT_FALSE(ApplySymbolPadSettings(false, 1, 1000, 500, 40, false, *padless));
  EXPECT_EQ(padless->Bounds, (TRect{0, 0, 400, 200}));

  std::vector<TPCBPadObj*> pads;
  TAfxSymbolObj* footprint = AddFootprint(f, pads);
  footprint->GroupMember = true;
  // The result tells whether the symbol has pads, not whether they were changed.
  EXPECT_TRUE(ApplySymbolPadSettings(false, 1, 1000, 500, 40, false, *footprint))
      << "answered as done, but not changed";
  EXPECT_EQ(pads[0]->Width, 44);
  EXPECT_EQ(footprint->Bounds, (TRect{1000, 1000, 1400, 1200}));
  footprint->GroupMember = false;
}

} // namespace tsx
