// The alias record: what a cleared record holds, how slots are added and bounded, and how the
// gates of one package are handed out to the components that share it.
#include "import/aliases/component_alias_data.h"

#include <gtest/gtest.h>

#include <string>

namespace tsx {
namespace {

// An alias record is filled through its setters and `AddSlot` calls, then read back to check its
// defaults, limits and copies. Beside its settings, a slot carries running state, the gate counter
// and the gate symbol, with which `NextGate` and `StoreGateSymbol` place several components in one
// package. The tests keep the two apart: assigning and removing slots move settings only, and
// `ClearRuntime` resets the running state. `FakeSymbol` makes a distinct non-null pointer for each
// positive `n`, so the tests can tell whose symbol a slot holds.
TAfxSymbolObj* FakeSymbol(int n)
{
  // Only compared, never followed.
  return reinterpret_cast<TAfxSymbolObj*>(uintptr_t(0x1000 * n));
}

TEST(ComponentAliasData, AClearedRecordMapsEveryPinToItselfAndKeepsItsKind)
{
  TImportComponentAliasData alias;
  alias.KindName = "AND Gate";
  // The numbers after the two lists are +V, 0V, -V, supply type, auto-wire and gate count, an
  // order that differs from the +V, -V, 0V of the settings text. They are set away from their
  // defaults here so that the clear has something to undo.
  alias.AddSlotWithGates("x", "IC:X", {9, 9}, {1, 1}, 1, 2, 3, 1, 1, 4, {{7, 7}});
  alias.SetAliasName("Mine");
  alias.SetImport(false);
  alias.SetDefaultSlot(0);
  alias.ClearAlias();
  EXPECT_EQ(alias.SlotCount, 0);
  EXPECT_EQ(alias.Name, "");
  EXPECT_EQ(alias.KindName, "AND Gate") << "the kind name outlives a clear";
  EXPECT_TRUE(alias.Import);
  // The loop covers the unused slots as well, since a later `AddSlot` may take any of them.
  for (const TImportAliasSlot& slot : alias.Slots) {
    EXPECT_EQ(slot.SymbolID, "");
    for (int i = 0; i < AliasPinLimit; ++i) {
      // Pins count from 1 and places from 0, so the identity is `i + 1`.
      EXPECT_EQ(slot.PinMap[size_t(i)], i + 1);
      for (int g = 2; g <= AliasGateLimit; ++g)
        EXPECT_EQ(slot.GateMap(g)[size_t(i)], i + 1);
      EXPECT_FALSE(slot.Priority[size_t(i)]);
    }
    EXPECT_EQ(slot.GateCount, 1);
    EXPECT_EQ(slot.PositivePin + slot.ZeroPin + slot.NegativePin + slot.SupplyType, 0);
  }
}

TEST(ComponentAliasData, SlotsStopAtTwelveAndTextsAtTheirLimits)
{
  TImportComponentAliasData alias;
  for (int j = 0; j < AliasSlotLimit; ++j)
    EXPECT_EQ(alias.AddSlot("slot " + std::to_string(j), "ID:" + std::to_string(j)), j);
  // A full record answers -1 and keeps its count; a caller has to check the result before using it
  // as an index.
  EXPECT_EQ(alias.AddSlot("thirteenth", "ID:13"), -1);
  EXPECT_EQ(alias.AddSlotWithMaps("thirteenth", "ID:13", {2}, {1}, 0, 0, 0, 0, 0), -1);
  EXPECT_EQ(alias.SlotCount, AliasSlotLimit);
  EXPECT_EQ(alias.Slots[11].Description, "slot 11");

  alias.SetAliasName(std::string(50, 'n'));
  // Texts that are too long are cut and not refused: 40 characters for the description, 32 for the
  // symbol id and for the name.
  alias.SetSlot(0, std::string(50, 'd'), std::string(50, 'i'));
  EXPECT_EQ(alias.Name.size(), 32u);
  EXPECT_EQ(alias.Slots[0].Description.size(), 40u);
  EXPECT_EQ(alias.Slots[0].SymbolID.size(), 32u);
  alias.SetSlot(12, "beyond", "ID:X");
  alias.SetSlotSymbolID(-1, "ID:X");
  EXPECT_EQ(alias.Slots[11].SymbolID, "ID:11") << "slots outside 0..11 change nothing";
}

TEST(ComponentAliasData, ADefaultSlotOutsideTheSlotsBecomesTheFirst)
{
  // The record has no slots here, yet 5 and 11 are accepted: the setter checks against the limit
  // of twelve and not against the slots in use. The default can therefore be set before the slots
  // are added, and it may name an unused one.
  const struct
  {
    int n, expected;
  } rows[] = {{0, 0}, {5, 5}, {11, 11}, {12, 0}, {-1, 0}, {70000, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.n);
    TImportComponentAliasData alias;
    alias.SetDefaultSlot(r.n);
    EXPECT_EQ(alias.DefaultSlot, r.expected);
  }
}

// The lists a kind hands over are read as far as a map goes; pins no byte can hold keep the
// identity rather than wrapping to another pin.
TEST(ComponentAliasData, MapsTakeTheFirstSixteenValuesAndRefusePinsNoByteHolds)
{
  TImportComponentAliasData alias;
  TAliasValues pins(40, 5);
  pins[1] = 256 + 3; // would wrap to pin 3
  pins[2] = -1;
  // Ten gate lists are handed over, but the count of 9 is cut to 8 and the lists start at gate 2,
  // so only the first seven find a place.
  alias.AddSlotWithGates("x", "IC:X", pins, TAliasValues(40, 1), 300, 14, -2, 4, 8, 9,
                         std::vector<TAliasValues>(10, TAliasValues{6, 255}));
  const TImportAliasSlot& slot = alias.Slots[0];
  EXPECT_EQ(slot.PinMap[0], 5);
  // 259 is refused, so place 2 keeps pin 2.
  EXPECT_EQ(slot.PinMap[1], 2);
  EXPECT_EQ(slot.PinMap[2], 3);
  EXPECT_EQ(slot.PinMap[15], 5);
  EXPECT_TRUE(slot.Priority[15]);
  EXPECT_EQ(slot.PositivePin, 0) << "300 is no pin";
  EXPECT_EQ(slot.ZeroPin, 14);
  EXPECT_EQ(slot.NegativePin, 0);
  EXPECT_EQ(slot.SupplyType, 0) << "types stop at 3";
  EXPECT_EQ(slot.AutoWire, 0) << "auto-wire kinds stop at 7";
  EXPECT_EQ(slot.GateCount, 8) << "a package has at most 8 gates";
  // 255 is the largest pin a byte holds and is still taken.
  EXPECT_EQ(slot.GateMap(8)[1], 255);
  EXPECT_EQ(slot.GateMap(8)[2], 3) << "pins past a gate's list keep the identity";
}

TEST(ComponentAliasData, GatesAreHandedOutInTurnAndLaterGatesShareTheFirstGatesSymbol)
{
  TImportComponentAliasData alias;
  alias.AddSlotWithGates("4081B", "IC:4K.4081B", {1, 2, 3}, {0, 0, 0}, 14, 7, 0, 1, 0, 4, {});
  alias.AddSlot("single", "IC:ONE");
  std::vector<int> gates;
  // Six components on a package of four gates: the first four get gates 1 to 4, and the last two
  // start a second package with gates 1 and 2.
  for (int i = 0; i < 6; ++i) {
    const TAliasGate g = alias.NextGate(0);
    gates.push_back(g.Gate);
    // Gate 1 comes without a symbol, which asks the caller to make one and store it before the
    // next component is placed; the later gates of the package get that symbol. The fifth
    // component stores `FakeSymbol(5)`, and the sixth gets it.
    if (g.Gate == 1) {
      EXPECT_EQ(g.Symbol, nullptr);
      alias.StoreGateSymbol(0, FakeSymbol(i + 1));
    } else {
      EXPECT_EQ(g.Symbol, FakeSymbol(i < 4 ? 1 : 5)) << "component " << i;
    }
  }
  EXPECT_EQ(gates, (std::vector<int>{1, 2, 3, 4, 1, 2}));
  // Each slot counts on its own, so the round under way in slot 0 has no effect here.
  EXPECT_EQ(alias.NextGate(1).Gate, 1);
  EXPECT_EQ(alias.NextGate(1).Gate, 1) << "a slot of one gate gives every component gate 1";
  // An index past the slots gives gate 1 as well.
  EXPECT_EQ(alias.NextGate(12).Gate, 1);

  // The last round stopped after gate 2; without the reset the next component would get gate 3.
  alias.ClearRuntime();
  EXPECT_EQ(alias.NextGate(0).Gate, 1);
  EXPECT_EQ(alias.Slots[0].GateSymbol, nullptr);
}

// A count no setter gives (0, or beyond a package) must not make the round endless.
TEST(ComponentAliasData, AGateCountOfZeroOrPastEightStillEndsTheRound)
{
  for (uint8_t count : {uint8_t(0), uint8_t(9), uint8_t(255)}) {
    SCOPED_TRACE(int(count));
    TImportComponentAliasData alias;
    alias.AddSlot("x", "IC:X");
    // Written straight into the field, because the setters would hold the value to 1 to 8.
    alias.Slots[0].GateCount = count;
    std::vector<int> gates;
    // Ten calls are more than a package's eight gates, so the round has to start again at least
    // once.
    for (int i = 0; i < 10; ++i)
      gates.push_back(alias.NextGate(0).Gate);
    for (int g : gates) {
      EXPECT_GE(g, 1);
      EXPECT_LE(g, count == 0 ? 1 : 8);
    }
  }
}

TEST(ComponentAliasData, AssigningCopiesTheSettingsButNotTheRunningGates)
{
  TImportComponentAliasData source;
  source.KindName = "NOR Gate";
  source.SetAliasName("Title");
  source.AddSlotWithGates("4001B", "IC:4K.4001B", {1, 2, 3}, {0, 1, 0}, 14, 7, 0, 1, 0, 4,
                          {{5, 6, 4}});
  source.AddSlot("7402", "IC:74.7402");
  source.SetDefaultSlot(1);
  source.SetImport(false);
  source.NextGate(0);
  source.StoreGateSymbol(0, FakeSymbol(1));

  TImportComponentAliasData copy;
  // The copy already has a slot and a symbol of its own, to show that assigning replaces its slots
  // and doesn't append to them, while its symbol survives.
  copy.AddSlot("old", "OLD");
  copy.NextGate(0);
  copy.NextGate(0);
  copy.StoreGateSymbol(0, FakeSymbol(2));
  copy.AssignAlias(source);
  EXPECT_EQ(copy.Name, "Title");
  EXPECT_EQ(copy.KindName, "NOR Gate");
  EXPECT_EQ(copy.SlotCount, 2);
  EXPECT_EQ(copy.DefaultSlot, 1);
  EXPECT_FALSE(copy.Import);
  EXPECT_EQ(copy.Slots[0].SymbolID, "IC:4K.4001B");
  // The first gate list belongs to gate 2.
  EXPECT_EQ(copy.Slots[0].GateMap(2)[0], 5);
  EXPECT_TRUE(copy.Slots[0].Priority[1]);
  EXPECT_EQ(copy.Slots[0].PositivePin, 14);
  EXPECT_EQ(copy.Slots[0].GateCount, 4);
  EXPECT_EQ(copy.Slots[0].GateSymbol, FakeSymbol(2)) << "the copy's own run stays";
  EXPECT_EQ(copy.Slots[0].GateCounter, 1);
}

TEST(ComponentAliasData, RemovingASlotMovesTheLaterOnesDownWholeAndKeepsTheRunningGates)
{
  TImportComponentAliasData alias;
  alias.AddSlotWithGates("A", "IC:A", {1}, {0}, 0, 0, 0, 0, 0, 1, {});
  alias.AddSlotWithGates("B", "IC:B", {5, 6}, {1, 0}, 14, 7, 0, 1, 2, 3, {{8, 9}, {10, 11}});
  alias.AddSlot("C", "IC:C");
  alias.SetDefaultSlot(2);
  alias.StoreGateSymbol(0, FakeSymbol(1));
  const struct
  {
    const char* name;
    int n;
    int count;
  } outside[] = {{"before the first", -1, 3}, {"past the count", 3, 3}, {"past the slots", 12, 3}};
  // Indexes outside the slots in use are ignored, including 3, which equals the count.
  for (const auto& c : outside) {
    SCOPED_TRACE(c.name);
    alias.RemoveSlot(c.n);
    EXPECT_EQ(alias.SlotCount, c.count);
  }
  // B moves to place 0 and C to place 1, and the freed place 2 goes back to the defaults.
  alias.RemoveSlot(0);
  ASSERT_EQ(alias.SlotCount, 2);
  const TImportAliasSlot& b = alias.Slots[0];
  EXPECT_EQ(b.Description, "B");
  EXPECT_EQ(b.SymbolID, "IC:B");
  EXPECT_EQ(b.PinMap[1], 6);
  EXPECT_TRUE(b.Priority[0]);
  EXPECT_EQ(b.PositivePin, 14);
  EXPECT_EQ(b.ZeroPin, 7);
  EXPECT_EQ(b.SupplyType, 1);
  EXPECT_EQ(b.AutoWire, 2);
  EXPECT_EQ(b.GateCount, 3);
  EXPECT_EQ(b.GateMap(3)[0], 10);
  EXPECT_EQ(b.GateSymbol, FakeSymbol(1)) << "the running gate state stays with its place";
  EXPECT_EQ(alias.Slots[1].Description, "C");
  EXPECT_EQ(alias.Slots[2].Description, "") << "the freed slot is as new";
  EXPECT_EQ(alias.Slots[2].PinMap[15], 16);
  // Index 2 now lies past the two slots that are left, so a caller that removes slots has to look
  // after the default itself.
  EXPECT_EQ(alias.DefaultSlot, 2) << "the default index is left as it was";
}

TEST(ComponentAliasData, TerminalBlocksComeInTheirWaysAndPitches)
{
  // Narrow blocks come with 2 to 4 ways and wide ones with 2 or 3; a row without an id expects
  // that no slot is added. The id holds the pitch and then the ways, so the wide 3-way block is
  // "CON:TBLK.4.3".
  const struct
  {
    bool wide;
    int n;
    const char *description, *id;
  } rows[] = {
      {false, 2, "2-Way Terminal Block (0.2\", 5mm)", "CON:TBLK.2.2"},
      {false, 3, "3-Way Terminal Block (0.2\", 5mm)", "CON:TBLK.2.3"},
      {false, 4, "4-Way Terminal Block (0.2\", 5mm)", "CON:TBLK.2.4"},
      {true, 2, "2-Way Terminal Block (0.4\", 10mm)", "CON:TBLK.4.2"},
      {true, 3, "3-Way Terminal Block (0.4\", 10mm)", "CON:TBLK.4.3"},
      {false, 1, nullptr, nullptr},
      {false, 5, nullptr, nullptr},
      {true, 4, nullptr, nullptr},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.n) + (r.wide ? " wide" : ""));
    TImportComponentAliasData alias;
    if (r.wide)
      alias.AddWideTerminalBlockSlot(r.n);
    else
      alias.AddTerminalBlockSlot(r.n);
    // This has to stop the test on a mismatch, because the lines below read slot 0.
    ASSERT_EQ(alias.SlotCount, r.id ? 1 : 0);
    if (!r.id) continue;
    EXPECT_EQ(alias.Slots[0].Description, r.description);
    EXPECT_EQ(alias.Slots[0].SymbolID, r.id);
  }
}

} // namespace
} // namespace tsx
