// Toolbar availability: the [Toolbars] strings through an INI file, the Cancel copy, and what
// applying the records does to the live toolbars.
#include "customisation_fixture.h"

#include "platform/ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tsx {
namespace {

using ToolbarOptionsTest = CustomisationTest;

// Reads without text translation, so comparing two results compares the bytes on disk, line ends
// included.
std::string FileText(const std::string& path)
{
  QFile f(QString::fromStdString(path));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return f.readAll().toStdString();
}

TEST_F(ToolbarOptionsTest, AvailabilityRoundTripsThroughAnIniFile)
{
  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath("CONFIG.INI").toStdString();
  TIniFile ini(path);
  // Standard: New, Open, -, Cut, Copy, -, Zoom; Open and Copy switched off, Layers off whole.
  standardDetails->Available[1] = false;
  standardDetails->Available[4] = false;
  layersDetails->ToolbarAvailable = false;
  ASSERT_TRUE(SaveToolbarAvailability(ini));
  // The digit before the dash is the toolbar's own switch. After it the digits follow the items
  // from 0, so the zeros at places 1 and 4 are Open and Copy.
  EXPECT_EQ(ini.ReadString(ToolbarOptionsSection, "ControlBar", ""), "1-1011011")
      << "one digit per item, the separators' included";
  // Switching a toolbar off leaves its buttons' own choices at 1, so they are kept for when it is
  // switched on again.
  EXPECT_EQ(ini.ReadString(ToolbarOptionsSection, "LayersBar", ""), "0-11");
  const std::string written = FileText(path);

  // Sets everything to available first, so each false found after loading must have come from the
  // file.
  for (TAfxOptionsToolbarDetails* record : ToolbarDetailsList()) {
    record->Available.fill(true);
    record->ToolbarAvailable = true;
  }
  LoadToolbarAvailability(ini);
  EXPECT_FALSE(standardDetails->Available[1]);
  EXPECT_FALSE(standardDetails->Available[4]);
  EXPECT_TRUE(standardDetails->Available[0] && standardDetails->Available[3] &&
              standardDetails->Available[6]);
  EXPECT_TRUE(standardDetails->ToolbarAvailable);
  EXPECT_FALSE(layersDetails->ToolbarAvailable);
  ASSERT_TRUE(SaveToolbarAvailability(ini));
  EXPECT_EQ(FileText(path), written) << "what was read writes back to the same bytes";
}

TEST_F(ToolbarOptionsTest, StringsOfOlderOrDamagedFilesNeverShiftTheButtons)
{
  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath("CONFIG.INI").toStdString();
  const struct
  {
    const char* name;
    const char* value; // Standard: New, Open, -, Cut, Copy, -, Zoom
    bool toolbar;
    // "0-10" gives New on and Open off, and the items it does not reach count as available.
    // "1-01101" has five digits for five buttons, so they skip the separators: Cut is 1 and Copy
    // 0. From a damaged character on, all is available: in "1-11100#0" Cut and Copy are read as
    // off, but the last 0 is ignored and Zoom stays on.
    const char* buttons; // New Open Cut Copy Zoom
  } cases[] = {
      {"missing key", nullptr, true, "11111"},
      {"short", "0-10", false, "10111"},
      {"one digit per button, no separators", "1-01101", true, "01101"},
      {"damaged in the middle", "1-110?000", true, "11111"},
      {"damaged after Copy", "1-11100#0", true, "11001"},
      {"longer than the toolbar", "1-11111110000", true, "11111"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each row without a file, so a key from the row before cannot stand in for a missing
    // one.
    QFile::remove(QString::fromStdString(path));
    TIniFile ini(path);
    if (c.value) ASSERT_TRUE(ini.WriteString("Toolbars", "ControlBar", c.value));
    // The records are not reset between rows. One row leaves New off and the next expects it on,
    // so loading must overwrite old choices even where the string gives none.
    LoadToolbarAvailability(ini);
    EXPECT_EQ(standardDetails->ToolbarAvailable, c.toolbar);
    std::string buttons;
    for (size_t i : {0, 1, 3, 4, 6})
      buttons += standardDetails->Available[i] ? '1' : '0';
    EXPECT_EQ(buttons, c.buttons);
    EXPECT_TRUE(standardDetails->Available[2] && standardDetails->Available[5])
        << "separators carry no choice";
    EXPECT_TRUE(layersDetails->ToolbarAvailable && layersDetails->Available[0] &&
                layersDetails->Available[1])
        << "a toolbar without a key is all available";
  }
}

TEST_F(ToolbarOptionsTest, CancelRestoresTheCopyTakenWhenTheDialogOpened)
{
  standardDetails->Available[0] = false;
  // New is already off when the copy is taken, so that choice survives Cancel; only the changes
  // made after this call are undone, for every toolbar at once.
  BackupToolbarDetails();
  standardDetails->Available[0] = true;
  standardDetails->Available[3] = false;
  layersDetails->ToolbarAvailable = false;
  RestoreToolbarDetails();
  EXPECT_FALSE(standardDetails->Available[0]);
  EXPECT_TRUE(standardDetails->Available[3]);
  EXPECT_TRUE(layersDetails->ToolbarAvailable);
}

TEST_F(ToolbarOptionsTest, ApplyingShowsTheAvailableButtonsAndHidesEmptyToolbars)
{
  EXPECT_EQ(Shown(standardBar->actions()), "New Open - Cut Copy - Zoom")
      << Shown(standardBar->actions());
  standardDetails->Available[3] = false; // Cut
  standardDetails->Available[4] = false; // Copy
  layersDetails->Available[0] = false;
  layersDetails->Available[1] = false;
  LargeToolbarButtons = true;
  // With true, button visibility is applied but neither toolbar visibility nor button size.
  // Without Cut and Copy the two separators would stand side by side, so one is hidden.
  ApplyToolbarAvailability(true);
  EXPECT_FALSE(FindToolbarResource(cmCut)->Visible);
  EXPECT_FALSE(cutButton->isVisible());
  EXPECT_FALSE(separator2->isVisible()) << "no two separators together";
  EXPECT_TRUE(layersBar->isVisible()) << "layout only leaves the toolbars as they stand";
  EXPECT_FALSE(layers.LargeButtons);

  // With false, the toolbars themselves are shown or hidden and the large button setting reaches
  // them.
  ApplyToolbarAvailability(false);
  EXPECT_FALSE(layersBar->isVisible()) << "available, but without a button to show";
  EXPECT_FALSE(layers.Shown);
  EXPECT_TRUE(standardBar->isVisible());
  EXPECT_TRUE(standard.LargeButtons);

  standardDetails->ToolbarAvailable = false;
  // One available button is enough to bring the Layers toolbar back; the other stays hidden.
  layersDetails->Available[1] = true;
  ApplyToolbarAvailability(false);
  EXPECT_FALSE(standardBar->isVisible());
  EXPECT_TRUE(layersBar->isVisible());
  EXPECT_TRUE(bottomButton->isVisible());
  EXPECT_FALSE(topButton->isVisible());

  // Clears the flag before switching Layers off, so the bar staying visible shows that the whole
  // call was skipped.
  ToolbarsCustomised = false;
  layersDetails->ToolbarAvailable = false;
  ApplyToolbarAvailability(false);
  EXPECT_TRUE(layersBar->isVisible()) << "nothing is applied while nothing was customised";
  // A global setting, put back so that later tests start with small buttons.
  LargeToolbarButtons = false;
}

TEST_F(ToolbarOptionsTest, OnlyButtonsCountAsAvailableButtons)
{
  EXPECT_TRUE(standardDetails->HasAvailableButton());
  // These are New, Open, Cut and Copy. The separators at 2 and 5 stay true to the end, so the
  // final false shows that they are not counted.
  for (size_t i : {0, 1, 3, 4})
    standardDetails->Available[i] = false;
  EXPECT_TRUE(standardDetails->HasAvailableButton()) << "the zoom box stands on the toolbar";
  standardDetails->Available[6] = false;
  EXPECT_FALSE(standardDetails->HasAvailableButton()) << "separators are no buttons";
}

} // namespace
} // namespace tsx
