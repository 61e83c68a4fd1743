// "Options - Customize Menus" and "Options - Customize Toolbars" driven by clicks as the running
// program shows them: what OK puts into force on the menus and toolbars and writes to
// CONFIG.INI, what the next start reads back, Cancel changing nothing, Default making everything
// available, and [Menus] and [Toolbars] strings that are short, damaged or old read as far as
// they are sound.
#include "shell_fixture.h"

#include "framework/app/message_box.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_option_list_box.h"
#include "framework/controls/help_context.h"
#include "framework/controls/menu_options.h"
#include "framework/controls/options_dialog_support.h"
#include "framework/controls/toolbar_options.h"
#include "framework/document/test_objects.h"
#include "platform/ini_file.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/tooltip_switch.h"
#include "shell/options/interface_options.h"
#include "shell/options/menu_options_dialog.h"
#include "shell/options/menu_registry.h"
#include "shell/options/toolbar_options_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <string>

namespace tsx {
namespace {

// x of a row's check box in the lists; a command of a submenu has its box further right.
constexpr int BoxX = 8, SubItemBoxX = 26, TextX = 60;

QByteArray FileBytes(const std::string& path)
{
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int RowOf(const QListWidget& list, const char* text)
{
  for (int i = 0; i < list.count(); ++i)
    if (list.item(i)->text() == QLatin1String(text)) return i;
  return -1;
}

// A click on the row of that text, on its box or on its text.
void ClickRow(QListWidget& list, const char* text, int x)
{
  const int row = RowOf(list, text);
  ASSERT_GE(row, 0) << text << " is listed";
  list.scrollToItem(list.item(row));
  const QRect r = list.visualItemRect(list.item(row));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(x, r.center().y()));
}

void ClickBox(QCheckBox* box)
{
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

class CustomisationDialogsTest : public ShellFixture
{
protected:
  void SetUp() override
  {
    ShellFixture::SetUp();
    StartAfresh();
  }
  void TearDown() override
  {
    SetToolTipsShown(true);
    LargeToolbarButtons = false;
    ShellFixture::TearDown();
  }

  std::string ConfigPath() const { return ProgramDir() + "/CONFIG.INI"; }

  // The program started as it starts from its CONFIG.INI; a window shown before goes first.
  TMainForm& StartAfresh()
  {
    if (form) {
      form->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      form.reset();
      InitProgramModules();
    }
    LoadConfigOptions();
    return Start({"-e"});
  }

  // Runs `drive` on the dialog that the command's menu item shows; false when none showed.
  template <class D> bool WithDialog(const char* command, const std::function<void(D&)>& drive)
  {
    bool shown = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
      shown = d != nullptr;
      if (d)
        drive(*d);
      else if (QWidget* w = QApplication::activeModalWidget())
        w->close();
    });
    FindMenuItem(command)->trigger();
    QCoreApplication::processEvents();
    return shown;
  }
  bool WithMenus(const std::function<void(TDlgOptionsMenu&)>& drive)
  {
    return WithDialog<TDlgOptionsMenu>("OptionsMenus", drive);
  }
  bool WithToolbars(const std::function<void(TDlgOptionsToolbar&)>& drive)
  {
    return WithDialog<TDlgOptionsToolbar>("OptionsToolbars", drive);
  }

  QToolBar* Bar(const char* name) const { return form->findChild<QToolBar*>(name); }
  QAction* Button(const char* bar, const char* name) const
  {
    return Bar(bar)->findChild<QAction*>(name);
  }
  std::string Read(const char* section, const char* key) const
  {
    return TIniFile(ConfigPath()).ReadString(section, key, "missing");
  }
};

std::string Ones(size_t n)
{
  return std::string(n, '1');
}

// Forty-two Edit items, the third being Cut; nineteen Standard buttons, the third being Save.
const std::string EditWithoutCut = "1-110" + Ones(39);
const std::string StandardWithoutSave = "1-110" + Ones(16);

TEST_F(CustomisationDialogsTest, TheDialogsAreNamedAndHelpedAsTheyAreCalled)
{
  ASSERT_TRUE(WithMenus([](TDlgOptionsMenu& d) {
    EXPECT_EQ(d.windowTitle(), "Options - Customize Menus");
    EXPECT_EQ(HelpContext(&d), 1500);
    EXPECT_EQ(d.MenusListBox->count(), 28);
    EXPECT_EQ(d.MenusListBox->item(0)->text(), "File");
    EXPECT_EQ(d.MenusListBox->item(7)->text(), "Artwork (popup)");
    EXPECT_EQ(d.MenusListBox->item(14)->text(), "Menu (popup)");
    EXPECT_EQ(d.MenuCmdList->item(0)->text(), "New...") << "the first menu's commands show";
    EXPECT_EQ(d.focusWidget(), d.MenusListBox);
    d.reject();
  }));
  ASSERT_TRUE(WithToolbars([](TDlgOptionsToolbar& d) {
    EXPECT_EQ(d.windowTitle(), "Options - Customize Toolbars");
    EXPECT_EQ(HelpContext(&d), 1501);
    ASSERT_EQ(d.ToolbarListBox->count(), 5);
    const char* captions[] = {"Standard", "Editing", "Design", "Style", "Layers"};
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(d.ToolbarListBox->item(i)->text(), captions[i]);
    ASSERT_EQ(d.ToolbarButtonListBox->count(), 19) << "the Standard buttons, no separators";
    EXPECT_EQ(d.ToolbarButtonListBox->item(2)->text(), "Save") << "named as their tooltips";
    EXPECT_TRUE(d.OptToolTips->isChecked());
    EXPECT_FALSE(d.optLargeButtons->isChecked());
    d.reject();
  }));
}

// A shortcut a menu or pop-up shows beside a caption (Help > Contents, F1; the object pop-up's
// Cut, Ctrl+X) is not part of the command's name in the list.
TEST_F(CustomisationDialogsTest, TheCommandsAreListedByTheirCaptionsWithoutShownShortcuts)
{
  const struct
  {
    const char* menu;
    int row;
    const char* caption;
  } cases[] = {{"Help", 0, "Contents"}, {"Board (popup)", 2, "Cut"}};
  ASSERT_TRUE(WithMenus([&cases](TDlgOptionsMenu& d) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.menu);
      ClickRow(*d.MenusListBox, c.menu, TextX);
      ASSERT_GT(d.MenuCmdList->count(), c.row);
      EXPECT_EQ(d.MenuCmdList->item(c.row)->text(), c.caption);
      for (int i = 0; i < d.MenuCmdList->count(); ++i)
        EXPECT_FALSE(d.MenuCmdList->item(i)->text().contains('\t')) << i;
    }
    d.reject();
  }));
}

// Cut off in the menus and Save off on the Standard toolbar, by clicks on their boxes: the window
// changes at OK, CONFIG.INI holds the strings worked out by hand, and the next start shows the
// same.
TEST_F(CustomisationDialogsTest, OkPutsTheChoiceIntoForceAndTheNextStartReadsItBack)
{
  ASSERT_TRUE(FindMenuItem("EditCut")->isVisible());
  ASSERT_TRUE(WithMenus([](TDlgOptionsMenu& d) {
    ClickRow(*d.MenusListBox, "Edit", TextX);
    ClickRow(*d.MenuCmdList, "Cut", BoxX);
    EXPECT_EQ(d.lblDesc->text(), "Moves the selection to the clipboard") << "its description";
    ClickRow(*d.MenuCmdList, ">Font...", TextX);
    EXPECT_EQ(d.lblDesc->text(), "Changes the font of the selected text");
    d.BtnOK->click();
  }));
  EXPECT_FALSE(FindMenuItem("EditCut")->isVisible());
  EXPECT_TRUE(FindMenuItem("EditCopy")->isVisible());
  EXPECT_EQ(Read("Menus", "EditMenu"), EditWithoutCut);
  EXPECT_EQ(Read("Menus", "FileMenu"), Ones(15)) << "File cannot be hidden: no leading flag";
  EXPECT_EQ(Read("Menus", "CategoryPopupMenu"), "1-" + Ones(7));

  ASSERT_TRUE(Button("StandardBar", "BtnSave")->isVisible());
  ASSERT_TRUE(WithToolbars([](TDlgOptionsToolbar& d) {
    ClickRow(*d.ToolbarButtonListBox, "Save", BoxX);
    d.BtnOK->click();
  }));
  EXPECT_FALSE(Button("StandardBar", "BtnSave")->isVisible());
  EXPECT_TRUE(Button("StandardBar", "BtnOpen")->isVisible());
  EXPECT_EQ(Read("Toolbars", "ControlBar"), StandardWithoutSave);
  EXPECT_EQ(Read("Toolbars", "StyleBar"), "1-" + Ones(4));
  EXPECT_EQ(Read("Toolbars", "LargeButtons"), "0");
  EXPECT_EQ(Read("Toolbars", "ToolTips"), "1");

  StartAfresh();
  EXPECT_FALSE(FindMenuItem("EditCut")->isVisible());
  EXPECT_TRUE(FindMenuItem("EditCopy")->isVisible());
  EXPECT_FALSE(Button("StandardBar", "BtnSave")->isVisible());
  EXPECT_TRUE(Button("StandardBar", "BtnOpen")->isVisible());
  EXPECT_TRUE(Bar("StandardBar")->isVisible());
  ASSERT_TRUE(WithMenus([](TDlgOptionsMenu& d) {
    ClickRow(*d.MenusListBox, "Edit", TextX);
    d.BtnOK->click();
  }));
  EXPECT_EQ(Read("Menus", "EditMenu"), EditWithoutCut) << "the dialog started from the file";
}

TEST_F(CustomisationDialogsTest, CancelChangesNothingAndTheNextShowingStartsFromTheLastOk)
{
  const QByteArray before = FileBytes(ConfigPath());
  ASSERT_TRUE(WithMenus([](TDlgOptionsMenu& d) {
    ClickRow(*d.MenusListBox, "Edit", BoxX);
    ClickRow(*d.MenuCmdList, "Cut", BoxX);
    d.BtnCancel->click();
  }));
  ASSERT_TRUE(WithToolbars([](TDlgOptionsToolbar& d) {
    ClickRow(*d.ToolbarListBox, "Editing", BoxX);
    ClickRow(*d.ToolbarListBox, "Standard", TextX);
    ClickRow(*d.ToolbarButtonListBox, "Save", BoxX);
    ClickBox(d.optLargeButtons);
    ClickBox(d.OptToolTips);
    d.BtnCancel->click();
  }));
  EXPECT_EQ(FileBytes(ConfigPath()), before);
  EXPECT_TRUE(FindMenuItem("EditMenu")->isVisible());
  EXPECT_TRUE(FindMenuItem("EditCut")->isVisible());
  EXPECT_TRUE(Bar("ItemBar")->isVisible());
  EXPECT_TRUE(Button("StandardBar", "BtnSave")->isVisible());
  EXPECT_TRUE(ToolTipsShown());
  EXPECT_FALSE(LargeToolbarButtons);
  // The dialog's records went back too: a settings file written now keeps all available.
  EXPECT_EQ(FindMenuOptions("Edit")->AvailabilityString(), "1-" + Ones(42));

  ASSERT_TRUE(WithMenus([](TDlgOptionsMenu& d) {
    EXPECT_TRUE(d.MenusListBox->Checked(RowOf(*d.MenusListBox, "Edit")));
    ClickRow(*d.MenusListBox, "Edit", TextX);
    EXPECT_TRUE(CurrentMenuDetails->Available[2]) << "Cut is checked again";
    d.reject();
  }));
  ASSERT_TRUE(WithToolbars([](TDlgOptionsToolbar& d) {
    EXPECT_TRUE(d.ToolbarListBox->Checked(RowOf(*d.ToolbarListBox, "Editing")));
    EXPECT_EQ(CurrentToolbarDetails, ToolbarDetailsList()[0]);
    EXPECT_TRUE(CurrentToolbarDetails->Available[2]) << "Save is checked again";
    d.reject();
  }));
}

// From a CONFIG.INI that made the Category and Menu pop-ups, a command and a button
// unavailable, Default and OK make every string all ones.
TEST_F(CustomisationDialogsTest, DefaultThenOkMakesEveryMenuPopupAndToolbarAvailable)
{
  WriteConfig("[General]\nCreateNew=0\nStartupVorbel=0\n"
              "[Menus]\nCategoryPopupMenu=0-1111111\nMenuPopupMenu=0-0\nEditMenu=0-00\n"
              "FileMenu=0\n"
              "[Toolbars]\nLargeButtons=1\nToolTips=0\nControlBar=1-000\nStyleBar=0-1111\n");
  StartAfresh();
  EXPECT_FALSE(FindMenuItem("EditMenu")->isVisible());
  EXPECT_FALSE(FindMenuItem("FileNew")->isVisible());
  EXPECT_FALSE(Bar("StyleBar")->isVisible());
  TMessageRecorder messages(mrYes);
  ASSERT_TRUE(WithMenus([](TDlgOptionsMenu& d) {
    d.BtnDefault->click();
    for (int row = 0; row < d.MenusListBox->count(); ++row)
      EXPECT_TRUE(d.MenusListBox->Checked(row)) << row;
    EXPECT_TRUE(d.lblDesc->text().isEmpty());
    d.BtnOK->click();
  }));
  ASSERT_TRUE(WithToolbars([](TDlgOptionsToolbar& d) {
    EXPECT_TRUE(d.optLargeButtons->isChecked());
    EXPECT_FALSE(d.OptToolTips->isChecked());
    d.BtnDefault->click();
    EXPECT_FALSE(d.optLargeButtons->isChecked());
    EXPECT_TRUE(d.OptToolTips->isChecked());
    d.BtnOK->click();
  }));
  EXPECT_EQ(messages.messages,
            std::vector<std::string>(2, DefaultOptionsQuestion));
  const TIniFile ini(ConfigPath());
  for (const TAfxOptionsMenuDetails* record : MenuDetailsList()) {
    SCOPED_TRACE(record->Name);
    const std::string digits = Ones(record->Items.size());
    EXPECT_EQ(ini.ReadString("Menus", record->IniKey(), ""),
              record->Hideable ? "1-" + digits : digits);
  }
  EXPECT_EQ(ini.ReadString("Menus", "CategoryPopupMenu", ""), "1-" + Ones(7));
  EXPECT_EQ(ini.ReadString("Menus", "MenuPopupMenu", ""), "1-1");
  EXPECT_EQ(ini.ReadString("Menus", "FileMenu", ""), Ones(15));
  EXPECT_EQ(ini.ReadString("Toolbars", "ControlBar", ""), "1-" + Ones(19));
  EXPECT_EQ(ini.ReadString("Toolbars", "LargeButtons", ""), "0");
  EXPECT_EQ(ini.ReadString("Toolbars", "ToolTips", ""), "1");
  EXPECT_TRUE(FindMenuItem("EditMenu")->isVisible());
  EXPECT_TRUE(FindMenuItem("FileNew")->isVisible());
  EXPECT_TRUE(Bar("StyleBar")->isVisible());
  EXPECT_TRUE(Button("StandardBar", "BtnNew")->isVisible());
}

// Strings as a hand, an older program or a damaged file left them: each is read as far as it
// is sound, and what follows a fault stays available rather than taking another item's digit.
TEST_F(CustomisationDialogsTest, ShortDamagedAndOldStringsAreReadAsFarAsTheyAreSound)
{
  // Standard with its nine separators holds twenty-eight items; the fifth, Print, is off.
  const std::string oldStandard = "1-1111011" + Ones(21);
  WriteConfig("[General]\nCreateNew=0\nStartupVorbel=0\n"
              "[Menus]\nEditMenu=1-110\nViewMenu=1-1x0\n"
              "[Toolbars]\nItemBar=1-11x00\nControlBar=" + oldStandard + "\n");
  StartAfresh();
  const struct
  {
    const char* item;
    bool shown;
  } items[] = {
      {"EditCut", false},  {"EditCopy", true},     {"EditItem", true},  // short: the rest on
      {"ViewBoM", true},   {"ViewToolbars", true}, {"ViewStyle", true}, // damaged at the "x"
  };
  for (const auto& c : items)
    EXPECT_EQ(FindMenuItem(c.item)->isVisible(), c.shown) << c.item;
  const struct
  {
    const char* bar;
    const char* button;
    bool shown;
  } buttons[] = {
      {"ItemBar", "BtnFontStyle", true},  {"ItemBar", "BtnLineStyle", true},
      {"ItemBar", "BtnFillStyle", true},  {"ItemBar", "BtnTrackStyle", true},
      {"StandardBar", "BtnSave", true},   {"StandardBar", "BtnPrint", false},
      {"StandardBar", "BtnImport", true}, {"StandardBar", "BtnHelp", true},
  };
  for (const auto& c : buttons)
    EXPECT_EQ(Button(c.bar, c.button)->isVisible(), c.shown) << c.button;
}

TEST_F(CustomisationDialogsTest, UncheckingEveryButtonOfAToolbarHidesItAtOk)
{
  ASSERT_TRUE(Bar("StyleBar")->isVisible());
  ASSERT_TRUE(WithToolbars([](TDlgOptionsToolbar& d) {
    ClickRow(*d.ToolbarListBox, "Style", TextX);
    ASSERT_EQ(d.ToolbarButtonListBox->count(), 4);
    for (const char* b : {"Normal", "Real World", "Corvane Classic", "Artwork"})
      ClickRow(*d.ToolbarButtonListBox, b, BoxX);
    EXPECT_FALSE(d.ToolbarListBox->Checked(3)) << "its own box went with the last button";
    d.BtnOK->click();
  }));
  EXPECT_FALSE(Bar("StyleBar")->isVisible());
  EXPECT_FALSE(ToolbarDetailsList()[3]->Toolbar->Shown);
  EXPECT_EQ(Read("Toolbars", "StyleBar"), "0-0000");
  EXPECT_TRUE(Bar("StandardBar")->isVisible());
}

// The toolbar places that OK writes bring the bars back where they were at the next start: the
// Layers toolbar stays left of the co-ordinates bar that shares its row, and the co-ordinates
// bar, moved to the top, comes back there.
TEST_F(CustomisationDialogsTest, TheNextStartAfterOkKeepsTheBottomBarsInTheirOrder)
{
  const auto layersLeftOfCoords = [this] {
    QCoreApplication::processEvents();
    EXPECT_EQ(form->toolBarArea(Bar("CoordsBar")), Qt::BottomToolBarArea);
    EXPECT_EQ(Bar("LayersBar")->y(), Bar("CoordsBar")->y()) << "one row";
    EXPECT_LT(Bar("LayersBar")->x(), Bar("CoordsBar")->x());
  };
  {
    SCOPED_TRACE("as built");
    layersLeftOfCoords();
  }
  ASSERT_TRUE(WithToolbars([](TDlgOptionsToolbar& d) { d.BtnOK->click(); }));
  StartAfresh();
  {
    SCOPED_TRACE("started again");
    layersLeftOfCoords();
  }

  form->addToolBar(Qt::TopToolBarArea, Bar("CoordsBar"));
  ASSERT_TRUE(WithToolbars([](TDlgOptionsToolbar& d) { d.BtnOK->click(); }));
  StartAfresh();
  QCoreApplication::processEvents();
  EXPECT_EQ(form->toolBarArea(Bar("CoordsBar")), Qt::TopToolBarArea);
  EXPECT_TRUE(Bar("CoordsBar")->isVisible());
}

// Only the button size lays the buttons out for a new size; the tooltips switch alone keeps
// every button's picture as it is.
TEST_F(CustomisationDialogsTest, OnlyANewButtonSizeLaysTheButtonsOutAgain)
{
  const struct
  {
    const char* name;
    bool large, tips, relaid;
  } cases[] = {{"tooltips only", false, false, false}, {"large buttons", true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* button = qobject_cast<QToolButton*>(
        Bar("StandardBar")->widgetForAction(Button("StandardBar", "BtnNew")));
    ASSERT_TRUE(button);
    const qint64 picture = button->icon().cacheKey();
    const QSize size = button->iconSize();
    ASSERT_TRUE(WithToolbars([&](TDlgOptionsToolbar& d) {
      if (d.optLargeButtons->isChecked() != c.large) ClickBox(d.optLargeButtons);
      if (d.OptToolTips->isChecked() != c.tips) ClickBox(d.OptToolTips);
      d.BtnOK->click();
    }));
    EXPECT_EQ(ToolTipsShown(), c.tips);
    EXPECT_EQ(LargeToolbarButtons, c.large);
    EXPECT_EQ(button->icon().cacheKey() != picture, c.relaid);
    EXPECT_EQ(button->iconSize() != size, c.relaid);
    EXPECT_EQ(Read("Toolbars", "LargeButtons"), c.large ? "1" : "0");
    EXPECT_EQ(Read("Toolbars", "ToolTips"), c.tips ? "1" : "0");
  }
}

// The framework reads the menu dialog's boxes only while it is open: once it is gone, applying
// the menus (as a user setting does) keeps the records and reads no dialog.
TEST_F(CustomisationDialogsTest, ApplyingTheMenusAfterTheDialogIsGoneReadsNoDialog)
{
  ASSERT_TRUE(WithMenus([](TDlgOptionsMenu& d) {
    ClickRow(*d.MenusListBox, "Edit", BoxX);
    d.BtnOK->click();
  }));
  EXPECT_FALSE(FindMenuItem("EditMenu")->isVisible());
  FindMenuOptions("Edit")->MenuAvailable = true;
  ApplyMenuOptions();
  EXPECT_TRUE(FindMenuItem("EditMenu")->isVisible()) << "the record, not the closed dialog's box";
}

} // namespace
} // namespace tsx
