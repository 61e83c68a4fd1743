// The parts every hobby and school circuit uses, as the program reads them from the shipped
// libraries: each circuit part is there and names its footprint; the footprint has a drilled pad
// under a PCB pin for every pin of the part, laid out as the real package (DIL rows 0.3" or 0.6"
// apart at 0.1", headers at 0.1", TO-92 and TO-220 leads in line at 0.1"); and the part's pin
// ends lie a whole number of tenths of an inch from one another, so that they sit on the grid
// together.
#include "shipped_libraries_fixture.h"

#include "drawing/drawing_module.h"
#include "framework/app/program_files.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "library/manager/library_manager.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_units.h"
#include "pcb/pcb_module.h"
#include "shell/document/tdocument.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tsx {
namespace {

// A package's pad centres in thou from pad 1, by pad number.
using TPadLayout = std::map<int, TPoint>;

TPadLayout Dil(int pins, int span)
{
  TPadLayout out;
  for (int i = 0; i < pins / 2; ++i) {
    out[i + 1] = {100 * i, 0};
    out[pins - i] = {100 * i, -span};
  }
  return out;
}
TPadLayout InLine(int pins, int pitch = 100)
{
  TPadLayout out;
  for (int i = 0; i < pins; ++i)
    out[i + 1] = {pitch * i, 0};
  return out;
}

// Every footprint that the new parts name, with its package's layout.
const std::map<std::string, TPadLayout>& Footprints()
{
  static const std::map<std::string, TPadLayout> rows = {
      {"REG:7805", InLine(3)},          {"REG:7809", InLine(3)},
      {"REG:7812", InLine(3)},          {"REG:7815", InLine(3)},
      {"REG:7905", InLine(3)},          {"REG:7912", InLine(3)},
      {"REG:78L05", InLine(3)},         {"REG:LM317T", InLine(3)},
      {"TRN:BC557", InLine(3)},         {"TRN:BC558", InLine(3)},
      {"IC:OP.LM358", Dil(8, 300)},     {"IC:OP.TL072", Dil(8, 300)},
      {"IC:TM.556", Dil(14, 300)},      {"IC:4K.4060B", Dil(16, 300)},
      {"IC:HC.74HC00", Dil(14, 300)},   {"IC:HC.74HC02", Dil(14, 300)},
      {"IC:HC.74HC04", Dil(14, 300)},   {"IC:HC.74HC08", Dil(14, 300)},
      {"IC:HC.74HC14", Dil(14, 300)},   {"IC:HC.74HC32", Dil(14, 300)},
      {"IC:HC.74HC74", Dil(14, 300)},   {"IC:HC.74HC86", Dil(14, 300)},
      {"IC:HC.74HC138", Dil(16, 300)},  {"IC:HC.74HC164", Dil(14, 300)},
      {"IC:HC.74HC595", Dil(16, 300)},  {"SKT:DIL.18", Dil(18, 300)},
      {"SKT:DIL.20", Dil(20, 300)},     {"SKT:DIL.24", Dil(24, 300)},
      {"SKT:DIL.24W", Dil(24, 600)},    {"SKT:DIL.28", Dil(28, 300)},
      {"SKT:DIL.28W", Dil(28, 600)},    {"SKT:DIL.40W", Dil(40, 600)},
      {"CON:HDR.1.2", InLine(2)},       {"CON:HDR.1.3", InLine(3)},
      {"CON:HDR.1.4", InLine(4)},       {"CON:HDR.1.5", InLine(5)},
      {"CON:HDR.1.6", InLine(6)},       {"CON:HDR.1.7", InLine(7)},
      {"CON:HDR.1.8", InLine(8)},       {"CON:HDR.1.9", InLine(9)},
      {"CON:HDR.1.10", InLine(10)},     {"XTL:HC49", InLine(2, 192)}, // 4.88 mm
      {"IND:AX.4", InLine(2, 400)},     {"IND:RAD.2", InLine(2, 200)},
      {"IN:VR.PANEL.16", InLine(3, 200)},
      // Primary 1 and 2, secondary 3, 4 (tap) and 5 on a 5 mm grid, rows 20 mm apart.
      {"TFR:EI30", {{1, {0, 0}}, {2, {400, 0}}, {3, {0, -800}}, {4, {200, -800}}, {5, {400, -800}}}},
      // Centre pin, sleeve 6 mm behind, break contact 4.7 mm aside.
      {"CON:DCJACK.21", {{1, {0, 0}}, {2, {236, 0}}, {3, {118, 185}}}},
  };
  return rows;
}

// Every new circuit part by title, with its footprint and the number of gates it draws.
const struct TPartRow
{
  const char* title;
  const char* footprint;
  size_t gates;
} Parts[] = {
    {"7805 Regulator (+5V)", "REG:7805", 1},
    {"7809 Regulator (+9V)", "REG:7809", 1},
    {"7812 Regulator (+12V)", "REG:7812", 1},
    {"7815 Regulator (+15V)", "REG:7815", 1},
    {"7905 Regulator (-5V)", "REG:7905", 1},
    {"7912 Regulator (-12V)", "REG:7912", 1},
    {"78L05 Regulator (+5V)", "REG:78L05", 1},
    {"LM317 Adjustable Regulator", "REG:LM317T", 1},
    {"PNP Transistor (BC557)", "TRN:BC557", 1},
    {"PNP Transistor (BC558)", "TRN:BC558", 1},
    {"LM358 Dual Op-Amp", "IC:OP.LM358", 2},
    {"TL072 Dual Op-Amp", "IC:OP.TL072", 2},
    {"556 Dual Timer", "IC:TM.556", 2},
    {"4060B Counter and Oscillator", "IC:4K.4060B", 1},
    {"74HC00 NAND Gate", "IC:HC.74HC00", 4},
    {"74HC02 NOR Gate", "IC:HC.74HC02", 4},
    {"74HC04 Inverter", "IC:HC.74HC04", 6},
    {"74HC08 AND Gate", "IC:HC.74HC08", 4},
    {"74HC14 Schmitt Inverter", "IC:HC.74HC14", 6},
    {"74HC32 OR Gate", "IC:HC.74HC32", 4},
    {"74HC74 D-type Flip-Flop", "IC:HC.74HC74", 2},
    {"74HC86 XOR Gate", "IC:HC.74HC86", 4},
    {"74HC138 Decoder (3:8)", "IC:HC.74HC138", 1},
    {"74HC164 Shift Register", "IC:HC.74HC164", 1},
    {"74HC595 Shift Register", "IC:HC.74HC595", 1},
    {"Crystal", "XTL:HC49", 1},
    {"Inductor", "IND:AX.4", 1},
    {"Inductor (Radial)", "IND:RAD.2", 1},
    {"Transformer", "TFR:EI30", 1},
    {"Transformer (Centre Tap)", "TFR:EI30", 1},
    {"Pin Header (2 Ways)", "CON:HDR.1.2", 1},
    {"Pin Header (3 Ways)", "CON:HDR.1.3", 1},
    {"Pin Header (4 Ways)", "CON:HDR.1.4", 1},
    {"Pin Header (5 Ways)", "CON:HDR.1.5", 1},
    {"Pin Header (6 Ways)", "CON:HDR.1.6", 1},
    {"Pin Header (7 Ways)", "CON:HDR.1.7", 1},
    {"Pin Header (8 Ways)", "CON:HDR.1.8", 1},
    {"Pin Header (9 Ways)", "CON:HDR.1.9", 1},
    {"Pin Header (10 Ways)", "CON:HDR.1.10", 1},
    {"DC Power Jack", "CON:DCJACK.21", 1},
    {"Potentiometer (Panel)", "IN:VR.PANEL.16", 1},
    {"DIL Socket (18 Pins)", "SKT:DIL.18", 1},
    {"DIL Socket (20 Pins)", "SKT:DIL.20", 1},
    {"DIL Socket (24 Pins)", "SKT:DIL.24", 1},
    {"DIL Socket (24 Pins, Wide)", "SKT:DIL.24W", 1},
    {"DIL Socket (28 Pins)", "SKT:DIL.28", 1},
    {"DIL Socket (28 Pins, Wide)", "SKT:DIL.28W", 1},
    {"DIL Socket (40 Pins)", "SKT:DIL.40W", 1},
};

// Document units from thou as the library writer converts a coordinate; two converted
// coordinates may differ by one unit more or less than their converted difference.
constexpr int ConversionSlack = 1;
// A pin end off the grid by more than this many thou is off it.
constexpr int GridSlackThou = 2;

class ShippedPackages : public ShippedLibrariesFixture
{
protected:
  static TAfxLibraryItem* CircuitItem(const std::string& title)
  {
    for (TAfxLibrary* lib : LibrariesOfCategory(2))
      for (auto& item : lib->Items)
        if (item->Name == title) return item.get();
    return nullptr;
  }
};

TEST_F(ShippedPackages, EachFootprintHasTheRealPackagesPadsEachUnderItsPin)
{
  for (const auto& [id, layout] : Footprints()) {
    SCOPED_TRACE(id);
    TAfxLibraryItem* item = FindLibraryItemBySymbolId(id);
    ASSERT_NE(item, nullptr);
    const std::vector<TAfxSymbolObj*> symbols = Symbols(*item);
    ASSERT_EQ(symbols.size(), 1u);
    TAfxSymbolObj& footprint = *symbols.front();
    EXPECT_TRUE(IsPcbSymbol(footprint));
    std::map<int, TPoint> pads; // by the number of the PCB pin on the pad
    int padCount = 0;
    for (auto& c : footprint.Children) {
      auto* pad = dynamic_cast<TPCBPadObj*>(c.get());
      if (!pad) continue;
      ++padCount;
      EXPECT_TRUE(pad->HasHole) << "a through-hole part's pads are drilled";
      for (auto& p : footprint.Children)
        if (auto* pin = dynamic_cast<TPinObj*>(p.get()))
          if (pin->PinKind == pkPcb && pin->Centre() == pad->Centre())
            pads[pin->PinNumber] = pad->Centre();
    }
    EXPECT_EQ(padCount, int(layout.size())) << "a pad for each lead, and no more";
    ASSERT_EQ(pads.size(), layout.size());
    const TPoint first = pads.begin()->second;
    for (const auto& [n, thou] : layout) {
      SCOPED_TRACE("pad " + std::to_string(n));
      ASSERT_TRUE(pads.count(n));
      const TPoint at{pads[n].x - first.x, pads[n].y - first.y};
      EXPECT_LE(std::abs(at.x - ThouToDocUnits(int16_t(thou.x))), ConversionSlack) << at.x;
      EXPECT_LE(std::abs(at.y - ThouToDocUnits(int16_t(thou.y))), ConversionSlack) << at.y;
    }
  }
}

TEST_F(ShippedPackages, EachPartNamesItsFootprintWithAPadForEveryPinOnTheGrid)
{
  for (const TPartRow& row : Parts) {
    SCOPED_TRACE(row.title);
    TAfxLibraryItem* item = CircuitItem(row.title);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(Footprints().count(row.footprint));
    const TPadLayout& layout = Footprints().at(row.footprint);
    const std::vector<TAfxSymbolObj*> symbols = Symbols(*item);
    ASSERT_EQ(symbols.size(), row.gates);
    std::set<int> used;
    for (TAfxSymbolObj* s : symbols) {
      EXPECT_EQ(s->MakePcbSymbol, row.footprint);
      EXPECT_FALSE(IsPcbSymbol(*s));
      std::vector<TPoint> ends;
      for (auto& c : s->Children)
        if (auto* pin = dynamic_cast<TPinObj*>(c.get()); pin && pin->IsCircuitPin()) {
          EXPECT_TRUE(layout.count(pin->PinNumber)) << "pin " << pin->PinNumber << " has no pad";
          used.insert(pin->PinNumber);
          ends.push_back(pin->Centre());
        }
      ASSERT_FALSE(ends.empty());
      // Each pin end a whole number of tenths from the first, in thou as the writer converted.
      for (const TPoint& e : ends)
        for (const int d : {e.x - ends.front().x, e.y - ends.front().y}) {
          const int thou = d * 1250 / 1142;
          const int off = std::abs(thou - (thou >= 0 ? thou + 50 : thou - 50) / 100 * 100);
          EXPECT_LE(off, GridSlackThou) << "a pin end " << thou << " thou from the first";
        }
    }
    // Single parts use every pad; gates leave the supply pads to the package (logic) or share
    // them (op-amps, timers).
    if (row.gates == 1 && std::string(row.title) != "Transformer") {
      EXPECT_EQ(used.size(), layout.size()) << "every lead is drawn";
    }
  }
}

} // namespace
} // namespace tsx
