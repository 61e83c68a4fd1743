// The Crocodile Clips settings in CONFIG.INI as start-up reads them and the options dialog writes
// them: out-of-range values are held to their ranges, the aliases reach the kinds' own records,
// and what is written reads back the same.
#include "import/aliases/croc_clip_settings.h"

#include "import/aliases/component_alias_ini.h"
#include "import/options/conversion_options.h"
#include "platform/ini_file.h"
#include "tests/import/aliases/alias_test_kinds.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace tsx {
namespace {

// Two kinds, AND and NPN, are registered in a component list, and settings travel between a
// temporary CONFIG.INI, the program-wide conversion options and the alias records. A load fills
// the options and the records; a save writes them out from the options and the list's working
// records. Tests edit the options through the reference that CrocodileClipsOptions() returns, so
// TearDown resets them to keep one test's values out of the next.
class CrocClipSettings : public ::testing::Test
{
protected:
  void SetUp() override
  {
    list.Add("AND", "AND Gate", &andKind);
    list.Add("NPN", "NPN Transistor", &npnKind);
  }
  void TearDown() override { CrocodileClipsOptions() = {}; }
  void WriteFile(const std::string& text)
  {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), qint64(text.size()));
  }

  static std::string FileText(const std::string& file)
  {
    QFile f(QString::fromStdString(file));
    // The marker keeps a file that cannot be opened from passing as an empty one.
    if (!f.open(QIODevice::ReadOnly)) return "(missing)";
    return f.readAll().toStdString();
  }

  QTemporaryDir dir;
  std::string path = dir.filePath("CONFIG.INI").toStdString();
  // The kinds stand before the list because it is given their addresses, and members are destroyed
  // in reverse order.
  TTestPartClass andKind{3, 26};
  TTestPartClass npnKind{3, 74};
  TImportComponentList list;
};

TEST_F(CrocClipSettings, ValuesOutOfRangeAreHeldToTheirRangesAndTheAliasesReachTheKinds)
{
  // Values lie beyond either end of their ranges: CompactLevel 9 drops to 4, while TrackWidth 5
  // rises to 10 and Style -3 to 0. NPN.Import=0 is an ordinary value that must arrive unchanged.
  WriteFile("[Crocodile Clips]\nConnections=7\nCompactLevel=9\nTrackWidth=5\nStyle=-3\n"
            "[Crocodile Clips.Components]\nAND.Count=15\nAND.Default=40\nNPN.Import=0\n"
            "AND_0.Gate=99\n");
  LoadCrocClipSettings(TIniFile(path), list);
  const TConversionOptions& o = CrocodileClipsOptions();
  EXPECT_TRUE(o.AddConnections);
  EXPECT_TRUE(o.ConnectionsAsNets) << "7 reads as nets";
  EXPECT_EQ(o.CompactLevel, 4);
  EXPECT_EQ(o.TrackWidth, 10);
  EXPECT_EQ(o.Style, 0);
  // The trailing underscore is needed because "and" is an operator token in C++.
  const TImportComponentAliasData& and_ = *andKind.AliasData();
  EXPECT_EQ(and_.SlotCount, AliasSlotLimit) << "a count of 15 reads as 12";
  EXPECT_EQ(and_.DefaultSlot, 0) << "a default past the slots is the first";
  EXPECT_EQ(and_.Slots[0].GateCount, 8) << "a package holds at most 8 gates";
  EXPECT_FALSE(npnKind.AliasData()->Import) << "applied to the kind's own record";
}

TEST_F(CrocClipSettings, WhatIsSavedReadsBackTheSame)
{
  // Nothing has been written at this path yet, so the load leaves defaults to edit.
  LoadCrocClipSettings(TIniFile(path), list);
  CrocodileClipsOptions().TrackWidth = 75;
  CrocodileClipsOptions().AddBoard = false;
  // Edits go to the working record, as the dialog's would; the kind's own record is checked only
  // after the second load.
  TImportComponentAliasData& working = *list.FindKeyword("AND")->Alias;
  working.SetSlotSymbolID(1, "IC:74.74LS08");
  working.Slots[1].GateCount = 2;
  TIniFile ini(path);
  ASSERT_TRUE(SaveCrocClipSettings(ini, list));
  // Just the changed slot leaves lines here: slot index 1 of AND becomes the prefix "AND_1", and
  // the untouched NPN writes nothing.
  EXPECT_EQ(ini.ReadSectionValues(CrocodileClipsComponentsSection),
            (std::vector<std::string>{"AND_1.Item=IC:74.74LS08", "AND_1.Gate=2"}));
  // This is a copy, so the reset on the next line leaves it intact. Without that reset the
  // comparison would pass on values still in memory, even if the load did nothing.
  const TConversionOptions saved = CrocodileClipsOptions();
  CrocodileClipsOptions() = {};
  LoadCrocClipSettings(ini, list);
  EXPECT_EQ(CrocodileClipsOptions(), saved);
  EXPECT_EQ(andKind.AliasData()->Slots[1].SymbolID, "IC:74.74LS08");
  EXPECT_EQ(andKind.AliasData()->Slots[1].GateCount, 2);

  // Saved again from what was read, the file is the same to the byte.
  const std::string again = dir.filePath("again.ini").toStdString();
  // A new path gives the second save no earlier content to keep, so equal bytes mean that loading
  // lost and added nothing.
  TIniFile second(again);
  ASSERT_TRUE(SaveCrocClipSettings(second, list));
  EXPECT_EQ(FileText(again), FileText(path));
}

} // namespace
} // namespace tsx
