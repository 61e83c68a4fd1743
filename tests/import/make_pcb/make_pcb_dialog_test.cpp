// What Make PCB hands its dialog: the working options filled from the stored ones at every run,
// and the dialog's answer, or a plain yes when no dialog is installed.
#include "import/make_pcb/make_pcb_dialog.h"
#include "import/options/conversion_options.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

class MakePcbDialogTest : public ::testing::Test
{
protected:
  void SetUp() override { previous_ = SetMakePcbDialogRunner({}); }
  void TearDown() override
  {
    SetMakePcbDialogRunner(previous_);
    CircuitDiagramOptions() = {};
    MakePcbWorkingOptions() = {};
  }

  // Stored options away from every default, with compaction (a working-copy flag) off.
  static TConversionOptions Stored()
  {
    TConversionOptions o;
    o.AddLabels = false;
    o.AutoNumber = false;
    o.AutoPlace = false;
    o.CompactLevel = 0;
    o.BoardMargin = 4;
    o.AutoRoute = false;
    o.AddBoard = false;
    o.AddConnections = true;
    o.ConnectionsAsNets = false;
    o.TrackWidth = 70;
    o.UseStyle = false;
    o.Style = 1;
    o.CompactionAllowed = false;
    return o;
  }

private:
  TMakePcbDialogRunner previous_;
};

TEST_F(MakePcbDialogTest, WithoutADialogTheStoredOptionsAreUsedAsTheyAre)
{
  CircuitDiagramOptions() = Stored();
  MakePcbWorkingOptions().TrackWidth = 999;
  EXPECT_TRUE(RunMakePcbDialog()) << "a headless conversion goes on";
  TConversionOptions expected = Stored();
  expected.CompactionAllowed = true;
  EXPECT_EQ(MakePcbWorkingOptions(), expected) << "compaction is always allowed in Make PCB";
  EXPECT_FALSE(CircuitDiagramOptions().CompactionAllowed) << "the stored copy is not touched";
}

TEST_F(MakePcbDialogTest, TheDialogSeesTheFilledWorkingCopyAndItsAnswerDecides)
{
  for (const bool confirmed : {true, false}) {
    SCOPED_TRACE(confirmed ? "OK" : "Cancel");
    CircuitDiagramOptions() = Stored();
    TConversionOptions seen;
    SetMakePcbDialogRunner([&] {
      seen = MakePcbWorkingOptions();
      MakePcbWorkingOptions().TrackWidth = 500; // as the custom form would for this run
      return confirmed;
    });
    EXPECT_EQ(RunMakePcbDialog(), confirmed);
    EXPECT_EQ(seen.TrackWidth, 70) << "filled before the dialog opens";
    EXPECT_TRUE(seen.CompactionAllowed);
    EXPECT_EQ(CircuitDiagramOptions().TrackWidth, 70) << "the dialog's change is this run's only";
  }
  // The next run starts from the stored options again, not from the last run's change.
  TConversionOptions seen;
  SetMakePcbDialogRunner([&] {
    seen = MakePcbWorkingOptions();
    return true;
  });
  RunMakePcbDialog();
  EXPECT_EQ(seen.TrackWidth, 70);
}

TEST_F(MakePcbDialogTest, InstallingARunnerGivesBackTheOneBefore)
{
  int first = 0;
  SetMakePcbDialogRunner([&] { return ++first > 0; });
  const TMakePcbDialogRunner before = SetMakePcbDialogRunner({});
  ASSERT_TRUE(before);
  EXPECT_TRUE(before());
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(RunMakePcbDialog());
  EXPECT_EQ(first, 1) << "the empty runner replaced it";
}

} // namespace
} // namespace tsx
