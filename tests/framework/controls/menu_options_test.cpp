// Menu availability: the [Menus] strings through an INI file, the Cancel copy, applying the
// records to the main menus and pop-ups, and the first activation, when no dialog exists yet.
#include "customisation_fixture.h"

#include "framework/app/options_password.h"
#include "framework/controls/afx_option_list_box.h"
#include "platform/ini_file.h"

#include <QDir>
#include <QTemporaryDir>

namespace tsx {
namespace {

using MenuOptionsTest = CustomisationTest;

// A record is a flat list of its menu's items. Edit's nine are Undo, a separator, Cut, Copy, a
// separator, Arrange and then the three inside Arrange, so a submenu's items follow the one that
// opens it.
TEST_F(MenuOptionsTest, RecordsTakeTheirMenusItemsAsTheyStand)
{
  EXPECT_EQ(fileDetails->Caption, "&File");
  EXPECT_EQ(fileDetails->Items.size(), 4u);
  EXPECT_EQ(fileDetails->ItemCaptions[2], "-");
  EXPECT_EQ(editDetails->Items.size(), 9u);
  EXPECT_EQ(editDetails->Items[2], editMenu->actions()[2]) << "found by its command number";
  // Index 5 is Arrange itself, which still belongs to Edit; index 6 is Group, the first item
  // inside it.
  EXPECT_TRUE(editDetails->IsSubItem[6] && !editDetails->IsSubItem[5]);
  EXPECT_EQ(popupDetails->Caption, "Object (popup)");
  ASSERT_EQ(popupDetails->Items.size(), 4u) << "items 1 to 4: never the title, nor item 5";
  EXPECT_EQ(popupDetails->ItemCaptions[0], "Cu&t");
}

TEST_F(MenuOptionsTest, AvailabilityRoundTripsThroughAnIniFile)
{
  QTemporaryDir dir;
  TIniFile ini(QDir(dir.path()).filePath("CONFIG.INI").toStdString());
  fileDetails->Available[1] = false;
  fileDetails->MenuAvailable = false; // File cannot be hidden: no flag is written
  editDetails->MenuAvailable = false;
  editDetails->Available[6] = false;
  popupDetails->Available[3] = false;
  ASSERT_TRUE(SaveMenuAvailability(ini));
  // One digit for each item in order, separators included: item 1 was switched off, which gives
  // 1011.
  EXPECT_EQ(ini.ReadString("Menus", "FileMenu", ""), "1011");
  // A menu that can be hidden has its own flag and a dash in front. Here 0 is the menu, and the
  // seventh of the nine digits after the dash is item 6.
  EXPECT_EQ(ini.ReadString("Menus", "EditMenu", ""), "0-111111011");
  EXPECT_EQ(ini.ReadString("Menus", "ObjectPopupMenu", ""), "1-1110");

  // The records are changed back so that the checks below see what loading writes. File's
  // MenuAvailable is still false from above, and loading has to set it although its string holds
  // no flag.
  fileDetails->Available.fill(true);
  editDetails->Available.fill(true);
  editDetails->MenuAvailable = true;
  LoadMenuAvailability(ini, false);
  EXPECT_FALSE(fileDetails->Available[1]);
  EXPECT_TRUE(fileDetails->Available[0]) << "the first digit of File is an item, not a flag";
  EXPECT_TRUE(fileDetails->MenuAvailable);
  EXPECT_FALSE(editDetails->MenuAvailable);
  EXPECT_FALSE(editDetails->Available[6]);
  EXPECT_TRUE(editDetails->Available[5]);
  EXPECT_FALSE(popupDetails->Available[3]);

  // The flag and the first item are read as 1, then the question mark stops the reading. The seven
  // zeros after it have no effect, so items 1 to 8 come out available.
  ASSERT_TRUE(ini.WriteString("Menus", "EditMenu", "1-1?0000000"));
  LoadMenuAvailability(ini, false);
  EXPECT_TRUE(editDetails->Available[0]);
  for (size_t i = 1; i < editDetails->Items.size(); ++i)
    EXPECT_TRUE(editDetails->Available[i]) << "past the damage everything is available: " << i;
}

TEST_F(MenuOptionsTest, ReadingWithThePasswordMakesItTheCurrentOne)
{
  QTemporaryDir dir;
  TIniFile ini(QDir(dir.path()).filePath("CONFIG.INI").toStdString());
  const int rounds = OptionsPasswordRounds;
  // The round count is a global that sets how much work a hash takes; it is lowered for this test
  // and put back at the end.
  OptionsPasswordRounds = 10;
  const std::string stored = HashOptionsPassword("teacher");
  ASSERT_TRUE(ini.WriteString(OptionsPasswordSection, OptionsPasswordKey, stored));
  OptionsPasswordHash.clear();
  // The second argument decides whether the stored password is taken over. With false the cleared
  // hash has to stay empty, although the file holds one.
  LoadMenuAvailability(ini, false);
  EXPECT_TRUE(OptionsPasswordHash.empty());
  LoadMenuAvailability(ini, true);
  EXPECT_TRUE(OptionsPasswordMatches(OptionsPasswordHash, "teacher"));
  OptionsPasswordHash.clear();
  OptionsPasswordRounds = rounds;
}

// Edit reads Undo - Cut Copy - Arrange, and Arrange reads Group - Ungroup. A separator is shown
// only between two visible items, so what is switched off here leaves neither menu with one.
TEST_F(MenuOptionsTest, ApplyingHidesCommandsAndTidiesTheSeparators)
{
  editDetails->Available[0] = false; // Undo: the separator after it would lead
  editDetails->Available[2] = false; // Cut
  editDetails->Available[3] = false; // Copy: the two separators would meet
  editDetails->Available[8] = false; // Ungroup: Arrange would end in a separator
  fileDetails->MenuAvailable = false;
  ApplyMenuAvailability();
  EXPECT_EQ(Shown(editMenu->actions()), "&Arrange");
  EXPECT_EQ(Shown(arrangeMenu->actions()), "&Group");
  EXPECT_TRUE(fileMenu->menuAction()->isVisible()) << "File cannot be hidden";
  // The count goes up once for each applying, not once for each menu.
  EXPECT_EQ(hook.menusChanged, 1);

  editDetails->Available.fill(true);
  editDetails->MenuAvailable = false;
  ApplyMenuAvailability();
  // A hidden menu still has its own items brought up to date, so they are right when it is shown
  // again.
  EXPECT_EQ(Shown(editMenu->actions()), "&Undo - Cu&t &Copy - &Arrange")
      << "hidden separators come back once something stands between them";
  EXPECT_EQ(Shown(arrangeMenu->actions()), "&Group - &Ungroup");
  EXPECT_FALSE(editMenu->menuAction()->isVisible());

  // With the flag off the call returns without touching the menus: Edit stays hidden although its
  // record now says available, and the count stays at 2.
  MenusCustomised = false;
  editDetails->MenuAvailable = true;
  ApplyMenuAvailability();
  EXPECT_FALSE(editMenu->menuAction()->isVisible()) << "nothing customised, nothing applied";
  EXPECT_EQ(hook.menusChanged, 2);
}

TEST_F(MenuOptionsTest, TheFirstActivationReadsNoDialog)
{
  // The main window is activated for the first time: no dialog has been shown, so the menus
  // keep what the settings said.
  editDetails->MenuAvailable = false;
  ApplyMenuAvailability();
  EXPECT_FALSE(editMenu->menuAction()->isVisible());
  EXPECT_EQ(hook.menusChanged, 1);

  {
    // A dialog's list that was shown and closed again is not read either.
    TAfxOptionListBox menus;
    InstallMenuOptionsHandlers(&menus, nullptr);
    TAfxOptionsMenuDetails::FillDialogList();
    // Row 1 is Edit. Its check mark contradicts the record, so the result tells which of the two
    // was used.
    menus.SetChecked(1, true);
    ApplyMenuAvailability();
    EXPECT_FALSE(editDetails->MenuAvailable) << "the hook says the dialog is closed";

    hook.menuDialogOpen = true;
    ApplyMenuAvailability();
    EXPECT_TRUE(editDetails->MenuAvailable) << "the open dialog's check mark is read";
    EXPECT_TRUE(editMenu->menuAction()->isVisible());
    hook.menuDialogOpen = false;
  }
  // The block destroyed the list, and the stored pointer must have been cleared with it. The
  // applying below then runs with a dialog reported open but no list to read, and has to fall back
  // on the record.
  EXPECT_EQ(MenuOptionsDialogList(), nullptr) << "the list is gone with its dialog";
  hook.menuDialogOpen = true;
  editDetails->MenuAvailable = false;
  ApplyMenuAvailability();
  EXPECT_FALSE(editMenu->menuAction()->isVisible());

  // The dialog counts as open and its list is there and checked, so this flag is what keeps the
  // check mark from being copied into the record.
  InterfaceSetup = true;
  TAfxOptionListBox menus;
  InstallMenuOptionsHandlers(&menus, nullptr);
  TAfxOptionsMenuDetails::FillDialogList();
  menus.SetChecked(1, true);
  ApplyMenuAvailability();
  EXPECT_FALSE(editDetails->MenuAvailable) << "stored options are being applied";
}

TEST_F(MenuOptionsTest, APopupShowsItsAvailableItemsOnly)
{
  // Every action starts out visible, so whatever is missing afterwards was hidden by ApplyToPopup.
  for (QAction* a : popup->actions())
    a->setVisible(true);
  popupDetails->Available[1] = false; // Copy
  popupDetails->Available[3] = false; // Delete: the separator would end the pop-up
  TAfxOptionsMenuDetails::ApplyToPopup(*popupDetails);
  // The first five actions are the title and the four governed items; the sixth is beyondPopup.
  EXPECT_EQ(Shown(popup->actions().mid(0, 5)), "Title Cu&t");
  EXPECT_TRUE(beyondPopup->isVisible()) << "items past the governed ones are left alone";

  popupDetails->MenuAvailable = false;
  ApplyMenuAvailability();
  EXPECT_FALSE(PopupOpensOnRightClick(*popup));
  TAfxOptionsMenuDetails::Popup(10, 10, *popupDetails);
  EXPECT_FALSE(popup->isVisible()) << "an unavailable pop-up shows nothing";

  popupDetails->MenuAvailable = true;
  popupDetails->Available.fill(true);
  // Setting the record is not enough for the right click: the applying is what switches it on or
  // off.
  ApplyMenuAvailability();
  EXPECT_TRUE(PopupOpensOnRightClick(*popup));
  TAfxOptionsMenuDetails::Popup(10, 10, *popupDetails);
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(Shown(popup->actions().mid(0, 5)), "Title Cu&t &Copy - &Delete");
  // Popup returns while the pop-up is still open, so it is closed here.
  popup->hide();
}

TEST_F(MenuOptionsTest, TheCancelCopyIsTakenOnlyWhileTheDialogIsOpen)
{
  // No copy is taken, yet restoring still writes to the record: the false set here comes back as
  // true, which shows that it was not saved.
  editDetails->Available[2] = false;
  BackupMenuDetails();
  RestoreMenuDetails();
  EXPECT_TRUE(editDetails->Available[2]) << "no dialog: no copy was taken";

  hook.menuDialogOpen = true;
  editDetails->Available[2] = false;
  editDetails->MenuAvailable = false;
  BackupMenuDetails();
  // The values are changed after the backup, so getting false back for both proves that they come
  // from the copy.
  editDetails->Available[2] = true;
  editDetails->MenuAvailable = true;
  RestoreMenuDetails();
  EXPECT_FALSE(editDetails->Available[2]);
  EXPECT_FALSE(editDetails->MenuAvailable);
}

} // namespace
} // namespace tsx
