// File > User Settings... and Options > Customize > User Settings... as a user meets them: the rows
// and texts of both modes, every refusal, and settings added, updated and removed through the
// naming form.
#include "user_settings_fixture.h"

#include "framework/app/options_password.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_edits.h"
#include "framework/controls/help_context.h"
#include "framework/forms/password_dialogs.h"
#include "platform/file_size_limit.h"
#include "platform/ini_file.h"
#include "shell/file_dialog_driver.h"
#include "shell/main_window/main_menu.h"
#include "shell/options/user_setting_add_form.h"
#include "shell/options/user_setting_rows.h"
#include "shell/options/user_settings_dialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace tsx {
namespace {

// The row texts from top to bottom, so that one comparison checks the number of rows, their order
// and their wording. The grey "(None Available)" row counts as a row here like a setting's.
QStringList Rows(const QListWidget& list)
{
  QStringList out;
  for (int i = 0; i < list.count(); ++i)
    out << list.item(i)->text();
  return out;
}

// The click goes to the viewport because visualItemRect answers in viewport coordinates. It takes
// the same way as a user's click, so a disabled list can ignore it, which setting the current row
// in code would not show. The row must exist and the dialog be showing.
void ClickRow(QListWidget& list, int row)
{
  const QRect place = list.visualItemRect(list.item(row));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
}

// Replaces what the field holds by typing, as a user would.
void Type(QLineEdit& edit, const QString& text)
{
  edit.setFocus();
  edit.selectAll();
  // Typing over the selection would replace it, but an empty `text` sends no keys at all: without
  // this Delete, Type(edit, "") would leave the old words in the field.
  QTest::keyClick(&edit, Qt::Key_Delete);
  QTest::keyClicks(&edit, text);
}

// Runs the program's own menu commands and drives the dialogs they open. An action for a dialog is
// set up before the click or trigger that opens it, since that call comes back only after the
// dialog has been dealt with; nested dialogs therefore need nested actions.
class UserSettingsDialogTest : public UserSettingsFixture
{
protected:
  void SetUp() override
  {
    UserSettingsFixture::SetUp();
    Start({"-e"});
  }
  void TearDown() override
  {
    ++DialogActionGeneration();
    // Tests below switch InfoMsgs off and set a password hash, and both outlive a test. They are
    // put back here rather than in the tests so that this happens after a failed ASSERT too; a
    // hash left over would put the password dialog in front of the next test's Manage.
    GeneralOptions = {};
    OptionsPasswordHash.clear();
    UserSettingsFixture::TearDown();
  }

  // The menu command with the settings dialog driven by `drive` once it shows.
  void Run(const char* command, const std::function<void(TBasicOptionsDlg&)>& drive)
  {
    // An ASSERT inside the action leaves just the lambda, not the test. The flag is set after the
    // type check, so that no dialog, or one of another class, also fails the EXPECT below instead
    // of passing with `drive` never run.
    bool shown = false;
    WhenDialogShows([drive, &shown](QDialog* d) {
      auto* dialog = qobject_cast<TBasicOptionsDlg*>(d);
      ASSERT_TRUE(dialog) << "the settings dialog shows";
      shown = true;
      drive(*dialog);
    });
    FindMenuItem(command)->trigger();
    EXPECT_TRUE(shown);
  }
  void Choose(const std::function<void(TBasicOptionsDlg&)>& drive) { Run("FileUser", drive); }
  // Expects the settings dialog to be the first one to show, so it suits tests without a password.
  // With OptionsPasswordHash set the password dialog comes first and the cast in Run fails; such
  // tests trigger the command themselves.
  void Manage(const std::function<void(TBasicOptionsDlg&)>& drive)
  {
    Run("OptionsUserSettings", drive);
  }
  // The naming form that Add or Update opens, driven by `drive` once it shows.
  static void WhenNamingShows(const std::function<void(TFormOptionAdd&)>& drive)
  {
    // Returns at once; the click on Add or Update comes afterwards. The question before an update
    // goes to TGoAheadAnswers and does not use up this action. Being static, it can be called from
    // lambdas that do not capture the test.
    WhenDialogShows([drive](QDialog* d) {
      auto* form = qobject_cast<TFormOptionAdd*>(d);
      ASSERT_TRUE(form) << "the naming form shows";
      drive(*form);
    });
  }
};

TEST_F(UserSettingsDialogTest, AnEmptyFolderShowsTheDisabledNoneRowAndOKSaysNothingIsSelected)
{
  TGoAheadAnswers answers;
  Choose([](TBasicOptionsDlg& d) {
    EXPECT_EQ(d.windowTitle(), "User Settings");
    EXPECT_EQ(HelpContext(&d), 1108);
    EXPECT_EQ(d.lblPrompt->text(),
              "Choose the required interface setting from the available list below:");
    for (QWidget* w :
         std::initializer_list<QWidget*>{d.BtnAdd, d.BtnUpdate, d.BtnRemove, d.chkDefault})
      EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString() << " is for managing";
    EXPECT_EQ(Rows(*d.OptionsListBox), QStringList{"(None Available)"});
    EXPECT_FALSE(d.OptionsListBox->isEnabled());
    // The click lands on the grey row itself, and must leave it unselected because the list is
    // disabled. OK then finds no choice, gives its one message and stays open, which is why Cancel
    // has to end the dialog.
    ClickRow(*d.OptionsListBox, 0);
    EXPECT_TRUE(d.OptionsListBox->selectedItems().isEmpty()) << "nothing can be selected";
    d.BtnOK->click();
    EXPECT_TRUE(d.isVisible()) << "OK without a choice keeps the dialog";
    d.BtnCancel->click();
  });
  EXPECT_EQ(answers.messages, std::vector<std::string>{"No custom setting selected"});
}

TEST_F(UserSettingsDialogTest, RowsShowTitlesWithTheirDescriptionsAndNothingStartsSelected)
{
  WriteSetting("b.zqo", "beginners", "Fewer commands.");
  WriteSetting("A.zqo", "Advanced", "Everything.");
  WriteSetting("u.zqo", "", "");
  TGoAheadAnswers answers;
  Choose([](TBasicOptionsDlg& d) {
    // "(" sorts before the letters, so the untitled setting leads. Row 2 is thus b.zqo, written
    // first, and row 1 is A.zqo: the clicks below show that a description follows its row in the
    // sorted list, not the order in which the files were written.
    EXPECT_EQ(Rows(*d.OptionsListBox), (QStringList{"(Untitled)", "Advanced", "beginners"}));
    EXPECT_TRUE(d.OptionsListBox->isEnabled());
    EXPECT_EQ(d.focusWidget(), d.OptionsListBox);
    EXPECT_TRUE(d.OptionsListBox->selectedItems().isEmpty());
    EXPECT_EQ(d.lblDesc->text(), "");
    ClickRow(*d.OptionsListBox, 2);
    EXPECT_EQ(d.lblDesc->text(), "Fewer commands.");
    ClickRow(*d.OptionsListBox, 1);
    EXPECT_EQ(d.lblDesc->text(), "Everything.");
    d.BtnCancel->click();
  });
  EXPECT_TRUE(answers.messages.empty());
}

// What the rows look like: the settings icon at 2 pixels on the row's background, the title
// beside it, and the grey row's text nearer the edge in the grey text colour.
TEST_F(UserSettingsDialogTest, RowsAreDrawnWithTheSettingsIconAndTheGreyRowWithout)
{
  const QImage icon = UserSettingIcon().toImage();
  ASSERT_EQ(icon.size(), QSize(16, 16));
  // Counts the pixels that are not wholly transparent and have a saturation above 100 on Qt's
  // scale of 0 to 255. Each comparison adds 0 or 1, and more than 10 of the 256 pixels must
  // qualify.
  int coloured = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      coloured += qAlpha(icon.pixel(x, y)) > 0 && icon.pixelColor(x, y).saturation() > 100;
  EXPECT_GT(coloured, 10) << "a picture with colour, not an empty or grey square";

  WriteSetting("a.zqo", "Alpha", "");
  for (bool none : {false, true}) {
    SCOPED_TRACE(none ? "none available" : "one setting");
    // The order of the two passes matters: the first needs a.zqo, and the second removes it to get
    // the grey row.
    if (none) QFile::remove(QString::fromStdString(PathOf("a.zqo")));
    // The dialog is constructed directly here, without the menu command, so the list has to be
    // brought up to date with the folder first. Otherwise the second pass would still find Alpha
    // in it.
    ScanUserSettings();
    TBasicOptionsDlg d(usmChoose);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QListWidget& list = *d.OptionsListBox;
    const QRect row = list.visualItemRect(list.item(0));
    EXPECT_GE(row.height(), 16);
    const QImage shot = list.viewport()->grab().toImage();
    // The icon is expected in the middle of the row's height: a row 20 pixels high has it 2 pixels
    // below its top, one of 16 or 17 pixels right at the top.
    const int top = row.top() + (row.height() - 16) / 2;
    bool iconThere = true;
    // Compares just the fully opaque pixels, as those partly transparent are mixed with the row's
    // background and have no fixed colour. The first difference ends both loops, which is what the
    // grey row should bring about.
    for (int y = 0; y < 16 && iconThere; ++y)
      for (int x = 0; x < 16 && iconThere; ++x)
        if (qAlpha(icon.pixel(x, y)) == 255)
          iconThere = shot.pixel(row.left() + 2 + x, top + y) == icon.pixel(x, y);
    EXPECT_EQ(iconThere, !none);
    // The leftmost text pixel: at 22 beside the icon, at 4 for the grey row.
    const QColor background = list.palette().color(QPalette::Base);
    // Goes column by column from the left to the first pixel that is not background. Beside an
    // icon the search starts at 20, past the icon's columns 2 to 17, which would otherwise be
    // taken for text. The 2 pixels of leeway below allow for the space a font leaves before a
    // letter. A row without text keeps -1 and fails.
    int textLeft = -1;
    for (int x = none ? 0 : 20; x < row.width() && textLeft < 0; ++x)
      for (int y = row.top(); y <= row.bottom() && textLeft < 0; ++y)
        if (shot.pixelColor(x, y) != background) textLeft = x;
    EXPECT_GE(textLeft, none ? 4 : 22);
    EXPECT_LE(textLeft, none ? 6 : 24);
  }
}

TEST_F(UserSettingsDialogTest, ManageModeAsksThePasswordFirstAndARefusalShowsNothingElse)
{
  // Changed for this test alone and put back in its last line, because TearDown resets the hash
  // but not the rounds.
  OptionsPasswordRounds = 10;
  OptionsPasswordHash = HashOptionsPassword("Gate7");
  for (bool right : {false, true}) {
    SCOPED_TRACE(right ? "the right password" : "Cancel");
    std::vector<std::string> shown;
    WhenDialogShows([&shown, right](QDialog* d) {
      shown.push_back(d->windowTitle().toStdString());
      // Set up before the password is answered, since whatever follows would show during that
      // click. After Cancel it should find nothing, leaving "Password" as the one title; after the
      // right password it records the settings dialog.
      WhenDialogShows(
          [&shown](QDialog* next) { shown.push_back(next->windowTitle().toStdString()); }, 20);
      auto* password = qobject_cast<TAfxPasswordDlg*>(d);
      ASSERT_TRUE(password);
      if (!right) return QTest::mouseClick(password->CancelBtn, Qt::LeftButton);
      QTest::keyClicks(password->Password, "Gate7");
      QTest::mouseClick(password->OKBtn, Qt::LeftButton);
    });
    FindMenuItem("OptionsUserSettings")->trigger();
    QTest::qWait(300); // time for anything that would follow
    const std::vector<std::string> expected =
        right ? std::vector<std::string>{"Password", "Options - User Settings"}
              : std::vector<std::string>{"Password"};
    EXPECT_EQ(shown, expected);
  }
  OptionsPasswordRounds = DefaultOptionsPasswordRounds;
}

// The interface can be adjusted before it is stored: the naming form opens both customisation
// dialogs at once, the password having been asked before the settings dialog opened.
TEST_F(UserSettingsDialogTest, TheNamingFormOpensBothCustomisationDialogsWithoutTheirPassword)
{
  OptionsPasswordRounds = 10;
  OptionsPasswordHash = HashOptionsPassword("Gate7");
  std::vector<std::string> shown;
  // The actions nest as the dialogs do: password, settings, naming form, customisation. Every
  // title is recorded on the way, so a second password request anywhere would show up as an extra
  // or different entry in the exact list of five compared at the end.
  WhenDialogShows([&shown](QDialog* d) {
    shown.push_back(d->windowTitle().toStdString());
    auto* password = qobject_cast<TAfxPasswordDlg*>(d);
    ASSERT_TRUE(password);
    WhenDialogShows([&shown](QDialog* s) {
      auto* settings = qobject_cast<TBasicOptionsDlg*>(s);
      ASSERT_TRUE(settings);
      shown.push_back(settings->windowTitle().toStdString());
      WhenNamingShows([&shown](TFormOptionAdd& n) {
        shown.push_back(n.windowTitle().toStdString());
        // One action for each button, set up just before its click, so that the titles arrive in
        // the order of the buttons: menus, then toolbars.
        for (TAfxBitBtn* button : {n.BtnMenu, n.BtnToolbar}) {
          WhenDialogShows(
              [&shown](QDialog* c) { shown.push_back(c->windowTitle().toStdString()); });
          QTest::mouseClick(button, Qt::LeftButton);
        }
        n.BtnCancel->click();
      });
      settings->BtnAdd->click();
      settings->BtnCancel->click();
    });
    QTest::keyClicks(password->Password, "Gate7");
    QTest::mouseClick(password->OKBtn, Qt::LeftButton);
  });
  FindMenuItem("OptionsUserSettings")->trigger();
  EXPECT_EQ(shown, (std::vector<std::string>{"Password", "Options - User Settings",
                                             "Add User Setting", "Options - Customize Menus",
                                             "Options - Customize Toolbars"}));
  OptionsPasswordRounds = DefaultOptionsPasswordRounds;
}

TEST_F(UserSettingsDialogTest, EachManageButtonWithoutASelectionSaysWhatIsMissing)
{
  WriteSetting("a.zqo", "Alpha", "");
  TGoAheadAnswers answers;
  Manage([](TBasicOptionsDlg& d) {
    EXPECT_EQ(d.windowTitle(), "Options - User Settings");
    EXPECT_EQ(HelpContext(&d), 1502);
    EXPECT_EQ(d.lblPrompt->text(),
              "Choose which interface settings you wish to be made available to the user:");
    for (QWidget* w :
         std::initializer_list<QWidget*>{d.BtnAdd, d.BtnUpdate, d.BtnRemove, d.chkDefault})
      EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(d.chkDefault->text(), "&Default");
    d.BtnUpdate->click();
    d.BtnRemove->click();
    // Ticks Default, which makes OK insist on a selection: the dialog is still there after the
    // first OK. The second click on the box takes the tick away again, and the same OK then closes
    // it.
    QTest::mouseClick(d.chkDefault, Qt::LeftButton);
    d.BtnOK->click();
    EXPECT_TRUE(d.isVisible());
    // Without Default, OK closes whatever is selected.
    QTest::mouseClick(d.chkDefault, Qt::LeftButton);
    d.BtnOK->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(answers.messages,
            (std::vector<std::string>{
                "No custom setting selected to update",
                "No setting selected. You need to choose one of the settings to be removed.",
                "No custom setting selected. Select the custom setting you wish to be made the "
                "default when Tessarix first loads."}));
}

TEST_F(UserSettingsDialogTest, RemoveDeletesTheSettingOnlyOnYesAndCancelBecomesClose)
{
  const std::string alpha = WriteSetting("a.zqo", "Alpha", "The first.");
  WriteSetting("b.zqo", "Beta", "");
  TGoAheadAnswers answers;
  answers.yes = false;
  // `answers` is captured by reference so that the reply can change from No to Yes while the
  // dialog stays open.
  Manage([&](TBasicOptionsDlg& d) {
    ClickRow(*d.OptionsListBox, 0);
    d.BtnRemove->click();
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(alpha))) << "No keeps it";
    EXPECT_EQ(d.BtnCancel->text(), "Cancel");
    answers.yes = true;
    // The row is not clicked again: the selection has to survive the No. Had it been lost, this
    // click would bring the "No setting selected" message in place of the second question.
    d.BtnRemove->click();
    EXPECT_EQ(Rows(*d.OptionsListBox), QStringList{"Beta"});
    EXPECT_EQ(d.lblDesc->text(), "");
    EXPECT_TRUE(d.OptionsListBox->selectedItems().isEmpty());
    // The caption tells whether anything has been changed: still "Cancel" after the refused
    // removal, "&Close" once a setting is really gone, as that can no longer be cancelled.
    EXPECT_EQ(d.BtnCancel->text(), "&Close");
    d.BtnCancel->click();
  });
  const std::string question = "Setting 'Alpha' is about to be deleted. Do you wish to continue?";
  EXPECT_EQ(answers.messages,
            (std::vector<std::string>{question, question, "Setting successfully removed"}));
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(alpha)));
  EXPECT_EQ(SettingTitles(), std::vector<std::string>{"Beta"});
}

TEST_F(UserSettingsDialogTest, TheNamingFormTakesEightCharactersAndRefusesNamesThatAreNoFileName)
{
  TFormOptionAdd n(oaAdding);
  n.show();
  EXPECT_EQ(n.windowTitle(), "Add User Setting");
  EXPECT_EQ(HelpContext(&n), 1502);
  EXPECT_EQ(n.Label1->text(),
            "The current interface options will be added to the list of custom user settings.");
  EXPECT_EQ(n.GroupSettings->title(), "Settings");
  EXPECT_EQ(n.SettingsLabel->text(), "The stored user interface setting will be based on the "
                                     "current menu and toolbar options.");
  EXPECT_EQ(n.MaxLabel->text(), "(max 8 chars)");
  EXPECT_EQ(n.NameLabel->buddy(), n.Directory);
  EXPECT_EQ(n.focusWidget(), n.Directory);
  for (QLineEdit* field : {n.Directory, n.Title, n.Desc})
    EXPECT_EQ(field->text(), "");
  // Typed as a user types: the ninth character, the forty-first and the two hundred and first
  // do not go in.
  Type(*n.Directory, "ABCDEFGHI");
  EXPECT_EQ(n.Directory->text(), "ABCDEFGH");
  Type(*n.Title, QString(41, 'T'));
  EXPECT_EQ(n.Title->text(), QString(40, 'T'));
  // 199 characters are put in directly to save typing them. end(false) places the cursor behind
  // them without selecting, so "E" becomes the 200th character and "F" is the one refused.
  n.Desc->setText(QString(199, 'D'));
  n.Desc->end(false);
  QTest::keyClicks(n.Desc, "EF");
  EXPECT_EQ(n.Desc->text(), QString(199, 'D') + "E");

  // The empty name has a message of its own. The other names are short enough to fit the field and
  // contain one unacceptable character each, so a failure points to that character.
  const struct
  {
    const char* name;
    const char* message;
  } cases[] = {
      {"", "You must supply a name for this setting"},
      {"a.b", "Invalid options name"},
      {"A B", "Invalid options name"},
      {"A/B", "Invalid options name"},
      {"A\\B", "Invalid options name"},
      {"A*", "Invalid options name"},
      {"A$", "Invalid options name"},
      {"A:B", "Invalid options name"},
      {"A?", "Invalid options name"},
      {"A+B", "Invalid options name"},
      {"A|B", "Invalid options name"},
      {"A\"B", "Invalid options name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TGoAheadAnswers answers;
    Type(*n.Directory, c.name);
    // Moves the focus away first. click() does not move it, so without this line the name would
    // still have the focus from Type and the last check of the loop would prove nothing.
    n.Title->setFocus();
    n.BtnOK->click();
    EXPECT_EQ(answers.messages, std::vector<std::string>{c.message});
    EXPECT_TRUE(n.isVisible());
    EXPECT_EQ(n.focusWidget(), n.Directory) << "the name gets the focus back";
  }
  EXPECT_TRUE(QDir(QString::fromStdString(Folder())).entryList(QDir::Files).isEmpty())
      << "nothing written";
}

TEST_F(UserSettingsDialogTest, AddWritesTheSettingUnderTheTypedNameAndListsIt)
{
  WriteSetting("b.zqo", "Beta", "");
  TGoAheadAnswers answers;
  Manage([&](TBasicOptionsDlg& d) {
    WhenNamingShows([](TFormOptionAdd& n) {
      Type(*n.Directory, "Class1");
      Type(*n.Title, "Class one");
      Type(*n.Desc, "The interface of the first lessons.");
      QTest::mouseClick(n.BtnOK, Qt::LeftButton);
    });
    d.BtnAdd->click();
    // The new row appears while the dialog is still open, in its place by title: "Class one" after
    // "Beta".
    EXPECT_EQ(Rows(*d.OptionsListBox), (QStringList{"Beta", "Class one"}));
    EXPECT_EQ(d.BtnCancel->text(), "&Close");
    d.BtnCancel->click();
  });
  EXPECT_EQ(answers.messages, std::vector<std::string>{"Setting successfully added"});
  const TIniFile written(PathOf("Class1.zqo"));
  EXPECT_EQ(written.ReadString("Export", "ID", ""), "Export/Tessarix/Options/2.00");
  EXPECT_EQ(written.ReadString("Export", "Title", ""), "Class one");
  EXPECT_EQ(written.ReadString("Export", "Desc", ""), "The interface of the first lessons.");
  // Beside the [Export] heading the file must hold the interface itself; the toolbars' section
  // stands for it here.
  EXPECT_TRUE(written.SectionExists("Toolbars"));
  // Hidden files are asked for as well, so that a temporary file with a leading dot would be
  // noticed. Ignoring case puts b.zqo before Class1.zqo; by character code the capital would come
  // first.
  EXPECT_EQ(QDir(QString::fromStdString(Folder()))
                .entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase),
            (QStringList{"b.zqo", "Class1.zqo"}))
      << "no temporary file is left behind";
}

TEST_F(UserSettingsDialogTest, TheFirstAddMakesTheOptionsFolder)
{
  // Takes away the folder itself, not just its files, so the dialog must cope with a missing
  // folder both when listing and when saving.
  QDir(QString::fromStdString(Folder())).removeRecursively();
  TGoAheadAnswers answers;
  Manage([&](TBasicOptionsDlg& d) {
    EXPECT_EQ(Rows(*d.OptionsListBox), QStringList{"(None Available)"});
    WhenNamingShows([](TFormOptionAdd& n) {
      // Only the name is typed. A title is not required: the setting is stored without one and
      // listed as "(Untitled)", and the list, disabled until now, can be used.
      Type(*n.Directory, "FIRST");
      QTest::mouseClick(n.BtnOK, Qt::LeftButton);
    });
    d.BtnAdd->click();
    EXPECT_EQ(Rows(*d.OptionsListBox), QStringList{"(Untitled)"});
    EXPECT_TRUE(d.OptionsListBox->isEnabled());
    d.BtnCancel->click();
  });
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(PathOf("FIRST.zqo"))));
}

TEST_F(UserSettingsDialogTest, UpdateAsksThenStartsFromTheSettingAndAChangedNameKeepsTheOldFile)
{
  const std::string old = WriteSetting("old.zqo", "Old title", "Old words.");
  const QByteArray before = FileBytes(old);
  TGoAheadAnswers answers;
  answers.yes = false;
  Manage([&](TBasicOptionsDlg& d) {
    ClickRow(*d.OptionsListBox, 0);
    // No action for the naming form is set up before this click, as No must end the update before
    // the form opens.
    d.BtnUpdate->click();
    EXPECT_EQ(FileBytes(old), before) << "No leaves it";
    answers.yes = true;
    WhenNamingShows([](TFormOptionAdd& n) {
      EXPECT_EQ(n.windowTitle(), "Update User Setting");
      EXPECT_EQ(n.Label1->text(), "The current interface options will be updated in the list of "
                                  "custom user settings.");
      // The form gets the file's name without its extension, as the user would type it. Leaving it
      // as it is makes OK write over the same file.
      EXPECT_EQ(n.Directory->text(), "old");
      EXPECT_EQ(n.Title->text(), "Old title");
      EXPECT_EQ(n.Desc->text(), "Old words.");
      Type(*n.Title, "New title");
      QTest::mouseClick(n.BtnOK, Qt::LeftButton);
    });
    ClickRow(*d.OptionsListBox, 0);
    d.BtnUpdate->click();
    EXPECT_EQ(Rows(*d.OptionsListBox), QStringList{"New title"});
    // Under another name: a new file, the old one kept.
    WhenNamingShows([](TFormOptionAdd& n) {
      Type(*n.Directory, "renamed");
      QTest::mouseClick(n.BtnOK, Qt::LeftButton);
    });
    ClickRow(*d.OptionsListBox, 0);
    d.BtnUpdate->click();
    // Two rows with one title: the form started from the setting as just updated, so renamed.zqo
    // took over "New title" while old.zqo stayed.
    EXPECT_EQ(Rows(*d.OptionsListBox), (QStringList{"New title", "New title"}));
    d.BtnCancel->click();
  });
  // The question names the title as it stands at that moment: the old one for the No and for the
  // first Yes, the new one for the third update.
  const std::string question = "Setting 'Old title' is about to be updated with the current "
                               "interface settings. Do you wish to continue?";
  EXPECT_EQ(answers.messages,
            (std::vector<std::string>{question, question, "Setting successfully updated",
                                      "Setting 'New title' is about to be updated with the "
                                      "current interface settings. Do you wish to continue?",
                                      "Setting successfully updated"}));
  EXPECT_EQ(TIniFile(old).ReadString("Export", "Title", ""), "New title");
  EXPECT_EQ(TIniFile(old).ReadString("Export", "Desc", ""), "Old words.");
  EXPECT_EQ(TIniFile(PathOf("renamed.zqo")).ReadString("Export", "Title", ""), "New title");
}

TEST_F(UserSettingsDialogTest, WithInformationMessagesOffSuccessesAreNotAnnounced)
{
  GeneralOptions.InfoMsgs = false;
  WriteSetting("a.zqo", "Alpha", "");
  TGoAheadAnswers answers;
  Manage([&](TBasicOptionsDlg& d) {
    WhenNamingShows([](TFormOptionAdd& n) {
      Type(*n.Directory, "NEW");
      // "Zulu" sorts after "Alpha", so row 0 is still Alpha when it is clicked for removal below.
      Type(*n.Title, "Zulu");
      QTest::mouseClick(n.BtnOK, Qt::LeftButton);
    });
    d.BtnAdd->click();
    ClickRow(*d.OptionsListBox, 0);
    d.BtnRemove->click();
    d.BtnCancel->click();
  });
  // The question remains although the announcements are off, since it needs an answer; neither the
  // add nor the removal reports its success.
  EXPECT_EQ(
      answers.messages,
      std::vector<std::string>{"Setting 'Alpha' is about to be deleted. Do you wish to continue?"});
}

TEST_F(UserSettingsDialogTest, AnUpdateOnAFullDiskKeepsTheOldSettingWholeAndSaysSo)
{
  const std::string old = WriteSetting("old.zqo", "Old", "Kept.", "[Toolbars]\r\nToolTips=0\r\n");
  const QByteArray before = FileBytes(old);
  // The windows' pending work done here, not left for the child to inherit.
  QTest::qWait(50);
  // The limit is the old file's own size, which the new contents must exceed: title and
  // description alone grow by 37 and 195 characters. The lambda runs in a child process, whose
  // variables the test cannot see, so its findings come back as one string joined with "|".
  const std::string answer = RunWithFileSizeLimit(before.size(), [&] {
    TGoAheadAnswers answers;
    std::string rows;
    Manage([&](TBasicOptionsDlg& d) {
      WhenNamingShows([](TFormOptionAdd& n) {
        Type(*n.Title, QString(40, 'T'));
        Type(*n.Desc, QString(200, 'D'));
        QTest::mouseClick(n.BtnOK, Qt::LeftButton);
        // After a failed save the form may still be open, and it has to be closed before the
        // settings dialog can go on.
        if (n.isVisible()) n.BtnCancel->click();
      });
      ClickRow(*d.OptionsListBox, 0);
      d.BtnUpdate->click();
      // Read before the dialog closes. The row must still be "Old", and the button "Cancel" rather
      // than "&Close", since nothing was changed.
      rows =
          Rows(*d.OptionsListBox).join("|").toStdString() + "|" + d.BtnCancel->text().toStdString();
      d.BtnCancel->click();
    });
    std::string seen;
    for (const std::string& m : answers.messages)
      seen += m + "|";
    return seen + rows;
  });
  EXPECT_EQ(answer, "Setting 'Old' is about to be updated with the current interface settings. "
                    "Do you wish to continue?|Unable to save user setting file 'old.zqo'. File "
                    "too large|Old|Cancel");
  EXPECT_EQ(FileBytes(old), before) << "byte for byte as it was";
  EXPECT_EQ(QDir(QString::fromStdString(Folder())).entryList(QDir::Files | QDir::Hidden),
            QStringList{"old.zqo"})
      << "no temporary file is left behind";
}

} // namespace
} // namespace tsx
