// The alias table in the settings file: only changes are written, what is written reads back
// to the same records and the same bytes, and a damaged section is read as far as it is sound.
#include "import/aliases/alias_slot_text.h"
#include "import/aliases/component_alias_ini.h"
#include "import/aliases/croc_clip_kind_name.h"
#include "platform/ini_file.h"
#include "tests/import/aliases/alias_test_kinds.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tsx {
namespace {

// Alias records go through a settings file in a temporary directory and are compared after the
// round trip. Each list entry has a working record, apart from the kind's own record behind
// `PartClass`. `LoadComponentAliases` starts the working records from the built-in aliases, lays
// the file's keys over them and, if told to apply, hands the result to the kinds.
// `SaveComponentAliases` writes what differs from the built-in alias, so the records must be
// loaded before a test changes and saves them.
class ComponentAliasIni : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Terminal counts as the kinds have them: the AND gate 3, the NPN transistor 3, the
    // decade counter 13, the potentiometer 3, a kind of one pin with no built-in choice.
    Add("AND", "AND Gate", 3, 26);
    Add("NPN", "NPN Transistor", 3, 74);
    Add("Counter10B", "Decade Counter", 13, 38);
    Add("Pot", "Potentiometer", 3, 79);
    // This kind's builder sets a name and adds no slot, so any slot found later comes from the
    // test or the file.
    kinds.push_back(std::make_unique<TTestPartClass>(
        1, [](TImportComponentAliasData& a) { a.SetAliasName("Inductor"); }));
    list.Add("Inductor", "Inductor", kinds.back().get());
  }

  // `kinds` keeps the order of the calls while the list sorts by display name, so an index into
  // one doesn't fit the other. The list holds plain pointers; they stay good when the vector
  // grows, because only the owning pointers move.
  void Add(const char* keyword, const char* name, int terminals, int kindId)
  {
    kinds.push_back(std::make_unique<TTestPartClass>(terminals, kindId));
    list.Add(keyword, name, kinds.back().get());
  }
  // The keyword must be registered, since the result of the search is followed unchecked. Case
  // doesn't matter: "and" finds "AND".
  TImportComponentAliasData& Working(const char* keyword)
  {
    return *list.FindKeyword(keyword)->Alias;
  }
  void WriteFile(const std::string& text)
  {
    QFile f(QString::fromStdString(path));
    // A failed assertion here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), qint64(text.size()));
  }
  std::string FileText() const
  {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
  }
  // Opens the file anew, so it shows what reached the disk and not what the saving object still
  // holds. Each entry is a whole "key=value" line.
  std::vector<std::string> Keys() const
  {
    return TIniFile(path).ReadSectionValues(CrocodileClipsComponentsSection);
  }
  // A section of the given lines, loaded into the working records.
  void Load(const std::string& lines, bool apply = false)
  {
    // Replaces the whole file, so nothing from an earlier call is left in it.
    WriteFile("[Crocodile Clips.Components]\n" + lines);
    LoadComponentAliases(TIniFile(path), apply, list);
  }

  QTemporaryDir dir;
  // Built from `dir`, so it has to be declared after it.
  std::string path = dir.filePath("CONFIG.INI").toStdString();
  // Declared before `list`, so the kinds are destroyed after the list that points to them.
  std::vector<std::unique_ptr<TTestPartClass>> kinds;
  TImportComponentList list;
};

// Compares only what the file carries: slots up to the count and gate lists up to the gate count.
// What lies beyond isn't written and may differ after a round trip.
void ExpectSameAlias(const TImportComponentAliasData& a, const TImportComponentAliasData& b)
{
  EXPECT_EQ(a.Name, b.Name);
  EXPECT_EQ(a.SlotCount, b.SlotCount);
  EXPECT_EQ(a.DefaultSlot, b.DefaultSlot);
  EXPECT_EQ(a.Import, b.Import);
  for (int j = 0; j < a.SlotCount; ++j) {
    SCOPED_TRACE("slot " + std::to_string(j));
    const TImportAliasSlot &x = a.Slots[size_t(j)], &y = b.Slots[size_t(j)];
    EXPECT_EQ(x.Description, y.Description);
    EXPECT_EQ(x.SymbolID, y.SymbolID);
    EXPECT_EQ(x.PinMap, y.PinMap);
    EXPECT_EQ(x.Priority, y.Priority);
    // One text covers the three supply pins, the supply type and the auto-wire kind.
    EXPECT_EQ(ConnectionsText(x), ConnectionsText(y));
    EXPECT_EQ(x.GateCount, y.GateCount);
    for (int g = 2; g <= x.GateCount; ++g)
      EXPECT_EQ(x.GateMap(g), y.GateMap(g)) << "gate " << g;
  }
}

TEST_F(ComponentAliasIni, TheRegistryIsInOrderOfDisplayNameWithBothNamesSet)
{
  std::vector<std::string> names;
  for (size_t i = 0; i < list.Count(); ++i)
    names.push_back(list.Item(i).DisplayName);
  EXPECT_EQ(names, (std::vector<std::string>{"AND Gate", "Decade Counter", "Inductor",
                                             "NPN Transistor", "Potentiometer"}));
  const TImportComponentAliasData& and_ = Working("and");
  EXPECT_EQ(and_.Name, "AND Gate");
  EXPECT_EQ(and_.KindName, "AND Gate");
  EXPECT_EQ(and_.SlotCount, 0) << "empty until the settings are loaded";
  EXPECT_EQ(and_.PartClass, kinds[0].get());
}

TEST_F(ComponentAliasIni, BuiltInAliasesLeftAsTheyAreWriteNothing)
{
  // The file doesn't exist yet, so this load gives the plain built-in aliases.
  LoadComponentAliases(TIniFile(path), false, list);
  EXPECT_EQ(Working("NPN").SlotCount, 10);
  EXPECT_EQ(Working("NPN").DefaultSlot, 1) << "the BC108";
  // Written after the load, so the stale title is in the file but not in the working records;
  // saving has to replace the section, not add to it.
  WriteFile("[Crocodile Clips.Components]\nAND.Title=Stale\n[Other]\nKey=1\n");
  TIniFile ini(path);
  ASSERT_TRUE(SaveComponentAliases(ini, list));
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(FileText().find("Stale"), std::string::npos) << "the old section is gone";
  EXPECT_NE(FileText().find("[Other]"), std::string::npos) << "other sections stay";
}

TEST_F(ComponentAliasIni, OneChangedSymbolIdWritesOneKey)
{
  LoadComponentAliases(TIniFile(path), false, list);
  Working("NPN").SetSlotSymbolID(1, "TRN:2N3904");
  TIniFile ini(path);
  ASSERT_TRUE(SaveComponentAliases(ini, list));
  // A slot's key is the keyword, an underscore, the slot's index from 0 and the field, so `NPN_1`
  // is the second choice.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"NPN_1.Item=TRN:2N3904"}));
}

// The user's alias as the options dialog leaves it, written and read back: every field that can
// differ from the built-in one, on a built-in slot and on added ones.
TEST_F(ComponentAliasIni, WhatIsWrittenReadsBackToTheSameRecordsAndTheSameBytes)
{
  LoadComponentAliases(TIniFile(path), false, list);
  TImportComponentAliasData& and_ = Working("AND");
  and_.SetAliasName("Quad AND");
  and_.SetImport(false);
  and_.Slots[0].Priority[2] = true;
  // With the built-in 14 and 7 this makes "14,9,7,1,0", which is looked for in the file below.
  and_.Slots[0].NegativePin = 9;
  and_.Slots[0].GateCount = 3;
  and_.Slots[0].GateMap(3)[0] = 1;
  // The AND gate has two built-in choices, so the new slot is number 2 and has no built-in one to
  // be compared with.
  const int added = and_.AddSlotWithGates("Mine", "IC:MY.AND", {3, 2, 1}, {1, 0, 0}, 5, 0, 6, 2, 3,
                                          2, {{7, 8, 9}});
  ASSERT_EQ(added, 2);
  and_.SetDefaultSlot(2);
  Working("Counter10B").Slots[0].PinMap[12] = 16;
  TImportComponentAliasData& pot = Working("Pot");
  // The blocks and presets removed but the first; the default still names the third, which
  // is no longer there.
  pot.SlotCount = 1;
  ASSERT_EQ(pot.DefaultSlot, 2);
  Working("Inductor").AddSlot("Choke", "IND:CHOKE");

  std::vector<TImportComponentAliasData> written;
  for (size_t i = 0; i < list.Count(); ++i)
    written.push_back(*list.Item(i).Alias);
  // Index 4 is the potentiometer in display-name order. Its default of 2 doesn't fit a count of 1,
  // so it loads as 0.
  written[4].DefaultSlot = 0; // what the potentiometer's default reads back as
  {
    TIniFile ini(path);
    ASSERT_TRUE(SaveComponentAliases(ini, list));
  }
  const std::string bytes = FileText();
  // Cleared so that whatever the comparison finds must have come from the load.
  for (size_t i = 0; i < list.Count(); ++i)
    list.Item(i).Alias->ClearAlias();

  LoadComponentAliases(TIniFile(path), false, list);
  for (size_t i = 0; i < list.Count(); ++i) {
    SCOPED_TRACE(list.Item(i).Keyword);
    ExpectSameAlias(*list.Item(i).Alias, written[i]);
  }
  TIniFile ini(path);
  ASSERT_TRUE(SaveComponentAliases(ini, list));
  // The second save starts from the loaded records, so equal bytes show that saving and loading
  // again changes nothing more.
  EXPECT_EQ(FileText(), bytes);
  EXPECT_NE(bytes.find("AND_0.Connections=14,9,7,1,0"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("AND.Import=0"), std::string::npos);
  EXPECT_NE(bytes.find("AND_2.Gate2=7,8,9"), std::string::npos);
  // Only the last pin was changed, but the list is written whole, for all thirteen terminals.
  EXPECT_NE(bytes.find("Counter10B_0.Pin=13,14,15,11,9,6,5,1,10,7,4,2,16"), std::string::npos);
  EXPECT_NE(bytes.find("Pot.Default=0"), std::string::npos) << "as it reads back, not as left";
  EXPECT_EQ(bytes.find("Pot_1"), std::string::npos) << "slots past the count are not written";
}

TEST_F(ComponentAliasIni, ApplyGivesTheKindsTheirRecordsAndOnlyThen)
{
  Load("NPN.Default=5\n", false);
  EXPECT_EQ(Working("NPN").DefaultSlot, 5);
  // `kinds[1]` is the NPN transistor, the second kind added; its own record is still empty.
  EXPECT_EQ(kinds[1]->AliasData()->SlotCount, 0) << "an options file only fills the working copy";
  Load("NPN.Default=5\n", true);
  EXPECT_EQ(kinds[1]->AliasData()->DefaultSlot, 5);
  // The kind gets the complete record, with built-in slots that the file never mentions.
  EXPECT_EQ(kinds[1]->AliasData()->Slots[5].SymbolID, "TRN:BC547");
  EXPECT_EQ(kinds[1]->AliasData()->Slots[5].PinMap[0], 3);
}

TEST_F(ComponentAliasIni, DamagedValuesAreHeldToTheRecordsRanges)
{
  // Each row is loaded over the same fixture and names only the keys it damages. The checks count
  // on every load starting again from the built-in alias, so that nothing carries over from the
  // row before.
  const struct
  {
    const char* name;
    const char* lines;
    std::function<void(const TImportComponentAliasData&)> check;
  } rows[] = {
      {"a count of 15 is 12", "AND.Count=15\n", [](const auto& a) { EXPECT_EQ(a.SlotCount, 12); }},
      {"a negative count is none", "AND.Count=-4\n",
       [](const auto& a) { EXPECT_EQ(a.SlotCount, 0); }},
      {"a count that is no number keeps the built-in", "AND.Count=two\n",
       [](const auto& a) { EXPECT_EQ(a.SlotCount, 2); }},
      {"a default of 7 with 3 slots is 0", "NPN.Count=3\nNPN.Default=7\n",
       [](const auto& a) { EXPECT_EQ(a.DefaultSlot, 0); }},
      {"a negative default is 0", "NPN.Default=-1\n",
       [](const auto& a) { EXPECT_EQ(a.DefaultSlot, 0); }},
      {"an empty title keeps the kind's", "AND.Title=\n",
       [](const auto& a) { EXPECT_EQ(a.Name, "AND Gate"); }},
      {"a long title is cut", "AND.Title=0123456789012345678901234567890123456789\n",
       [](const auto& a) { EXPECT_EQ(a.Name, "01234567890123456789012345678901"); }},
      {"an import flag that is no number is on", "AND.Import=no\n",
       [](const auto& a) { EXPECT_TRUE(a.Import); }},
      {"a gate count of 0 is 1", "AND_0.Gate=0\n",
       [](const auto& a) { EXPECT_EQ(a.Slots[0].GateCount, 1); }},
      {"a gate count past the package is 8", "AND_0.Gate=40\n",
       [](const auto& a) { EXPECT_EQ(a.Slots[0].GateCount, 8); }},
      {"gate lists past the gate count are not read", "AND_0.Gate=2\nAND_0.Gate3=1,1,1\n",
       [](const auto& a) { EXPECT_EQ(a.Slots[0].GateMap(3)[0], 8); }},
      {"pins above 255 keep their place", "AND_0.Pin=259,258,2\nAND_0.Gate2=260\n",
       [](const auto& a) {
         // 259 falls back to its place, 1, where wrapping would have given 3.
         EXPECT_EQ(a.Slots[0].PinMap[0], 1);
         EXPECT_EQ(a.Slots[0].PinMap[1], 2);
         EXPECT_EQ(a.Slots[0].PinMap[2], 2);
         // The refused 260 becomes the place number 1, not the 5 that the built-in alias has here.
         EXPECT_EQ(a.Slots[0].GateMap(2)[0], 1);
       }},
      {"a supply type of 9 is none", "AND_0.Connections=14,0,7,9,9\n",
       [](const auto& a) { EXPECT_EQ(ConnectionsText(a.Slots[0]), "14,0,7,0,0"); }},
      {"a slot without a name keeps the built-in one", "AND_0.Name=\nAND_0.Item=X\n",
       [](const auto& a) { EXPECT_EQ(a.Slots[0].SymbolID, "IC:4K.4081B"); }},
      {"an added slot the file leaves out stays empty, the next in its place",
       "AND.Count=4\nAND_3.Name=Fourth\nAND_3.Item=IC:FOUR\n",
       [](const auto& a) {
         // The count makes room for slots 2 and 3, and the file describes only the last; it isn't
         // moved up to fill the gap.
         EXPECT_EQ(a.SlotCount, 4);
         EXPECT_EQ(a.Slots[2].Description, "");
         EXPECT_EQ(a.Slots[3].SymbolID, "IC:FOUR");
         EXPECT_EQ(a.Slots[3].GateCount, 1);
       }},
      {"slots past a count of 12 are not read", "AND.Count=99\nAND_12.Name=X\nAND_12.Item=Y\n",
       [](const auto& a) { EXPECT_EQ(a.SlotCount, 12); }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Load(r.lines);
    // The first letter of the lines picks the record to check, so a row for a third keyword needs
    // a change here.
    r.check(Working(r.lines[0] == 'N' ? "NPN" : "AND"));
  }
}

// A kind whose terminals exceed a package's gates keeps one gate, whatever the file says.
TEST_F(ComponentAliasIni, AKindOfOneGateKeepsOneGate)
{
  Load("Counter10B_0.Gate=4\nCounter10B_0.Gate2=1,2\n");
  // The kind has thirteen terminals, so the 4 in the file is cut to 1.
  EXPECT_EQ(Working("Counter10B").Slots[0].GateCount, 1);
  EXPECT_EQ(Working("Counter10B").Slots[0].GateMap(2)[0], 1);
}

TEST_F(ComponentAliasIni, AFileThatCannotBeWrittenIsReported)
{
  LoadComponentAliases(TIniFile(path), false, list);
  Working("AND").SetAliasName("Changed");
  // The directory "missing" is never made, so the file can't be created and saving has to return
  // false.
  TIniFile ini(dir.filePath("missing/CONFIG.INI").toStdString());
  EXPECT_FALSE(SaveComponentAliases(ini, list));
}

// Over every built-in alias: left alone, none writes a key; each with its last choice made the
// default and its first choice's supply changed writes just that, and reads back to it.
TEST(ComponentAliasIniBuiltIns, EveryBuiltInAliasWritesOnlyWhatChanged)
{
  QTemporaryDir dir;
  const std::string path = dir.filePath("CONFIG.INI").toStdString();
  std::vector<std::unique_ptr<TTestPartClass>> kinds;
  TImportComponentList list;
  for (const TBuiltInAlias& a : BuiltInAliases()) {
    // A kind gets as many terminals as its longest pin list, and at least two, so a kind without
    // choices has a usable count as well.
    size_t terminals = 2;
    for (const TBuiltInAliasChoice& c : a.Choices)
      terminals = std::max(terminals, c.Pins.size());
    kinds.push_back(std::make_unique<TTestPartClass>(int(terminals), a.KindId));
    list.Add(a.Keyword, CrocClipKindName(a.KindId), kinds.back().get());
  }
  LoadComponentAliases(TIniFile(path), false, list);
  {
    TIniFile ini(path);
    ASSERT_TRUE(SaveComponentAliases(ini, list));
    // With nothing changed, a key found here would mean that loading and comparing disagree about
    // some built-in alias.
    EXPECT_TRUE(ini.ReadSectionValues(CrocodileClipsComponentsSection).empty());
  }
  size_t changed = 0;
  for (size_t i = 0; i < list.Count(); ++i) {
    TImportComponentAliasData& alias = *list.Item(i).Alias;
    // With fewer than two slots a kind is left as it is and adds nothing to the expected number of
    // keys.
    if (alias.SlotCount < 2) continue;
    // Connections, and Default unless the last choice was the default already.
    changed += alias.DefaultSlot == alias.SlotCount - 1 ? 1 : 2;
    alias.SetDefaultSlot(alias.SlotCount - 1);
    // This works as a change only while no built-in first choice has its 0V on pin 99.
    alias.Slots[0].ZeroPin = 99;
  }
  {
    TIniFile ini(path);
    ASSERT_TRUE(SaveComponentAliases(ini, list));
    EXPECT_EQ(ini.ReadSectionValues(CrocodileClipsComponentsSection).size(), changed);
  }
  // Applied this time, because the checks below read the kinds' own records, which were empty
  // until now; the working records already held the changes before the load.
  LoadComponentAliases(TIniFile(path), true, list);
  for (size_t i = 0; i < list.Count(); ++i) {
    SCOPED_TRACE(list.Item(i).Keyword);
    const TImportComponentAliasData& own = *list.Item(i).PartClass->AliasData();
    if (own.SlotCount < 2) continue;
    EXPECT_EQ(own.DefaultSlot, own.SlotCount - 1);
    EXPECT_EQ(own.Slots[0].ZeroPin, 99);
  }
}

} // namespace
} // namespace tsx
