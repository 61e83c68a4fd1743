// User settings applied to the main window, walked in its live menus and toolbars: a round trip
// from a customised interface through Add and back through File > User Settings..., the default
// request written to CONFIG.INI and found at the next start, the options password left alone, a
// file that can no longer be read, and the beginners' setting that ships.
#include "user_settings_fixture.h"

#include "data/tools/user_setting_source.h"
#include "framework/app/options_password.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_edits.h"
#include "framework/controls/afx_option_list_box.h"
#include "framework/controls/menu_options.h"
#include "framework/controls/toolbar_items.h"
#include "framework/controls/toolbar_options.h"
#include "platform/ini_file.h"
#include "shell/file_dialog_driver.h"
#include "shell/main_window/command_table.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/tooltip_switch.h"
#include "shell/options/interface_options.h"
#include "shell/options/menu_options_dialog.h"
#include "shell/options/toolbar_options_dialog.h"
#include "shell/options/user_setting_add_form.h"
#include "shell/options/user_setting_file.h"
#include "shell/options/user_settings_dialog.h"
#include "shell/resources/toolbar_glyphs.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>
#include <map>

namespace tsx {
namespace {

// What the main window shows, walked in its live widgets: every named menu entry and command of
// the menu bar (separators are tidied, not chosen), every toolbar with its dock, and every
// registered toolbar button; the button size and the tooltips.
using TLiveInterface = std::map<std::string, std::string>;

// Keys are built from object names along the way down, such as "menu /FileMenu/FileImport", so a
// command found in two menus has two entries. A hidden menu is still walked, and its commands are
// recorded by their own flags. An entry without a name is left out together with its submenu.
void WalkMenu(const QList<QAction*>& actions, const std::string& path, TLiveInterface& out)
{
  for (const QAction* a : actions) {
    if (a->isSeparator() || a->objectName().isEmpty()) continue;
    const std::string name = path + "/" + a->objectName().toStdString();
    out["menu " + name] = a->isVisible() ? "shown" : "hidden";
    if (a->menu()) WalkMenu(a->menu()->actions(), name, out);
  }
}

TLiveInterface LiveInterface(const QMainWindow& window)
{
  TLiveInterface out;
  WalkMenu(window.menuBar()->actions(), "", out);
  for (const QToolBar* bar : window.findChildren<QToolBar*>()) {
    if (bar->objectName().isEmpty()) continue;
    // A docked bar at the top reads "shown area 4", the number being Qt's value for the dock area.
    // The state comes first because tests cut the text by the length of "shown" or "hidden".
    out["toolbar " + bar->objectName().toStdString()] =
        std::string(bar->isVisible() ? "shown" : "hidden") +
        (bar->isFloating() ? " floating" : "") + " area " +
        std::to_string(int(window.toolBarArea(bar)));
  }
  // A registered item may have no control, hence the null test. Visibility is that of the
  // control's action, so a button can count as shown while its toolbar is hidden.
  for (const TAfxToolbarResource* item : ToolbarItemRegistry())
    if (item->Control && !item->Control->isSeparator() && !item->Control->objectName().isEmpty())
      out["button " + item->Control->objectName().toStdString()] =
          item->Control->isVisible() ? "shown" : "hidden";
  out["large buttons"] = ToolbarGlyphsLarge() ? "yes" : "no";
  out["tooltips"] = ToolTipsShown() ? "yes" : "no";
  return out;
}

// What a user setting or CONFIG.INI holds of the interface: [Menus], [Toolbars] and where each
// toolbar sits, but for its place in its row, which is pixels (the next toolbar in the row goes
// wherever the dock lays it out).
std::vector<std::string> StoredInterface(const std::string& path)
{
  const TIniFile ini(path);
  std::vector<std::string> out;
  for (const std::string& section : ini.ReadSections()) {
    // The prefix ends in a space, so it takes the sections of single toolbars, while "Toolbars" is
    // matched by its full name.
    if (section != "Menus" && section != "Toolbars" && section.rfind("Toolbar ", 0) != 0) continue;
    // Each line carries its section's name, so equal lines from two toolbars stay distinct when
    // files are compared.
    for (const std::string& line : ini.ReadSectionValues(section))
      if (line.rfind("Pos=", 0) != 0) out.push_back(section + ": " + line);
  }
  return out;
}

// The entries of `after` that differ from `before`.
std::vector<std::string> Changes(const TLiveInterface& before, const TLiveInterface& after)
{
  // The comparison runs one way: an entry that exists only in `before` is not reported. Where full
  // equality matters, the test calls it a second time with the arguments swapped.
  std::vector<std::string> out;
  for (const auto& [key, value] : after) {
    const auto was = before.find(key);
    if (was == before.end() || was->second != value) out.push_back(key + ": " + value);
  }
  return out;
}

// The name is that of the registry entry, such as "Library", not of the menu's action,
// "LibraryMenu". An unknown name gives null, and the tests use the result unchecked, so pass only
// registered names.
TAfxOptionsMenuDetails* MenuRecord(const std::string& name)
{
  for (TAfxOptionsMenuDetails* record : MenuDetailsList())
    if (record->Name == name) return record;
  return nullptr;
}

// Looks up by the name of the toolbar's entry and gives null for an unknown one, as MenuRecord
// does.
TAfxOptionsToolbarDetails* ToolbarRecord(const std::string& name)
{
  for (TAfxOptionsToolbarDetails* record : ToolbarDetailsList())
    if (record->Name == name) return record;
  return nullptr;
}

// Each test gets a running main window with filled registries. The records, the button size, the
// tooltip switch and the password hash are global and outlive that window, so whatever a test
// changes among them has to be put back in TearDown.
class UserSettingApplyTest : public UserSettingsFixture
{
protected:
  void SetUp() override
  {
    UserSettingsFixture::SetUp();
    Start({"-e"});
    // With empty registries the loops over records would pass without checking anything, so the
    // set-up stops here.
    ASSERT_FALSE(MenuDetailsList().empty()) << "the main window registers its menus";
    ASSERT_FALSE(ToolbarDetailsList().empty()) << "and its toolbars";
  }
  void TearDown() override
  {
    ++DialogActionGeneration();
    // The next test starts from the whole interface.
    ResetMenuOptions();
    // The records are reset before they are applied, so that the live widgets get the full
    // interface. The base class's TearDown runs last, after the widgets have been put back.
    ResetToolbarOptions();
    ApplyMenuOptions();
    ApplyToolbarOptions(false);
    // The button size is held twice, in the live toolbars and in the stored option; both must
    // change together, here as in the two helpers below.
    SetToolbarButtonSize(false);
    LargeToolbarButtons = false;
    SetToolTipsShown(true);
    GeneralOptions = {};
    OptionsPasswordHash.clear();
    UserSettingsFixture::TearDown();
  }

  // A customised interface, as the two customisation dialogs leave it after OK.
  void Customise()
  {
    // One change of each sort follows: a whole menu, a single command, a whole toolbar, a single
    // button, the size, the tooltips and a dock. The records are only edited at first; the Apply
    // calls further down carry them to the widgets.
    MenuRecord("Library")->MenuAvailable = false;
    TAfxOptionsMenuDetails* file = MenuRecord("File");
    // The command is found by its object name and not by a fixed index, so the test survives a
    // change in the menu's order. Slots may be null.
    for (size_t i = 0; i < file->Items.size(); ++i)
      if (file->Items[i] && file->Items[i]->objectName() == "FileImport")
        file->Available[i] = false;
    ToolbarRecord("StyleBar")->ToolbarAvailable = false;
    TAfxOptionsToolbarDetails* standard = ToolbarRecord("ControlBar");
    for (size_t i = 0; i < standard->Items.size(); ++i)
      if (standard->Items[i] && standard->Items[i]->Control &&
          standard->Items[i]->Control->objectName() == "BtnCut")
        standard->Available[i] = false;
    LargeToolbarButtons = true;
    SetToolbarButtonSize(true);
    SetToolTipsShown(false);
    ApplyMenuOptions();
    ApplyToolbarOptions(false);
    HideEmptyToolbars();
    QToolBar* editing = form->findChild<QToolBar*>("ItemBar");
    ASSERT_TRUE(editing);
    // Adding a toolbar the window already has moves it, so this docks the existing bar at the
    // left.
    form->addToolBar(Qt::LeftToolBarArea, editing);
    QApplication::processEvents();
  }

  // Everything available again, small buttons with tooltips, the Editing toolbar at the top.
  void ChangeEverything()
  {
    // Undoes each change Customise makes, so that an applied setting has to bring all of them back
    // and none can match by having been left alone.
    ResetMenuOptions();
    ResetToolbarOptions();
    ApplyMenuOptions();
    ApplyToolbarOptions(false);
    LargeToolbarButtons = false;
    SetToolbarButtonSize(false);
    SetToolTipsShown(true);
    form->addToolBar(Qt::TopToolBarArea, form->findChild<QToolBar*>("ItemBar"));
    QApplication::processEvents();
  }

  // Options > Customize > User Settings... > Add..., the name and title typed.
  void AddSetting(const QString& name, const QString& title)
  {
    // The handler is set before the command is triggered, because the dialog is modal and
    // trigger() returns only after it closes. The handler for the naming form is set inside it in
    // the same way, just before Add opens that form.
    WhenDialogShows([name, title](QDialog* d) {
      auto* settings = qobject_cast<TBasicOptionsDlg*>(d);
      ASSERT_TRUE(settings);
      WhenDialogShows([name, title](QDialog* n) {
        auto* naming = qobject_cast<TFormOptionAdd*>(n);
        ASSERT_TRUE(naming);
        QTest::keyClicks(naming->Directory, name);
        QTest::keyClicks(naming->Title, title);
        QTest::mouseClick(naming->BtnOK, Qt::LeftButton);
      });
      settings->BtnAdd->click();
      // Cancel only leaves the list: Add has already stored the setting by then.
      settings->BtnCancel->click();
    });
    FindMenuItem("OptionsUserSettings")->trigger();
  }

  static void WhenNaming(const std::function<void(TFormOptionAdd&)>& drive)
  {
    // The callback is copied into the handler, which runs only after this function has returned.
    WhenDialogShows([drive](QDialog* d) {
      auto* form = qobject_cast<TFormOptionAdd*>(d);
      ASSERT_TRUE(form) << "the naming form shows";
      drive(*form);
    });
  }

  // File > User Settings..., the row of the title double-clicked.
  void ChooseSetting(const QString& title)
  {
    WhenDialogShows([title](QDialog* d) {
      auto* settings = qobject_cast<TBasicOptionsDlg*>(d);
      ASSERT_TRUE(settings);
      const QList<QListWidgetItem*> rows =
          settings->OptionsListBox->findItems(title, Qt::MatchExactly);
      // Exactly one row is required, since a title found twice would leave open which setting the
      // double click applies.
      ASSERT_EQ(rows.size(), 1);
      const QPoint at = settings->OptionsListBox->visualItemRect(rows.front()).center();
      QTest::mouseClick(settings->OptionsListBox->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(settings->OptionsListBox->viewport(), Qt::LeftButton, {}, at);
      // The double click may already have closed the dialog, so the release is sent only while
      // there is still one to receive it.
      if (settings->isVisible())
        QTest::mouseRelease(settings->OptionsListBox->viewport(), Qt::LeftButton, {}, at);
    });
    FindMenuItem("FileUser")->trigger();
    QApplication::processEvents();
  }
};

TEST_F(UserSettingApplyTest, AStoredInterfaceComesBackAsItWasAndReSavesToTheSameBytes)
{
  Customise();
  const TLiveInterface stored = LiveInterface(*form);
  EXPECT_EQ(stored.at("menu /FileMenu/FileImport"), "hidden");
  // Only the first six characters are compared, the length of "hidden", which leaves the dock area
  // out.
  EXPECT_EQ(stored.at("toolbar StyleBar").substr(0, 6), "hidden");
  TGoAheadAnswers answers;
  AddSetting("Class1", "Class one");
  EXPECT_EQ(answers.messages, std::vector<std::string>{"Setting successfully added"});
  const std::string path = PathOf("Class1.zqo");
  ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(path)));

  ChangeEverything();
  // Fatal, because without a real difference here the comparison after ChooseSetting would hold
  // even if nothing had been applied.
  ASSERT_NE(LiveInterface(*form), stored);
  ChooseSetting("Class one");
  EXPECT_EQ(Changes(stored, LiveInterface(*form)), std::vector<std::string>{})
      << "every menu, command, toolbar, dock and button as it was stored";
  // Run the other way round to catch an entry that was stored but is now missing.
  EXPECT_EQ(Changes(LiveInterface(*form), stored), std::vector<std::string>{});

  // What the program writes, it reads back: stored again, the same interface, and once applied
  // from there the same bytes.
  const std::string again = PathOf("again.zqo");
  ASSERT_TRUE(SaveUserSetting("Class one", "", again));
  // The two files are compared by their interface lines and not by their bytes, because the
  // toolbars' places in their rows, which StoredInterface leaves out, may differ after the layout.
  EXPECT_EQ(StoredInterface(again), StoredInterface(path));
  // Guards the comparison above, which two empty lists would also pass.
  EXPECT_GT(StoredInterface(again).size(), 40u);
  ASSERT_TRUE(ApplyUserSetting({again, "Class one", ""}, false));
  const std::string third = PathOf("third.zqo");
  ASSERT_TRUE(SaveUserSetting("Class one", "", third));
  // Now the bytes can be compared: the third file is saved from the state the second one produced,
  // so writing and reading have to agree in full, positions included.
  EXPECT_EQ(FileBytes(third).toStdString(), FileBytes(again).toStdString());
}

// The whole way a teacher goes: the interface adjusted in the customisation dialogs opened from
// the naming form, by clicks on their boxes, stored under the typed name, and brought back by File
// > User Settings... after everything was made available again.
TEST_F(UserSettingApplyTest, TheInterfaceAdjustedFromTheNamingFormIsStoredAndComesBack)
{
  // Where the customisation lists' check boxes and texts are.
  constexpr int BoxX = 8, TextX = 60;
  const auto click = [](QListWidget& list, const char* text, int x) {
    const QList<QListWidgetItem*> rows = list.findItems(text, Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1) << text;
    // visualItemRect is in viewport coordinates, so the row is scrolled into view first; otherwise
    // the click could fall outside the visible list.
    list.scrollToItem(rows.front());
    const QRect r = list.visualItemRect(rows.front());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(x, r.center().y()));
  };
  TGoAheadAnswers answers;
  // The handlers are nested as the dialogs are, each set just before the click that opens its
  // dialog. Capturing by reference is sound because trigger() below does not return until they
  // have all run.
  WhenDialogShows([&](QDialog* d) {
    auto* settings = qobject_cast<TBasicOptionsDlg*>(d);
    ASSERT_TRUE(settings);
    WhenNaming([&](TFormOptionAdd& n) {
      WhenDialogShows([&](QDialog* m) {
        auto* menus = qobject_cast<TDlgOptionsMenu*>(m);
        ASSERT_TRUE(menus);
        // A click on the text selects the Edit menu, which fills the command list; only then is
        // there a Cut row whose box can be cleared.
        click(*menus->MenusListBox, "Edit", TextX);
        click(*menus->MenuCmdList, "Cut", BoxX);
        menus->BtnOK->click();
      });
      QTest::mouseClick(n.BtnMenu, Qt::LeftButton);
      WhenDialogShows([&](QDialog* t) {
        auto* toolbars = qobject_cast<TDlgOptionsToolbar*>(t);
        ASSERT_TRUE(toolbars);
        // No toolbar is picked first: the button list must hold Save as the dialog opens.
        click(*toolbars->ToolbarButtonListBox, "Save", BoxX);
        toolbars->BtnOK->click();
      });
      QTest::mouseClick(n.BtnToolbar, Qt::LeftButton);
      // Typed after both customisation dialogs have closed, so the setting stored by OK contains
      // their changes. The name becomes the file, NOCUT.zqo.
      QTest::keyClicks(n.Directory, "NOCUT");
      QTest::keyClicks(n.Title, "Without Cut and Save");
      QTest::mouseClick(n.BtnOK, Qt::LeftButton);
    });
    settings->BtnAdd->click();
    settings->BtnCancel->click();
  });
  FindMenuItem("OptionsUserSettings")->trigger();
  EXPECT_EQ(answers.messages, std::vector<std::string>{"Setting successfully added"});
  EXPECT_FALSE(FindMenuItem("EditCut")->isVisible()) << "the menus dialog's OK is in force";
  const TLiveInterface stored = LiveInterface(*form);
  // The map was taken after the dialogs closed, so this shows that the toolbar change is in force
  // in the window and not just in the file.
  EXPECT_EQ(stored.at("button BtnSave"), "hidden");
  // Forty-two Edit items, the third being Cut; nineteen Standard buttons, the third being Save.
  const TIniFile setting(PathOf("NOCUT.zqo"));
  // The 1 before the dash keeps the menu itself. After it 110 and 39 ones make 42 digits with the
  // 0 in third place; the toolbar's 110 and 16 ones make 19 in the same way.
  EXPECT_EQ(setting.ReadString("Menus", "EditMenu", ""), "1-110" + std::string(39, '1'));
  EXPECT_EQ(setting.ReadString("Toolbars", "ControlBar", ""), "1-110" + std::string(16, '1'));

  ChangeEverything();
  // Confirms that the change was undone, so that only the stored setting can hide Cut again.
  EXPECT_TRUE(FindMenuItem("EditCut")->isVisible());
  ChooseSetting("Without Cut and Save");
  EXPECT_EQ(Changes(stored, LiveInterface(*form)), std::vector<std::string>{});
}

TEST_F(UserSettingApplyTest, DefaultWritesTheChosenInterfaceToConfigAndTheNextStartShowsIt)
{
  Customise();
  const TLiveInterface stored = LiveInterface(*form);
  TGoAheadAnswers answers;
  AddSetting("CLASS", "Class");
  ChangeEverything();
  WhenDialogShows([](QDialog* d) {
    auto* settings = qobject_cast<TBasicOptionsDlg*>(d);
    ASSERT_TRUE(settings);
    const QPoint at =
        settings->OptionsListBox->visualItemRect(settings->OptionsListBox->item(0)).center();
    // Row 0 is the setting just added. Default is ticked before OK, since OK is what acts on the
    // tick.
    QTest::mouseClick(settings->OptionsListBox->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(settings->chkDefault, Qt::LeftButton);
    QTest::mouseClick(settings->BtnOK, Qt::LeftButton);
  });
  FindMenuItem("OptionsUserSettings")->trigger();
  EXPECT_EQ(answers.messages, (std::vector<std::string>{"Setting successfully added",
                                                        "Default setting successfully changed"}));
  EXPECT_EQ(Changes(stored, LiveInterface(*form)), std::vector<std::string>{});
  // CONFIG.INI has to hold the same interface as the setting's file, so that a start without the
  // setting gives the same window.
  EXPECT_EQ(StoredInterface(ProgramDir() + "/CONFIG.INI"), StoredInterface(PathOf("CLASS.zqo")));

  // The next start builds its menus and toolbars afresh, all there, and takes CONFIG.INI's.
  form->close(); // the closing window writes where its toolbars sit
  // Objects handed to deleteLater go only when their deferred deletion is processed. It is forced
  // once after the close and once after the window's destruction, so nothing of the old window is
  // left when the new one starts.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  form.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  InitProgramModules(); // as the next start of the program does
  Start({"-e"});
  QCoreApplication::processEvents();
  // ChangeEverything had made the old window complete, and nobody customises this one, so the
  // match can come only from what was read at the start.
  EXPECT_EQ(Changes(stored, LiveInterface(*form)), std::vector<std::string>{});
}

// Without Default, OK in the manage mode applies the selected setting for this run only.
TEST_F(UserSettingApplyTest, ManagingWithoutDefaultAppliesTheSelectionAndLeavesConfigAlone)
{
  // The 0 switches the menu off as a whole, and no item digits need follow it.
  WriteSetting("NOLIB.zqo", "No library", "", "[Menus]\r\nLibraryMenu=0-\r\n");
  // The whole file is kept for a byte comparison at the end, so even a change outside the
  // interface sections would be noticed.
  const QByteArray config = FileBytes(ProgramDir() + "/CONFIG.INI");
  TGoAheadAnswers answers;
  WhenDialogShows([](QDialog* d) {
    auto* settings = qobject_cast<TBasicOptionsDlg*>(d);
    ASSERT_TRUE(settings);
    const QPoint at =
        settings->OptionsListBox->visualItemRect(settings->OptionsListBox->item(0)).center();
    QTest::mouseClick(settings->OptionsListBox->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(settings->BtnOK, Qt::LeftButton);
  });
  FindMenuItem("OptionsUserSettings")->trigger();
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_FALSE(FindMenuItem("LibraryMenu")->isVisible()) << "applied";
  EXPECT_EQ(FileBytes(ProgramDir() + "/CONFIG.INI"), config) << "not made the default";
}

TEST_F(UserSettingApplyTest, ApplyingLeavesTheOptionsPasswordAsItIs)
{
  // A low number of rounds makes hashing quick. It is a global, so it is set back at the end of
  // the test.
  OptionsPasswordRounds = 10;
  OptionsPasswordHash = HashOptionsPassword("Gate7");
  const std::string password = OptionsPasswordHash;
  const std::string other = HashOptionsPassword("Other");
  // The file carries the hash of a different password, so taking it over would show up as a
  // changed hash.
  WriteSetting("PW.zqo", "With a password", "",
               "[Menus]\r\nLibraryMenu=0-\r\n[Tessarix]\r\nPassword=" + other + "\r\n");
  ChooseSetting("With a password");
  // Checked first, because an unchanged password would prove nothing had the setting not been
  // applied.
  EXPECT_FALSE(MenuRecord("Library")->MenuAvailable) << "the setting was applied";
  EXPECT_EQ(OptionsPasswordHash, password);
  OptionsPasswordRounds = DefaultOptionsPasswordRounds;
}

TEST_F(UserSettingApplyTest, ASettingThatCanNoLongerBeReadIsNamedAndTheInterfaceStays)
{
  // The two cases fail at different points: one file cannot be opened, the other opens but its ID
  // is of another kind. The latter still has a usable menu string, which must not be applied.
  const struct
  {
    const char* name;
    std::function<void(const std::string& path)> spoil;
  } cases[] = {
      {"deleted", [](const std::string& p) { QFile::remove(QString::fromStdString(p)); }},
      {"another kind",
       [](const std::string& p) {
         QFile f(QString::fromStdString(p));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
         f.write("[Export]\r\nID=Something/Else\r\n[Menus]\r\nLibraryMenu=0-\r\n");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew for each case, since the one before destroyed it. It would change a menu, the
    // button size and the tooltips, so even a partly applied setting would differ from the
    // interface kept below.
    const std::string path = WriteSetting("GONE.zqo", "Going", "",
                                          "[Menus]\r\nLibraryMenu=0-\r\n[Toolbars]\r\n"
                                          "LargeButtons=1\r\nToolTips=0\r\n");
    const TLiveInterface before = LiveInterface(*form);
    TGoAheadAnswers answers;
    WhenDialogShows([&](QDialog* d) {
      auto* settings = qobject_cast<TBasicOptionsDlg*>(d);
      ASSERT_TRUE(settings);
      const QPoint at =
          settings->OptionsListBox->visualItemRect(settings->OptionsListBox->item(0)).center();
      QTest::mouseClick(settings->OptionsListBox->viewport(), Qt::LeftButton, {}, at);
      // Spoilt after the dialog has listed it and the row is selected, but before OK, so the list
      // itself is no proof that the file can still be read.
      c.spoil(path);
      QTest::mouseClick(settings->BtnOK, Qt::LeftButton);
    });
    FindMenuItem("FileUser")->trigger();
    EXPECT_EQ(answers.messages,
              std::vector<std::string>{"Unable to read user setting file 'GONE.zqo'."});
    EXPECT_EQ(Changes(before, LiveInterface(*form)), std::vector<std::string>{});
    EXPECT_TRUE(MenuRecord("Library")->MenuAvailable);
  }
}

// The beginners' setting the build writes: listed from the program's own folder, and applied it
// leaves out exactly what its source names.
TEST_F(UserSettingApplyTest, TheShippedBeginnersSettingLeavesOutExactlyWhatItsSourceNames)
{
  const QString built = QCoreApplication::applicationDirPath() + "/Options/BEGINNER.zqo";
  ASSERT_TRUE(QFileInfo::exists(built)) << "the build writes the setting beside the programs";
  const TUserSettingSource source =
      ReadUserSettingSource(TSX_FIXTURES "/../../../data/options/BEGINNER.txt");
  {
    // The program folder points at the build's own directory just for the scan and is set back
    // before the first check, so a failed one cannot leave it changed.
    SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    TGoAheadAnswers answers;
    ScanUserSettings();
    SetProgramFolder(ProgramDir());
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(SettingTitles(), std::vector<std::string>{source.Title});
    ASSERT_EQ(UserSettingList().size(), 1u);
    EXPECT_EQ(UserSettingList().front().Description, source.Description);
  }
  // The dialog lists the settings of the test's own program folder, so the built file is copied
  // there before it is chosen by its title.
  ASSERT_TRUE(QFile::copy(built, QString::fromStdString(PathOf("BEGINNER.zqo"))));
  const TLiveInterface before = LiveInterface(*form);
  ChooseSetting(QString::fromStdString(source.Title));

  const auto named = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  for (const TAfxOptionsMenuDetails* record : MenuDetailsList()) {
    SCOPED_TRACE(record->Name);
    // The equality works both ways: what the source names must be off, and what it does not name
    // must still be on. The items, toolbars and buttons below are checked in the same manner.
    EXPECT_EQ(record->MenuAvailable, !named(source.Menus, record->Name));
    for (size_t i = 0; i < record->Items.size(); ++i) {
      const QAction* item = record->Items[i];
      if (!item || item->isSeparator()) continue;
      SCOPED_TRACE(item->objectName().toStdString());
      EXPECT_EQ(record->Available[i], !named(source.Items, item->objectName().toStdString()));
    }
  }
  for (const TAfxOptionsToolbarDetails* record : ToolbarDetailsList()) {
    SCOPED_TRACE(record->Name);
    EXPECT_EQ(record->ToolbarAvailable, !named(source.Toolbars, record->Name));
    for (size_t i = 0; i < record->Items.size(); ++i)
      if (const TAfxToolbarResource* item = record->Items[i]; item && item->Control) {
        const std::string name = item->Control->objectName().toStdString();
        EXPECT_EQ(record->Available[i], !named(source.Buttons, name)) << name;
      }
  }
  // In the live window: what the source names is gone, and nothing else changed.
  std::vector<std::string> expected;
  // The object name is what follows the last slash, or the last space if there is no slash: "menu
  // /FileMenu/FileImport" gives FileImport, "button BtnCut" gives BtnCut.
  for (const auto& [key, value] : before) {
    const std::string name =
        key.substr(key.rfind(key.find('/') != std::string::npos ? '/' : ' ') + 1);
    // The source names a menu by its entry, so the last four letters are cut: LibraryMenu is
    // looked up as Library. That applies to top-level keys only, those with no second slash after
    // the six characters of "menu /".
    const bool gone =
        (key.rfind("menu /", 0) == 0 &&
         (named(source.Items, name) || (key.find('/', 6) == std::string::npos &&
                                        named(source.Menus, name.substr(0, name.size() - 4))))) ||
        (key.rfind("button ", 0) == 0 && named(source.Buttons, name));
    if (gone) expected.push_back(key + ": hidden");
  }
  for (const std::string& toolbar : source.Toolbars)
    for (const TToolbarLine& line : ToolbarLines())
      if (line.Name == toolbar) {
        // The source uses the toolbar's entry name while the map is keyed by the widget's object
        // name; the table of toolbar lines links the two.
        const std::string key = std::string("toolbar ") + line.Control;
        // Skips the five letters of "shown" and keeps the rest, so "shown area 4" becomes "hidden
        // area 4": the bar must disappear without changing its dock.
        expected.push_back(key + ": hidden" + before.at(key).substr(5));
      }
  // Changes reports in the order of the map's keys, while the toolbars were appended at the end
  // here, so the list is sorted before the comparison.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Changes(before, LiveInterface(*form)), expected);
}

} // namespace
} // namespace tsx
