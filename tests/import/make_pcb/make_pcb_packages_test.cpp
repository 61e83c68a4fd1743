// Make PCB on a circuit of the parts a hobby supply-and-logic board uses: a regulator, both
// gates of a dual op-amp (which share the package's supply pins), a shift register, a PNP
// transistor, a crystal, a pin header and a wide DIL socket. Each becomes its footprint and each
// wire a connection between the pads its pins are numbered with.
#include "make_pcb_fixture.h"

namespace tsx {
namespace {

constexpr const char* Success = "PCB layout successfully converted";

class MakePcbPackages : public MakePcbFixture
{
protected:
  TAfxSymbolObj* One(const std::string& title, TPoint at, int16_t number)
  {
    const std::vector<TAfxSymbolObj*> symbols = AddPart(title, at, number);
    EXPECT_EQ(symbols.size(), 1u) << title;
    return symbols.empty() ? nullptr : symbols.front();
  }
};

} // namespace

TEST_F(MakePcbPackages, NewPartsBecomeTheirFootprintsJoinedAsWired)
{
  TAfxSymbolObj* header = One("Pin Header (4 Ways)", {0, 0}, 1);
  TAfxSymbolObj* regulator = One("7805 Regulator (+5V)", {900, 0}, 1);
  const std::vector<TAfxSymbolObj*> amps = AddPart("LM358 Dual Op-Amp", {2700, 0}, 2);
  TAfxSymbolObj* shift = One("74HC595 Shift Register", {5400, 0}, 3);
  TAfxSymbolObj* transistor = One("PNP Transistor (BC557)", {2700, 1800}, 1);
  TAfxSymbolObj* crystal = One("Crystal", {900, 2700}, 1);
  TAfxSymbolObj* socket = One("DIL Socket (28 Pins, Wide)", {5400, 2700}, 4);
  ASSERT_TRUE(header && regulator && shift && transistor && crystal && socket);
  ASSERT_EQ(amps.size(), 2u);
  Wire(*header, 1, *regulator, 1);  // supply in
  Wire(*regulator, 2, *header, 2);  // ground
  Wire(*regulator, 3, *amps[0], 8); // +5V to the op-amps' shared supply pin
  Wire(*amps[1], 4, *header, 3);    // the second gate's V- is the same pad 4
  // Each wire runs clear of other pins: one passing over a pin would join it too.
  Wire(*amps[0], 1, *transistor, 2);
  Wire(*amps[1], 7, *shift, 14);
  Wire(*crystal, 1, *socket, 9);
  Wire(*crystal, 2, *socket, 10);
  Wire(*shift, 15, *socket, 1);
  Wire(*transistor, 1, *socket, 28);

  Convert();
  EXPECT_EQ(Texts(), std::vector<std::string>{Success});
  ASSERT_NE(Layout(), nullptr);
  EXPECT_EQ(LayoutSymbols().size(), 7u) << "the two op-amps share one package";
  EXPECT_EQ(amps[0]->ConvertedSymbol, amps[1]->ConvertedSymbol);
  for (TAfxSymbolObj* s : {header, regulator, amps[0], shift, transistor, crystal, socket}) {
    SCOPED_TRACE(s->MakePcbSymbol);
    ASSERT_NE(s->ConvertedSymbol, nullptr);
    EXPECT_EQ(s->ConvertedSymbol->SymbolId, s->MakePcbSymbol);
  }
  EXPECT_EQ(NetPairs(), wired) << "each wire joins the pads of its two pins";
}

} // namespace tsx
