// The built-in aliases as the kinds get them: the choices a component of each kind is placed
// with until the user changes them.
#include "import/aliases/built_in_aliases.h"
#include "import/aliases/croc_clip_kind_name.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tsx {
namespace {

// Built-in aliases are looked up by kind id, built into a fresh record and checked: first the
// rules that hold for the whole table, then the names, pins, gates and supplies of single kinds.
// `Build` reports an unknown id as a failed check and returns an empty record instead of following
// a null pointer, so the loops can go on to the next id. Slots are addressed by index, which makes
// the order of a kind's choices part of what is tested.
TImportComponentAliasData Build(int kindId)
{
  const TBuiltInAlias* builtIn = FindBuiltInAlias(kindId);
  EXPECT_NE(builtIn, nullptr) << kindId;
  TImportComponentAliasData alias;
  if (builtIn) BuildBuiltInAlias(*builtIn, alias);
  return alias;
}

TEST(BuiltInAliases, EveryKindHasANameAKeywordOfItsOwnAndADefaultAmongItsChoices)
{
  std::set<std::string> keywords;
  for (const TBuiltInAlias& a : BuiltInAliases()) {
    SCOPED_TRACE(a.Keyword);
    // The keyword starts a kind's keys in the settings file, so two kinds with the same one would
    // write to the same keys.
    EXPECT_TRUE(keywords.insert(a.Keyword).second);
    EXPECT_FALSE(CrocClipKindName(a.KindId).empty());
    const TImportComponentAliasData alias = Build(a.KindId);
    EXPECT_EQ(alias.Name, CrocClipKindName(a.KindId));
    // A record refuses slots past its limit, so a choice list that is too long would show here as
    // a smaller count.
    EXPECT_EQ(alias.SlotCount, int(a.Choices.size())) << "no choice is lost";
    EXPECT_LE(alias.SlotCount, AliasSlotLimit);
    // A kind without choices has default 0 and count 0, which the comparison would reject.
    if (alias.SlotCount) {
      EXPECT_LT(alias.DefaultSlot, alias.SlotCount);
    }
    for (int j = 0; j < alias.SlotCount; ++j) {
      EXPECT_FALSE(alias.Slots[size_t(j)].SymbolID.empty()) << "choice " << j;
      EXPECT_FALSE(alias.Slots[size_t(j)].Description.empty()) << "choice " << j;
    }
  }
  // Adding or removing a table entry means changing this number too.
  EXPECT_EQ(BuiltInAliases().size(), 74u);
  EXPECT_EQ(FindBuiltInAlias(23), nullptr) << "a variant shares its kind's alias";
}

TEST(BuiltInAliases, KindNamesFollowTheirIds)
{
  // Ids in the gaps, such as 20, 80 and 111, and those outside the range give an empty name.
  const struct
  {
    int id;
    const char* name;
  } rows[] = {{21, "555 Timer"},
              {23, "741 Opamp"},
              {63, "LED (Red)"},
              {65, "LED (Yellow)"},
              {80, ""},
              {86, "Rail End"},
              {148, "Diode"},
              {152, "Voltage Rail"},
              {184, "MOSFET (P Channel)"},
              {0, ""},
              {20, ""},
              {185, ""},
              {111, ""},
              {-1, ""}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(CrocClipKindName(r.id), r.name);
  }
}

TEST(BuiltInAliases, TransistorsDefaultToTheBc108AndTheBc547TurnsItsPinsRound)
{
  const TImportComponentAliasData npn = Build(74);
  EXPECT_EQ(npn.Slots[size_t(npn.DefaultSlot)].SymbolID, "TRN:BC108");
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(npn.Slots[size_t(npn.DefaultSlot)].PinMap[size_t(i)], i + 1);
  // Index 5 is also the number the settings store when this choice is the default.
  const TImportAliasSlot& bc547 = npn.Slots[5];
  EXPECT_EQ(bc547.SymbolID, "TRN:BC547");
  EXPECT_EQ(bc547.PinMap[0], 3);
  EXPECT_EQ(bc547.PinMap[1], 2);
  EXPECT_EQ(bc547.PinMap[2], 1);
}

TEST(BuiltInAliases, GatePackagesShareOnePackagesPins)
{
  const TImportComponentAliasData and_ = Build(26);
  const TImportAliasSlot &cmos = and_.Slots[0], &ttl = and_.Slots[1];
  EXPECT_EQ(cmos.GateCount, 4);
  // Row 0 is gate 2, because gate 1 has its pins in `PinMap`; the columns are the terminals in
  // order.
  const uint8_t cmosGates[3][3] = {{5, 6, 4}, {8, 9, 10}, {12, 13, 11}};
  const uint8_t ttlGates[3][3] = {{4, 5, 6}, {9, 10, 8}, {12, 13, 11}};
  for (int g = 2; g <= 4; ++g)
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(cmos.GateMap(g)[size_t(i)], cmosGates[g - 2][i]) << g;
      EXPECT_EQ(ttl.GateMap(g)[size_t(i)], ttlGates[g - 2][i]) << g;
    }
  EXPECT_EQ(cmos.SupplyType, stLogic4000);
  EXPECT_EQ(ttl.SupplyType, stLogic74);
}

TEST(BuiltInAliases, SuppliesMarkTheirPinsAndSomeKindsHaveNoChoice)
{
  // A copy, because the record that `Build` returns is gone at the end of this statement and a
  // reference into it would dangle.
  const TImportAliasSlot battery = Build(27).Slots[0];
  EXPECT_TRUE(battery.Priority[0] && battery.Priority[1]);
  for (int rail : {100, 103, 108}) {
    SCOPED_TRACE(rail);
    EXPECT_TRUE(Build(rail).Slots[0].Priority[0]);
    EXPECT_FALSE(Build(rail).Slots[0].Priority[1]);
  }
  const TImportComponentAliasData floatSwitch = Build(120);
  EXPECT_EQ(floatSwitch.Slots[size_t(floatSwitch.DefaultSlot)].SymbolID, "CON:TBLK.2.2");
  EXPECT_EQ(floatSwitch.Slots[2].SymbolID, "IN:SW.SPST");
  // Kinds without a choice still get their name from the builder.
  for (int none : {54, 91, 97, 124, 184}) {
    SCOPED_TRACE(none);
    const TImportComponentAliasData alias = Build(none);
    EXPECT_EQ(alias.SlotCount, 0);
    EXPECT_EQ(alias.Name, CrocClipKindName(none));
  }
}

} // namespace
} // namespace tsx
