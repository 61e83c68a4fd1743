// The Tip of the Day window: the tips go round in their order from one run to the next through
// the user INI, its check box stands for [General] StartupVorbel of CONFIG.INI, and it opens from
// the Help menu and once after a start-up that asks for it.
#include "shell/shell_fixture.h"

#include "framework/app/afx_app.h"
#include "framework/app/ini_locations.h"
#include "framework/controls/afx_bit_btn.h"
#include "modal_watch.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "shell/main_window/main_menu.h"
#include "shell/options/general_options.h"
#include "shell/presentation/tip_index.h"
#include "shell/presentation/tip_of_the_day_form.h"
#include "shell/presentation/tip_texts.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>

namespace tsx {
namespace {

// The tests change two globals, the path of the user INI and the StartupVorbel option. Both are
// saved before each test and put back after it, and the path points into the test's own folder
// meanwhile. LoadTipIndex stands for the start of a new run, as it reads the stored number again.
class TipOfTheDayTest : public ShellFixture
{
protected:
  void SetUp() override
  {
    ShellFixture::SetUp();
    StartAfxApplication(); // names the user INI's section, once per process
    savedUserIni_ = UserIniFile;
    savedStartup_ = GeneralOptions.StartupVorbel;
    UserIniFile = dir.filePath("user.ini").toStdString();
  }
  void TearDown() override
  {
    UserIniFile = savedUserIni_;
    GeneralOptions.StartupVorbel = savedStartup_;
    ShellFixture::TearDown();
  }

  // Replaces the whole file, so an empty text leaves a user INI without section or key.
  void WriteUserIni(const std::string& text)
  {
    QFile f(QString::fromStdString(UserIniFile));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), qint64(text.size()));
  }
  // The default "(none)" tells a missing key from any number that was stored.
  std::string StoredTipIndex() const
  {
    return TIniFile(UserIniFile).ReadString(AppTitleSection, TipIndexKey, "(none)");
  }
  // A file that cannot be opened gives an empty array.
  QByteArray ConfigBytes() const
  {
    QFile f(QString::fromStdString(ConfigIniPath()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // One showing of the window as a run of the program makes it: the tip shown, then the step.
  QString ShowOnce(const std::function<void(TTaskVorbelForm&)>& step = {})
  {
    QString shown;
    // The watcher has to be running before ShowTipsWindow, which returns only when the window has
    // closed.
    TWhenModal<TTaskVorbelForm> watch([&](TTaskVorbelForm& form) {
      shown = form.LblTip->text();
      if (step) step(form);
      // The step may have closed the window already, as with Escape. If it is still open it must
      // be closed here, or the call below would not return.
      if (form.isVisible()) QTest::mouseClick(form.BtnClose, Qt::LeftButton);
    });
    ShowTipsWindow();
    EXPECT_TRUE(watch.Ran());
    return shown;
  }

  std::string savedUserIni_;
  bool savedStartup_ = true;
};

QString Tip(int number)
{
  return StringToQString(GetTipText(number));
}

TEST_F(TipOfTheDayTest, TheStoredNumberGivesTheFirstTipAndTheNextOneIsStoredForTheNextRun)
{
  // The number stored is that of the tip after the one shown: 12 leaves "13", and 69, the last,
  // leaves "0". A value outside 0 to 69 counts as 0, so "70" shows tip 0 and leaves "1".
  const struct
  {
    const char* name;
    const char* stored; // nullptr: no key
    int shown;
    const char* storedAfter;
  } cases[] = {
      {"no number yet", nullptr, 0, "1"},
      {"a number in the middle", "12", 12, "13"},
      {"the last tip goes round to the first", "69", 69, "0"},
      {"past the last tip reads as 0", "70", 0, "1"},
      {"below 0 reads as 0", "-5", 0, "1"},
      {"not a number reads as 0", "tip", 0, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteUserIni(c.stored ? "[" + AppTitleSection + "]\nTipIndex=" + c.stored + "\n" : "");
    LoadTipIndex();
    EXPECT_EQ(ShowOnce(), Tip(c.shown));
    EXPECT_EQ(StoredTipIndex(), c.storedAfter) << "written when the tip was shown";
    // The next run goes on from there.
    LoadTipIndex();
    // Shows that the stored number is used by the next run and not merely written.
    EXPECT_EQ(ShowOnce(), Tip(std::stoi(c.storedAfter)));
  }
}

TEST_F(TipOfTheDayTest, NextTipSeventyTimesComesBackToTheSameTipThroughEveryOther)
{
  WriteUserIni("[" + AppTitleSection + "]\nTipIndex=40\n");
  LoadTipIndex();
  std::set<QString> seen;
  const QString first = ShowOnce([&](TTaskVorbelForm& form) {
    // From tip 40, 29 clicks reach tip 69, the 30th goes round to tip 0 and 40 more come back to
    // 40, which makes 70. Each text is noted before its click, so the set gets tip 40 once and
    // needs every tip to have a text of its own.
    for (int i = 0; i < LastTipNumber + 1; ++i) {
      seen.insert(form.LblTip->text());
      QTest::mouseClick(form.BtnNextTip, Qt::LeftButton);
    }
    EXPECT_EQ(form.LblTip->text(), Tip(40));
  });
  EXPECT_EQ(first, Tip(40));
  EXPECT_EQ(seen.size(), size_t(LastTipNumber + 1)) << "every tip once";
  // The stored number stays one ahead of the tip on show, also when the tips are turned with the
  // button.
  EXPECT_EQ(StoredTipIndex(), "41");
}

TEST_F(TipOfTheDayTest, AUserIniThatCannotBeWrittenStillLetsTheTipsAdvanceForTheRun)
{
  // The file named in a folder that does not exist: the write test fails and nothing is made.
  UserIniFile = dir.filePath("missing/user.ini").toStdString();
  LoadTipIndex();
  EXPECT_EQ(ShowOnce(), Tip(0));
  // There is no LoadTipIndex in between, so the advance can only come from the number held in
  // memory.
  EXPECT_EQ(ShowOnce(), Tip(1)) << "the run goes on";
  EXPECT_FALSE(QFile::exists(QString::fromStdString(UserIniFile)));
  LoadTipIndex();
  EXPECT_EQ(ShowOnce(), Tip(0)) << "the next run starts again from what is stored";
}

TEST_F(TipOfTheDayTest, TheCheckBoxShowsStartupVorbelAndAChangeIsWrittenWhenTheWindowCloses)
{
  const struct
  {
    const char* name;
    bool before;
    bool click;
    bool escape; // closed by Escape, else by Close
    const char* written; // nullptr: CONFIG.INI left as it was
  } cases[] = {
      {"unchecked and closed", true, true, false, "0"},
      {"checked and closed with Escape", false, true, true, "1"},
      {"no change writes nothing", true, false, false, nullptr},
      {"no change and Escape writes nothing", false, false, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The file and the loaded option start out with the same value, so a difference afterwards
    // comes from the window.
    WriteConfig(std::string("[General]\nCreateNew=0\nStartupVorbel=") + (c.before ? "1" : "0") +
                "\n");
    GeneralOptions.StartupVorbel = c.before;
    const QByteArray bytes = ConfigBytes();
    ShowOnce([&](TTaskVorbelForm& form) {
      EXPECT_EQ(form.chkShow->isChecked(), c.before);
      EXPECT_EQ(form.chkShow->text(), "&Show Tips next time you start Tessarix");
      if (c.click) QTest::mouseClick(form.chkShow, Qt::LeftButton);
      if (c.escape) QTest::keyClick(&form, Qt::Key_Escape);
    });
    if (c.written) {
      // The empty default matches neither "0" nor "1", so a missing key fails as well.
      EXPECT_EQ(TIniFile(ConfigIniPath()).ReadString(GeneralSection, "StartupVorbel", ""),
                c.written);
      EXPECT_EQ(GeneralOptions.StartupVorbel, !c.before);
    } else {
      // Comparing the bytes also catches a file that was rewritten with the same value but another
      // layout.
      EXPECT_EQ(ConfigBytes(), bytes);
      EXPECT_EQ(GeneralOptions.StartupVorbel, c.before);
    }
  }
}

TEST_F(TipOfTheDayTest, TheWindowShowsItsTextsOnTheLightYellowPanel)
{
  LoadTipIndex();
  ShowOnce([&](TTaskVorbelForm& form) {
    if (qEnvironmentVariableIsSet("TSX_SHOT"))
      form.grab().save(qEnvironmentVariable("TSX_SHOT"));
    EXPECT_EQ(form.windowTitle(), "Tip of the Day");
    EXPECT_EQ(form.LblDidYouKnow->text(), "Did you know...");
    EXPECT_EQ(form.BtnClose->text(), "&Close");
    EXPECT_EQ(form.BtnNextTip->text(), "&Next Tip");
    const QWidget* panel = form.LblTip->parentWidget();
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(255, 255, 223));
    EXPECT_FALSE(form.imgBulb->pixmap().isNull());
  });
}

TEST_F(TipOfTheDayTest, OpensFromTheHelpMenu)
{
  Start({"-e"});
  QAction* item = FindMenuItem("HelpTaskVorbel");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Tip of the &Day...");
  LoadTipIndex();
  // Taken before the trigger, because showing the tip moves the number on.
  const int next = TipIndex;
  QString shown;
  TWhenModal<TTaskVorbelForm> watch([&](TTaskVorbelForm& form) {
    shown = form.LblTip->text();
    QTest::mouseClick(form.BtnClose, Qt::LeftButton);
  });
  item->trigger();
  EXPECT_TRUE(watch.Ran());
  EXPECT_EQ(shown, Tip(next));
}

TEST_F(TipOfTheDayTest, OpensOnceAfterAStartUpThatAsksForIt)
{
  InstallShippedLibraries();
  WriteConfig("[General]\nCreateNew=1\nStartupVorbel=1\n");
  LoadConfigOptions();
  // The test does not call LoadTipIndex itself, so tip 7 can appear only if the start-up read this
  // number.
  WriteUserIni("[" + AppTitleSection + "]\nTipIndex=7\n");
  QString shown;
  TWhenModal<TTaskVorbelForm> watch([&](TTaskVorbelForm& form) {
    shown = form.LblTip->text();
    QTest::mouseClick(form.BtnClose, Qt::LeftButton);
  });
  Start({});
  // The tip window may come up after Start has returned, so the event loop has to run until the
  // watcher has seen it.
  EXPECT_TRUE(WaitInLoop([&] { return watch.Ran(); }, 3000)) << "the first idle moment shows it";
  EXPECT_EQ(shown, Tip(7)) << "the start-up read the stored number";
  // A second window would be closed by this step instead of blocking the test, and would make the
  // check below fail. Without one, the wait simply runs out after 200 ms.
  TWhenModal<TTaskVorbelForm> again([](TTaskVorbelForm& form) { form.reject(); });
  WaitInLoop([&] { return again.Ran(); }, 200);
  EXPECT_FALSE(again.Ran()) << "shown once";
  EXPECT_EQ(StoredTipIndex(), "8");
  WriteConfig("[General]\nCreateNew=0\nStartupVorbel=0\n");
  LoadConfigOptions(); // the quiet start of the other tests
}

} // namespace
} // namespace tsx
