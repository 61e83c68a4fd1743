// The text forms of an alias slot: what the built-in aliases give, and how each parser reads a
// sound, a short, a long or a damaged value.
#include "import/aliases/alias_slot_text.h"
#include "import/aliases/built_in_aliases.h"
#include "import/aliases/component_alias_data.h"

#include <gtest/gtest.h>

#include <string>

namespace tsx {
namespace {

// Alias slots are turned into comma-separated texts and such texts are parsed back into slots. The
// first test takes its slots from the built-in table and checks the writers; the others feed the
// parsers sound and damaged texts, row by row. Before parsing, most slots are preloaded with
// values that differ from the expected defaults, so a place that was left alone can be told from
// one that was reset. `MapText` joins the first `n` pins of a map so that a whole result compares
// as one string.
std::string MapText(const TAliasPinMap& map, int n)
{
  std::string out;
  for (int i = 0; i < n; ++i)
    out += (i ? "," : "") + std::to_string(map[size_t(i)]);
  return out;
}

// The lookup result is used unchecked, so `kindId` must have an entry of its own in the table.
TImportComponentAliasData BuiltIn(int kindId)
{
  TImportComponentAliasData alias;
  BuildBuiltInAlias(*FindBuiltInAlias(kindId), alias);
  return alias;
}

// The settings file writes the supply as +V, -V, 0V although the choices give it as +V, 0V, -V:
// the 4000-series AND gate is "14,0,7,1,0".
TEST(AliasSlotText, TheBuiltInAndGateWritesItsFormsAsTheSettingsHoldThem)
{
  const TImportComponentAliasData alias = BuiltIn(26);
  const TImportAliasSlot& cmos = alias.Slots[0];
  EXPECT_EQ(cmos.SymbolID, "IC:4K.4081B");
  EXPECT_EQ(PinListText(cmos, 3), "1,2,3");
  EXPECT_EQ(PriorityListText(cmos, 3), "0,0,0");
  // In order: +V on pin 14, no -V, 0V on pin 7, supply type 1, auto-wire 0.
  EXPECT_EQ(ConnectionsText(cmos), "14,0,7,1,0");
  EXPECT_EQ(cmos.PositivePin, 14);
  EXPECT_EQ(cmos.ZeroPin, 7);
  EXPECT_EQ(cmos.NegativePin, 0);
  EXPECT_EQ(GateCountText(cmos), "4");
  EXPECT_EQ(GateListText(cmos, 2, 3), "5,6,4");
  EXPECT_EQ(GateListText(cmos, 3, 3), "8,9,10");
  EXPECT_EQ(GateListText(cmos, 4, 3), "12,13,11");
  EXPECT_EQ(GateListText(alias.Slots[1], 2, 3), "4,5,6") << "the 74-series package";
  EXPECT_EQ(ConnectionsText(BuiltIn(22).Slots[0]), "7,4,0,3,0") << "the opamp: -V on pin 4";
  EXPECT_EQ(PinListText(cmos, 0), "");
  EXPECT_EQ(PinListText(cmos, 40).size(), PinListText(cmos, 16).size()) << "16 pins at most";
  // Gates 2 to 8 have lists of their own; gate 1 and anything past 8 give an empty text.
  EXPECT_EQ(GateListText(cmos, 1, 3), "") << "gate 1 is the pin list";
  EXPECT_EQ(GateListText(cmos, 9, 3), "");
}

TEST(AliasSlotText, PinListsReadWhatTheyCanAndKeepTheRest)
{
  // A value that can't be used is replaced by its place number, while a place the text doesn't
  // reach keeps its old pin. In "x,,7" the x becomes 1, the empty value becomes 2, 7 is taken as
  // it is, and places 4 to 6 keep 3,2,1.
  const struct
  {
    const char* name;
    std::string text;
    const char* expected; // pins 1..6 afterwards, from 6,5,4,3,2,1
  } rows[] = {
      {"a short list leaves the later pins", "3,1", "3,1,4,3,2,1"},
      {"a full list", "1,2,3,4,5,6", "1,2,3,4,5,6"},
      {"0 is no connection", "0,0", "0,0,4,3,2,1"},
      {"not a number counts as its place", "x,,7", "1,2,7,3,2,1"},
      {"above 255 counts as its place, never wraps", "256,259,255", "1,2,255,3,2,1"},
      {"a negative pin counts as its place", "-1,-300", "1,2,4,3,2,1"},
      {"a trailing comma adds nothing", "9,", "9,5,4,3,2,1"},
      {"blanks after a number spoil it", "9 ,8", "1,8,4,3,2,1"},
      {"blanks before a number do not", " 9,8", "9,8,4,3,2,1"},
      {"hex as the settings read numbers", "$A", "10,5,4,3,2,1"},
      {"an empty text changes nothing", "", "6,5,4,3,2,1"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    TImportAliasSlot slot;
    // Counting down from 6 never gives a pin equal to its own place, so "reset to its place" and
    // "left alone" can't be confused in any of the six.
    for (int i = 0; i < 6; ++i)
      slot.PinMap[size_t(i)] = uint8_t(6 - i);
    ParsePinList(r.text, slot);
    EXPECT_EQ(MapText(slot.PinMap, 6), r.expected);
  }
}

// A damaged line of thousands of values fills the sixteen pins and no more.
TEST(AliasSlotText, ALongListFillsSixteenPinsAndStops)
{
  // The values run from 20 to 219, so each fits a byte and is nonzero. Place `i` must end as `i +
  // 20`, the sixteenth as 35, and each priority flag must be set.
  std::string text;
  for (int i = 0; i < 5000; ++i)
    text += std::to_string(i % 200 + 20) + ",";
  TImportAliasSlot slot;
  const TImportAliasSlot before = slot;
  ParsePinList(text, slot);
  ParsePriorityList(text, slot);
  for (int g = 2; g <= 8; ++g)
    ParseGateList(text, slot, g);
  for (int i = 0; i < AliasPinLimit; ++i) {
    EXPECT_EQ(slot.PinMap[size_t(i)], i + 20);
    EXPECT_EQ(slot.GateMap(8)[size_t(i)], i + 20);
    EXPECT_TRUE(slot.Priority[size_t(i)]);
  }
  // Gate numbers outside 2 to 8 are ignored, so the 9 reaches no map.
  ParseGateList("9", slot, 9);
  ParseGateList("9", slot, 1);
  EXPECT_EQ(slot.PinMap[0], 20) << "gate 1 is set only through the pin list";
}

TEST(AliasSlotText, PrioritiesAreSetByAnythingButZero)
{
  // Text that is no number also sets its flag: "x,0" gives 1,0 and leaves the later 0,1, hence
  // "1001".
  const struct
  {
    std::string text;
    const char* expected; // flags 1..4 from 0,1,0,1
  } rows[] = {{"1,0,1,0", "1010"}, {"1", "1101"},    {"0,0", "0001"},
              {"x,0", "1001"},     {"2,-1", "1101"}, {"", "0101"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    TImportAliasSlot slot;
    slot.Priority[1] = slot.Priority[3] = true;
    ParsePriorityList(r.text, slot);
    std::string flags;
    for (int i = 0; i < 4; ++i)
      flags += slot.Priority[size_t(i)] ? '1' : '0';
    EXPECT_EQ(flags, r.expected);
  }
}

TEST(AliasSlotText, ConnectionsAreReadInTheirOrderAndOutOfRangeValuesAreNone)
{
  // Pins reach up to 255, supply types up to 3 and auto-wire kinds up to 7; a value outside its
  // range becomes 0. Missing values keep what the slot held, so "255,1,2" leaves 2 and 5, and
  // values after the fifth are ignored.
  const struct
  {
    std::string text;
    int positive, negative, zero, type, autoWire;
  } rows[] = {
      {"14,0,7,1,0", 14, 0, 7, 1, 0}, {"14,0,7,9,9", 14, 0, 7, 0, 0},
      {"16,8,0,3,7", 16, 8, 0, 3, 7}, {"300,-1,x,-1,8", 0, 0, 0, 0, 0},
      {"255,1,2", 255, 1, 2, 2, 5},   {"1,2,3,1,1,99,99", 1, 2, 3, 1, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    TImportAliasSlot slot;
    slot.SupplyType = 2;
    slot.AutoWire = 5;
    ParseConnections(r.text, slot);
    EXPECT_EQ(slot.PositivePin, r.positive);
    EXPECT_EQ(slot.NegativePin, r.negative);
    EXPECT_EQ(slot.ZeroPin, r.zero);
    EXPECT_EQ(slot.SupplyType, r.type);
    EXPECT_EQ(slot.AutoWire, r.autoWire);
    // Writing the text back shows that reader and writer agree on the order of the fields.
    if (r.text == "14,0,7,1,0") {
      EXPECT_EQ(ConnectionsText(slot), r.text);
    }
  }
}

TEST(AliasSlotText, AGateCountIsHeldToTheKindsGatesAndZeroIsOne)
{
  // The lower bound wins over the upper one: "2" with 0 gates allowed still gives 1. Unreadable or
  // empty text gives 1 too, and doesn't keep the 3 set below.
  const struct
  {
    std::string text;
    int maxGates, expected;
  } rows[] = {
      {"4", 8, 4}, {"0", 8, 1}, {"-3", 8, 1}, {"9", 8, 8}, {"300", 8, 8},
      {"x", 8, 1}, {"", 8, 1},  {"4", 1, 1},  {"6", 4, 4}, {"2", 0, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text + " of " + std::to_string(r.maxGates));
    TImportAliasSlot slot;
    slot.GateCount = 3;
    ParseGateCount(r.text, slot, r.maxGates);
    EXPECT_EQ(slot.GateCount, r.expected);
  }
}

} // namespace
} // namespace tsx
